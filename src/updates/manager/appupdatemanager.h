#pragma once

#include "updaterengine.h"

#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
#include <functional>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcAppUpdate)

// The app's own face of the updater: turns the engine's steps into one state
// that the update button and pop-up show, downloads every found update
// silently, installs at once only when the user asks (quitting 1.0 s later),
// and raises the required form of the pop-up when the remote "ForceUpdate"
// section requires the found version.
class AppUpdateManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Kind stateKind READ stateKind NOTIFY stateChanged FINAL)
    // Version of available / readyToInstall; message of failed.
    Q_PROPERTY(QString stateVersion READ stateVersion NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString stateMessage READ stateMessage NOTIFY stateChanged FINAL)
    // Download fraction 0..1, or -1 while none is known.
    Q_PROPERTY(double progress READ progress NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY stateChanged FINAL)
    // The settings item shows the update button unless idle or checking.
    Q_PROPERTY(bool showsButton READ showsButton NOTIFY stateChanged FINAL)
    // Hover help of the update button; empty shows none.
    Q_PROPERTY(QString helpText READ helpText NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isUpdateRequired READ isUpdateRequired NOTIFY isUpdateRequiredChanged FINAL)
    Q_PROPERTY(
        bool isPopupRequested READ isPopupRequested WRITE setIsPopupRequested NOTIFY isPopupRequestedChanged FINAL)
    // The pop-up is shown over the window.
    Q_PROPERTY(bool showsPopup READ showsPopup NOTIFY showsPopupChanged FINAL)

public:
    enum class Kind { Idle, Checking, Available, Downloading, ReadyToInstall, Failed, Extracting, Installing };
    Q_ENUM(Kind)

    struct State
    {
        State() = default;
        State(Kind k, const QString &t = {}, std::optional<double> p = {})
            : kind(k)
            , text(t)
            , progress(p)
        {
        }
        Kind kind = Kind::Idle;
        QString text; // version or message
        std::optional<double> progress;
        bool operator==(const State &) const = default;
    };

    // What the manager reads of the remote "ForceUpdate" section.
    struct ForceUpdate
    {
        bool shouldForceUpdate = false;
        QString appVersion = QStringLiteral("1.0");
        // The section's raw values; "AppcastURL" is read from here.
        QVariantMap dict;
    };

    // `engine` is not owned. `runningVersion` empty counts as "0".
    // `builtInFeed` is used whenever the remote section gives no usable address.
    AppUpdateManager(UpdaterEngine *engine, const QString &runningVersion, const QUrl &builtInFeed,
                     QObject *parent = nullptr);
    ~AppUpdateManager() override;

    // The instance QML sees; the application object installs it before
    // loading QML.
    static void setInstance(AppUpdateManager *manager);
    static AppUpdateManager *instance();
    static bool isInstalled();
    static AppUpdateManager *create(QQmlEngine *, QJSEngine *);

    UpdaterEngine *engine() const { return m_engine; }

    // True when `version` is strictly newer than `other`: pieces split at
    // ".", a piece that is not a whole decimal number counts as 0 in place.
    static bool isVersion(const QString &version, const QString &other);

    // Starts the engine and a background check.
    void start();

    // The remote "ForceUpdate" section changed (also its first value).
    void applyForceUpdate(const ForceUpdate &section);

    // The action of the update button and the pop-up's "Update Now".
    Q_INVOKABLE void performPrimaryAction();
    // The title to show: `available` (a key) when not busy, else the progress.
    Q_INVOKABLE QString actionTitle(const QString &available, const QString &language) const;

    // How the app quits after an install has started; QCoreApplication::quit
    // by default.
    void setTerminate(std::function<void()> terminate) { m_terminate = std::move(terminate); }

    State state() const { return m_state; }
    Kind stateKind() const { return m_state.kind; }
    QString stateVersion() const;
    QString stateMessage() const;
    double progress() const { return m_state.progress.value_or(-1.0); }
    bool isBusy() const;
    bool showsButton() const { return m_state.kind != Kind::Idle && m_state.kind != Kind::Checking; }
    QString helpText() const;
    bool isUpdateRequired() const { return m_isUpdateRequired; }
    bool isPopupRequested() const { return m_isPopupRequested; }
    void setIsPopupRequested(bool requested);
    bool showsPopup() const { return m_isUpdateRequired || m_isPopupRequested; }

    // The feed address the remote section gives now.
    QUrl currentFeedURL() const;

signals:
    void stateChanged();
    void isUpdateRequiredChanged();
    void isPopupRequestedChanged();
    void showsPopupChanged();

private:
    void setState(const State &state);
    void setUpdateRequired(bool required);
    bool isFirebaseForcing() const;
    void refreshRequirement();
    void checkAgainIfFeedMoved();
    void installNowAndQuit();
    void answerPending(ploq::updates::UpdateChoice choice);

    // Engine callbacks.
    void onUpdateFound(const ploq::updates::UpdateItem &item, const ploq::updates::UpdateSessionInfo &session,
                       const ploq::updates::ChoiceReply &reply);
    void onDownloadDataReceived(quint64 bytes);
    void onReadyToInstallAndRelaunch(const ploq::updates::ChoiceReply &reply);
    void onWillInstallUpdateOnQuit(const ploq::updates::UpdateItem &item, const ploq::updates::Acknowledge &now);

    QPointer<UpdaterEngine> m_engine;
    QString m_runningVersion;
    QUrl m_builtInFeed;
    ForceUpdate m_forceUpdate;
    State m_state;
    bool m_isUpdateRequired = false;
    bool m_isPopupRequested = false;
    ploq::updates::ChoiceReply m_pendingChoice;
    ploq::updates::Acknowledge m_immediateInstall;
    bool m_userRequestedInstall = false;
    QString m_foundVersion;
    std::optional<QUrl> m_checkedFeedURL;
    quint64 m_expectedLength = 0;
    quint64 m_receivedLength = 0;
    std::function<void()> m_terminate;
};
