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

#include <QDateTime>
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

}
