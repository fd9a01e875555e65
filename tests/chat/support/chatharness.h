#pragma once

// A chat engine wired to the stand-in backend and a real store in a temporary
// folder, with a file panel and a speech engine that do nothing.
#include "chat/home/homescreenviewmodel.h"
#include "common/appevents.h"
#include "common/httpclient.h"
#include "common/settings.h"
#include "consolecapture.h"
#include "engine/chat/remotemodelcatalog.h"
#include "engine/session/filepanels.h"
#include "engine/session/speechengine.h"
#include "engine/store/persistencecontroller.h"
#include "silentdevices.h"
#include "standin.h"

#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class ChatRecord;

class ChatHarness
{
public:
    explicit ChatHarness(StandIn &standIn);
    ~ChatHarness();

    // Builds the engine once the model list is loaded (false when it did not
    // load). With `needModels` false, once the first fetch has ended either way.
    bool start(bool needModels = true);

    HomeScreenViewModel &vm() { return *m_vm; }
    RemoteModelCatalog &catalog() { return *m_catalog; }
    AppEvents &events() { return m_events; }
    Settings &settings() { return *m_settings; }
    ObjectContext *context() const;
    QString storeFolder() const { return m_dir.filePath(QStringLiteral("store")); }

    // Waits until no answer is generating any more.
    bool waitIdle(int timeoutMs = 15000);
    // The chat requests the stand-in opened, oldest first.
    QList<QJsonObject> chatRequests() const;
    QList<QJsonObject> requestsOf(const QString &route) const;

    // The stored conversations and their records, read from a fresh store.
    struct StoredTurn
    {
        QString question;
        QString answer;
    };
    QList<QList<StoredTurn>> reloadStore() const;

    StandIn &standIn;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Settings> m_settings;
    HttpClient m_http;
    AppEvents m_events;
    SilentPanels m_panels;
    std::unique_ptr<PersistenceController> m_store;
    std::unique_ptr<RemoteModelCatalog> m_catalog;
    std::unique_ptr<HomeScreenViewModel> m_vm;
};

// Base of the engine test classes: one stand-in per executable, a fresh engine
// and store for every test function.
class ChatTestCase : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<StandIn> m_standIn;
    std::unique_ptr<ChatHarness> h;

private slots:
    void initTestCase();
    void init();
    void cleanup();
};
