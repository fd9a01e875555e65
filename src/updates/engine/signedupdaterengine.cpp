/*
 * Takes an update from the feed to an installed version in a chain of asynchronous steps: fetch
 * the feed, offer the newest item, download, verify, unpack, stage, install. m_phase says which
 * step is current, and the handler that ends one step starts the next, so the order of checks is
 * the order of the calls. Network replies and results are handled on the object's own thread,
 * while file writes, the signature check and unpacking run on workers. Callbacks that may come
 * late carry the session number they were made under and do nothing once m_session or the phase
 * has moved on. The staging folder and the archive file are shared by the later steps and go away
 * together in clearStaging().
 */
#include "signedupdaterengine.h"

#include "archivecheck.h"
#include "builtinkey.h"
#include "updates/manager/feedaddress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtConcurrent>

Q_LOGGING_CATEGORY(lcUpdaterEngine, "app.ploq.Ploq.Updater")

using namespace ploq::updates;

namespace {
// Milliseconds for setTransferTimeout(), which counts time without data moving and not the whole
// transfer. A large archive on a slow line may therefore take many minutes, as long as bytes keep
// coming.
constexpr int FeedTimeoutMs = 30000;
constexpr int DownloadIdleTimeoutMs = 60000;
constexpr qint64 DownloadBufferBytes = 512 * 1024;
}

SignedUpdaterEngine::SignedUpdaterEngine(const Options &options, QObject *parent)
    : UpdaterEngine(parent)
    , m_options(options)
    , m_layout(options.prefix.isEmpty() ? UserInstall::defaultPrefix() : options.prefix)
    , m_network(new QNetworkAccessManager(this))
{
    // With a single thread the pool runs its tasks in the order they were queued. The slices of
    // the archive land in the file in sequence, and the flush queued last comes after them. A
    // second thread would break both.
    m_writer.setMaxThreadCount(1);
    if (m_options.publicKeyPem.isEmpty())
        m_options.publicKeyPem = builtInPublicKey();
    // Https may not be left for plain http on a redirect.
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &SignedUpdaterEngine::onAboutToQuit);
}

SignedUpdaterEngine::~SignedUpdaterEngine()
{
    // Quietly: the reply's handlers ignore a reply that is no longer current.
    if (QNetworkReply *reply = m_reply) {
        // Cleared before abort(), because abort() emits finished() at once and the handler
        // compares its reply with m_reply. After this body the members go in reverse order of
        // declaration: m_writer waits for its queued writes before m_archive and m_staging are
        // destroyed, so keep that order in the header.
        m_reply = nullptr;
        reply->abort();
    }
    // A check or extraction on a worker thread still uses the staging folder.
    m_work.waitForFinished();
}

QByteArray SignedUpdaterEngine::builtInPublicKey()
{
    return QByteArray(BuiltInPublicKeyPem);
}

void SignedUpdaterEngine::log(const QString &line)
{
    // The line is passed as an argument and not as the format, since addresses in it may contain
    // percent signs.
    qCInfo(lcUpdaterEngine, "%s", qUtf8Printable(line));
    emit step(line);
}

// Decides whether this copy may update itself and tidies up after earlier runs. Staying off also
// returns true, so callers must ask isActive() to tell the two apart.
bool SignedUpdaterEngine::start(QString *)
{
    m_started = true;
    QString why;
    if (!m_options.executablePath.isEmpty() && !m_layout.contains(m_options.executablePath, &why)) {
        // Not an error: a build tree or a system package is updated otherwise.
        m_active = false;
        log(QStringLiteral("Updates stay off: %1").arg(why));
        return true;
    }
    m_active = true;
    // Staging folders of a run that ended without quitting properly.
    const QDir root(m_layout.libRoot());
    // The pattern must match the folder name made in beginDownload(). QDir::Hidden is needed
    // because names that begin with a dot are otherwise left out of the list.
    for (const QString &name : root.entryList({QStringLiteral(".staging-*")}, QDir::Dirs | QDir::Hidden)) {
        log(QStringLiteral("removing the left-over %1").arg(name));
        QDir(root.filePath(name)).removeRecursively();
    }
    if (m_options.relaunchedAfterPid > 0) {
        log(QStringLiteral("installed and relaunched: version %1 took over from process %2")
                .arg(m_options.runningVersion)
                .arg(m_options.relaunchedAfterPid));
        // A zero timer delays the signal until the event loop runs, so start() has returned to its
        // caller before receivers hear of the relaunch.
        QTimer::singleShot(0, this, [this] { emit updateInstalledAndRelaunched(true, [] {}); });
    }
    return true;
}

bool SignedUpdaterEngine::canCheckForUpdates() const
{
    // Staged counts as ready because checkForUpdates() then offers the waiting update again
    // without touching the network.
    return m_active && (m_phase == Phase::Idle || m_phase == Phase::Staged);
}

bool SignedUpdaterEngine::sessionInProgress() const
{
    // A staged update still counts as a session, since it has yet to be installed.
    return m_phase != Phase::Idle && m_phase != Phase::Installed;
}

QString SignedUpdaterEngine::stagingFolder() const
{
    // Filled from the moment beginDownload() makes the folder, so also while downloading and
    // verifying, until clearStaging() removes it.
    return m_staging ? m_staging->path() : QString();
}

void SignedUpdaterEngine::checkForUpdatesInBackground()
{
    // Stricter than canCheckForUpdates(): a background check leaves a staged update alone. Running
    // check() here would raise m_session and turn the install callback already handed out into a
    // no-op.
    if (m_active && m_phase == Phase::Idle)
        check(false);
}

void SignedUpdaterEngine::checkForUpdates()
{
    if (!m_active) {
        // Not a user install: nothing to update, and the user is told so by
        // the button falling back to its plain title.
        emit userInitiatedCheckStarted();
        emit noUpdateFound(QStringLiteral("updates are off for this copy"), [] {});
        return;
    }
    if (m_phase == Phase::Staged) {
        emit userInitiatedCheckStarted();
        const quint64 session = m_session;
        UpdateItem item {m_item.version, m_item.displayVersion, false};
        // The receiver may answer at once or much later, hence the guard and the session test. An
        // answer other than Install changes nothing: the update stays staged and goes in at quit.
        emit updateFound(item, {true, UpdateSessionInfo::StageInstalling},
                         [this, guard = QPointer<SignedUpdaterEngine>(this), session](UpdateChoice choice) {
                             if (!guard || session != m_session || choice != UpdateChoice::Install)
                                 return;
                             QString error;
                             if (!installStaged(m_options.relaunch, &error))
                                 emit updaterError(error, [] {});
                         });
        return;
    }
    // A request in the middle of a session is dropped before userInitiatedCheckStarted(), so
    // receivers are not told of a check that does not happen.
    if (m_phase != Phase::Idle && m_phase != Phase::Installed)
        return;
    emit userInitiatedCheckStarted();
    check(true);
}

void SignedUpdaterEngine::check(bool userInitiated)
{
    const QUrl feed = feedAddress();
    // Raised before anything else so that callbacks from an earlier session go stale. One made
    // under session 4 finds 5 here and returns.
    ++m_session;
    m_userInitiated = userInitiated;
    if (!isAllowedUpdateAddress(feed)) {
        fail(QStringLiteral("refused: the update feed %1 is not an https address").arg(feed.toDisplayString()));
        return;
    }
    m_phase = Phase::Checking;
    log(QStringLiteral("checking %1").arg(feed.toDisplayString()));
    QNetworkRequest request(feed);
    request.setTransferTimeout(FeedTimeoutMs);
    m_reply = m_network->get(request);
    QNetworkReply *reply = m_reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, userInitiated] {
        reply->deleteLater();
        // A reply that was replaced or given up is deleted but not read. deleteLater() is used
        // because the reply is still emitting its signal.
        if (reply != m_reply)
            return;
        onFeedFinished(userInitiated);
    });
}

void SignedUpdaterEngine::onFeedFinished(bool userInitiated)
{
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Redirects have been followed by now, so success means a final status of 200. The status is 0
    // when no HTTP answer came, and the text then falls back to the network error: "HTTP 404" for
    // a missing feed, errorString() for a failed connection.
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        const QString reason = QStringLiteral("the update feed could not be fetched (%1)")
                                   .arg(status ? QStringLiteral("HTTP %1").arg(status) : reply->errorString());
        m_phase = Phase::Idle;
        log(reason);
        // The same failure is reported by who asked: an error for the user, a quiet abort for a
        // background check.
        if (userInitiated)
            emit updaterError(reason, [] {});
        else
            emit updateAborted(reason);
        return;
    }
    const Appcast feed = parseAppcast(reply->readAll());
    if (!feed.error.isEmpty()) {
        m_phase = Phase::Idle;
        log(feed.error);
        if (userInitiated)
            emit updaterError(feed.error, [] {});
        else
            emit updateAborted(feed.error);
        return;
    }
    const std::optional<AppcastItem> newest = feed.newestAbove(m_options.runningVersion);
    if (!newest) {
        m_phase = Phase::Idle;
        log(QStringLiteral("no update"));
        emit noUpdateFound(QStringLiteral("no newer version"), [] {});
        return;
    }
    m_item = *newest;
    const UpdateItem item {newest->version, newest->displayVersion, newest->informationOnly};
    log(QStringLiteral("found %1%2")
            .arg(newest->displayVersion, newest->informationOnly ? QStringLiteral(" (information only)") : QString()));
    const quint64 session = m_session;
    if (!item.informationOnly)
        emit validUpdateFound(item);
    // The phase stays at Checking until the choice arrives, which keeps other checks out
    // meanwhile. It also makes the answer count once: after the first, the phase is Downloading or
    // Idle and a second one returns early.
    emit updateFound(item, {userInitiated, UpdateSessionInfo::StageNotDownloaded},
                     [this, guard = QPointer<SignedUpdaterEngine>(this), session](UpdateChoice choice) {
                         if (!guard || session != m_session || m_phase != Phase::Checking)
                             return;
                         if (choice == UpdateChoice::Install && !m_item.informationOnly) {
                             beginDownload(m_item);
                         } else {
                             // Set before the signal, so that a receiver may start a new check
                             // from its slot.
                             m_phase = Phase::Idle;
                             emit dismissUpdateInstallation();
                         }
                     });
}

// Tests what the feed says about the archive before touching disk or network, then makes the
// staging folder and starts the transfer. A refusal goes through fail(), which ends the session.
void SignedUpdaterEngine::beginDownload(const AppcastItem &item)
{
    if (!isAllowedUpdateAddress(item.url)) {
        fail(QStringLiteral("refused: the archive address %1 is not https").arg(item.url.toDisplayString()));
        return;
    }
    if (item.signature.isEmpty()) {
        fail(QStringLiteral("refused: the archive is not signed"));
        return;
    }
    // The length is used twice later: as the limit while receiving and as the exact size in
    // verifyArchive(). Zero and negative values are refused; 1073741824 bytes is the largest
    // accepted.
    if (item.length <= 0 || item.length > MaxUnpackedBytes) {
        fail(QStringLiteral("refused: the feed gives no usable archive length"));
        return;
    }
    // The version becomes part of a path, "ploq-" plus the version, in extractDownload() and
    // installStaged(), and it is also handed to the layout.
    if (!UserInstall::isSafeVersion(item.version)) {
        fail(QStringLiteral("refused: the version %1 cannot name a folder").arg(item.version));
        return;
    }
    // A private (0700) folder beside the install, so the install is a rename.
    clearStaging();
    // QTemporaryDir does not create missing parent folders, and on a first install this one may
    // not exist yet.
    QDir().mkpath(m_layout.libRoot());
    m_staging = std::make_unique<QTemporaryDir>(m_layout.libRoot() + QStringLiteral("/.staging-XXXXXX"));
    if (!m_staging->isValid()) {
        fail(QStringLiteral("no staging folder can be made in %1").arg(m_layout.libRoot()));
        return;
    }
    m_archive = std::make_unique<QFile>(m_staging->filePath(QStringLiteral("update.tar.xz")));
    if (!m_archive->open(QIODevice::WriteOnly)) {
        fail(QStringLiteral("the download cannot be written: %1").arg(m_archive->errorString()));
        return;
    }
    m_phase = Phase::Downloading;
    m_received = 0;
    // A fresh object for each download. Queued writes hold their own shared pointer, so an error
    // from an earlier archive cannot show up in this one.
    m_writeError = std::make_shared<WriteError>();
    log(QStringLiteral("downloading %1").arg(item.url.toDisplayString()));
    emit downloadStarted();
    emit expectedDownloadLength(quint64(item.length));
    QNetworkRequest request(item.url);
    request.setTransferTimeout(DownloadIdleTimeoutMs);
    m_reply = m_network->get(request);
    // Small slices keep each turn of the GUI thread short.
    m_reply->setReadBufferSize(DownloadBufferBytes);
    QNetworkReply *reply = m_reply;
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (reply == m_reply)
            onDownloadReadyRead();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply == m_reply)
            onDownloadFinished();
    });
}

void SignedUpdaterEngine::onDownloadReadyRead()
{
    const QByteArray data = m_reply->readAll();
    if (data.isEmpty())
        return;
    m_received += data.size();
    // Tested before the slice is queued, so surplus bytes do not reach the disk. With a length of
    // 1000 and 900 received, a slice of 200 makes 1100 and the download ends. A short archive
    // passes here and is caught by the size check in verifyArchive().
    if (m_received > m_item.length) {
        QNetworkReply *reply = m_reply;
        // Cleared first, because abort() emits finished() at once and onDownloadFinished() would
        // otherwise report a second failure.
        m_reply = nullptr;
        reply->abort();
        fail(QStringLiteral("refused: the archive is longer than the %1 bytes the feed gives").arg(m_item.length));
        return;
    }
    if (const QString failure = m_writeError->get(); !failure.isEmpty()) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        reply->abort();
        fail(QStringLiteral("the download cannot be written: %1").arg(failure));
        return;
    }
    // A plain pointer is enough for the task: clearStaging() waits for the writer before it
    // destroys the file. The file belongs to the writer thread until the closing task has run.
    QFile *file = m_archive.get();
    std::shared_ptr<WriteError> error = m_writeError;
    m_writer.start([file, data, error] {
        // After a failed write the rest is dropped; the next slice reports it.
        if (error->get().isEmpty() && file->write(data) != data.size())
            error->setOnce(file->errorString());
    });
    emit downloadDataReceived(quint64(data.size()));
}

void SignedUpdaterEngine::onDownloadFinished()
{
    QNetworkReply *reply = m_reply;
    // The reply can finish with bytes still in its buffer. Reading them may refuse the archive,
    // which clears m_reply; the local pointer stays valid because deletion is deferred.
    if (reply->bytesAvailable() > 0)
        onDownloadReadyRead();
    if (!m_reply)
        return; // refused while reading the tail
    m_reply = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        fail(QStringLiteral("the update could not be downloaded (%1)")
                 .arg(status ? QStringLiteral("HTTP %1").arg(status) : reply->errorString()));
        return;
    }
    // The last writes and the flush finish on the writer; then the check starts.
    m_phase = Phase::Verifying;
    const quint64 session = m_session;
    QFile *file = m_archive.get();
    std::shared_ptr<WriteError> error = m_writeError;
    auto *watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, session] {
        watcher->deleteLater();
        if (session != m_session || m_phase != Phase::Verifying)
            return;
        if (const QString failure = watcher->result(); !failure.isEmpty()) {
            fail(QStringLiteral("the download cannot be written: %1").arg(failure));
            return;
        }
        verifyDownload();
    });
    // Queued on m_writer and not on the global pool, so it runs behind the last slice. QFile
    // buffers its writes, so a full disk may show only at the flush. Closing here lets the check
    // read a complete file by name.
    watcher->setFuture(QtConcurrent::run(&m_writer, [file, error]() -> QString {
        if (error->get().isEmpty() && !file->flush())
            error->setOnce(file->errorString());
        file->close();
        return error->get();
    }));
}

void SignedUpdaterEngine::verifyDownload()
{
    m_phase = Phase::Verifying;
    log(QStringLiteral("verifying the signature"));
    const quint64 session = m_session;
    auto *watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, session] {
        watcher->deleteLater();
        if (session != m_session || m_phase != Phase::Verifying)
            return;
        if (const QString error = watcher->result(); !error.isEmpty()) {
            fail(QStringLiteral("refused: ") + error);
            return;
        }
        extractDownload();
    });
    // The task gets copies of its arguments and shares no members with this object. It is kept in
    // m_work so that the destructor can wait for it before the folder is removed.
    m_work = QtConcurrent::run(verifyArchive, m_archive->fileName(), m_item.length, m_item.signature,
                               m_options.publicKeyPem);
    watcher->setFuture(m_work);
}

void SignedUpdaterEngine::extractDownload()
{
    m_phase = Phase::Extracting;
    log(QStringLiteral("unpacking"));
    emit extractionStarted();
    const QString destination = m_staging->filePath(QStringLiteral("unpacked"));
    // extractArchive() expects an existing folder. It lies inside the staging folder, so a
    // refused, half-unpacked tree is removed along with it by fail().
    QDir().mkpath(destination);
    // For version 1.4.0 this is "ploq-1.4.0", the one top folder the archive may contain.
    // installStaged() builds the same name again, so the two must change together.
    const QString top = QStringLiteral("ploq-") + m_item.version;
    const quint64 session = m_session;
    auto *watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, session, destination, top] {
        watcher->deleteLater();
        if (session != m_session || m_phase != Phase::Extracting)
            return;
        QString error = watcher->result();
        // A good signature does not say that the program is in the archive. For 1.4.0 the file
        // unpacked/ploq-1.4.0/bin/ploq must exist and be executable, or nothing is staged.
        if (error.isEmpty()
            && !QFileInfo(destination + QLatin1Char('/') + top + QStringLiteral("/bin/ploq")).isExecutable())
            error = QStringLiteral("the archive has no %1/bin/ploq program").arg(top);
        if (!error.isEmpty()) {
            fail(QStringLiteral("refused: ") + error);
            return;
        }
        emit extractionProgress(1.0);
        // The unpacked tree is what gets installed, so the disk space is given back while the
        // update waits.
        QFile::remove(m_archive->fileName());
        m_phase = Phase::Staged;
        log(QStringLiteral("staged %1; it is installed at quit or on request").arg(m_item.displayVersion));
        const UpdateItem item {m_item.version, m_item.displayVersion, false};
        // The callback lets the receiver install at once instead of waiting. If it is not called,
        // onAboutToQuit() does the work.
        emit willInstallUpdateOnQuit(item, [this, guard = QPointer<SignedUpdaterEngine>(this), session] {
            if (!guard || session != m_session)
                return;
            QString installError;
            if (!installStaged(m_options.relaunch, &installError))
                emit updaterError(installError, [] {});
        });
    });
    m_work = QtConcurrent::run(extractArchive, m_archive->fileName(), destination, top, MaxUnpackedBytes);
    watcher->setFuture(m_work);
}

// Installs the staged tree and, on request, starts the new version. The phase test makes a second
// call fail with a message instead of installing twice. `error` may be null.
bool SignedUpdaterEngine::installStaged(bool relaunch, QString *error)
{
    if (m_phase != Phase::Staged || !m_staging) {
        if (error)
            *error = QStringLiteral("no update is staged");
        return false;
    }
    emit installing(false);
    const QString tree = m_staging->filePath(QStringLiteral("unpacked/ploq-") + m_item.version);
    const QString installError = m_layout.install(tree, m_item.version);
    // Done on success and on failure alike. After a failed install nothing is staged any more, so
    // the phase returns to Idle and a new attempt downloads again.
    clearStaging();
    if (!installError.isEmpty()) {
        m_phase = Phase::Idle;
        log(QStringLiteral("install failed: ") + installError);
        if (error)
            *error = installError;
        return false;
    }
    m_phase = Phase::Installed;
    log(QStringLiteral("installed %1").arg(m_item.version));
    if (relaunch) {
        // The pid lets the new process wait for this one to end. A failed start is only logged:
        // the version is installed by then, so the result is still true.
        const QStringList arguments {relaunchArgument(), QString::number(QCoreApplication::applicationPid())};
        if (!QProcess::startDetached(m_layout.currentExecutable(), arguments))
            log(QStringLiteral("the new version could not be started"));
    }
    return true;
}

// Ends the session with an error. Callers with a running reply must clear and abort it first, as
// this does not. The signal comes last, when the state is Idle again, so a receiver may start a
// new check from it.
void SignedUpdaterEngine::fail(const QString &reason)
{
    clearStaging();
    m_phase = Phase::Idle;
    ++m_session;
    log(reason);
    emit updaterError(reason, [] {});
}

void SignedUpdaterEngine::clearStaging()
{
    // Writes still queued for the old archive end before it goes.
    m_writer.waitForDone();
    m_archive.reset();
    m_staging.reset(); // removes the folder with everything in it
}

void SignedUpdaterEngine::onAboutToQuit()
{
    // A download or check still under way is not hurried to an end; its staging folder goes with
    // this object.
    if (m_phase != Phase::Staged)
        return;
    QString error;
    // No relaunch, because the user is quitting. A failure goes to the log, and the next run can
    // find the update again.
    if (!installStaged(false, &error))
        qCWarning(lcUpdaterEngine, "The staged update was not installed at quit: %s", qUtf8Printable(error));
}
