#pragma once

// A worker thread that owns one script engine and runs jobs on it in order.
//
// The engine object is made on the worker thread (a QJSEngine must live where
// it runs), started there, and destroyed there when the thread stops. Jobs run
// one at a time in posting order; a job receives the engine, or nullptr when
// the engine failed to start, so every posted job still runs and can report
// back. Stopping drops the jobs not yet started and joins the thread; the
// destructor stops, so an owner can simply be destroyed at exit. Every
// thread is also stopped while the application object is being destroyed, and
// no engine is made without one (its jobs then get nullptr), so an owner
// parented to the application or destroyed after it is safe too.
//
// Used by the math typesetter and the code highlighter.

#include <QElapsedTimer>
#include <QJSEngine>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <deque>
#include <functional>
#include <memory>

namespace ploq::formatting {

// An engine living on a ScriptThread: owns the QJSEngine, made and
// destroyed on the worker thread.
class ScriptEngineBase
{
public:
    ScriptEngineBase();
    virtual ~ScriptEngineBase();
    // Runs on the worker thread before any job. May run a local event loop;
    // it must return early when the thread is asked to stop.
    virtual bool start(QString *error) = 0;

    // Any thread: makes the running script (and every later one) fail at
    // once, so that shutting down never waits for a long job.
    void interrupt();

    // Worker thread: frees what the scripts no longer reach (start-up leaves
    // the loaded sources and the loader's own objects behind).
    void collectGarbage();

protected:
    QJSEngine *js() const { return m_js.get(); }

private:
    std::unique_ptr<QJSEngine> m_js;
};

class ScriptThreadBase : public QThread
{
public:
    ~ScriptThreadBase() override;

    // How long stopping lets a running job go on before interrupting it.
    static constexpr int kStopGraceMs = 500;

    // Ends the current start-up wait, drops queued jobs and joins the thread;
    // a job still running after kStopGraceMs is interrupted. Safe to call more
    // than once and before the thread ran.
    void stop();
    // Asks the thread to end (queued jobs dropped, the running one finishes)
    // without waiting for it; finished() follows. stop() joins it later.
    void requestStop();

    // Milliseconds the engine's start-up took (-1 until it finished).
    qint64 startupMs() const;

protected:
    explicit ScriptThreadBase(const QString &name);

    using Job = std::function<void(ScriptEngineBase *)>;
    void postJob(Job job);

    virtual std::unique_ptr<ScriptEngineBase> makeEngine() = 0;
    // Called on the worker thread once start-up is over (ok or not).
    virtual void startupFinished(bool ok, const QString &error) = 0;

private:
    void run() override;

    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    std::deque<Job> m_jobs;
    ScriptEngineBase *m_engine = nullptr; // while the thread runs one
    bool m_stopping = false;
    bool m_starting = false; // the engine runs its start-up scripts
    qint64 m_startupMs = -1;
};

// Typed front: Engine derives from ScriptEngineBase and has a default constructor.
template<typename Engine> class ScriptThread final : public ScriptThreadBase
{
public:
    using StartupCallback = std::function<void(bool ok, const QString &error)>;

    // onStarted runs on the worker thread; forward it to your own thread.
    explicit ScriptThread(const QString &name, StartupCallback onStarted = {})
        : ScriptThreadBase(name)
        , m_onStarted(std::move(onStarted))
    {
    }
    ~ScriptThread() override { stop(); }

    // Queues a job; engine is nullptr when start-up failed.
    void post(std::function<void(Engine *engine)> job)
    {
        postJob([job = std::move(job)](ScriptEngineBase *e) { job(static_cast<Engine *>(e)); });
    }

private:
    std::unique_ptr<ScriptEngineBase> makeEngine() override { return std::make_unique<Engine>(); }
    void startupFinished(bool ok, const QString &error) override
    {
        if (m_onStarted)
            m_onStarted(ok, error);
    }

    StartupCallback m_onStarted;
};

// Hands the heap pages freed on any thread back to the system (glibc keeps
// them for reuse); walks the whole heap, so not for the GUI thread.
void releaseHeapPages();

// Keeps the script compiler's notes on minified third-party code (dozens of
// "used before its declaration" lines per file) off the console, once per process.
void quietScriptCompiler();

} // namespace ploq::formatting
