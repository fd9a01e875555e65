#pragma once

// Small helpers shared by the store tests: a store in a temporary folder and
// raw SQL reads that bypass the object context.
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "engine/store/persistencecontroller.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <memory>

namespace storetest {

// Counts rows with an independent connection, so that the answer is what the
// file holds, not what the context believes.
inline qint64 scalar(const QString &storePath, const QString &sql)
{
    static int counter = 0;
    const QString name = QStringLiteral("storetest-raw-%1").arg(++counter);
    qint64 result = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(storePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next())
                result = q.value(0).toLongLong();
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

inline QDateTime at(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(1'700'000'000'000 + msecs, Qt::UTC);
}

inline ChatRecord *addRecord(ChatSession *session, const QString &sender, qint64 msecs, const QString &text = {})
{
    ChatRecord *r = session->context()->insertRecord();
    r->setId(QUuid::createUuid());
    r->setSenderType(sender);
    r->setCreatedAt(at(msecs));
    if (sender == QLatin1String("assistant"))
        r->setResponse(text);
    else
        r->setQuestion(text);
    session->addToMessages(r);
    return r;
}

inline ChatSession *addSession(ObjectContext *context, qint64 msecs, const QString &title = QStringLiteral("New Chat"))
{
    ChatSession *s = context->insertSession();
    s->setId(QUuid::createUuid());
    s->setCreatedAt(at(msecs));
    s->setFirstTitle(title);
    return s;
}
}
