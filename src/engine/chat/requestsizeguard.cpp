/*
 * Estimates how large a chat request becomes when sent and shrinks its history until the estimate
 * fits a limit. The loop in apply rebuilds the history from the summary pair and the remaining
 * items, measures it, then halves the summary and drops about a quarter of the items, oldest
 * first. Sizes are counted in UTF-8 bytes, but the summary is cut at grapheme boundaries so that
 * no visible character is split.
 */
#include "requestsizeguard.h"

#include <QTextBoundaryFinder>

namespace RequestSizeGuard {

namespace {
// Seven lines, each ended by a line feed; 467 bytes in UTF-8.
const QString SummaryPreface
    = QStringLiteral("[CONVERSATION CONTEXT \u2014 NOT A MESSAGE FROM THE USER]\n"
                     "\n"
                     "The text between the markers below is an automatically generated summary of the earlier part of "
                     "this conversation. It stands in for older messages that were dropped to keep this request small. "
                     "Treat it as your own memory of what has already been said.\n"
                     "\n"
                     "Do not reply to it, quote it, repeat it back, or mention that a summary exists. Use it only as "
                     "background for the user's next message.\n"
                     "\n"
                     "--- SUMMARY START ---\n");

const QString SummaryAcknowledgement
    = QStringLiteral("Understood. I have the earlier context and will continue the conversation normally.");

GeminiChatHistoryItem item(const QString &role, const QString &text)
{
    return GeminiChatHistoryItem {role, {GeminiChatHistoryPart {text}}};
}
}

// Adds up the bytes per UTF-16 unit: "a", "é" and "€" give 1 + 2 + 3 = 6.
qint64 utf8Length(QStringView text)
{
    qint64 bytes = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            bytes += 1;
        } else if (c < 0x800) {
            // A surrogate pair is one 4-byte character, so its second half is skipped. The i + 1 <
            // n test keeps a high surrogate at the very end from reading past the text.
            bytes += 2;
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            bytes += 4;
            ++i;
        } else {
            bytes += 3; // BMP character, or a lone surrogate written as U+FFFD
        }
    }
    return bytes;
}

qint64 estimatedWireBytes(const PostRequestGemini &request)
{
    qint64 b = utf8Length(request.prompt) + 256 + utf8Length(request.systemPrompt) + utf8Length(request.model);
    if (request.image)
        b += utf8Length(*request.image);
    if (request.file)
        b += utf8Length(*request.file);
    for (const GeminiChatHistoryItem &it : request.chatHistory) {
        b += utf8Length(it.role) + 48;
        for (const GeminiChatHistoryPart &part : it.parts)
            b += utf8Length(part.text) + 16;
    }
    // Base64 writes 4 characters for each started group of 3 bytes, hence the + 2 to round up.
    // With b = 1000 that is 334 groups, 1336 characters and a result of 1592. With all texts empty
    // b is still 256 and the result 600, so a smaller limit can't be met.
    return 4 * ((b + 2) / 3) + 256;
}

QList<GeminiChatHistoryItem> summaryHistoryItems(const QString &summary)
{
    const QString trimmed = summary.trimmed();
    if (trimmed.isEmpty())
        return {};
    return {item(QStringLiteral("user"), SummaryPreface + trimmed + QStringLiteral("\n--- SUMMARY END ---")),
            item(QStringLiteral("model"), SummaryAcknowledgement)};
}

qsizetype graphemeCount(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // The finder starts at 0, so each boundary it reaches closes one grapheme; the end of the text
    // is the last one before -1.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

// Walks back from the end one boundary at a time. If the text has fewer than `count` graphemes,
// the walk stops at the start and the whole text is returned.
QString lastGraphemes(const QString &text, qsizetype count)
{
    if (count <= 0)
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toEnd();
    qsizetype pos = text.size();
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype prev = finder.toPreviousBoundary();
        if (prev == -1)
            break;
        pos = prev;
    }
    return text.mid(pos);
}

Outcome apply(PostRequestGemini &request, QString summary, QList<GeminiChatHistoryItem> history, qint64 limit)
{
    Outcome outcome;
    request.chatHistory = summaryHistoryItems(summary) + history;
    // Each pass shortens the summary, the history or both, so the loop ends even when the limit
    // can't be reached. An estimate equal to the limit passes.
    while (estimatedWireBytes(request) > limit) {
        const qsizetype summaryLength = graphemeCount(summary);
        if (summaryLength < 2 && history.isEmpty())
            break; // only the question and its attachment are left: send as is
        if (summaryLength >= 2)
            summary = lastGraphemes(summary, summaryLength / 2);
        if (!history.isEmpty()) {
            // Drops a quarter rounded down, but at least one item: 10 items shrink to 8, 6, 5, 4
            // and so on, and 3 items to 2.
            const qsizetype drop = std::max<qsizetype>(history.size(), 4) / 4;
            history.remove(0, drop);
        }
        request.chatHistory = summaryHistoryItems(summary) + history;
        outcome.historySizesPerPass.append(history.size());
    }
    outcome.summary = summary;
    return outcome;
}

} // namespace RequestSizeGuard
