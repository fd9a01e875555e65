#pragma once

#include "engine/formats/queryanswermodel.h"

#include <QDateTime>
#include <QUrl>
#include <optional>

class ChatRecord;
class ObjectContext;

// The attachment waiting for the next question, as the attachment holder has it.
struct PendingAttachment
{
    QUrl fileURL; // a PNG or PDF chosen in the file panel
    std::optional<QString> imageBase64; // the chosen PNG
    std::optional<QString> fileBase64; // the chosen PDF
    QUrl plantFileURL; // the plant photo
    std::optional<QString> plantImageBase64;
};

// The value-level steps of starting a turn: the row, the two records, and the
// row and attachment a regenerated question starts from.
namespace TurnBuilder {

// A chat turn's row: the caller's row completed with the pending attachment.
// A document wins over an image; a plant photo is taken only when the row has
// no image.
QueryAnswerModel completeChatRow(const QueryAnswerModel &caller, const PendingAttachment &pending);
// A plant turn's row: only the pending plant photo is taken.
QueryAnswerModel completePlantRow(const QueryAnswerModel &caller, const PendingAttachment &pending);

// The stored question of a turn; the plant turn stores no file or image fields.
ChatRecord *insertQuestionRecord(ObjectContext *context, const QueryAnswerModel &row, bool plantTurn,
                                 const QDateTime &now);
// The empty stored answer, 0.1 s after its question so that it always sorts after it.
ChatRecord *insertAnswerRecord(ObjectContext *context, const QDateTime &questionTime);

// The new row of a regenerated question: the old question, its attachments
// unless web search is on.
QueryAnswerModel regeneratedRow(const QueryAnswerModel &old, bool webSearchEnabled);
// The pending attachment restored from an old row before asking again; the
// plant photo's address is left as it is (`currentPlantURL`).
PendingAttachment restoredAttachment(const QueryAnswerModel &old, const QUrl &currentPlantURL);

// "" counts as absent.
inline bool isBlank(const std::optional<QString> &text)
{
    return !text || text->isEmpty();
}
inline std::optional<QString> presentOrNone(const std::optional<QString> &text)
{
    return isBlank(text) ? std::nullopt : text;
}

} // namespace TurnBuilder
