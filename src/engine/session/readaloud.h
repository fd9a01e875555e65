#pragma once

#include "speechengine.h"

#include <QObject>
#include <QUuid>

// Reads one answer row aloud at a time. Knows which row is being spoken so that
// exactly that row shows its stop state; the engine's end report for an
// utterance that was already replaced changes nothing.
class ReadAloud : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid speechActiveRowID READ speechActiveRowID NOTIFY speechActiveRowIDChanged FINAL)
    Q_PROPERTY(bool isSpeakingResponse READ isSpeakingResponse NOTIFY isSpeakingResponseChanged FINAL)
    // Raised the first time reading aloud finds no speech engine, once per run.
    Q_PROPERTY(bool speechEngineMissingAlert READ speechEngineMissingAlert WRITE setSpeechEngineMissingAlert NOTIFY
                   speechEngineMissingAlertChanged FINAL)
public:
    static constexpr float Rate = 0.48f;
    static constexpr float PitchMultiplier = 1.0f;

    // Takes ownership of `engine` when it has no parent.
    explicit ReadAloud(SpeechEngine *engine, QObject *parent = nullptr);

    QUuid speechActiveRowID() const { return m_rowId; }
    bool isSpeakingResponse() const { return m_speaking; }
    bool speechEngineMissingAlert() const { return m_engineMissingAlert; }
    void setSpeechEngineMissingAlert(bool on);

    // Starts reading `text` for the row, or stops when that row is being read.
    // Text that is empty after trimming does nothing.
    Q_INVOKABLE void toggleSpeech(const QUuid &rowId, const QString &text, const QString &languageCode);
    Q_INVOKABLE bool isSpeaking(const QUuid &rowId) const;
    // Stops only when `rowId` is the row being read.
    Q_INVOKABLE void stopSpeechIfNeeded(const QUuid &rowId);
    Q_INVOKABLE void stopSpeaking();

    SpeechEngine *engine() const { return m_engine; }

signals:
    void speechActiveRowIDChanged();
    void isSpeakingResponseChanged();
    void speechEngineMissingAlertChanged();

private:
    void speak(const QUuid &rowId, const QString &text, const QString &languageCode);
    void onUtteranceEnded(quint64 utterance);

    SpeechEngine *m_engine;
    QUuid m_rowId;
    bool m_speaking = false;
    bool m_engineMissingAlert = false;
    bool m_toldEngineMissing = false;
    quint64 m_current = 0; // 0: none
    quint64 m_lastIssued = 0; // every utterance gets a new number
};
