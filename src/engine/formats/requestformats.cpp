#include "requestformats.h"

#include "jsonfields.h"

#include <QJsonArray>
#include <QJsonDocument>

QJsonObject GeminiChatHistoryPart::toJson() const
{
    return QJsonObject{{QStringLiteral("text"), text}};
}

QJsonObject GeminiChatHistoryItem::toJson() const
{
    QJsonArray list;
    for (const GeminiChatHistoryPart &part : parts)
        list.append(part.toJson());
    return QJsonObject{{QStringLiteral("role"), role}, {QStringLiteral("parts"), list}};
}

QJsonObject PostRequestGemini::toJson() const
{
    QJsonArray history;
    for (const GeminiChatHistoryItem &item : chatHistory)
        history.append(item.toJson());
    QJsonObject object{
        {QStringLiteral("prompt"), prompt},
        {QStringLiteral("systemPrompt"), systemPrompt},
        {QStringLiteral("model"), model},
        {QStringLiteral("isWebSearchEnabled"), isWebSearchEnabled},
        {QStringLiteral("chatHistory"), history},
    };
    ploq::json::putOptional(object, QStringLiteral("image"), image);
    ploq::json::putOptional(object, QStringLiteral("file"), file);
    return object;
}

QJsonObject RunwareImageRequest::toJson() const
{
    return QJsonObject{
        {QStringLiteral("model"), model},
        {QStringLiteral("positivePrompt"), positivePrompt},
        {QStringLiteral("width"), width},
        {QStringLiteral("height"), height},
        {QStringLiteral("steps"), steps},
        {QStringLiteral("CFGScale"), CFGScale},
    };
}

QJsonObject EncryptedEnvelope::toJson() const
{
    return QJsonObject{
        {QStringLiteral("epk"), epk},
        {QStringLiteral("iv"), iv},
        {QStringLiteral("tag"), tag},
        {QStringLiteral("data"), data},
    };
}

QByteArray EncryptedEnvelope::toJsonBytes() const
{
    return QJsonDocument(toJson()).toJson(QJsonDocument::Compact);
}
