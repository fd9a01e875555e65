#include "speechengine.h"

#include <QLoggingCategory>
#include <QTextToSpeech>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcSpeech, PLOQ_APP_ID ".ReadAloud")

QtSpeechEngine::QtSpeechEngine(const QString &engineName, QObject *parent)
    : SpeechEngine(parent)
    , m_engineName(engineName)
{
    m_deferTimer.setSingleShot(true);
    m_deferTimer.setInterval(1000);
    connect(&m_deferTimer, &QTimer::timeout, this, &QtSpeechEngine::startDeferred);
}

QtSpeechEngine::~QtSpeechEngine()
{
    stop();
}

double QtSpeechEngine::toQtRate(float rate)
{
    return std::clamp((double(rate) - 0.5) * 2.0, -1.0, 1.0);
}

double QtSpeechEngine::toQtPitch(float multiplier)
{
    if (!(multiplier > 0.0f))
        return 0.0;
    return std::clamp(std::log2(double(multiplier)), -1.0, 1.0);
}

std::optional<QLocale> QtSpeechEngine::chooseLocale(const QString &languageCode, const QList<QLocale> &available)
{
    auto exact = [&](const QString &code) -> std::optional<QLocale> {
        const QLocale wanted(code);
        if (wanted.language() == QLocale::C)
            return std::nullopt;
        for (const QLocale &l : available) {
            if (l.language() == wanted.language() && l.territory() == wanted.territory())
                return l;
        }
        return std::nullopt;
    };

    const QString code = languageCode.trimmed();
    if (auto l = exact(code))
        return l;
    // A bare language ("fr") takes any voice of that language.
    if (!code.isEmpty() && !code.contains(QLatin1Char('-')) && !code.contains(QLatin1Char('_'))) {
        const QLocale wanted(code);
        for (const QLocale &l : available) {
            if (wanted.language() != QLocale::C && l.language() == wanted.language())
                return l;
        }
    }
    return exact(QStringLiteral("en-US"));
}

bool QtSpeechEngine::ensureBackend()
{
    if (m_backendTried)
        return m_tts != nullptr;
    m_backendTried = true;

    QStringList candidates;
    if (!m_engineName.isEmpty()) {
        candidates << m_engineName;
    } else {
        const QStringList engines = QTextToSpeech::availableEngines();
        // Desktop users get speech-dispatcher (their configured voices) first.
        if (engines.contains(QStringLiteral("speechd")))
            candidates << QStringLiteral("speechd");
        for (const QString &e : engines) {
            if (!candidates.contains(e))
                candidates << e;
        }
    }
    for (const QString &name : std::as_const(candidates)) {
        auto *tts = new QTextToSpeech(name, this);
        if (tts->state() != QTextToSpeech::Error) {
            m_tts = tts;
            break;
        }
        qCInfo(lcSpeech) << "speech engine" << name << "unusable:" << tts->errorString();
        delete tts;
    }
    if (!m_tts)
        return false;

    connect(m_tts, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) { onStateChanged(state); });
    connect(m_tts, &QTextToSpeech::errorOccurred, this, [this](QTextToSpeech::ErrorReason, const QString &text) {
        if (!m_utterance)
            return;
        if (m_deferred) {
            // About the stopped utterance; the waiting one may start.
            QMetaObject::invokeMethod(this, &QtSpeechEngine::startDeferred, Qt::QueuedConnection);
            return;
        }
        // No audio device, a dead speech daemon, ...: reading aloud just ends.
        qCInfo(lcSpeech) << "speech failed:" << text;
        m_lastFailure = text;
        endCurrent();
    });
    return true;
}

void QtSpeechEngine::speak(quint64 utterance, const SpeechUtterance &what)
{
    stop();
    m_utterance = utterance;
    m_awaitingStart = true;
    m_lastFailure.clear();

    if (!ensureBackend()) {
        // No usable engine at all: end, after the caller has returned.
        m_lastFailure = QStringLiteral("no speech engine");
        QMetaObject::invokeMethod(this, &SpeechEngine::engineMissing, Qt::QueuedConnection);
        endCurrent();
        return;
    }
    const QTextToSpeech::State state = m_tts->state();
    if (state == QTextToSpeech::Speaking || state == QTextToSpeech::Paused) {
        // The stopped utterance is still winding down.
        m_deferred = what;
        m_deferTimer.start();
        return;
    }
    start(what);
}

void QtSpeechEngine::start(const SpeechUtterance &what)
{
    // Settings change only when they differ, which is rare after the first
    // utterance. (errorReason() is not consulted: in Qt 6.4 flite reports an
    // initialization error while it works.)
    if (const auto locale = chooseLocale(what.languageCode, m_tts->availableLocales());
        locale && *locale != m_tts->locale()) {
        m_tts->setLocale(*locale);
    }
    const double rate = toQtRate(what.rate);
    if (!qFuzzyCompare(1.0 + m_tts->rate(), 1.0 + rate))
        m_tts->setRate(rate);
    const double pitch = toQtPitch(what.pitchMultiplier);
    if (!qFuzzyCompare(1.0 + m_tts->pitch(), 1.0 + pitch))
        m_tts->setPitch(pitch);
    m_tts->say(what.text);
}

void QtSpeechEngine::startDeferred()
{
    m_deferTimer.stop();
    if (!m_deferred)
        return;
    const SpeechUtterance what = *m_deferred;
    m_deferred.reset();
    start(what);
}

void QtSpeechEngine::onStateChanged(int state)
{
    qCDebug(lcSpeech) << "state" << state << "utterance" << m_utterance << "awaiting start" << m_awaitingStart;
    if (!m_utterance)
        return;
    if (m_deferred) {
        // The stopped utterance has finished: the waiting one may start.
        if (state == QTextToSpeech::Ready || state == QTextToSpeech::Error)
            QMetaObject::invokeMethod(this, &QtSpeechEngine::startDeferred, Qt::QueuedConnection);
        return;
    }
    switch (QTextToSpeech::State(state)) {
    case QTextToSpeech::Speaking:
        m_awaitingStart = false;
        break;
    case QTextToSpeech::Ready:
        // Before the current utterance started, "ready" belongs to the stopped one.
        if (!m_awaitingStart)
            endCurrent();
        break;
    case QTextToSpeech::Error:
        m_lastFailure = m_tts->errorString();
        endCurrent();
        break;
    case QTextToSpeech::Paused:
        break;
    }
}

void QtSpeechEngine::endCurrent()
{
    const quint64 utterance = m_utterance;
    m_utterance = 0;
    m_awaitingStart = false;
    m_deferred.reset();
    m_deferTimer.stop();
    // Some engines report from inside say(): always report after the caller returned.
    QMetaObject::invokeMethod(
        this, [this, utterance] { emit utteranceEnded(utterance); }, Qt::QueuedConnection);
}

void QtSpeechEngine::stop()
{
    if (!m_utterance)
        return;
    m_utterance = 0;
    m_awaitingStart = false;
    const bool started = !m_deferred;
    m_deferred.reset();
    m_deferTimer.stop();
    if (started && m_tts && m_tts->state() != QTextToSpeech::Error)
        m_tts->stop(QTextToSpeech::BoundaryHint::Immediate);
}

bool QtSpeechEngine::isBusy() const
{
    // From say() until its end: the state turns to Speaking only a moment
    // after say(), and a stop in between must still silence it.
    return m_utterance != 0;
}
