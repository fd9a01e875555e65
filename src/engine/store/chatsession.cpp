/*
 * Binds the conversation type to the `sessions` table and adds what plain attribute access cannot
 * do: optional binary and UUID values, and the list of messages. Attributes are read and written
 * through StoredObject by index. The message list is filled by ObjectContext when it is first
 * asked for, while the count can be had without loading it.
 */
#include "chatsession.h"

#include "chatrecord.h"
#include "objectcontext.h"

namespace {
// The entries follow the order of ChatSession::Attribute, whose values index this table. The image
// carries an extra flag because it is left out of the row and read on first access.
constexpr AttributeSpec kSessionAttributes[] = {
    {"id", AttributeKind::Uuid},
    {"deletedAt", AttributeKind::Date},
    {"response", AttributeKind::Text},
    {"question", AttributeKind::Text},
    {"prompt", AttributeKind::Text},
    {"title", AttributeKind::Text},
    {"createdAt", AttributeKind::Date},
    {"firstTitle", AttributeKind::Text},
    {"imageData", AttributeKind::Bytes, true},
    {"addLetters", AttributeKind::Bool},
    {"addNumbers", AttributeKind::Bool},
    {"addSpecialCharacters", AttributeKind::Bool},
    {"passwordLength", AttributeKind::Text},
    {"businessTone", AttributeKind::Text},
    {"nameLength", AttributeKind::Text},
    {"targetAudience", AttributeKind::Text},
    {"keywordsText", AttributeKind::Text},
    {"businessType", AttributeKind::Text},
    {"queryType", AttributeKind::Text},
    {"summaryText", AttributeKind::Text},
    {"lastSummarizedMessageID", AttributeKind::Uuid},
};
// Compares only the number of entries; two swapped ones would pass and mix up their columns.
static_assert(std::size(kSessionAttributes) == ChatSession::AttributeCount);
constexpr EntitySpec kSessionEntity {"ChatSession", "sessions", kSessionAttributes};
}

const EntitySpec &ChatSession::entitySpec()
{
    return kSessionEntity;
}

ChatSession::ChatSession(ObjectContext *context)
    : StoredObject(kSessionEntity, context)
{
}

QUuid ChatSession::id() const
{
    return value(Id).toUuid();
}
void ChatSession::setId(const QUuid &id)
{
    setUuidValue(Id, id);
}
QDateTime ChatSession::deletedAt() const
{
    return value(DeletedAt).toDateTime();
}
void ChatSession::setDeletedAt(const QDateTime &t)
{
    setTimeValue(DeletedAt, t);
}
QDateTime ChatSession::createdAt() const
{
    return value(CreatedAt).toDateTime();
}
void ChatSession::setCreatedAt(const QDateTime &t)
{
    setTimeValue(CreatedAt, t);
}

std::optional<QByteArray> ChatSession::imageData() const
{
    const QVariant v = value(ImageData);
    // An invalid variant stands for no image, while an empty array is an image value without
    // bytes.
    if (!v.isValid())
        return std::nullopt;
    return v.toByteArray();
}

void ChatSession::setImageData(const std::optional<QByteArray> &data)
{
    if (!data) {
        setValue(ImageData, QVariant());
        return;
    }
    // A null array inside the optional is turned into an empty one that is not null, so that it
    // stays distinct from having no image.
    setValue(ImageData, data->isNull() ? QByteArray("", 0) : *data);
}

bool ChatSession::hasImageData() const
{
    return hasStoredValue(ImageData);
}

std::optional<QUuid> ChatSession::lastSummarizedMessageID() const
{
    return optionalUuid(LastSummarizedMessageID);
}

void ChatSession::setLastSummarizedMessageID(const std::optional<QUuid> &id)
{
    // No id and a null UUID are passed on alike.
    setUuidValue(LastSummarizedMessageID, id.value_or(QUuid()));
}

QList<ChatRecord *> ChatSession::messages() const
{
    if (!isUsable())
        return {};
    // The first call may query the store and fill the list. That changes only cached state, hence
    // the cast in a const method.
    context()->ensureMessagesLoaded(const_cast<ChatSession *>(this));
    return m_messages;
}

int ChatSession::messageCount() const
{
    if (!isUsable())
        return 0;
    // Asking for the count never loads the messages: a session read with 40 records reports 40
    // from its row until the list is there.
    return m_messagesLoaded ? int(m_messages.size()) : m_storedMessageCount;
}

void ChatSession::addToMessages(ChatRecord *record)
{
    // Both objects must belong to one context, since they are linked by pointer and saved in one
    // transaction. Anything else is ignored without a signal.
    if (!record || !isUsable() || !record->isUsable() || record->context() != context())
        return;
    context()->attachRecord(this, record);
}

std::optional<QUuid> ChatSession::safeID() const
{
    return isUsable() ? optionalUuid(Id) : std::nullopt;
}

QString ChatSession::safeSummaryText() const
{
    return isUsable() ? summaryText().value_or(QString()) : QString();
}

QString ChatSession::safeImageStyleName() const
{
    return isUsable() ? title() : QString();
}

std::optional<QUuid> ChatSession::safeLastSummarizedMessageID() const
{
    return isUsable() ? lastSummarizedMessageID() : std::nullopt;
}
