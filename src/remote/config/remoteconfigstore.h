#pragma once

// The remote configuration store: keeps the database node "Configurations"
// live and publishes its five sections on the GUI thread.
//
// For other subsystems (the updater in particular):
// - Read a section through its getter (forceUpdate(), promotion(), ...) and
//   follow it through its signal (forceUpdateChanged(...), ...). Every applied
//   value of the node assigns all five sections and emits all five signals,
//   also when a section did not change. Sections are replaced whole.
// - ForceUpdateConfig::dict holds the section as received, "AppcastURL"
//   included.
// - isLoaded() turns true once, with the first value that is an object;
//   addOneTimeObserver() runs a callback then (or at once when already loaded).
// - shouldUpdate(): the update rule (the remote asks for the update pop-up and
//   names a version newer than the running one).
// - HomeRemoteObserver (remote/launch) runs the home screen's checks after
//   the first load and exposes `updatePopupRequested` for the update pop-up.
#include "remotesections.h"

#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

class Settings;

namespace ploq::remote {

class DisclaimerPresenter;
class ImageLoader;
class PromotionalAlertPresenter;
class RealtimeDatabaseClient;

class RemoteConfigStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application object")
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY isLoadedChanged FINAL)

public:
    // The name of the first-load notification.
    static inline const QString LoadedNotification = QStringLiteral("FirebaseRealtimeDataLoaded");
    // The observed node.
    static inline const QString NodePath = QStringLiteral("Configurations");

    struct Services
    {
        // Null or unconfigured: nothing is fetched and the defaults stay.
        RealtimeDatabaseClient *client = nullptr;
        // "PromotionalPopupVersion" and "HasShownDisclaimer".
        Settings *settings = nullptr;
        ImageLoader *iconLoader = nullptr;
        PromotionalAlertPresenter *promotionalAlert = nullptr;
        DisclaimerPresenter *disclaimer = nullptr;
        // "https://<storage host>/storage/"; empty: no icon is ever requested.
        QString storageBaseURL;
    };

    explicit RemoteConfigStore(const Services &services, QObject *parent = nullptr);
    ~RemoteConfigStore() override;

    // Starts (or restarts) observing the node; there is never more than one
    // observation.
    void configure();

    // Runs `observer` once the first value has been applied: at once when it
    // already has, else after it, in registration order.
    void addOneTimeObserver(std::function<void()> observer);

    const GeneralConfig &generalAccess() const { return m_sections.general; }
    const ForceUpdateConfig &forceUpdate() const { return m_sections.forceUpdate; }
    const PromotionalPopupConfig &promotion() const { return m_sections.promotion; }
    const RatingsFlowConfig &ratings() const { return m_sections.ratings; }
    const SupportConfig &support() const { return m_sections.support; }
    bool isLoaded() const { return m_isLoaded; }
    QString storageBaseURL() const { return m_storageBaseURL; }

    // The update rule: "ShouldShowUpdatePopup" and a remote "AppVersion" newer
    // than the running version. Keeps no state.
    Q_INVOKABLE bool shouldUpdate() const;
    // The same answer, given once per run; later calls are false.
    bool shouldShowUpdatePopup();
    // The version the rule compares with; the program's own by default.
    void setRunningVersion(const QString &version) { m_runningVersion = version; }

    // Shows the promotional alert when the section asks for it and its
    // version was not closed before; only the first call of a run can.
    void showPromotionalAlertIfNeeded();

    // The package's one-time disclaimer sheet; see DisclaimerPresenter.
    void showDisclaimerIfNeeded(const QString &title, const QString &description,
                                const QString &additionalInformationTitle, const QString &agreementText,
                                const QString &privacyPolicyText, const QString &privacyPolicyURL,
                                const QString &termsAndConditionsText, const QString &termsAndConditionsURL,
                                const QString &importantNote, const QString &additionalInformationText,
                                const QString &buttonText, std::function<void()> onDismiss = {});

    // The value callback: a node value that is not an object is ignored;
    // otherwise its records are built now and applied from the event loop.
    void applyNodeValue(const QJsonValue &value);

signals:
    void generalAccessChanged(const ploq::remote::GeneralConfig &value);
    void forceUpdateChanged(const ploq::remote::ForceUpdateConfig &value);
    void promotionChanged(const ploq::remote::PromotionalPopupConfig &value);
    void ratingsChanged(const ploq::remote::RatingsFlowConfig &value);
    void supportChanged(const ploq::remote::SupportConfig &value);
    void isLoadedChanged();
    // Posted once, after the first applied value ("FirebaseRealtimeDataLoaded").
    void realtimeDataLoaded();

private:
    void apply(const RemoteSections &sections);
    void preCachePromotionalImage();
    void updateFirebaseData();
    void presentPromotion(const QImage &icon);

    Services m_services;
    QString m_storageBaseURL;
    RemoteSections m_sections;
    bool m_isLoaded = false;
    bool m_updatePopupShown = false;
    bool m_promotionalAlertShown = false;
    quint64 m_handle = 0;
    QList<std::function<void()>> m_oneTimeObservers;
    QString m_runningVersion;
};

} // namespace ploq::remote
