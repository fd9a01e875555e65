#pragma once

// A real store in a temporary folder, settings pointed at the stand-in, and
// helpers that write conversations the way a chat turn does.
#include "../../store/storefixture.h"
#include "common/httpclient.h"
#include "common/settings.h"
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "engine/store/persistencecontroller.h"
#include "standin.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QTemporaryDir>
#include <QUuid>

#include <memory>

namespace sessiontest {

using storetest::at;

class Store
{
public:
    Store() { open(); }

    ObjectContext *context() const { return m_controller->viewContext(); }
    QString folder() const { return m_dir.path(); }

    // Closes the store and opens it again: what a restart would read.
    void reopen()
    {
        m_controller.reset();
        open();
    }

    ChatSession *addSession(const std::optional<QString> &title = QStringLiteral("New Chat"), qint64 msecs = 0)
    {
        ChatSession *s = context()->insertSession();
        s->setId(QUuid::createUuid());
        s->setCreatedAt(at(msecs));
        s->setFirstTitle(title);
        return s;
    }
    ChatRecord *addRecord(ChatSession *session, const QString &sender, qint64 msecs, const QString &text = {})
    {
        return storetest::addRecord(session, sender, msecs, text);
    }
    // One question and its answer, 0.1 s apart; returns the answer.
    ChatRecord *addTurn(ChatSession *session, qint64 msecs, const QString &question, const QString &answer)
    {
        addRecord(session, QStringLiteral("user"), msecs, question);
        return addRecord(session, QStringLiteral("assistant"), msecs + 100, answer);
    }
    ChatSession *find(const QUuid &id) const { return context()->fetchSession(id); }

private:
    void open() { m_controller = std::make_unique<PersistenceController>(m_dir.path()); }

    QTemporaryDir m_dir;
    std::unique_ptr<PersistenceController> m_controller;
};

// One background requester (the title generator, the rolling summarizer)
// over a fresh store, with settings of its own pointed at the stand-in and a
// fixed model id.
template<typename Requester> class RequestRig
{
public:
    RequestRig(const QString &settingsPath, const StandIn &standIn)
        : settings(settingsPath)
        , requester(&http, &settings, store.context())
    {
        standIn.applyTo(settings);
        requester.setModelIdProvider([] { return QStringLiteral("gemini-test-model"); });
    }

    Store store;
    Settings settings;
    HttpClient http;
    Requester requester;
};

// Makes rigs whose settings files do not collide within one test folder.
template<typename Requester>
std::unique_ptr<RequestRig<Requester>> makeRig(const QTemporaryDir &dir, const StandIn &standIn)
{
    static int n = 0;
    return std::make_unique<RequestRig<Requester>>(dir.filePath(QStringLiteral("settings-%1.ini").arg(++n)), standIn);
}

// What the stand-in logged on `route`, oldest first.
inline QList<QJsonObject> requestsOn(const StandIn &standIn, QLatin1String route)
{
    QList<QJsonObject> result;
    for (const QJsonObject &r : standIn.requests()) {
        if (r.value(QStringLiteral("route")).toString() == route)
            result.append(r);
    }
    return result;
}

}
