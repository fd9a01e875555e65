// Writes to a chat store in a loop until it is killed. Used by the crash test.
// Every line on stdout is written after the save it reports has returned:
//   ready                    store open
//   saved <id> <n>           session stored with n records (title "k=<n>")
//   grew <id> <n>            one more record and the title "k=<n>", in one save
//   deleting <id>            about to delete (may or may not be saved)
//   deleted <id>             deletion saved
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "engine/store/persistencecontroller.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <unistd.h>

namespace {
void report(const QString &line)
{
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    // One unbuffered write per line, so a kill never leaves a reported line behind.
    if (::write(STDOUT_FILENO, bytes.constData(), size_t(bytes.size())) < 0)
        ::_exit(3);
}

QString responseFor(const QUuid &id)
{
    return QStringLiteral("resp-") + id.toString(QUuid::WithoutBraces) + QLatin1Char('|')
        + QString(500, QLatin1Char('x'));
}

ChatRecord *addRecord(ObjectContext *context, ChatSession *session, int index)
{
    ChatRecord *r = context->insertRecord();
    r->setId(QUuid::createUuid());
    r->setQuestion(QStringLiteral("question %1").arg(index));
    r->setResponse(responseFor(r->id()));
    r->setSenderType(index % 2 ? QStringLiteral("assistant") : QStringLiteral("user"));
    r->setCreatedAt(QDateTime::currentDateTimeUtc().addMSecs(index * 100));
    session->addToMessages(r);
    return r;
}

int countFromTitle(const ChatSession *s)
{
    return s->firstTitle().value_or(QString()).mid(2).toInt();
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    PersistenceController store(QString::fromLocal8Bit(argv[1]));
    if (!store.isAvailable()) {
        report(QStringLiteral("unavailable"));
        return 2;
    }
    QRandomGenerator rng(quint32(QByteArray(argv[2]).toUInt()));
    ObjectContext *context = store.viewContext();
    QList<ChatSession *> sessions = context->fetchSessionsNewestFirst();
    report(QStringLiteral("ready"));
    for (;;) {
        const int pick = int(rng.bounded(10));
        if (pick < 7 || sessions.size() < 3) {
            ChatSession *s = context->insertSession();
            s->setId(QUuid::createUuid());
            s->setCreatedAt(QDateTime::currentDateTimeUtc());
            const int n = 1 + int(rng.bounded(4));
            s->setFirstTitle(QStringLiteral("k=%1").arg(n));
            for (int i = 0; i < n; ++i)
                addRecord(context, s, i);
            if (!context->saveOrLog(QStringLiteral("killwriter:new")))
                return 4;
            sessions.append(s);
            report(QStringLiteral("saved %1 %2").arg(s->id().toString(QUuid::WithoutBraces)).arg(n));
        } else if (pick < 9) {
            ChatSession *s = sessions.at(int(rng.bounded(qsizetype(sessions.size()))));
            const int n = countFromTitle(s) + 1;
            addRecord(context, s, n - 1);
            s->setFirstTitle(QStringLiteral("k=%1").arg(n));
            if (!context->saveOrLog(QStringLiteral("killwriter:grow")))
                return 4;
            report(QStringLiteral("grew %1 %2").arg(s->id().toString(QUuid::WithoutBraces)).arg(n));
        } else {
            ChatSession *s = sessions.takeAt(int(rng.bounded(qsizetype(sessions.size()))));
            const QString id = s->id().toString(QUuid::WithoutBraces);
            report(QStringLiteral("deleting ") + id);
            context->deleteObject(s);
            if (!context->saveOrLog(QStringLiteral("killwriter:delete")))
                return 4;
            report(QStringLiteral("deleted ") + id);
        }
    }
}
