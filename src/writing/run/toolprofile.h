#pragma once

#include <QString>
#include <QStringList>

// What tells the three streamed writing tools apart in storage: the session's
// kind, the texts it is created with and the sender types of its records.
struct ToolProfile
{
    QString queryType; // ChatSession.queryType
    QString initialTitle; // firstTitle given at creation
    QString answerSenderType; // senderType of a stored answer
    QStringList acceptedAnswers; // answer sender types read back when reopening
    QString creationSaveLabel; // saveOrLog label after creating the session
    QString titleSaveLabel; // saveOrLog label after applying a title
    bool storesTitleWithRun; // firstTitle rewritten with the view model's title per stored run

    static const ToolProfile &business();
    static const ToolProfile &documents();
    static const ToolProfile &humanizer();
};
