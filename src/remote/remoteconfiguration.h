#pragma once

// Everything of the remote configuration the application object builds once:
// the database client, the icon loader, the alert and disclaimer presenters,
// the store and the home screen's one-time observer.
//
// The database address is the setting "realtimeDatabaseURL" (https; http only
// to this machine). Empty means no remote configuration: the defaults apply
// and nothing is fetched.
#include <QObject>
#include <QString>
#include <memory>

class HttpClient;
class Settings;

namespace ploq::remote {

class DisclaimerPresenter;
class HomeRemoteObserver;
class ImageLoader;
class PromotionalAlertPresenter;
class RealtimeDatabaseClient;
class RemoteConfigStore;

class RemoteConfiguration : public QObject
{
    Q_OBJECT
public:
    static inline const QString DatabaseURLKey = QStringLiteral("realtimeDatabaseURL");

    // `http` and `settings` must outlive this object.
    RemoteConfiguration(HttpClient *http, Settings *settings, QObject *parent = nullptr);
    ~RemoteConfiguration() override;

    // Starts observing the node.
    void start();
    // Registers the home screen's checks (update rule, promotional alert);
    // the shell calls it once the data-use notice is out of the way.
    void startHomeFollowUps();

    RemoteConfigStore *store() const { return m_store.get(); }
    HomeRemoteObserver *homeObserver() const { return m_home.get(); }
    PromotionalAlertPresenter *promotionalAlert() const { return m_promo.get(); }
    DisclaimerPresenter *disclaimer() const { return m_disclaimer.get(); }
    ImageLoader *iconLoader() const { return m_icons.get(); }
    RealtimeDatabaseClient *client() const { return m_client.get(); }

    // "<storage host>/storage/".
    static QString storageBaseURL(const Settings &settings);

private:
    std::unique_ptr<RealtimeDatabaseClient> m_client;
    std::unique_ptr<ImageLoader> m_icons;
    std::unique_ptr<PromotionalAlertPresenter> m_promo;
    std::unique_ptr<DisclaimerPresenter> m_disclaimer;
    std::unique_ptr<RemoteConfigStore> m_store;
    std::unique_ptr<HomeRemoteObserver> m_home;
};

} // namespace ploq::remote
