#pragma once

// TeX math typesetting service: MathJax on a worker thread, a GUI-thread
// image cache in front of it. While many formulas wait (a long answer streams
// faster than one engine typesets), extra MathJax engines on their own threads
// share the work; they go again once nothing has waited for a while.
//
// Construct one instance at app start (the worker begins loading MathJax at
// once) and keep it for the life of the app; destroying it joins the thread.
// Use it from the GUI thread only:
//
//     MathResult r = typesetter.request({tex, /*display*/ false, scale});
//     if (r.status == MathResult::Status::Ready)      show r.image (tinted to the text colour)
//     else                                             show r.key's TeX source as text, then
//     connect(&typesetter, &MathTypesetter::finished, ...) and swap in the image for r.key.
//
// Every Pending result is followed by exactly one finished() for its key
// (Ready or Failed), delivered later from the event loop, never inside request().

#include "mathimage.h"
#include "mathimagecache.h"

#include <QFont>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <deque>
#include <memory>
#include <vector>

namespace ploq::formatting {

class MathJaxEngine;
template<typename Engine> class ScriptThread;

class MathTypesetter : public QObject
{
    Q_OBJECT
public:
    enum class State { Starting, Ready, Failed };
    Q_ENUM(State)

    explicit MathTypesetter(QObject *parent = nullptr);
    ~MathTypesetter() override;

    // Cached image, or Pending (typesetting queued once per key), or Failed
    // when MathJax could not start. Never waits for MathJax.
    MathResult request(const MathRequest &request);

    State state() const { return m_state; }
    // How long MathJax's start-up took on the worker (-1 while starting).
    qint64 startupMs() const;
    // Formulas queued for MathJax whose finished() is still to come.
    int pendingCount() const { return int(m_pending.size()); }
    // Formulas actually typeset (cache misses that reached MathJax).
    int typesetCount() const { return m_typesetCount; }
    // MathJax engines running or starting: one, more while a backlog lasts.
    int engineCount() const { return int(m_engines.size()); }

    // An extra engine starts for every kBacklogPerEngine formulas waiting
    // beyond what the running ones hold, up to kMaxEngines; the extra ones
    // stop kIdleReleaseMs after the last formula was typeset.
    static constexpr int kBacklogPerEngine = 24;
    static constexpr int kMaxEngines = 3;
    static constexpr int kIdleReleaseMs = 2000;
    MathImageCache &cache() { return m_cache; }
    // Once the queued formulas are done, frees what MathJax's script heap no
    // longer reaches and hands freed heap pages back to the system. Extra
    // engines go as soon as their formulas in hand are done, unless a long
    // backlog still waits.
    void releaseMemory();

    // Backing scale of the primary screen, or 2.0 without a screen.
    static qreal screenScale();
    // The TeX source drawn as text in `font`, as a stand-in with the text's
    // own line height (template ink, like the formula images).
    static MathImage placeholder(const QString &tex, const QFont &font, qreal scale);

signals:
    // The outcome for a key that request() reported Pending.
    void finished(const QString &key, const ploq::formatting::MathResult &result);
    void stateChanged(ploq::formatting::MathTypesetter::State state);

private:
    struct Engine;
    struct Job
    {
        QString key;
        MathRequest request;
    };

    Engine *startEngine();
    void onStarted(int serial, bool ok, const QString &error);
    void onTypeset(int serial, const QString &key, const MathRequest &request, const std::optional<MathImage> &image);
    Engine *engine(int serial) const;
    // Hands waiting formulas to ready engines (a couple each, so an engine
    // never idles while the GUI thread is busy) and starts extra engines
    // for a long backlog.
    void dispatch();
    void releaseIdleEngines();

    MathImageCache m_cache;
    QSet<QString> m_pending;
    std::deque<Job> m_waiting; // not yet handed to an engine
    State m_state = State::Starting;
    int m_typesetCount = 0;
    int m_nextSerial = 0;
    bool m_extraFailed = false; // an extra engine could not start: no more tries
    bool m_draining = false; // views went: extra engines take no more work and go
    std::vector<std::unique_ptr<Engine>> m_engines; // the first lives as long as this
    std::vector<std::unique_ptr<ScriptThread<MathJaxEngine>>> m_retiring; // released, not yet joined
    QTimer m_release;
};

} // namespace ploq::formatting
