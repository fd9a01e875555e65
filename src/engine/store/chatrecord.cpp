/*
 * Binds the message type to its table: an attribute list gives each value its column and kind, and
 * the accessors read and write values by their index in that list. The safe accessors first ask
 * isUsable(), so a deleted or detached record answers with a default.
 */
#include "chatrecord.h"

#include "chatsession.h"
#include "objectcontext.h"

namespace {
constexpr AttributeSpec kRecordAttributes[] = {
    {"id", AttributeKind::Uuid},
    {"deletedAt", AttributeKind::Date},
    {"question", AttributeKind::Text},
    {"response", AttributeKind::Text},
    {"createAt", AttributeKind::Date}, // the stored column keeps its original name
    {"imageName", AttributeKind::Text},
    {"imageBase64", AttributeKind::Text},
    {"pdfBase64", AttributeKind::Text},
    {"pdfFileNamePDF", AttributeKind::Text},
    {"plantImageBase64", AttributeKind::Text},
    {"plantImageName", AttributeKind::Text},
    {"senderType", AttributeKind::Text},
    {"cutOff", AttributeKind::Bool},
};
// Stops the build when an attribute is added to the table or the enum alone. The order is not
// checked: the enum value is the index into the table, so both must be changed at the same place.
static_assert(std::size(kRecordAttributes) == ChatRecord::AttributeCount);
constexpr EntitySpec kRecordEntity {"ChatRecord", "records", kRecordAttributes};
}

const EntitySpec &ChatRecord::entitySpec()
{
    return kRecordEntity;
}

ChatRecord::ChatRecord(ObjectContext *context)
    : StoredObject(kRecordEntity, context)
{
}

QUuid ChatRecord::id() const
{
    return value(Id).toUuid();
}
void ChatRecord::setId(const QUuid &id)
{
    setUuidValue(Id, id);
}
QDateTime ChatRecord::deletedAt() const
{
    return value(DeletedAt).toDateTime();
}
void ChatRecord::setDeletedAt(const QDateTime &t)
{
    setTimeValue(DeletedAt, t);
}
QDateTime ChatRecord::createdAt() const
{
    return value(CreatedAt).toDateTime();
}
void ChatRecord::setCreatedAt(const QDateTime &t)
{
    setTimeValue(CreatedAt, t);
}

ChatSession *ChatRecord::session() const
{
    // Deleting a record does not clear m_session, so the state has to be checked here.
    return isUsable() ? m_session : nullptr;
}

std::optional<QUuid> ChatRecord::safeID() const
{
    return isUsable() ? optionalUuid(Id) : std::nullopt;
}

QString ChatRecord::safeResponse() const
{
    return isUsable() ? response() : QString();
}
