#include "chatharness.h"

#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "engine/store/recordops.h"

#include <QTest>

ChatHarness::ChatHarness(StandIn &s)
    : standIn(s)
{
    m_settings = std::make_unique<Settings>(m_dir.filePath(QStringLiteral("settings.ini")));
    standIn.applyTo(*m_settings);
    m_store = std::make_unique<PersistenceController>(storeFolder());
    m_catalog = std::make_unique<RemoteModelCatalog>(&m_http, m_settings.get());
}

// The view model goes first because it was given pointers to the other members.
ChatHarness::~ChatHarness()
{
    m_vm.reset();
}

bool ChatHarness::start(bool needModels)
{
    m_catalog->loadIfNeeded();
    // Runs the event loop for up to 25 seconds; on failure no view model exists.
    if (!QTest::qWaitFor([this] { return !m_catalog->isLoading(); }, 25000))
        return false;
    if (needModels && m_catalog->models().isEmpty())
        return false;
    HomeScreenViewModel::Services services;
    services.context = m_store->viewContext();
    services.http = &m_http;
    services.settings = m_settings.get();
    services.events = &m_events;
    services.catalog = m_catalog.get();
    services.filePanels = &m_panels;
    services.speech = new SilentSpeech;
    m_vm = std::make_unique<HomeScreenViewModel>(services);
    return true;
}

ObjectContext *ChatHarness::context() const
{
    return m_store->viewContext();
}

bool ChatHarness::waitIdle(int timeoutMs)
{
    return QTest::qWaitFor([this] { return !m_vm->isAnyResponseGenerating(); }, timeoutMs);
}

QList<QJsonObject> ChatHarness::requestsOf(const QString &route) const
{
    QList<QJsonObject> out;
    for (const QJsonObject &entry : standIn.requests()) {
        if (entry.value(QStringLiteral("route")).toString() == route)
            out.append(entry.value(QStringLiteral("request")).toObject());
    }
    return out;
}

QList<QJsonObject> ChatHarness::chatRequests() const
{
    return requestsOf(QStringLiteral("chat"));
}

QList<QList<ChatHarness::StoredTurn>> ChatHarness::reloadStore() const
{
    // A second controller on the same folder shows what was saved, not what the running engine
    // holds in memory.
    PersistenceController fresh(storeFolder());
    QList<QList<StoredTurn>> sessions;
    for (ChatSession *session : fresh.viewContext()->fetchSessionsNewestFirst()) {
        QList<StoredTurn> turns;
        for (ChatRecord *record : recordops::sortedRecords(session)) {
            // A user record opens a turn and an assistant record fills the latest one. User,
            // assistant, assistant gives one turn with the second answer; an assistant record
            // before any question is dropped.
            if (record->senderTypeText() == QLatin1String("user"))
                turns.append({record->question(), QString()});
            else if (record->senderTypeText() == QLatin1String("assistant") && !turns.isEmpty())
                turns.last().answer = record->safeResponse();
        }
        sessions.append(turns);
    }
    return sessions;
}

void ChatTestCase::initTestCase()
{
    m_standIn = std::make_unique<StandIn>();
    QVERIFY2(m_standIn->isRunning(), qPrintable(m_standIn->errorString()));
}

void ChatTestCase::init()
{
    QVERIFY(m_standIn->reset());
    h = std::make_unique<ChatHarness>(*m_standIn);
    QVERIFY(h->start());
}

void ChatTestCase::cleanup()
{
    if (h)
        h->waitIdle(5000);
    h.reset();
}
