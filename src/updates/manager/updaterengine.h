#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

namespace ploq::updates {

// What the manager reads of a feed item.
struct UpdateItem
{
    QString version; // machine version, compared by AppUpdateManager::isVersion
    QString displayVersion;
    bool informationOnly = false;
};

// What the engine says about a found update.
struct UpdateSessionInfo
{
    bool userInitiated = false;
    // StageInstalling: the update is already downloaded and being installed.
    int stage = 0;
    static constexpr int StageNotDownloaded = 0;
    static constexpr int StageInstalling = 2;
};

enum class UpdateChoice { Install = 1, Dismiss = 2 };

using ChoiceReply = std::function<void(UpdateChoice)>;
using Acknowledge = std::function<void()>;
using PermissionReply = std::function<void(bool automaticChecks, bool sendProfile)>;

} // namespace ploq::updates

// The updater under the manager: finds, downloads, checks, unpacks and
// installs updates, and tells its driver every step through the signals below.
// Every signal is emitted on the GUI thread; a reply or acknowledgement handed
// with one is to be called at most once.
class UpdaterEngine : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts the engine; false with `error` set when it cannot run.
    virtual bool start(QString *error) = 0;
    virtual void checkForUpdatesInBackground() = 0;
    // Reports userInitiatedCheckStarted, then a found update, none, or an error.
    virtual void checkForUpdates() = 0;
    virtual bool canCheckForUpdates() const = 0;
    virtual bool sessionInProgress() const = 0;

    // Asked for the feed address at the start of every check.
    void setFeedAddressProvider(std::function<QUrl()> provider) { m_feedAddress = std::move(provider); }

signals:
    // Driver side.
    void permissionRequested(ploq::updates::PermissionReply reply);
    void userInitiatedCheckStarted();
    void updateFound(ploq::updates::UpdateItem item, ploq::updates::UpdateSessionInfo session,
                     ploq::updates::ChoiceReply reply);
    void noUpdateFound(QString error, ploq::updates::Acknowledge acknowledge);
    void updaterError(QString message, ploq::updates::Acknowledge acknowledge);
    void downloadStarted();
    void expectedDownloadLength(quint64 bytes);
    void downloadDataReceived(quint64 bytes);
    void extractionStarted();
    void extractionProgress(double fraction);
    void readyToInstallAndRelaunch(ploq::updates::ChoiceReply reply);
    void installing(bool applicationTerminated);
    void updateInstalledAndRelaunched(bool relaunched, ploq::updates::Acknowledge acknowledge);
    void dismissUpdateInstallation();
    // Delegate side.
    void validUpdateFound(ploq::updates::UpdateItem item);
    // The staged update goes in when the application quits; `installNow`
    // installs it at once and starts the new version.
    void willInstallUpdateOnQuit(ploq::updates::UpdateItem item, ploq::updates::Acknowledge installNow);
    void updateAborted(QString error);

protected:
    QUrl feedAddress() const { return m_feedAddress ? m_feedAddress() : QUrl(); }

private:
    std::function<QUrl()> m_feedAddress;
};
