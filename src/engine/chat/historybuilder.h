#pragma once

#include "engine/formats/requestformats.h"

#include <QList>
#include <QUuid>
#include <optional>

class ChatRecord;

// Turns stored records into the history a chat request carries.
namespace HistoryBuilder {

// One item per question and per answer, in the order given: trimmed texts,
// blank ones left out, the question being asked now (`excludingPromptID`) too.
QList<GeminiChatHistoryItem> buildChatHistory(const QList<ChatRecord *> &records, const QUuid &excludingPromptID);

// The base64 texts to send as the request's image and file.
struct ResolvedAttachment
{
    std::optional<QString> image;
    std::optional<QString> file;
    bool operator==(const ResolvedAttachment &) const = default;
};

// A turn's own attachment wins; without one, the newest earlier question that
// has any attachment is sent again (its PDF before its image before its plant photo).
ResolvedAttachment resolveAttachment(const std::optional<QString> &image, const std::optional<QString> &file,
                                     const QList<ChatRecord *> &records, const QUuid &currentPromptID);

} // namespace HistoryBuilder
