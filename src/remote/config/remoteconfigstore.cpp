/*
 * Receives the configuration node from the database client, turns it into sections and publishes
 * them, then serves the launch pop-ups from what it holds. A value travels from the client's
 * callback through applyNodeValue() to apply(), with a turn of the event loop in between. The
 * first applied value also marks the store loaded and releases the waiting one-time observers.
 * Nothing arrives until configure() has been called. The update and promotion checks each have a
 * flag that limits them to one attempt per run.
 */
#include "remoteconfigstore.h"

#include "apphelper.h"
#include "common/settings.h"
#include "remote/disclaimer/disclaimerpresenter.h"
#include "remote/promo/imageloader.h"
#include "remote/promo/promotionalalertpresenter.h"
#include "remote/stream/realtimedatabaseclient.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRemoteConfig, PLOQ_APP_ID ".RemoteConfig")

namespace ploq::remote {

RemoteConfigStore::RemoteConfigStore(const Services &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_storageBaseURL(services.storageBaseURL)
    , m_runningVersion(AppHelper::getAppVersion())
{
    // The first-load notification runs the queued one-time observers.
    connect(this, &RemoteConfigStore::realtimeDataLoaded, this, &RemoteConfigStore::updateFirebaseData);
    if (m_services.client) {
        // The client may go first at shutdown.
        connect(m_services.client, &QObject::destroyed, this, [this] {
            // Clearing both keeps the destructor and configure() from calling into a deleted
            // client; the handle has no meaning without the client that issued it.
            m_services.client = nullptr;
            m_handle = 0;
        });
    }
}

RemoteConfigStore::~RemoteConfigStore()
{
    // A handle of 0 stands for no observation.
    if (m_handle && m_services.client)
        m_services.client->removeObserver(m_handle);
}

void RemoteConfigStore::configure()
{
    RealtimeDatabaseClient *client = m_services.client;
    if (!client || !client->isConfigured()) {
        qCInfo(lcRemoteConfig) << "no remote configuration database; the defaults apply";
        return;
    }
    if (m_handle)
        client->removeObserver(m_handle);
    // The callback may outlive the store, so it holds a QPointer and does nothing once the store
    // is gone.
    m_handle = client->observeValue(NodePath, [self = QPointer<RemoteConfigStore>(this)](const QJsonValue &value) {
        if (self)
            self->applyNodeValue(value);
    });
}

void RemoteConfigStore::addOneTimeObserver(std::function<void()> observer)
{
    // Calling an empty std::function would throw, so it is never queued.
    if (!observer)
        return;
    if (m_isLoaded) {
        // Runs inside the caller's own call, before addOneTimeObserver() returns.
        observer();
        return;
    }
    m_oneTimeObservers.append(std::move(observer));
}

void RemoteConfigStore::applyNodeValue(const QJsonValue &value)
{
    if (!value.isObject())
        return; // absent, a list, a text, a number: nothing changes
    // Parsed now and captured by value, so the queued call does not depend on the caller's data.
    // With the store as its context, that call is dropped if the store is destroyed first.
    const RemoteSections sections = RemoteSections::fromNode(value.toObject());
    // Handed over through the event loop, in the order values arrive.
    QMetaObject::invokeMethod(
        this, [this, sections] { apply(sections); }, Qt::QueuedConnection);
}

void RemoteConfigStore::apply(const RemoteSections &sections)
{
    // Each section is assigned just before its own signal. A slot on generalAccessChanged
    // therefore still reads the previous forceUpdate(), promotion(), ratings() and support().
    m_sections.general = sections.general;
    emit generalAccessChanged(m_sections.general);
    m_sections.forceUpdate = sections.forceUpdate;
    emit forceUpdateChanged(m_sections.forceUpdate);
    m_sections.promotion = sections.promotion;
    emit promotionChanged(m_sections.promotion);
    m_sections.ratings = sections.ratings;
    emit ratingsChanged(m_sections.ratings);
    m_sections.support = sections.support;
    emit supportChanged(m_sections.support);
    preCachePromotionalImage();
    if (!m_isLoaded) {
        // Set before the signals: updateFirebaseData() returns early while the flag is false, and
        // the observers would stay queued.
        m_isLoaded = true;
        emit isLoadedChanged();
        emit realtimeDataLoaded();
    }
}

void RemoteConfigStore::updateFirebaseData()
{
    if (!m_isLoaded)
        return;
    // Observers registered while these run see the store loaded and run at once.
    const QList<std::function<void()>> observers = std::exchange(m_oneTimeObservers, {});
    for (const auto &observer : observers)
        observer();
}

void RemoteConfigStore::preCachePromotionalImage()
{
    if (!m_sections.promotion.shouldShowPopup || !m_services.iconLoader)
        return;
    // The image is discarded here; the alert asks the loader for it again when it is due.
    m_services.iconLoader->loadPromotionalIcon(m_storageBaseURL, m_sections.promotion.iconName, [](const QImage &) {});
}

bool RemoteConfigStore::shouldUpdate() const
{
    if (!m_sections.forceUpdate.shouldShowUpdatePopup)
        return false;
    // With the pop-up requested, remote "1.2.0" against running "1.1.5" gives true; equal versions
    // give false.
    return AppHelper::isNewerVersion(m_sections.forceUpdate.appVersion, m_runningVersion);
}

bool RemoteConfigStore::shouldShowUpdatePopup()
{
    if (m_updatePopupShown)
        return false;
    // The first call uses up the run's answer even when that answer is false, so call this only
    // after the sections have been loaded.
    m_updatePopupShown = true;
    return shouldUpdate();
}

void RemoteConfigStore::showPromotionalAlertIfNeeded()
{
    if (m_promotionalAlertShown)
        return;
    // Spent before the section is looked at: a call made before the first load also counts as this
    // run's attempt.
    m_promotionalAlertShown = true;
    const PromotionalPopupConfig &promo = m_sections.promotion;
    if (!promo.shouldShowPopup)
        return;
    // Without settings or a stored value this is 0, so a popupVersion of 0 counts as already
    // closed unless the alert is set for every launch.
    const qint64 stored
        = m_services.settings ? m_services.settings->value(Settings::PromotionalPopupVersion, 0).toLongLong() : 0;
    // Tests for a different version, not a higher one: with 3 stored, both 4 and 2 show the alert,
    // while 3 does not.
    if (!promo.shouldShowAtEveryLaunch && promo.popupVersion == stored)
        return;
    auto present = [self = QPointer<RemoteConfigStore>(this)](const QImage &icon) {
        if (!self)
            return;
        // Queued, so the alert never opens inside the caller, even when the loader is absent and
        // present() runs straight away.
        QMetaObject::invokeMethod(
            self, [self, icon] { self->presentPromotion(icon); }, Qt::QueuedConnection);
    };
    if (m_services.iconLoader)
        m_services.iconLoader->loadPromotionalIcon(m_storageBaseURL, promo.iconName, present);
    else
        present(QImage());
}

void RemoteConfigStore::presentPromotion(const QImage &icon)
{
    PromotionalAlertPresenter *presenter = m_services.promotionalAlert;
    if (!presenter)
        return;
    // The section as it is now, when the icon has arrived.
    presenter->present(m_sections.promotion, icon, [self = QPointer<RemoteConfigStore>(this)](bool actionChosen) {
        if (!self)
            return;
        const PromotionalPopupConfig &promo = self->m_sections.promotion;
        // Stored whichever way the alert was closed. If version 3 is saved here, the next run
        // finds 3 equal to 3 and stays quiet, unless every launch is asked for.
        if (self->m_services.settings)
            self->m_services.settings->setValue(Settings::PromotionalPopupVersion, promo.popupVersion);
        if (actionChosen && self->m_services.promotionalAlert)
            self->m_services.promotionalAlert->openAppStore(promo.appId);
    });
}

void RemoteConfigStore::showDisclaimerIfNeeded(const QString &title, const QString &description,
                                               const QString &additionalInformationTitle,
                                               const QString &agreementText, const QString &privacyPolicyText,
                                               const QString &privacyPolicyURL, const QString &termsAndConditionsText,
                                               const QString &termsAndConditionsURL, const QString &importantNote,
                                               const QString &additionalInformationText, const QString &buttonText,
                                               std::function<void()> onDismiss)
{
    // Without a presenter nothing is shown and onDismiss is not called, so callers cannot rely on
    // it to continue.
    if (!m_services.disclaimer)
        return;
    // Filled by field name, because the parameters are nearly all QString and a swapped pair would
    // still compile.
    DisclaimerPresenter::Texts texts;
    texts.title = title;
    texts.description = description;
    texts.additionalInformationTitle = additionalInformationTitle;
    texts.agreementText = agreementText;
    texts.privacyPolicyText = privacyPolicyText;
    texts.privacyPolicyURL = privacyPolicyURL;
    texts.termsAndConditionsText = termsAndConditionsText;
    texts.termsAndConditionsURL = termsAndConditionsURL;
    texts.importantNote = importantNote;
    texts.additionalInformationText = additionalInformationText;
    texts.buttonText = buttonText;
    m_services.disclaimer->showDisclaimerIfNeeded(texts, std::move(onDismiss));
}

} // namespace ploq::remote
