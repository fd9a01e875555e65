#pragma once

#include "appcast.h"
#include "updates/manager/updaterengine.h"
#include "userinstall.h"

#include <QByteArray>
#include <QFile>
#include <QFuture>
#include <QLoggingCategory>
#include <QMutex>
#include <QPointer>
#include <QStringList>
#include <QThreadPool>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QTemporaryDir;

Q_DECLARE_LOGGING_CATEGORY(lcUpdaterEngine)

// Our updater: reads the appcast, downloads the newest release into a private
// staging folder, checks its length and Ed25519 signature before anything is
// unpacked, unpacks it with libarchive, installs it into the user-install
// layout (at quit, or at once on request) and starts the new version.
// Runs only when the program is itself a user install; otherwise it starts
// idle, says why in the log, and never checks.
class SignedUpdaterEngine : public UpdaterEngine
{
    Q_OBJECT
public:
    struct Options
    {
        QString prefix; // the user install's prefix; ~/.local for users
        QString runningVersion;
        // The running program, which must belong to the layout under `prefix`;
        // empty skips the check (the command-line tool).
        QString executablePath;
        // The release key built into the program unless a test or the
        // command-line tool names its own.
        QByteArray publicKeyPem;
        // Start the new version after an immediate install.
        bool relaunch = true;
        // Set when this process was started by an install: the old one's pid.
        qint64 relaunchedAfterPid = 0;
    };

    explicit SignedUpdaterEngine(const Options &options, QObject *parent = nullptr);
    ~SignedUpdaterEngine() override;

    static QByteArray builtInPublicKey();
    // The argument that hands the old pid to the new version.
    static QString relaunchArgument() { return QStringLiteral("--relaunched-after"); }

    bool start(QString *error) override;
    void checkForUpdatesInBackground() override;
    void checkForUpdates() override;
    bool canCheckForUpdates() const override;
    bool sessionInProgress() const override;

    // False outside a user install.
    bool isActive() const { return m_active; }
    const ploq::updates::UserInstall &layout() const { return m_layout; }
    // The staged tree's folder while an update waits; empty otherwise.
    QString stagingFolder() const;
    // Installs the staged update now; false with `error` when it could not.
    bool installStaged(bool relaunch, QString *error);

signals:
    // One line per step, for the command-line tool and the log.
    void step(QString line);

private:
    enum class Phase { Idle, Checking, Downloading, Verifying, Extracting, Staged, Installed };

    void check(bool userInitiated);
    void onFeedFinished(bool userInitiated);
    void beginDownload(const ploq::updates::AppcastItem &item);
    void onDownloadReadyRead();
    void onDownloadFinished();
    void verifyDownload();
    void extractDownload();
    void fail(const QString &reason);
    void clearStaging();
    void onAboutToQuit();
    void log(const QString &line);

    Options m_options;
    ploq::updates::UserInstall m_layout;
    bool m_started = false;
    bool m_active = false;
    Phase m_phase = Phase::Idle;
    quint64 m_session = 0;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    ploq::updates::AppcastItem m_item;
    bool m_userInitiated = false;
    std::unique_ptr<QTemporaryDir> m_staging;
    std::unique_ptr<QFile> m_archive;
    // The archive is written on one worker, in order, so that a slow disk
    // never holds the GUI thread; the first write error is kept.
    QThreadPool m_writer;
    struct WriteError
    {
        QString get()
        {
            QMutexLocker lock(&mutex);
            return text;
        }
        void setOnce(const QString &error)
        {
            QMutexLocker lock(&mutex);
            if (text.isEmpty())
                text = error;
        }
        QMutex mutex;
        QString text;
    };
    std::shared_ptr<WriteError> m_writeError;
    qint64 m_received = 0;
    QFuture<QString> m_work;
};
