#pragma once

// Shared pieces of the export tests: a save panel and a notice that the test
// drives, a real store in a temporary folder, and the outside readers.
#include "engine/session/filepanels.h"
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "engine/store/persistencecontroller.h"
#include "history/export/exportnotice.h"

#include <QDateTime>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <memory>

namespace exporttest {

class FakeSavePanels : public FilePanels
{
public:
    Choice openFile(Kind) override { return {}; }
    Choice saveFile(const SaveRequest &request) override
    {
        requests.append(request);
        if (answers.isEmpty())
            return {};
        return answers.takeFirst();
    }
    void chooseFile(const QString &path) { answers.append(Choice {true, QUrl::fromLocalFile(path)}); }
    void cancel() { answers.append(Choice {}); }

    QList<SaveRequest> requests;
    QList<Choice> answers;
};

class FakeNotice : public ExportNotice
{
public:
    void showExportFailed(const QString &detail) override { shown.append(detail); }
    QStringList shown;
};

// A store of its own with helpers that build sessions as the screens do.
class Store
{
public:
    Store()
        : controller(std::make_unique<PersistenceController>(dir.path()))
    {
    }
    ObjectContext *context() const { return controller->viewContext(); }

    ChatSession *session(const std::optional<QString> &title = std::nullopt)
    {
        ChatSession *s = context()->insertSession();
        s->setId(QUuid::createUuid());
        s->setCreatedAt(at(0));
        s->setFirstTitle(title);
        return s;
    }
    // question goes to `question` for users and tools, to `response` for the
    // chat's "assistant" records.
    ChatRecord *record(ChatSession *s, const QString &sender, qint64 msecs, const QString &text)
    {
        ChatRecord *r = context()->insertRecord();
        r->setId(QUuid::createUuid());
        r->setSenderType(sender);
        r->setCreatedAt(at(msecs));
        if (sender == QLatin1String("assistant"))
            r->setResponse(text);
        else
            r->setQuestion(text);
        s->addToMessages(r);
        return r;
    }
    static QDateTime at(qint64 msecs) { return QDateTime::fromMSecsSinceEpoch(1'700'000'000'000 + msecs, Qt::UTC); }

    QTemporaryDir dir;
    std::unique_ptr<PersistenceController> controller;
};

struct ToolResult
{
    bool started = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs one of the independent readers (poppler, qpdf, unrtf).
inline ToolResult runTool(const QString &program, const QStringList &args)
{
    ToolResult result;
    if (QStandardPaths::findExecutable(program).isEmpty())
        return result;
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60'000))
        return result;
    result.started = true;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

} // namespace exporttest
