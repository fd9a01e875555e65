#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class QTextToSpeech;

// One utterance as the read-aloud feature asks for it. Rate and pitch are on the
// classic synthesizer scales (rate 0..1 with 0.5 normal, pitch as a multiplier
// with 1.0 normal); each engine maps them onto its own.
struct SpeechUtterance
{
    QString text;
    QString languageCode; // BCP 47, e.g. "en-US"
    float rate = 0.5f;
    float pitchMultiplier = 1.0f;
};

// The synthesizer behind read-aloud. Each utterance carries a number chosen by
// the caller; `utteranceEnded` names it, so a late report about an utterance
// that was already replaced can be told apart from the current one.
class SpeechEngine : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~SpeechEngine() override = default;

    // Starts speaking. Must not report the end synchronously from inside this call.
    virtual void speak(quint64 utterance, const SpeechUtterance &what) = 0;
    // Stops at once; the stopped utterance reports nothing afterwards.
    virtual void stop() = 0;
    // True from speak() until the utterance ended or was stopped.
    virtual bool isBusy() const = 0;

signals:
    // The utterance was spoken to its end, or could not be spoken at all.
    void utteranceEnded(quint64 utterance);
    // No speech engine is usable on this system; reported with the end of
    // the utterance that found out.
    void engineMissing();
};

// Qt TextToSpeech. Qt 6.4 has no utterance identity: state reports are tied
// to the current utterance by order. After a stop, the old utterance may still
// report "ready"; the new one counts as started only once the engine reports
// speaking, so that report is not taken as the end of the new utterance.
// One QTextToSpeech for the engine's whole life: the flite engine crashes when
// two instances synthesize at once. A new utterance waits until the stopped one
// has reported "ready" (at most a second): saying right after a stop can crash
// Qt 6.4's flite audio output.
class QtSpeechEngine : public SpeechEngine
{
    Q_OBJECT
public:
    // `engineName` empty: speech-dispatcher when installed, else the first engine.
    explicit QtSpeechEngine(const QString &engineName = {}, QObject *parent = nullptr);
    ~QtSpeechEngine() override;

    void speak(quint64 utterance, const SpeechUtterance &what) override;
    void stop() override;
    bool isBusy() const override;

    // The classic rate scale (0..1, 0.5 normal) onto Qt's (-1..1, 0 normal).
    static double toQtRate(float rate);
    // A pitch multiplier (0.5..2, 1 normal) onto Qt's (-1..1, 0 normal): one
    // octave up or down is the end of Qt's scale.
    static double toQtPitch(float multiplier);
    // The locale to speak `languageCode` in: an exact match, else one of the
    // same language when only a language is given, else "en-US"; none when
    // neither is available (the engine's default voice speaks then).
    static std::optional<QLocale> chooseLocale(const QString &languageCode, const QList<QLocale> &available);

    QString engineName() const { return m_engineName; }
    // Why the last utterance could not be spoken; empty when it was spoken.
    QString lastFailure() const { return m_lastFailure; }

private:
    bool ensureBackend();
    void start(const SpeechUtterance &what);
    void startDeferred();
    void onStateChanged(int state);
    void endCurrent();

    QString m_engineName;
    QTextToSpeech *m_tts = nullptr;
    QString m_lastFailure;
    bool m_backendTried = false;
    quint64 m_utterance = 0; // 0: nothing in flight
    bool m_awaitingStart = false;
    std::optional<SpeechUtterance> m_deferred; // the current utterance, waiting for the stop to finish
    QTimer m_deferTimer;
};
