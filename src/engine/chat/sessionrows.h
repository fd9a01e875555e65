#pragma once

#include "engine/formats/queryanswermodel.h"

#include <QList>

class ChatRecord;
class ChatSession;

namespace SessionRows {
// One row per question of a stored conversation, with the answer that follows
// it; an answer without a question is dropped. Rows carry the time of loading.
QList<QueryAnswerModel> rowsFor(const ChatSession *session);
// The row of one stored question with the given answer.
QueryAnswerModel queryAnswerModel(const ChatRecord *question, const std::optional<QString> &response);
}
