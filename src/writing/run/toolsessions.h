#pragma once

#include "toolprofile.h"

#include <QString>
#include <optional>

class ChatSession;
class ObjectContext;

// Storage of writing-tool runs: a tool session (a ChatSession whose queryType
// names the tool) holds per successful run a question record and, 0.1 s later,
// an answer record; both keep their text in `question`.
namespace toolsessions {

// Inserts and saves a new session of the tool, titled with its initial title.
ChatSession *create(ObjectContext &context, const ToolProfile &profile);

// Stores one run in `session` and saves. `firstTitle` is written when the tool
// stores its title with each run. Returns false, storing nothing, when the
// session is gone (deleted meanwhile); a failed save prints its console line
// and keeps the records pending.
bool storeRun(ObjectContext &context, const ToolProfile &profile, ChatSession *session, const QString &question,
              const QString &answer, const QString &firstTitle);

// The last question and the last answer of a stored session, each absent when
// the session holds none.
struct LastRun
{
    std::optional<QString> question;
    std::optional<QString> answer;
};
LastRun lastRun(const ChatSession *session, const ToolProfile &profile);

}
