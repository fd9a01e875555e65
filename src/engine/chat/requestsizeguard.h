#pragma once

#include "engine/formats/requestformats.h"

#include <QList>
#include <QString>

// Keeps a chat request's estimated sealed size within the backend's limit by
// shortening the rolling summary and dropping the oldest history items.
namespace RequestSizeGuard {

// 30 MiB; an estimate up to this passes.
inline constexpr qint64 MaxWireBytes = 31457280;

// UTF-8 length without building the UTF-8 text.
qint64 utf8Length(QStringView text);

// The sealed size from text lengths alone: base64 of the payload plus 256.
qint64 estimatedWireBytes(const PostRequestGemini &request);

// The rolling summary as the two history items that open the history; none
// when the summary is blank.
QList<GeminiChatHistoryItem> summaryHistoryItems(const QString &summary);

// User-perceived characters.
qsizetype graphemeCount(const QString &text);
// The last `count` user-perceived characters.
QString lastGraphemes(const QString &text, qsizetype count);

struct Outcome
{
    QString summary; // the summary after shortening
    QList<qsizetype> historySizesPerPass; // history items left after each pass
};

// Sets `request.chatHistory` to the summary items followed by `history`, then
// shrinks until the estimate fits `limit` or nothing is left to drop; the
// other fields are never changed.
Outcome apply(PostRequestGemini &request, QString summary, QList<GeminiChatHistoryItem> history,
              qint64 limit = MaxWireBytes);

} // namespace RequestSizeGuard
