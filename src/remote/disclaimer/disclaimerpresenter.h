#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>

class Settings;

namespace ploq::remote {

// The package's one-time disclaimer: a sheet with the caller's texts (shown as
// they are, translated by nobody) and one accept button. Accepting stores
// "HasShownDisclaimer", the setting the app's own data-use notice also writes,
// so once either was accepted this sheet never shows. The window places one
// PackageDisclaimerSheet bound to the shared instance.
class DisclaimerPresenter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString description READ description NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString importantNote READ importantNote NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString additionalInformationTitle READ additionalInformationTitle NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString additionalInformationText READ additionalInformationText NOTIFY contentChanged FINAL)
    // The additional block exists only when its text is not blank.
    Q_PROPERTY(bool hasAdditionalInformation READ hasAdditionalInformation NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY contentChanged FINAL)

public:
    struct Texts
    {
        QString title;
        QString description;
        QString additionalInformationTitle;
        QString agreementText;
        QString privacyPolicyText;
        QString privacyPolicyURL;
        QString termsAndConditionsText;
        QString termsAndConditionsURL;
        QString importantNote;
        QString additionalInformationText;
        QString buttonText;
    };

    explicit DisclaimerPresenter(Settings *settings, QObject *parent = nullptr);
    ~DisclaimerPresenter() override;

    static DisclaimerPresenter *instance();
    static void setInstance(DisclaimerPresenter *presenter);
    static DisclaimerPresenter *create(QQmlEngine *, QJSEngine *);

    // Accepted before: `onDismiss` runs at once. Otherwise the sheet is shown
    // from the event loop (after this returns); when no sheet view is in a
    // window then, nothing is shown or stored and `onDismiss` never runs.
    // Each call while not accepted asks for a sheet of its own; they show one
    // after another.
    void showDisclaimerIfNeeded(const Texts &texts, std::function<void()> onDismiss = {});

    // The accept button: stores the setting, closes the sheet, then runs the
    // caller's `onDismiss`.
    Q_INVOKABLE void accept();
    // The agreement line as styled text: the caller's texts escaped, the two
    // link texts in `linkColor`, each a link when its address is a valid URL.
    Q_INVOKABLE QString agreementLine(const QColor &linkColor) const;
    // A link of the agreement line was clicked.
    Q_INVOKABLE void openLink(const QString &url);
    // The sheet view announces itself while it is in a window.
    Q_INVOKABLE void attachView();
    Q_INVOKABLE void detachView();

    void setUrlOpener(std::function<void(const QUrl &)> opener) { m_opener = std::move(opener); }
    bool hasShownDisclaimer() const;

    bool isShown() const { return m_shown; }
    QString title() const { return current().title; }
    QString description() const { return current().description; }
    QString importantNote() const { return current().importantNote; }
    QString additionalInformationTitle() const { return current().additionalInformationTitle; }
    QString additionalInformationText() const { return current().additionalInformationText; }
    bool hasAdditionalInformation() const { return !current().additionalInformationText.trimmed().isEmpty(); }
    QString buttonText() const { return current().buttonText; }

signals:
    void shownChanged();
    void contentChanged();

private:
    struct Request
    {
        Texts texts;
        std::function<void()> onDismiss;
    };
    const Texts &current() const;
    void presentNext();

    QPointer<Settings> m_settings;
    QList<Request> m_requests; // the first is on screen while shown
    int m_views = 0;
    bool m_shown = false;
    std::function<void(const QUrl &)> m_opener;
};

} // namespace ploq::remote
