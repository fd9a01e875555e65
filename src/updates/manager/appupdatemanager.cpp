/*
 * Folds the engine's signals into a single published State and decides when the engine's questions
 * are answered. A found update is accepted at once, so it downloads unseen; the later question,
 * whether to install and relaunch, is held as a callback until m_userRequestedInstall is set. That
 * flag ties the parts together: performPrimaryAction() sets it, the ready handlers act on it
 * through installNowAndQuit(), and the handlers that end a session clear it. Beside this runs the
 * forced-update check, recomputed when the remote section or the found version changes.
 */
#include "appupdatemanager.h"

#include "common/localization.h"
#include "common/serviceslot.h"
#include "feedaddress.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTimer>
#include <QVector>

Q_LOGGING_CATEGORY(lcAppUpdate, "app.ploq.Ploq.AppUpdate")

using namespace ploq::updates;

namespace {
ploq::ServiceSlot<AppUpdateManager> s_installed("AppUpdateManager");

// The wait between starting an install and quitting; the event loop keeps running meanwhile, so
// Installing can be shown.
constexpr int QuitDelayMs = 1000;

// Titles the views hand to actionTitle().
[[maybe_unused]] const char *const ActionTitles[] = {
    QT_TRANSLATE_NOOP("Ploq", "Update App"),
    QT_TRANSLATE_NOOP("Ploq", "Update Now"),
};

// Pieces of a version: empty pieces dropped, a piece that is not a whole
// decimal number (optional sign) counts as 0 where it stands.
QVector<qint64> versionPieces(const QString &version)
{
    QVector<qint64> pieces;
    // "1..2" gives {1, 2}, while "1.2b.3" gives {1, 0, 3}: a bad piece keeps its place so that
    // later ones still line up.
    const auto parts = version.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        qint64 value = 0;
        // The sign is skipped for the digit test alone; the conversion below reads the whole
        // piece, so "-3" counts as -3. A lone "+" leaves no digits and counts as 0.
        const QStringView digits = (part.startsWith(QLatin1Char('+')) || part.startsWith(QLatin1Char('-')))
            ? QStringView(part).mid(1)
            : QStringView(part);
        // Tested separately because toLongLong() would also accept spaces around the number.
        const bool allDigits = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
        if (allDigits)
            value = part.toLongLong(&ok);
        // A number too large for 64 bits fails the conversion and also counts as 0.
        pieces.append(ok ? value : 0);
    }
    return pieces;
}
}

AppUpdateManager::AppUpdateManager(UpdaterEngine *engine, const QString &runningVersion, const QUrl &builtInFeed,
                                   QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_runningVersion(runningVersion.isEmpty() ? QStringLiteral("0") : runningVersion)
    , m_builtInFeed(builtInFeed)
    , m_terminate([] { QCoreApplication::quit(); })
{
    // Connected ahead of the null check, so the pop-up is logged even when there is no engine.
    connect(this, &AppUpdateManager::showsPopupChanged, this, [this] {
        if (showsPopup())
            qCInfo(lcAppUpdate, "update pop-up shown (%s)", m_isUpdateRequired ? "required" : "offered");
        else
            qCInfo(lcAppUpdate, "update pop-up hidden");
    });
    if (!engine)
        return;
    // The address handed out is remembered, since checkAgainIfFeedMoved() compares later ones with
    // what the engine really used.
    engine->setFeedAddressProvider([this] {
        const QUrl url = currentFeedURL();
        m_checkedFeedURL = url;
        return url;
    });
    // Answered on the spot, without putting a question to the user.
    connect(engine, &UpdaterEngine::permissionRequested, this, [](const PermissionReply &reply) {
        if (reply)
            reply(true, false);
    });
    connect(engine, &UpdaterEngine::userInitiatedCheckStarted, this, [this] { setState({Kind::Checking}); });
    connect(engine, &UpdaterEngine::updateFound, this, &AppUpdateManager::onUpdateFound);
    // The state is published before the acknowledgement, so whatever the engine does in reply
    // comes on top of Idle and is not overwritten by it. The error and relaunch handlers keep the
    // same order.
    connect(engine, &UpdaterEngine::noUpdateFound, this, [this](const QString &, const Acknowledge &ack) {
        m_userRequestedInstall = false;
        setState({Kind::Idle});
        if (ack)
            ack();
    });
    connect(engine, &UpdaterEngine::updaterError, this, [this](const QString &message, const Acknowledge &ack) {
        qCCritical(lcAppUpdate, "Update failed: %s", qUtf8Printable(message));
        m_userRequestedInstall = false;
        setState({Kind::Failed, message});
        if (ack)
            ack();
    });
    // Both counters restart, or the bytes of an earlier download would count towards this one.
    connect(engine, &UpdaterEngine::downloadStarted, this, [this] {
        m_expectedLength = 0;
        m_receivedLength = 0;
        setState({Kind::Downloading});
    });
    connect(engine, &UpdaterEngine::expectedDownloadLength, this, [this](quint64 bytes) { m_expectedLength = bytes; });
    connect(engine, &UpdaterEngine::downloadDataReceived, this, &AppUpdateManager::onDownloadDataReceived);
    connect(engine, &UpdaterEngine::extractionStarted, this, [this] { setState({Kind::Extracting}); });
    connect(engine, &UpdaterEngine::readyToInstallAndRelaunch, this, &AppUpdateManager::onReadyToInstallAndRelaunch);
    connect(engine, &UpdaterEngine::installing, this, [this](bool) { setState({Kind::Installing}); });
    connect(engine, &UpdaterEngine::updateInstalledAndRelaunched, this, [this](bool, const Acknowledge &ack) {
        m_userRequestedInstall = false;
        setState({Kind::Idle});
        if (ack)
            ack();
    });
    // The held reply is dropped without being called. Failed and ReadyToInstall outlast the
    // dismissal, so the error stays readable and a prepared update stays on offer.
    connect(engine, &UpdaterEngine::dismissUpdateInstallation, this, [this] {
        m_pendingChoice = nullptr;
        if (m_state.kind != Kind::Failed && m_state.kind != Kind::ReadyToInstall) {
            m_userRequestedInstall = false;
            setState({Kind::Idle});
        }
    });
    connect(engine, &UpdaterEngine::validUpdateFound, this, [this](const UpdateItem &item) {
        m_foundVersion = item.displayVersion;
        // Only Idle moves on; a check the user started keeps showing Checking until a later signal
        // changes it.
        if (m_state.kind == Kind::Idle)
            setState({Kind::Downloading});
        refreshRequirement();
    });
    connect(engine, &UpdaterEngine::willInstallUpdateOnQuit, this, &AppUpdateManager::onWillInstallUpdateOnQuit);
    connect(engine, &UpdaterEngine::updateAborted, this, [this](const QString &) {
        // Without progress, Downloading may be just the placeholder set when the update was found,
        // so it is taken back. Once a fraction is known, an abort leaves the state alone.
        if (m_state.kind == Kind::Downloading && !m_state.progress) {
            m_userRequestedInstall = false;
            setState({Kind::Idle});
        }
    });
}

AppUpdateManager::~AppUpdateManager() = default;

void AppUpdateManager::setInstance(AppUpdateManager *manager)
{
    s_installed.install(manager);
}

bool AppUpdateManager::isInstalled()
{
    return s_installed.isInstalled();
}

AppUpdateManager *AppUpdateManager::instance()
{
    return s_installed.get();
}

AppUpdateManager *AppUpdateManager::create(QQmlEngine *, QJSEngine *)
{
    AppUpdateManager *manager = instance();
    // Keeps the QML engine from deleting an object that C++ code installed.
    QQmlEngine::setObjectOwnership(manager, QQmlEngine::CppOwnership);
    return manager;
}

bool AppUpdateManager::isVersion(const QString &version, const QString &other)
{
    const QVector<qint64> a = versionPieces(version);
    const QVector<qint64> b = versionPieces(other);
    // The shorter version is padded with zeros, so "1.2" and "1.2.0" are equal and neither is
    // newer. Pieces compare as numbers: "1.10" is newer than "1.9".
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const qint64 x = i < a.size() ? a[i] : 0;
        const qint64 y = i < b.size() ? b[i] : 0;
        if (x != y)
            return x > y;
    }
    return false;
}

void AppUpdateManager::start()
{
    if (m_engine) {
        QString error;
        if (m_engine->start(&error))
            m_engine->checkForUpdatesInBackground();
        else
            qCCritical(lcAppUpdate, "The updater failed to start: %s", qUtf8Printable(error));
    }
}

void AppUpdateManager::applyForceUpdate(const ForceUpdate &section)
{
    m_forceUpdate = section;
    // Works on the section just stored, as does the feed comparison after it, so the assignment
    // has to come first.
    refreshRequirement();
    checkAgainIfFeedMoved();
}

QUrl AppUpdateManager::currentFeedURL() const
{
    return appcastURL(m_forceUpdate.dict, m_builtInFeed);
}

QString AppUpdateManager::stateVersion() const
{
    // State::text holds either a version or an error message, so the kind decides which getter may
    // return it.
    return (m_state.kind == Kind::Available || m_state.kind == Kind::ReadyToInstall) ? m_state.text : QString();
}

QString AppUpdateManager::stateMessage() const
{
    return m_state.kind == Kind::Failed ? m_state.text : QString();
}

bool AppUpdateManager::isBusy() const
{
    switch (m_state.kind) {
    case Kind::Checking:
    case Kind::Installing:
        return true;
    case Kind::Downloading:
    case Kind::Extracting:
        // A silent download does not count as busy, which leaves the button its normal title until
        // the user asks for the install.
        return m_userRequestedInstall;
    default:
        return false;
    }
}

QString AppUpdateManager::helpText() const
{
    switch (m_state.kind) {
    case Kind::ReadyToInstall:
    case Kind::Available:
        // Not translated, as the button has always shown it.
        return QStringLiteral("Version ") + m_state.text + QStringLiteral(" is available. Click to update now.");
    case Kind::Failed:
        return m_state.text;
    default:
        return {};
    }
}

QString AppUpdateManager::actionTitle(const QString &available, const QString &language) const
{
    if (!isBusy())
        return ploq::localized(available, language);
    if (m_state.kind == Kind::Installing)
        return ploq::localized(QStringLiteral("Installing…"), language);
    if (m_state.kind == Kind::Downloading && m_state.progress) {
        // Truncated, not rounded: 0.456 shows 45%. onDownloadDataReceived() truncates in the same
        // way, so a new state is published when this number changes.
        const int percent = static_cast<int>(*m_state.progress * 100.0);
        return ploq::localized(QStringLiteral("Downloading"), language) + QLatin1Char(' ') + QString::number(percent)
            + QLatin1Char('%');
    }
    return ploq::localized(QStringLiteral("Preparing Update…"), language);
}

void AppUpdateManager::setIsPopupRequested(bool requested)
{
    // showsPopup() combines two flags, so it is compared before and after: a request made while an
    // update is already required changes nothing on screen and sends no showsPopupChanged.
    const bool showed = showsPopup();
    m_isPopupRequested = requested;
    emit isPopupRequestedChanged();
    if (showed != showsPopup())
        emit showsPopupChanged();
}

// The whole state is replaced, so one built from a kind alone also clears the old text and
// progress.
void AppUpdateManager::setState(const State &state)
{
    // Every assignment publishes, as observers of the state expect.
    m_state = state;
    emit stateChanged();
}

void AppUpdateManager::setUpdateRequired(bool required)
{
    const bool showed = showsPopup();
    m_isUpdateRequired = required;
    emit isUpdateRequiredChanged();
    if (showed != showsPopup())
        emit showsPopupChanged();
}

bool AppUpdateManager::isFirebaseForcing() const
{
    // True when running < required <= found. Running 1.4 with 1.5 required and 1.6 found forces
    // the update; with 1.7 required it does not, since installing 1.6 would not meet the demand.
    return m_forceUpdate.shouldForceUpdate && !m_foundVersion.isEmpty()
        && isVersion(m_forceUpdate.appVersion, m_runningVersion)
        && !isVersion(m_forceUpdate.appVersion, m_foundVersion);
}

void AppUpdateManager::answerPending(UpdateChoice choice)
{
    // Taken out and cleared before the call: the engine may hand over a new question while the
    // reply runs, and clearing afterwards would lose it. It also means a reply is used once.
    ChoiceReply reply = std::move(m_pendingChoice);
    m_pendingChoice = nullptr;
    if (reply)
        reply(choice);
}

void AppUpdateManager::refreshRequirement()
{
    const bool forcing = isFirebaseForcing();
    // Acts on a change only, so repeated sections with the same outcome send no signals.
    if (forcing == m_isUpdateRequired)
        return;
    setUpdateRequired(forcing);
    if (forcing && m_state.kind == Kind::Available && m_pendingChoice) {
        setState({Kind::Downloading});
        answerPending(UpdateChoice::Install);
    }
}

void AppUpdateManager::checkAgainIfFeedMoved()
{
    // Until the engine has asked for its feed there is nothing to compare; its first check will
    // read the current section anyway.
    if (!m_checkedFeedURL || !m_engine)
        return;
    if (currentFeedURL() == *m_checkedFeedURL)
        return;
    // If a session is running, the check is skipped and m_checkedFeedURL stays as it is, so the
    // next section applied compares again.
    if (m_engine->canCheckForUpdates() && !m_engine->sessionInProgress())
        m_engine->checkForUpdatesInBackground();
}

void AppUpdateManager::onUpdateFound(const UpdateItem &item, const UpdateSessionInfo &session, const ChoiceReply &reply)
{
    // Such an item is dismissed before the found version or the reply is stored, so it can never
    // force an update.
    if (item.informationOnly) {
        if (reply)
            reply(UpdateChoice::Dismiss);
        setState({Kind::Idle});
        return;
    }
    m_foundVersion = item.displayVersion;
    m_pendingChoice = reply;
    // Set directly because refreshRequirement() may answer the pending question itself, while here
    // the stage decides the answer.
    setUpdateRequired(isFirebaseForcing());
    if (session.userInitiated)
        m_userRequestedInstall = true;
    // Before the installing stage, accepting only brings the update in, so no consent is awaited.
    // At that stage accepting would install, so the reply is held for the user.
    if (session.stage != UpdateSessionInfo::StageInstalling) {
        setState({Kind::Downloading});
        answerPending(UpdateChoice::Install);
        return;
    }
    setState({Kind::ReadyToInstall, m_foundVersion});
    if (m_userRequestedInstall)
        installNowAndQuit();
}

void AppUpdateManager::onDownloadDataReceived(quint64 bytes)
{
    // Counted even while the length is unknown, so the fraction is right if the length arrives
    // late.
    m_receivedLength += bytes;
    if (m_expectedLength == 0)
        return;
    // Capped at 1.0 in case more bytes arrive than were announced.
    const double fraction
        = std::min(1.0, static_cast<double>(m_receivedLength) / static_cast<double>(m_expectedLength));
    // With 2000 bytes expected, 500 publishes 0.25; ten more give 0.255, still 25%, and are not
    // published. This spares observers an update for each chunk.
    if (m_state.kind == Kind::Downloading && m_state.progress
        && static_cast<int>(*m_state.progress * 100.0) == static_cast<int>(fraction * 100.0))
        return;
    setState({Kind::Downloading, {}, fraction});
}

void AppUpdateManager::onReadyToInstallAndRelaunch(const ChoiceReply &reply)
{
    // Held until performPrimaryAction(), unless the user has already asked, in which case it is
    // answered below.
    m_pendingChoice = reply;
    setState({Kind::ReadyToInstall, m_foundVersion});
    if (m_userRequestedInstall)
        installNowAndQuit();
}

void AppUpdateManager::onWillInstallUpdateOnQuit(const UpdateItem &item, const Acknowledge &now)
{
    m_foundVersion = item.displayVersion;
    m_immediateInstall = now;
    setState({Kind::ReadyToInstall, m_foundVersion});
    // The found version has just changed, and isFirebaseForcing() depends on it.
    refreshRequirement();
    if (m_userRequestedInstall)
        installNowAndQuit();
}

void AppUpdateManager::installNowAndQuit()
{
    // The engine's install-now callback goes first, then a held question. With neither, a new
    // check starts and the method returns without quitting; the request flag stays set, so that
    // check's update installs once it is ready.
    if (m_immediateInstall) {
        Acknowledge install = std::move(m_immediateInstall);
        m_immediateInstall = nullptr;
        install();
    } else if (m_pendingChoice) {
        answerPending(UpdateChoice::Install);
    } else {
        if (m_engine)
            m_engine->checkForUpdates();
        return;
    }
    // Set after the callback, so Installing replaces any state the engine published during the
    // call.
    setState({Kind::Installing});
    // Tied to this object, so the timer does not fire if the manager is destroyed first.
    QTimer::singleShot(QuitDelayMs, this, [this] {
        if (m_terminate)
            m_terminate();
    });
}

void AppUpdateManager::performPrimaryAction()
{
    // Copied because the signal below runs observers that may change m_state before the switch.
    const Kind kind = m_state.kind;
    if (kind == Kind::Checking || kind == Kind::Installing)
        return;
    // A second click on a download the user already asked for has nothing to add.
    if ((kind == Kind::Downloading || kind == Kind::Extracting) && m_userRequestedInstall)
        return;
    m_userRequestedInstall = true;
    emit stateChanged(); // isBusy and the title follow the request flag
    switch (kind) {
    case Kind::Downloading:
    case Kind::Extracting:
        // The work is already under way; the flag set above makes the ready handler install
        // without another click.
        break;
    case Kind::ReadyToInstall:
        installNowAndQuit();
        break;
    case Kind::Available:
        if (m_pendingChoice) {
            setState({Kind::Downloading});
            answerPending(UpdateChoice::Install);
            break;
        }
        [[fallthrough]];
    default:
        // From Idle or Failed the click starts a new check, so this is also the retry after an
        // error.
        if (m_engine)
            m_engine->checkForUpdates();
        break;
    }
}
