#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Every named colour of the app, light and dark, switched with the appearance
// for the whole window at once. Screens never write a colour code; they name
// one of these (the colour assets of the design, in lower camel case).
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(QColor customBackgroundColor READ customBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor customLabelColor READ customLabelColor NOTIFY changed)
    Q_PROPERTY(QColor secondaryLabel READ secondaryLabel NOTIFY changed)
    Q_PROPERTY(QColor tertiaryLabel READ tertiaryLabel NOTIFY changed)
    Q_PROPERTY(QColor quaternaryLabel READ quaternaryLabel NOTIFY changed)
    Q_PROPERTY(QColor placeholderText READ placeholderText NOTIFY changed)
    Q_PROPERTY(QColor separator READ separator NOTIFY changed)
    Q_PROPERTY(QColor controlBackground READ controlBackground NOTIFY changed)
    Q_PROPERTY(QColor chatToolHoverBackColor READ chatToolHoverBackColor NOTIFY changed)
    Q_PROPERTY(QColor underPageBackground READ underPageBackground NOTIFY changed)
    Q_PROPERTY(QColor sidebarSurfaceColor READ sidebarSurfaceColor NOTIFY changed)
    Q_PROPERTY(QColor exploreToolBackColor READ exploreToolBackColor NOTIFY changed)
    Q_PROPERTY(QColor customBlueColor READ customBlueColor NOTIFY changed)
    Q_PROPERTY(QColor olympicBlueColor READ olympicBlueColor NOTIFY changed)
    Q_PROPERTY(QColor cascaraColor READ cascaraColor NOTIFY changed)
    Q_PROPERTY(QColor mattGreenColor READ mattGreenColor NOTIFY changed)
    Q_PROPERTY(QColor marigoldColor READ marigoldColor NOTIFY changed)
    Q_PROPERTY(QColor errorColor READ errorColor NOTIFY changed)
    Q_PROPERTY(QColor brandGradient1 READ brandGradient1 NOTIFY changed)
    Q_PROPERTY(QColor brandGradient2 READ brandGradient2 NOTIFY changed)
    Q_PROPERTY(QColor brandGradient3 READ brandGradient3 NOTIFY changed)
    Q_PROPERTY(QColor brandGradient4 READ brandGradient4 NOTIFY changed)
    Q_PROPERTY(QColor brandGradient5 READ brandGradient5 NOTIFY changed)
    // Answers: outlines and dividers of code and tables, the code header bar,
    // copy buttons and selected text.
    Q_PROPERTY(QColor answerLineColor READ answerLineColor NOTIFY changed)
    Q_PROPERTY(QColor codeHeaderColor READ codeHeaderColor NOTIFY changed)
    Q_PROPERTY(QColor copyButtonColor READ copyButtonColor NOTIFY changed)
    Q_PROPERTY(QColor textSelectionColor READ textSelectionColor NOTIFY changed)
    // The brand gradient's stop locations, used exactly as written.
    Q_PROPERTY(QList<qreal> brandStopLocations READ brandStopLocations CONSTANT)
    // The four "ProductSans-*" roles.
    Q_PROPERTY(QString fontLight READ fontFamily CONSTANT)
    Q_PROPERTY(QString fontRegular READ fontFamily CONSTANT)
    Q_PROPERTY(QString fontMedium READ fontFamily CONSTANT)
    Q_PROPERTY(QString fontBold READ fontFamily CONSTANT)
    // The notice shown while the chat store cannot be used.
    Q_PROPERTY(QColor storeNoticeBackground READ storeNoticeBackground NOTIFY changed)
    Q_PROPERTY(QColor storeNoticeBorder READ storeNoticeBorder NOTIFY changed)
    Q_PROPERTY(QColor sidebarBackgroundColor READ sidebarBackgroundColor NOTIFY changed)
    // The system's named hues: the accent, format cards and badges.
    Q_PROPERTY(QColor systemRed READ systemRed NOTIFY changed)
    Q_PROPERTY(QColor systemBlue READ systemBlue NOTIFY changed)
    Q_PROPERTY(QColor systemGreen READ systemGreen NOTIFY changed)
    Q_PROPERTY(QColor accentColor READ systemBlue NOTIFY changed)
    Q_PROPERTY(QColor systemCyan READ systemCyan NOTIFY changed)
    Q_PROPERTY(QColor systemPurple READ systemPurple NOTIFY changed FINAL)
    Q_PROPERTY(QColor systemPink READ systemPink NOTIFY changed FINAL)
    // The empty state's social-media card, drawn light in either appearance.
    Q_PROPERTY(QColor socialCardBackColor READ socialCardBackColor NOTIFY changed)
    Q_PROPERTY(QColor socialCardLabelColor READ socialCardLabelColor NOTIFY changed)
    Q_PROPERTY(QColor socialCardTintColor READ socialCardTintColor NOTIFY changed)

public:
    explicit Theme(QObject *parent = nullptr);
    static Theme *create(QQmlEngine *, QJSEngine *);

    bool dark() const;
    QColor customBackgroundColor() const;
    QColor customLabelColor() const;
    QColor secondaryLabel() const;
    QColor tertiaryLabel() const;
    QColor quaternaryLabel() const;
    QColor placeholderText() const;
    QColor separator() const;
    QColor controlBackground() const;
    QColor chatToolHoverBackColor() const;
    QColor underPageBackground() const;
    QColor sidebarSurfaceColor() const;
    QColor exploreToolBackColor() const;
    QColor customBlueColor() const;
    QColor olympicBlueColor() const;
    QColor cascaraColor() const;
    QColor mattGreenColor() const;
    QColor marigoldColor() const;
    QColor errorColor() const;
    QColor brandGradient1() const;
    QColor brandGradient2() const;
    QColor brandGradient3() const;
    QColor brandGradient4() const;
    QColor brandGradient5() const;
    QColor answerLineColor() const;
    QColor codeHeaderColor() const;
    QColor copyButtonColor() const;
    QColor textSelectionColor() const;
    QList<qreal> brandStopLocations() const;
    QString fontFamily() const;
    QColor storeNoticeBackground() const;
    QColor storeNoticeBorder() const;
    QColor sidebarBackgroundColor() const;
    QColor systemRed() const;
    QColor systemBlue() const;
    QColor systemGreen() const;
    QColor systemCyan() const;
    QColor systemPurple() const;
    QColor systemPink() const;
    QColor socialCardBackColor() const;
    QColor socialCardLabelColor() const;
    QColor socialCardTintColor() const;

signals:
    void changed();
};
