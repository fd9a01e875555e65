#pragma once

// Stand-ins for the desktop's file dialogs and speech, for tests and
// benchmarks that make a chat without anyone at the keyboard: every dialog is
// cancelled and nothing is spoken.
#include "engine/session/filepanels.h"
#include "engine/session/speechengine.h"

class SilentPanels : public FilePanels
{
public:
    Choice openFile(Kind) override { return {}; }
};

class SilentSpeech : public SpeechEngine
{
public:
    void speak(quint64, const SpeechUtterance &) override { }
    void stop() override { }
    bool isBusy() const override { return false; }
};
