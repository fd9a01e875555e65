#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QLocale>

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
};

// Qt TextToSpeech. One QTextToSpeech per utterance: Qt 6.4 has no utterance
// identity, and a stopped utterance may still report "ready" after the next one
// started. A fresh instance per utterance (about 4 ms) ties every state report
// to exactly one utterance.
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

private:
    QTextToSpeech *createBackend() const;
    void endCurrent();
    void dropCurrent();

    QString m_engineName;
    QPointer<QTextToSpeech> m_tts;
    quint64 m_utterance = 0;
    bool m_sawSpeaking = false;
};
