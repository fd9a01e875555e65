/*
 * Drives the speech engine one numbered utterance at a time and mirrors its state for the views. A
 * new reading, a toggle on the active row and the engine's end report all go through stopSpeaking,
 * which clears row, flag and number together. The number ties an end report to the utterance it
 * belongs to.
 */
#include "readaloud.h"

ReadAloud::ReadAloud(SpeechEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
    Q_ASSERT(engine);
    // An engine that already has a parent stays with that owner, which must then keep it alive
    // while this object uses it.
    if (!engine->parent())
        engine->setParent(this);
    connect(engine, &SpeechEngine::utteranceEnded, this, &ReadAloud::onUtteranceEnded);
    connect(engine, &SpeechEngine::engineMissing, this, [this] {
        if (m_toldEngineMissing)
            return;
        // Kept apart from the alert flag, so closing the alert does not let it come back.
        m_toldEngineMissing = true;
        setSpeechEngineMissingAlert(true);
    });
}

void ReadAloud::setSpeechEngineMissingAlert(bool on)
{
    if (m_engineMissingAlert == on)
        return;
    m_engineMissingAlert = on;
    emit speechEngineMissingAlertChanged();
}

void ReadAloud::toggleSpeech(const QUuid &rowId, const QString &text, const QString &languageCode)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    if (m_rowId == rowId && m_speaking) {
        stopSpeaking();
        return;
    }
    speak(rowId, trimmed, languageCode);
}

bool ReadAloud::isSpeaking(const QUuid &rowId) const
{
    return m_speaking && !m_rowId.isNull() && m_rowId == rowId;
}

void ReadAloud::stopSpeechIfNeeded(const QUuid &rowId)
{
    if (!m_rowId.isNull() && m_rowId == rowId)
        stopSpeaking();
}

void ReadAloud::speak(const QUuid &rowId, const QString &text, const QString &languageCode)
{
    // Also clears the old number, so a late end report cannot stop the new reading: after 1 is
    // replaced by 2, a report for 1 no longer matches.
    stopSpeaking();

    m_rowId = rowId;
    emit speechActiveRowIDChanged();
    m_speaking = true;
    emit isSpeakingResponseChanged();

    SpeechUtterance utterance;
    utterance.text = text;
    utterance.languageCode = languageCode;
    utterance.rate = Rate;
    utterance.pitchMultiplier = PitchMultiplier;
    // Set before the engine is called, so that a report raised inside speak() already finds its
    // number.
    m_current = ++m_lastIssued;
    m_engine->speak(m_current, utterance);
}

void ReadAloud::stopSpeaking()
{
    if (m_engine->isBusy())
        m_engine->stop();
    m_current = 0;
    if (!m_rowId.isNull()) {
        m_rowId = QUuid();
        emit speechActiveRowIDChanged();
    }
    if (m_speaking) {
        m_speaking = false;
        emit isSpeakingResponseChanged();
    }
}

void ReadAloud::onUtteranceEnded(quint64 utterance)
{
    // Only the utterance being spoken ends the speech; a replaced one is history.
    if (utterance == 0 || utterance != m_current)
        return;
    stopSpeaking();
}
