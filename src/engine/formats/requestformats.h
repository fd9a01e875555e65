#pragma once

// Records sent to the backend. They are written, never read: each offers a
// compact JSON object whose keys are the field names.
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace ploq::json {
class ObjectWriter;
}

// One part of a history entry.
struct GeminiChatHistoryPart
{
    QString text {};

    QJsonObject toJson() const;
    bool operator==(const GeminiChatHistoryPart &) const = default;
};

// One history entry: role "user" or "model" and its parts.
struct GeminiChatHistoryItem
{
    QString role {};
    QList<GeminiChatHistoryPart> parts {};

    QJsonObject toJson() const;
    bool operator==(const GeminiChatHistoryItem &) const = default;
};

// A text request before sealing. Absent attachments are left out of the JSON
// (never null); the history is always written, [] when empty.
struct PostRequestGemini
{
    QString prompt {};
    QString systemPrompt {};
    QString model {};
    std::optional<QString> image {}; // base64 of the attached image
    std::optional<QString> file {}; // base64 of the attached PDF
    bool isWebSearchEnabled = false;
    QList<GeminiChatHistoryItem> chatHistory {};

    QJsonObject toJson() const;
    // The same members written straight as compact JSON: the attachments can
    // be tens of MiB, and this spares the QJsonObject copy of them.
    void writeJsonMembers(ploq::json::ObjectWriter &writer) const;
    // About the size of that JSON: the large texts plus room for keys,
    // escapes and the history's frame.
    qsizetype estimatedJsonBytes() const;
    bool operator==(const PostRequestGemini &) const = default;
};

// The image generator's request; every field is always written.
struct RunwareImageRequest
{
    QString model {};
    QString positivePrompt {};
    int width = 0;
    int height = 0;
    int steps = 0;
    double CFGScale = 0.0;

    QJsonObject toJson() const;
    bool operator==(const RunwareImageRequest &) const = default;
};

// The only body ever posted to the backend: four base64 texts.
struct EncryptedEnvelope
{
    QString epk {}; // one-time X25519 public key, 44 characters
    QString iv {}; // 12-byte nonce, 16 characters
    QString tag {}; // 16-byte GCM tag, 24 characters
    // Base64 of the ciphertext without the tag. Kept as bytes (ASCII): it is
    // as large as the request, and a QString would double it.
    QByteArray data {};

    QJsonObject toJson() const;
    // The compact JSON body of the POST.
    QByteArray toJsonBytes() const;
    bool operator==(const EncryptedEnvelope &) const = default;
};
