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
}

QtSpeechEngine::~QtSpeechEngine()
{
    dropCurrent();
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

std::optional<QLocale> QtSpeechEngine::chooseLocale(const QString &languageCode,
                                                    const QList<QLocale> &available)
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

QTextToSpeech *QtSpeechEngine::createBackend() const
{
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
        auto *tts = new QTextToSpeech(name);
        if (tts->state() != QTextToSpeech::Error)
            return tts;
        qCInfo(lcSpeech) << "speech engine" << name << "unusable:" << tts->errorString();
        delete tts;
    }
    return nullptr;
}

void QtSpeechEngine::speak(quint64 utterance, const SpeechUtterance &what)
{
    dropCurrent();
    m_utterance = utterance;
    m_sawSpeaking = false;

    QTextToSpeech *tts = createBackend();
    if (!tts) {
        // No engine at all: end quietly, after the caller has returned.
        QMetaObject::invokeMethod(this, [this, utterance] { emit utteranceEnded(utterance); },
                                  Qt::QueuedConnection);
        return;
    }
    tts->setParent(this);
    m_tts = tts;

    if (const auto locale = chooseLocale(what.languageCode, tts->availableLocales()))
        tts->setLocale(*locale);
    tts->setRate(toQtRate(what.rate));
    tts->setPitch(toQtPitch(what.pitchMultiplier));

    connect(tts, &QTextToSpeech::stateChanged, this, [this, tts](QTextToSpeech::State state) {
        if (tts != m_tts)
            return;
        switch (state) {
        case QTextToSpeech::Speaking:
            m_sawSpeaking = true;
            break;
        case QTextToSpeech::Ready:
            if (m_sawSpeaking)
                endCurrent();
            break;
        case QTextToSpeech::Error:
            endCurrent();
            break;
        case QTextToSpeech::Paused:
            break;
        }
    });
    connect(tts, &QTextToSpeech::errorOccurred, this,
            [this, tts](QTextToSpeech::ErrorReason, const QString &text) {
                if (tts != m_tts)
                    return;
                // No audio device, a dead speech daemon, ...: reading aloud just ends.
                qCInfo(lcSpeech) << "speech failed:" << text;
                endCurrent();
            });
    tts->say(what.text);
}

void QtSpeechEngine::endCurrent()
{
    const quint64 utterance = m_utterance;
    if (m_tts) {
        QTextToSpeech *tts = m_tts;
        m_tts = nullptr;
        // We may be inside one of its signals.
        tts->disconnect(this);
        tts->deleteLater();
    }
    // Some engines report from inside say(): always report after the caller returned.
    QMetaObject::invokeMethod(this, [this, utterance] { emit utteranceEnded(utterance); },
                              Qt::QueuedConnection);
}

void QtSpeechEngine::dropCurrent()
{
    if (!m_tts)
        return;
    QTextToSpeech *tts = m_tts;
    m_tts = nullptr;
    tts->disconnect(this);
    if (tts->state() != QTextToSpeech::Error)
        tts->stop(QTextToSpeech::BoundaryHint::Immediate);
    tts->deleteLater();
}

void QtSpeechEngine::stop()
{
    dropCurrent();
}

bool QtSpeechEngine::isBusy() const
{
    // From say() until its end: the state turns to Speaking only a moment
    // after say(), and a stop in between must still silence it.
    return m_tts != nullptr;
}
