#pragma once

class AppUpdateManager;

namespace ploq::remote {
class HomeRemoteObserver;
class RemoteConfigStore;
}

namespace ploq::updates {

// Feeds the remote "ForceUpdate" section (feed address, required version) to
// the manager: the store's current value first, then every applied value.
// The home screen's update rule raises the pop-up; "Not Now" lowers it in the
// manager only. Either source may be null. The connections end with any of
// the three objects.
void bindRemoteConfiguration(AppUpdateManager *manager, remote::RemoteConfigStore *store,
                             remote::HomeRemoteObserver *home);

} // namespace ploq::updates
