/*
 * Rebuilds question-and-answer rows from the stored messages of a session. The loop walks the
 * sorted records holding at most one open question: a user record opens it and the next assistant
 * record closes it into a row. The result depends on the sort order, since pairing is by position
 * alone.
 */
#include "sessionrows.h"

#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/recordops.h"

namespace SessionRows {

// The row takes the question's id, not the answer's.
QueryAnswerModel queryAnswerModel(const ChatRecord *question, const std::optional<QString> &response)
{
    QueryAnswerModel row;
    row.id = question->id();
    row.question = question->question();
    row.response = response;
    row.createdAt = QDateTime::currentDateTime();
    row.imageName = question->imageName();
    row.pdfFileName = question->pdfFileNamePDF();
    row.imageBase64 = question->imageBase64();
    row.pdfBase64 = question->pdfBase64();
    row.plantImageBase64 = question->plantImageBase64();
    row.plantImageName = question->plantImageName();
    return row;
}

QList<QueryAnswerModel> rowsFor(const ChatSession *session)
{
    QList<QueryAnswerModel> rows;
    const ChatRecord *pending = nullptr;
    for (const ChatRecord *record : recordops::sortedRecords(session)) {
        const QString sender = record->senderTypeText();
        if (sender == QLatin1String("user")) {
            // Two questions in a row: the earlier one gets a row without a response. User A, user
            // B, assistant C give (A, none) and (B, C).
            if (pending)
                rows.append(queryAnswerModel(pending, std::nullopt));
            pending = record;
        } else if (sender == QLatin1String("assistant")) {
            if (pending) {
                rows.append(queryAnswerModel(pending, record->safeResponse()));
                pending = nullptr;
            }
        }
    }
    // A last question that no answer followed still gets its row.
    if (pending)
        rows.append(queryAnswerModel(pending, std::nullopt));
    return rows;
}

}
