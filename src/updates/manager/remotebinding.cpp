#include "remotebinding.h"

#include "appupdatemanager.h"
#include "remote/config/remoteconfigstore.h"
#include "remote/launch/homeremoteobserver.h"

namespace ploq::updates {

namespace {
AppUpdateManager::ForceUpdate toInputs(const remote::ForceUpdateConfig &config)
{
    // A number under "AppcastURL" stays a number here and gives the built-in address.
    return {config.shouldForceUpdate, config.appVersion, config.dict.toVariantMap()};
}
}

void bindRemoteConfiguration(AppUpdateManager *manager, remote::RemoteConfigStore *store,
                             remote::HomeRemoteObserver *home)
{
    if (!manager)
        return;
    if (store) {
        // Queued, so the manager has been started (and the engine has asked for its feed) first.
        QMetaObject::invokeMethod(
            manager,
            [manager, store = QPointer<remote::RemoteConfigStore>(store)] {
                if (store)
                    manager->applyForceUpdate(toInputs(store->forceUpdate()));
            },
            Qt::QueuedConnection);
        QObject::connect(
            store, &remote::RemoteConfigStore::forceUpdateChanged, manager,
            [manager](const remote::ForceUpdateConfig &config) { manager->applyForceUpdate(toInputs(config)); });
    }
    if (home) {
        const auto raise = [manager, home] {
            if (home->updatePopupRequested())
                manager->setIsPopupRequested(true);
        };
        QObject::connect(home, &remote::HomeRemoteObserver::updatePopupRequestedChanged, manager, raise);
        if (home->updatePopupRequested())
            manager->setIsPopupRequested(true);
    }
}

} // namespace ploq::updates
