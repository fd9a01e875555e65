/*
 * Picks out of the stored records what a request sends along: the earlier texts with their roles,
 * and one attachment. Both functions skip null and unusable records; the history walks forwards
 * and the attachment search backwards, so the list has to be ordered oldest first.
 */
#include "historybuilder.h"

#include "engine/store/chatrecord.h"

namespace HistoryBuilder {

namespace {
bool isEmpty(const std::optional<QString> &text)
{
    return !text || text->isEmpty();
}

GeminiChatHistoryItem item(const QString &role, const QString &text)
{
    return GeminiChatHistoryItem {role, {GeminiChatHistoryPart {text}}};
}
}

QList<GeminiChatHistoryItem> buildChatHistory(const QList<ChatRecord *> &records, const QUuid &excludingPromptID)
{
    QList<GeminiChatHistoryItem> items;
    for (ChatRecord *record : records) {
        if (!record || !record->isUsable())
            continue;
        const QString sender = record->senderTypeText();
        if (sender == QLatin1String("user")) {
            if (record->id() == excludingPromptID)
                continue;
            const QString text = record->question().trimmed();
            if (!text.isEmpty())
                items.append(item(QStringLiteral("user"), text));
        } else if (sender == QLatin1String("assistant")) {
            // Answers go out under the role "model", the Gemini API's name for that side. Records
            // Q1, A1, Q2 with Q2 excluded give user Q1, model A1.
            const QString text = record->safeResponse().trimmed();
            if (!text.isEmpty())
                items.append(item(QStringLiteral("model"), text));
        }
    }
    return items;
}

ResolvedAttachment resolveAttachment(const std::optional<QString> &image, const std::optional<QString> &file,
                                     const QList<ChatRecord *> &records, const QUuid &currentPromptID)
{
    // One non-empty part is enough to return both as given, so a new image is never joined by an
    // older PDF.
    if (!isEmpty(image) || !isEmpty(file))
        return {image, file};
    for (auto it = records.crbegin(); it != records.crend(); ++it) {
        ChatRecord *record = *it;
        if (!record || !record->isUsable() || record->senderTypeText() != QLatin1String("user"))
            continue;
        if (record->safeID() == currentPromptID)
            continue;
        if (const auto pdf = record->pdfBase64(); !isEmpty(pdf))
            return {std::nullopt, pdf};
        if (const auto img = record->imageBase64(); !isEmpty(img))
            return {img, std::nullopt};
        if (const auto plant = record->plantImageBase64(); !isEmpty(plant))
            return {plant, std::nullopt};
    }
    // Nothing was found: both values are absent or empty, exactly as passed in.
    return {image, file};
}

} // namespace HistoryBuilder
