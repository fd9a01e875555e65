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
    Q_PROPERTY(bool dark READ dark NOTIFY changed FINAL)
    Q_PROPERTY(QColor customBackgroundColor READ customBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor customLabelColor READ customLabelColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor secondaryLabel READ secondaryLabel NOTIFY changed FINAL)
    Q_PROPERTY(QColor tertiaryLabel READ tertiaryLabel NOTIFY changed FINAL)
    Q_PROPERTY(QColor quaternaryLabel READ quaternaryLabel NOTIFY changed FINAL)
    Q_PROPERTY(QColor placeholderText READ placeholderText NOTIFY changed FINAL)
    Q_PROPERTY(QColor separator READ separator NOTIFY changed FINAL)
    Q_PROPERTY(QColor controlBackground READ controlBackground NOTIFY changed FINAL)
    Q_PROPERTY(QColor chatToolHoverBackColor READ chatToolHoverBackColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor underPageBackground READ underPageBackground NOTIFY changed FINAL)
    Q_PROPERTY(QColor sidebarSurfaceColor READ sidebarSurfaceColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor exploreToolBackColor READ exploreToolBackColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor customBlueColor READ customBlueColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor olympicBlueColor READ olympicBlueColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor cascaraColor READ cascaraColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor mattGreenColor READ mattGreenColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor marigoldColor READ marigoldColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor errorColor READ errorColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor brandGradient1 READ brandGradient1 NOTIFY changed FINAL)
    Q_PROPERTY(QColor brandGradient2 READ brandGradient2 NOTIFY changed FINAL)
    Q_PROPERTY(QColor brandGradient3 READ brandGradient3 NOTIFY changed FINAL)
    Q_PROPERTY(QColor brandGradient4 READ brandGradient4 NOTIFY changed FINAL)
    Q_PROPERTY(QColor brandGradient5 READ brandGradient5 NOTIFY changed FINAL)
    // Answers: outlines and dividers of code and tables, the code header bar,
    // copy buttons and selected text.
    Q_PROPERTY(QColor answerLineColor READ answerLineColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor codeHeaderColor READ codeHeaderColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor copyButtonColor READ copyButtonColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor textSelectionColor READ textSelectionColor NOTIFY changed FINAL)
    // The brand gradient's stop locations, used exactly as written.
    Q_PROPERTY(QList<qreal> brandStopLocations READ brandStopLocations CONSTANT FINAL)
    // The four "ProductSans-*" roles.
    Q_PROPERTY(QString fontLight READ fontFamily CONSTANT FINAL)
    Q_PROPERTY(QString fontRegular READ fontFamily CONSTANT FINAL)
    Q_PROPERTY(QString fontMedium READ fontFamily CONSTANT FINAL)
    Q_PROPERTY(QString fontBold READ fontFamily CONSTANT FINAL)
    // The notice shown while the chat store cannot be used.
    Q_PROPERTY(QColor storeNoticeBackground READ storeNoticeBackground NOTIFY changed FINAL)
    Q_PROPERTY(QColor storeNoticeBorder READ storeNoticeBorder NOTIFY changed FINAL)
    Q_PROPERTY(QColor sidebarBackgroundColor READ sidebarBackgroundColor NOTIFY changed FINAL)
    // The system's named hues: the accent, format cards and badges.
    Q_PROPERTY(QColor systemRed READ systemRed NOTIFY changed FINAL)
    Q_PROPERTY(QColor systemBlue READ systemBlue NOTIFY changed FINAL)
    Q_PROPERTY(QColor systemGreen READ systemGreen NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentColor READ systemBlue NOTIFY changed FINAL)
    Q_PROPERTY(QColor systemCyan READ systemCyan NOTIFY changed FINAL)
    Q_PROPERTY(QColor systemPurple READ systemPurple NOTIFY changed FINAL)
    Q_PROPERTY(QColor systemPink READ systemPink NOTIFY changed FINAL)
    // The empty state's social-media card, drawn light in either appearance.
    Q_PROPERTY(QColor socialCardBackColor READ socialCardBackColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor socialCardLabelColor READ socialCardLabelColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor socialCardTintColor READ socialCardTintColor NOTIFY changed FINAL)

    // Type scale: pixel sizes of the text roles (AppText.style picks one).
    Q_PROPERTY(int typeCaption READ typeCaption CONSTANT FINAL) // badges, counters, fine print
    Q_PROPERTY(int typeFootnote READ typeFootnote CONSTANT FINAL) // tool tips, secondary lines, chips
    Q_PROPERTY(int typeSubhead READ typeSubhead CONSTANT FINAL) // alert messages, menu items, row subtitles
    Q_PROPERTY(int typeBody READ typeBody CONSTANT FINAL) // body text, buttons, fields
    Q_PROPERTY(int typeCallout READ typeCallout CONSTANT FINAL) // row labels, alert titles
    Q_PROPERTY(int typeHeadline READ typeHeadline CONSTANT FINAL) // section headings, list titles
    Q_PROPERTY(int typeTitle3 READ typeTitle3 CONSTANT FINAL) // card titles
    Q_PROPERTY(int typeTitle2 READ typeTitle2 CONSTANT FINAL) // sheet and panel titles
    Q_PROPERTY(int typeTitle1 READ typeTitle1 CONSTANT FINAL) // screen titles
    Q_PROPERTY(int typeDisplay READ typeDisplay CONSTANT FINAL) // the splash and empty-state hero
    // Spacing scale: gaps between and inside items.
    Q_PROPERTY(int spaceNone READ spaceNone CONSTANT FINAL) // pieces that sit flush against each other
    Q_PROPERTY(int spaceHairline READ spaceHairline CONSTANT FINAL) // inside a compact label
    Q_PROPERTY(int spaceTight READ spaceTight CONSTANT FINAL) // between an icon and a badge, list rows
    Q_PROPERTY(int spaceInline READ spaceInline CONSTANT FINAL) // between an icon and its label
    Q_PROPERTY(int spaceControl READ spaceControl CONSTANT FINAL) // between controls in a row
    Q_PROPERTY(int spaceGroup READ spaceGroup CONSTANT FINAL) // between the items of a group; control padding
    Q_PROPERTY(int spaceCard READ spaceCard CONSTANT FINAL) // inside a card or a button's sides
    Q_PROPERTY(int spaceSection READ spaceSection CONSTANT FINAL) // between sections; alert and sheet padding
    Q_PROPERTY(int spacePage READ spacePage CONSTANT FINAL) // page margins
    Q_PROPERTY(int spaceWide READ spaceWide CONSTANT FINAL) // around a screen's hero
    // Corner radii.
    Q_PROPERTY(int radiusHairline READ radiusHairline CONSTANT FINAL) // scroll thumbs, small marks
    Q_PROPERTY(int radiusSmall READ radiusSmall CONSTANT FINAL) // tool tips, chips, thumbnails
    Q_PROPERTY(int radiusControl READ radiusControl CONSTANT FINAL) // buttons, fields, menu items
    Q_PROPERTY(int radiusRow READ radiusRow CONSTANT FINAL) // hovered rows, menus
    Q_PROPERTY(int radiusCard READ radiusCard CONSTANT FINAL) // cards, popovers, alerts
    Q_PROPERTY(int radiusPanel READ radiusPanel CONSTANT FINAL) // sheets and large panels
    // Control heights and icon sizes.
    Q_PROPERTY(int controlHeightSmall READ controlHeightSmall CONSTANT FINAL) // compact buttons, menu rows
    Q_PROPERTY(int controlHeight READ controlHeight CONSTANT FINAL) // buttons, fields, icon buttons
    Q_PROPERTY(int controlHeightLarge READ controlHeightLarge CONSTANT FINAL) // prominent buttons, search fields
    Q_PROPERTY(int iconSizeSmall READ iconSizeSmall CONSTANT FINAL) // inside menu items and chips
    Q_PROPERTY(int iconSize READ iconSize CONSTANT FINAL) // icon buttons
    Q_PROPERTY(int iconSizeLarge READ iconSizeLarge CONSTANT FINAL) // toolbar and hero icons
    Q_PROPERTY(int borderWidth READ borderWidth CONSTANT FINAL) // outlines and separators
    Q_PROPERTY(int focusRingWidth READ focusRingWidth CONSTANT FINAL) // the keyboard focus ring
    // Elevations: how far a surface's shadow reaches (Elevation draws it).
    Q_PROPERTY(int elevationRaised READ elevationRaised CONSTANT FINAL) // hovered cards
    Q_PROPERTY(int elevationPopover READ elevationPopover CONSTANT FINAL) // menus, popovers, toasts
    Q_PROPERTY(int elevationSheet READ elevationSheet CONSTANT FINAL) // sheets and alerts
    // Opacity of a disabled control, and of a pressed filled button's darkening.
    Q_PROPERTY(qreal disabledOpacity READ disabledOpacity CONSTANT FINAL)
    // The shadow under raised surfaces.
    Q_PROPERTY(QColor shadowColor READ shadowColor NOTIFY changed FINAL)
    // The dimming behind a modal sheet or alert.
    Q_PROPERTY(QColor scrimColor READ scrimColor NOTIFY changed FINAL)
    // Text and icons on a filled accent or destructive button.
    Q_PROPERTY(QColor onAccentColor READ onAccentColor CONSTANT FINAL)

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

    // Type scale: pixel sizes of the text roles (AppText.style picks one).
    int typeCaption() const { return 11; }
    int typeFootnote() const { return 12; }
    int typeSubhead() const { return 13; }
    int typeBody() const { return 14; }
    int typeCallout() const { return 15; }
    int typeHeadline() const { return 16; }
    int typeTitle3() const { return 18; }
    int typeTitle2() const { return 20; }
    int typeTitle1() const { return 24; }
    int typeDisplay() const { return 40; }
    // Spacing scale: gaps between and inside items.
    int spaceNone() const { return 0; }
    int spaceHairline() const { return 2; }
    int spaceTight() const { return 4; }
    int spaceInline() const { return 6; }
    int spaceControl() const { return 8; }
    int spaceGroup() const { return 12; }
    int spaceCard() const { return 16; }
    int spaceSection() const { return 20; }
    int spacePage() const { return 24; }
    int spaceWide() const { return 32; }
    // Corner radii.
    int radiusHairline() const { return 3; }
    int radiusSmall() const { return 6; }
    int radiusControl() const { return 8; }
    int radiusRow() const { return 10; }
    int radiusCard() const { return 12; }
    int radiusPanel() const { return 16; }
    // Control heights and icon sizes.
    int controlHeightSmall() const { return 24; }
    int controlHeight() const { return 32; }
    int controlHeightLarge() const { return 40; }
    int iconSizeSmall() const { return 14; }
    int iconSize() const { return 16; }
    int iconSizeLarge() const { return 20; }
    int borderWidth() const { return 1; }
    int focusRingWidth() const { return 2; }
    // Elevations: how far a surface's shadow reaches (Elevation draws it).
    int elevationRaised() const { return 4; }
    int elevationPopover() const { return 12; }
    int elevationSheet() const { return 24; }
    qreal disabledOpacity() const { return 0.5; }
    QColor shadowColor() const;
    QColor scrimColor() const;
    QColor onAccentColor() const;

signals:
    void changed();
};
