/*
 * Prepares the values and records with which a turn starts. The complete functions merge the
 * pending attachment into the caller's row, and the insert functions turn a row into a question
 * record and add an empty answer timed after it. For a repeated question, an old row is turned
 * back into a new row and a pending attachment. Records are only inserted here; saving the context
 * is left to the caller.
 */
#include "turnbuilder.h"

#include "engine/store/chatrecord.h"
#include "engine/store/objectcontext.h"

#include <QFileInfo>
#include <QUuid>

namespace TurnBuilder {

namespace {
bool isSet(const QUrl &url)
{
    return !url.isEmpty();
}

QString lastPathComponent(const QUrl &url)
{
    return url.fileName();
}
}

QueryAnswerModel completeChatRow(const QueryAnswerModel &caller, const PendingAttachment &pending)
{
    QueryAnswerModel copy = caller;
    // Either sign is enough: a file name ending in pdf in any letter case, such as "Report.PDF",
    // or non-empty document data.
    const bool isDocument
        = (isSet(pending.fileURL) && QFileInfo(pending.fileURL.path()).suffix().toLower() == QLatin1String("pdf"))
        || !isBlank(pending.fileBase64);
    if (isDocument) {
        copy.pdfBase64 = pending.fileBase64;
        copy.pdfFileName
            = isSet(pending.fileURL) ? std::optional<QString>(lastPathComponent(pending.fileURL)) : caller.pdfFileName;
        copy.imageBase64.reset();
        copy.imageName.reset();
        return copy; // no image of its own; the plant photo is not looked at
    }
    // A file that is not a document counts as an image. Its data replaces the caller's even when
    // absent, and then the plant photo below can still be used.
    if (pending.imageBase64 || isSet(pending.fileURL)) {
        copy.imageBase64 = pending.imageBase64;
        copy.imageName
            = isSet(pending.fileURL) ? std::optional<QString>(lastPathComponent(pending.fileURL)) : caller.imageName;
        copy.pdfBase64.reset();
        copy.pdfFileName.reset();
    }
    // This also stops for an image that came with the caller's row.
    if (copy.imageBase64)
        return copy;
    // A pending plant photo goes before the caller's. If the chosen one is blank, the copy keeps
    // the plant fields it got from the caller.
    const bool plantPending = pending.plantImageBase64.has_value();
    const std::optional<QString> plant = plantPending ? pending.plantImageBase64 : caller.plantImageBase64;
    if (!isBlank(plant)) {
        copy.plantImageBase64 = plant;
        copy.plantImageName = isSet(pending.plantFileURL)
            ? std::optional<QString>(lastPathComponent(pending.plantFileURL))
            : caller.plantImageName;
    }
    return copy;
}

QueryAnswerModel completePlantRow(const QueryAnswerModel &caller, const PendingAttachment &pending)
{
    QueryAnswerModel copy = caller;
    // Assigned even when nothing is pending, so unlike in a chat turn the caller's own plant photo
    // does not survive.
    copy.plantImageBase64 = pending.plantImageBase64;
    copy.plantImageName
        = isSet(pending.plantFileURL) ? std::optional<QString>(lastPathComponent(pending.plantFileURL)) : std::nullopt;
    return copy;
}

ChatRecord *insertQuestionRecord(ObjectContext *context, const QueryAnswerModel &row, bool plantTurn,
                                 const QDateTime &now)
{
    ChatRecord *q = context->insertRecord();
    // Row and record share this id; SessionRows reads it back when the conversation is loaded.
    q->setId(row.id);
    q->setQuestion(row.question);
    q->setCreatedAt(now);
    // The row of a plant turn can still carry the caller's file and image fields, because
    // completePlantRow leaves them in place.
    if (!plantTurn) {
        q->setImageName(row.imageName.value_or(QString()));
        q->setImageBase64(row.imageBase64.value_or(QString()));
        q->setPdfBase64(row.pdfBase64.value_or(QString()));
        q->setPdfFileNamePDF(row.pdfFileName.value_or(QString()));
    }
    q->setPlantImageName(row.plantImageName.value_or(QString()));
    q->setPlantImageBase64(row.plantImageBase64.value_or(QString()));
    q->setSenderType(QStringLiteral("user"));
    return q;
}

ChatRecord *insertAnswerRecord(ObjectContext *context, const QDateTime &questionTime)
{
    ChatRecord *a = context->insertRecord();
    a->setId(QUuid::createUuid());
    a->setResponse(QString(""));
    // The later of the two times is used in case the clock is behind the question: asked at
    // 12:00:05.000 with the clock at 12:00:03.000, the answer gets 12:00:05.100.
    a->setCreatedAt(std::max(QDateTime::currentDateTime(), questionTime).addMSecs(100));
    a->setSenderType(QStringLiteral("assistant"));
    // Cut off until it completes: a crash or kill keeps the mark in the store.
    a->setCutOff(true);
    return a;
}

// Gets a new id and no response, so the old row and its answer stay distinct from the repeated
// turn.
QueryAnswerModel regeneratedRow(const QueryAnswerModel &old, bool webSearchEnabled)
{
    QueryAnswerModel row;
    row.id = QUuid::createUuid();
    row.question = old.question;
    row.createdAt = QDateTime::currentDateTime();
    if (!webSearchEnabled) {
        row.imageName = old.imageName;
        row.pdfFileName = old.pdfFileName;
        row.imageBase64 = old.imageBase64;
        row.pdfBase64 = old.pdfBase64;
        row.plantImageBase64 = old.plantImageBase64;
    }
    return row;
}

PendingAttachment restoredAttachment(const QueryAnswerModel &old, const QUrl &currentPlantURL)
{
    PendingAttachment p;
    p.imageBase64 = old.imageBase64;
    p.fileBase64 = old.pdfBase64;
    p.plantImageBase64 = old.plantImageBase64;
    // The bare name is wrapped in a file URL because completeChatRow takes names and the pdf
    // suffix from there. "a.pdf" comes back as "a.pdf" and is recognised as a document again.
    if (!isBlank(old.pdfFileName))
        p.fileURL = QUrl::fromLocalFile(*old.pdfFileName);
    else if (!isBlank(old.imageName))
        p.fileURL = QUrl::fromLocalFile(*old.imageName);
    p.plantFileURL = currentPlantURL;
    return p;
}

} // namespace TurnBuilder
