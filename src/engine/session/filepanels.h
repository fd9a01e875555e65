#pragma once

#include <QUrl>

// The open panels of the attachments. The real one is a modal QFileDialog;
// tests replace it.
class FilePanels
{
public:
    enum class Kind {
        PngOrPdf, // the chat's file attachment
        Png,      // the plant photo
    };
    struct Choice
    {
        bool confirmed = false; // false: the user cancelled
        QUrl url;               // may be empty even when confirmed
    };

    virtual ~FilePanels() = default;
    // Runs modally and returns once the user has chosen or cancelled.
    virtual Choice openFile(Kind kind) = 0;
};

// A free-standing modal QFileDialog choosing one existing file.
class DialogFilePanels : public FilePanels
{
public:
    Choice openFile(Kind kind) override;
};
