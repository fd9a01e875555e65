#pragma once

#include "engine/session/speechengine.h"

#include <QList>

// Records what read-aloud asks of the synthesizer; the test decides when an
// utterance ends.
class FakeSpeechEngine : public SpeechEngine
{
    Q_OBJECT
public:
    struct Said
    {
        quint64 utterance;
        SpeechUtterance what;
    };

    using SpeechEngine::SpeechEngine;

    void speak(quint64 utterance, const SpeechUtterance &what) override
    {
        said.append({utterance, what});
        m_current = utterance;
    }
    void stop() override
    {
        ++stops;
        m_current = 0;
    }
    bool isBusy() const override { return m_current != 0; }

    // The synthesizer reports the end of an utterance (spoken out or cancelled).
    void end(quint64 utterance)
    {
        if (utterance == m_current)
            m_current = 0;
        emit utteranceEnded(utterance);
    }

    QList<Said> said;
    int stops = 0;

private:
    quint64 m_current = 0;
};
