/*
 * Supplies what a streamed writing tool needs in a test and one common way to drive it. Rig owns
 * the settings, HTTP client, store and model catalogue, and services() lends pointers to them to a
 * Tool, which owns one view model picked by Kind and passes its calls on to it. A test usually
 * builds a Rig, waits for loadModels(), makes a Tool, sets its input, calls start() and then
 * waitIdle(). Because the pointers are only lent, a Rig has to outlive its tools, and tools and
 * session pointers must be let go before reopenStore().
 */
#pragma once

// The writing tools wired to the stand-in backend and a real store in a
// temporary folder, plus one adapter that drives any of the three streamed
// tools the same way, so that a behaviour they share is tested on each.
#include "../../engine/store/storefixture.h"
#include "common/httpclient.h"
#include "common/settings.h"
#include "engine/chat/remotemodelcatalog.h"
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "engine/store/persistencecontroller.h"
#include "standin.h"
#include "writing/business/aibusinessnameviewmodel.h"
#include "writing/documents/aidocgeneratorviewmodel.h"
#include "writing/humanizer/aihumanizerviewmodel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

namespace writingtest {

class Rig
{
public:
    explicit Rig(StandIn &standIn)
        : standIn(standIn)
        , m_settings(m_dir.filePath(QStringLiteral("settings.ini")))
    {
        standIn.applyTo(m_settings);
        openStore();
        m_catalog = std::make_unique<RemoteModelCatalog>(&m_http, &m_settings);
    }

    // Loads the model list before any tool is built, as a running app has it.
    bool loadModels()
    {
        m_catalog->loadIfNeeded();
        // Runs the event loop while it waits, so the reply can arrive. It gives false if the list
        // is still empty after ten seconds.
        return QTest::qWaitFor([this] { return !m_catalog->models().isEmpty(); }, 10000);
    }

    // The pointers are good for the present store only. After reopenStore() the context is a
    // different object, so services() has to be called again for a new tool.
    ToolServices services() const
    {
        ToolServices s;
        s.context = m_store->viewContext();
        // The method is const while the tools take plain pointers. Casting const away is sound as
        // long as the Rig itself is not declared const.
        s.http = const_cast<HttpClient *>(&m_http);
        s.settings = const_cast<Settings *>(&m_settings);
        s.catalog = m_catalog.get();
        return s;
    }

    ObjectContext *context() const { return m_store->viewContext(); }
    Settings &settings() { return m_settings; }
    RemoteModelCatalog &catalog() { return *m_catalog; }
    QString storePath() const { return m_store->storePath(); }
    qint64 storedRecords() const
    {
        // Counts in the database by its path and not through the context, so a record that exists
        // only in memory is not included.
        return storetest::scalar(storePath(), QStringLiteral("SELECT COUNT(*) FROM records"));
    }

    // Closes the store and opens it again: what a restart would read.
    void reopenStore()
    {
        // The old store must be closed first. Without this line the assignment in openStore()
        // would open the new controller on the same folder while the old one still exists.
        m_store.reset();
        openStore();
    }

    // The opened requests of a route, oldest first.
    QList<QJsonObject> requestsOf(const QString &route) const
    {
        QList<QJsonObject> result;
        for (const QJsonObject &r : standIn.requests()) {
            if (r.value(QStringLiteral("route")).toString() == route)
                result.append(r.value(QStringLiteral("request")).toObject());
        }
        return result;
    }

    StandIn &standIn;

private:
    void openStore() { m_store = std::make_unique<PersistenceController>(m_dir.filePath(QStringLiteral("store"))); }

    // The order of these members matters, as they are destroyed from the bottom up. The catalogue
    // goes before the client and the settings it points to, and the folder is removed last, after
    // the store in it has closed.
    QTemporaryDir m_dir;
    Settings m_settings;
    HttpClient m_http;
    std::unique_ptr<PersistenceController> m_store;
    std::unique_ptr<RemoteModelCatalog> m_catalog;
};

enum class Kind { Business, Documents, Humanizer };

// One streamed tool behind a uniform face.
class Tool
{
public:
    Tool(Kind kind, const ToolServices &services)
        : kind(kind)
    {
        // Fills one of the three owning pointers. The methods below ask which one is set and take
        // the humanizer when the first two are null.
        switch (kind) {
        case Kind::Business:
            m_business = std::make_unique<AIBusinessNameViewModel>(services);
            m_object = m_business.get();
            m_runner = &m_business->runner();
            break;
        case Kind::Documents:
            m_documents = std::make_unique<AIDocGeneratorViewModel>(services);
            m_object = m_documents.get();
            m_runner = &m_documents->runner();
            break;
        case Kind::Humanizer:
            m_humanizer = std::make_unique<AIHumanizerViewModel>(services);
            m_object = m_humanizer.get();
            m_runner = &m_humanizer->runner();
            break;
        }
    }

    AIBusinessNameViewModel *business() const { return m_business.get(); }
    AIDocGeneratorViewModel *documents() const { return m_documents.get(); }
    AIHumanizerViewModel *humanizer() const { return m_humanizer.get(); }
    QObject *object() const { return m_object; }
    const ToolRunner &runner() const { return *m_runner; }
    const ToolProfile &profile() const { return m_runner->profile(); }

    void setInput(const QString &text)
    {
        if (m_business)
            m_business->setBusinessType(text);
        else if (m_documents)
            m_documents->setInputGenerateDocPrompt(text);
        else
            m_humanizer->setInputTextHumanizer(text);
    }
    QString input() const
    {
        if (m_business)
            return m_business->businessType();
        if (m_documents)
            return m_documents->inputGenerateDocPrompt();
        return m_humanizer->inputTextHumanizer();
    }
    void start()
    {
        if (m_business)
            m_business->generateName();
        else if (m_documents)
            m_documents->sendPromptAIDocGenerator();
        else
            m_humanizer->sendHumanizerPrompt();
    }
    QString result() const
    {
        if (m_business)
            return m_business->generatedName();
        if (m_documents)
            return m_documents->generatedDoc();
        return m_humanizer->humanizedText();
    }
    bool busy() const
    {
        if (m_business)
            return m_business->isGenerating();
        if (m_documents)
            return m_documents->isGenerating();
        return m_humanizer->isGeneratingResponse();
    }
    // Always false for the business tool, which has no loader flag.
    bool loader() const
    {
        if (m_documents)
            return m_documents->isGeneratingLoader();
        if (m_humanizer)
            return m_humanizer->isGeneratingLoader();
        return false;
    }
    ChatSession *session() const { return m_runner->currentChatSession(); }
    void setSession(ChatSession *s)
    {
        if (m_business)
            m_business->setCurrentChatSession(s);
        else if (m_documents)
            m_documents->setCurrentChatSession(s);
        else
            m_humanizer->setCurrentChatSession(s);
    }
    void setPlan(const QString &plan)
    {
        if (m_business)
            m_business->setSelectedPlanText(plan);
        else if (m_documents)
            m_documents->setSelectedPlanText(plan);
        else
            m_humanizer->setSelectedPlanText(plan);
    }
    // The tool's own reset; the business one also drops the name and the
    // session, as its screen's back action does.
    void reset()
    {
        if (m_business) {
            m_business->setCurrentChatSession(nullptr);
            m_business->setTitle(QString());
            m_business->setGeneratedName(QString());
            m_business->resetBusinessData();
        } else if (m_documents) {
            m_documents->resetDocGeneratedData();
        } else {
            m_humanizer->resetHumanizeData();
        }
    }
    void load(ChatSession *s)
    {
        if (m_business)
            m_business->loadSessionMessages(s);
        else if (m_documents)
            m_documents->loadSessionMessages(s);
        else
            m_humanizer->loadSessionMessages(s);
    }
    // The business text is built from the form as it is now, so read it after setting the form and
    // before anything resets it. The other two texts are constants.
    QString instructions() const
    {
        if (m_business)
            return AIBusinessNameViewModel::instructions(m_business->form());
        if (m_documents)
            return AIDocGeneratorViewModel::Instructions;
        return AIHumanizerViewModel::Instructions;
    }
    bool waitIdle(int timeoutMs = 15000) const
    {
        // The title is asked for separately and may arrive after the answer, so a tool is idle
        // only when both are done. The result is false when the time runs out.
        return QTest::qWaitFor([this] { return !busy() && !m_runner->hasPendingTitleRequest(); }, timeoutMs);
    }

    const Kind kind;

private:
    std::unique_ptr<AIBusinessNameViewModel> m_business;
    std::unique_ptr<AIDocGeneratorViewModel> m_documents;
    std::unique_ptr<AIHumanizerViewModel> m_humanizer;
    // These two point into the view model owned above and are not deleted here.
    QObject *m_object = nullptr;
    const ToolRunner *m_runner = nullptr;
};

// The records of a session, oldest first.
inline QList<ChatRecord *> sortedRecords(const ChatSession *session)
{
    QList<ChatRecord *> records = session->messages();
    // A stable sort leaves records with equal times in the order in which the session lists them.
    std::stable_sort(records.begin(), records.end(),
                     [](const ChatRecord *a, const ChatRecord *b) { return a->createdAt() < b->createdAt(); });
    return records;
}

}

// Lets Kind be used as a column type in test data. The macro has to stand outside the namespace.
Q_DECLARE_METATYPE(writingtest::Kind)
