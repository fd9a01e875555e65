#pragma once

#include <QString>
#include <QUrl>

// The open panels of the attachments and the save panels of the exports. The
// real ones are modal QFileDialogs; tests replace them.
class FilePanels
{
public:
    enum class Kind {
        PngOrPdf, // the chat's file attachment
        Png, // the plant photo
    };
    struct Choice
    {
        bool confirmed = false; // false: the user cancelled
        QUrl url; // may be empty even when confirmed
    };
    // The one file type a save panel allows.
    enum class SaveType {
        PlainText, // .txt
        Rtf, // .rtf, offered as a Word document
        Pdf, // .pdf
        Doc, // .doc
    };
    struct SaveRequest
    {
        QString title;
        SaveType type = SaveType::PlainText;
        QString proposedName;
    };

    virtual ~FilePanels() = default;
    // Runs modally and returns once the user has chosen or cancelled.
    virtual Choice openFile(Kind kind) = 0;
    // Runs modally; the chosen file may exist (the panel asked before
    // replacing it). Panels without saving report a cancel.
    virtual Choice saveFile(const SaveRequest &request);
};
