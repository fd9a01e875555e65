/*
 * Builds the objects of the remote configuration from the settings, owns them and wires them
 * together. The client, icon loader and two presenters come first, because the store receives raw
 * pointers to them, and the home observer in turn receives the store. The constructor leaves
 * configuring the store to start() and starting the observer to startHomeFollowUps().
 */
#include "remoteconfiguration.h"

#include "common/httpclient.h"
#include "common/settings.h"
#include "remote/config/remoteconfigstore.h"
#include "remote/disclaimer/disclaimerpresenter.h"
#include "remote/launch/homeremoteobserver.h"
#include "remote/promo/imageloader.h"
#include "remote/promo/promotionalalertpresenter.h"
#include "remote/stream/realtimedatabaseclient.h"

namespace ploq::remote {

RemoteConfiguration::RemoteConfiguration(HttpClient *http, Settings *settings, QObject *parent)
    : QObject(parent)
{
    const QUrl database(settings->value(DatabaseURLKey).toString().trimmed());
    m_client = std::make_unique<RealtimeDatabaseClient>(http->manager(), database);
    m_icons = std::make_unique<ImageLoader>(http);
    // No QObject parent: the unique_ptr is the sole owner, and setInstance() is given the bare
    // pointer.
    m_promo = std::make_unique<PromotionalAlertPresenter>(nullptr);
    m_promo->setStoreBase(settings->value(Settings::StoreHost).toString());
    PromotionalAlertPresenter::setInstance(m_promo.get());
    m_disclaimer = std::make_unique<DisclaimerPresenter>(settings);
    DisclaimerPresenter::setInstance(m_disclaimer.get());

    RemoteConfigStore::Services services;
    services.client = m_client.get();
    services.settings = settings;
    services.iconLoader = m_icons.get();
    services.promotionalAlert = m_promo.get();
    services.disclaimer = m_disclaimer.get();
    services.storageBaseURL = storageBaseURL(*settings);
    m_store = std::make_unique<RemoteConfigStore>(services);
    m_home = std::make_unique<HomeRemoteObserver>(m_store.get());
}

RemoteConfiguration::~RemoteConfiguration()
{
    // The store and the observer go before the services they use.
    m_home.reset();
    m_store.reset();
    // The presenters and the icon loader follow as members, in reverse order of declaration, once
    // this body ends.
    m_client.reset();
}

void RemoteConfiguration::start()
{
    m_store->configure();
}

void RemoteConfiguration::startHomeFollowUps()
{
    m_home->start();
}

QString RemoteConfiguration::storageBaseURL(const Settings &settings)
{
    QString host = settings.storageHost().trimmed();
    if (host.isEmpty())
        return {};
    // Trailing slashes go first, so "host//" gives "host/storage/" with a single separator.
    while (host.endsWith(u'/'))
        host.chop(1);
    return host + QStringLiteral("/storage/");
}

} // namespace ploq::remote
