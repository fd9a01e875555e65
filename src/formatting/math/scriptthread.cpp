#include "scriptthread.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <mutex>
#include <set>

namespace ploq::formatting {

namespace {

// A script engine may only be made while the application object lives, and
// every script thread must be joined before it goes: the application's
// destructor runs its post routines while it still exists, and ours stops
// every thread there, however far its start-up has got. The lock makes
// "is there an application, then make the engine" one step with respect to it.
struct Lifetime
{
    QMutex mutex;
    std::set<ScriptThreadBase *> threads;
    bool routineAdded = false;
    bool appGoing = false;
};

Lifetime &lifetime()
{
    static Lifetime *life = new Lifetime; // outlives every static destructor
    return *life;
}

void stopAllScriptThreads()
{
    std::set<ScriptThreadBase *> threads;
    {
        Lifetime &life = lifetime();
        QMutexLocker lock(&life.mutex);
        life.appGoing = true;
        life.routineAdded = false; // the list of post routines is spent
        threads = life.threads;
    }
    // Threads are made and destroyed on the application's thread, where this runs.
    for (ScriptThreadBase *thread : threads)
        thread->stop();
}

} // namespace

ScriptEngineBase::ScriptEngineBase()
    : m_js(std::make_unique<QJSEngine>())
{
}

ScriptEngineBase::~ScriptEngineBase() = default;

void ScriptEngineBase::interrupt()
{
    m_js->setInterrupted(true);
}

void ScriptEngineBase::collectGarbage()
{
    m_js->collectGarbage();
}

ScriptThreadBase::ScriptThreadBase(const QString &name)
{
    setObjectName(name);
    Lifetime &life = lifetime();
    QMutexLocker lock(&life.mutex);
    life.threads.insert(this);
    if (!life.routineAdded && QCoreApplication::instance()) {
        qAddPostRoutine(stopAllScriptThreads);
        life.routineAdded = true;
        life.appGoing = false;
    }
}

ScriptThreadBase::~ScriptThreadBase()
{
    stop();
    Lifetime &life = lifetime();
    QMutexLocker lock(&life.mutex);
    life.threads.erase(this);
}

void ScriptThreadBase::requestStop()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stopping = true;
        m_jobs.clear();
        m_wake.wakeAll();
    }
    requestInterruption();
    quit(); // leaves an event loop the engine may be running during start-up
}

void ScriptThreadBase::stop()
{
    requestStop();
    // The script engine can crash when interrupted, so a running job is
    // given a moment to end by itself; only a long one is interrupted.
    // Start-up scripts are never interrupted: they end at the quit() above
    // or when they are done.
    if (wait(QDeadlineTimer(kStopGraceMs)))
        return;
    {
        QMutexLocker lock(&m_mutex);
        if (m_engine && !m_starting)
            m_engine->interrupt();
    }
    wait();
}

qint64 ScriptThreadBase::startupMs() const
{
    QMutexLocker lock(&m_mutex);
    return m_startupMs;
}

void ScriptThreadBase::postJob(Job job)
{
    QMutexLocker lock(&m_mutex);
    if (m_stopping)
        return;
    m_jobs.push_back(std::move(job));
    m_wake.wakeOne();
}

void ScriptThreadBase::run()
{
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<ScriptEngineBase> engine;
    QString error;
    {
        Lifetime &life = lifetime();
        QMutexLocker lifeLock(&life.mutex);
        QMutexLocker lock(&m_mutex);
        if (m_stopping)
            error = QStringLiteral("start-up interrupted");
        else if (life.appGoing || !QCoreApplication::instance())
            error = QStringLiteral("no application object");
        else
            engine = makeEngine();
        m_engine = engine.get();
        m_starting = engine != nullptr;
    }
    const bool ok = engine && engine->start(&error) && !isInterruptionRequested();
    {
        QMutexLocker lock(&m_mutex);
        m_starting = false;
        m_startupMs = clock.elapsed();
    }
    if (error.isEmpty() && !ok)
        error = QStringLiteral("start-up interrupted");
    // The engine stays idle until the first answer; give back what start-up
    // left behind before saying it is ready.
    if (engine)
        engine->collectGarbage();
    startupFinished(ok, error);

    for (;;) {
        Job job;
        {
            QMutexLocker lock(&m_mutex);
            while (m_jobs.empty() && !m_stopping)
                m_wake.wait(&m_mutex);
            if (m_stopping)
                break;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        job(ok ? engine.get() : nullptr);
        // Script engines post small jobs (promise reactions, deferred deletes) to
        // their thread; there is no event loop here, so run them between jobs.
        QCoreApplication::sendPostedEvents();
    }
    {
        QMutexLocker lock(&m_mutex);
        m_engine = nullptr;
    }
    engine.reset(); // destroyed on the thread that made it
}

void releaseHeapPages()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void quietScriptCompiler()
{
    static std::once_flag once;
    std::call_once(once, [] {
        static QLoggingCategory::CategoryFilter previous = nullptr;
        previous = QLoggingCategory::installFilter([](QLoggingCategory *category) {
            if (previous)
                previous(category);
            if (std::strcmp(category->categoryName(), "qt.qml.compiler") == 0)
                category->setEnabled(QtWarningMsg, false);
        });
    });
}

} // namespace ploq::formatting
