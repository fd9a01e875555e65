#pragma once

#include "engine/session/filepanels.h"

#include <QString>

// A free-standing modal QFileDialog choosing one existing file.
class DialogFilePanels : public FilePanels
{
public:
    Choice openFile(Kind kind) override;
    Choice saveFile(const SaveRequest &request) override;

    // Where the next panel opens: the folder of the last file chosen while it
    // still exists, else the user's home (never the process's working folder).
    QString startFolder() const;

private:
    void remember(const Choice &choice);

    QString m_lastFolder;
};
