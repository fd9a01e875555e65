/*
 * Answers formula requests from the cache or queues them for MathJax engines, each on a thread of
 * its own. request() puts a job in m_waiting, dispatch() hands jobs to engines that are ready, and
 * the result comes back as a queued call to onTypeset(), which fills the cache, dispatches again
 * and emits finished(). Bookkeeping such as the queue, the pending keys and the in-flight counts
 * is touched on this object's thread, not by the worker jobs. A long backlog adds engines, and
 * releaseIdleEngines() removes the extra ones again.
 */
#include "mathtypesetter.h"

#include "mathjaxengine.h"
#include "mathsvg.h"
#include "scriptthread.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QScreen>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcMath, PLOQ_APP_ID ".MathTypesetter")

namespace ploq::formatting {

namespace {
constexpr int kJobsPerEngine = 2; // in flight on one engine: the next is there when one ends
}

// Callbacks from worker threads carry the serial instead of a pointer, since the engine may be
// gone by the time they are delivered.
struct MathTypesetter::Engine
{
    int serial = 0;
    std::unique_ptr<ScriptThread<MathJaxEngine>> thread;
    bool ready = false;
    int inFlight = 0;
};

MathTypesetter::MathTypesetter(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<MathResult>();
    qRegisterMetaType<MathImage>();
    m_release.setSingleShot(true);
    m_release.setInterval(kIdleReleaseMs);
    connect(&m_release, &QTimer::timeout, this, &MathTypesetter::releaseIdleEngines);
    // The first engine is never removed from m_engines while this object lives: startupMs() and
    // the loop in releaseIdleEngines() rely on the list not being empty, and the front being this
    // one.
    startEngine();
}

MathTypesetter::~MathTypesetter()
{
    m_release.stop();
    // Every thread at once, then each joined: quitting never waits for one after another.
    for (const auto &e : m_engines)
        e->thread->requestStop();
    for (const auto &e : m_engines)
        e->thread->stop();
    // These were already asked to stop when they were released, so only the join is left. Worker
    // jobs use `this` to post their results, so the threads have to end before the object does.
    for (const auto &thread : m_retiring)
        thread->stop();
}

MathTypesetter::Engine *MathTypesetter::startEngine()
{
    auto e = std::make_unique<Engine>();
    e->serial = m_nextSerial++;
    const int serial = e->serial;
    e->thread = std::make_unique<ScriptThread<MathJaxEngine>>(
        QStringLiteral("MathJax"), [this, serial](bool ok, const QString &error) {
            // The call is queued, so onStarted() runs from the event loop, after the engine has
            // been added to m_engines below, however fast the thread starts.
            QMetaObject::invokeMethod(
                this, [this, serial, ok, error] { onStarted(serial, ok, error); }, Qt::QueuedConnection);
        });
    e->thread->start();
    m_engines.push_back(std::move(e));
    return m_engines.back().get();
}

MathTypesetter::Engine *MathTypesetter::engine(int serial) const
{
    for (const auto &e : m_engines) {
        if (e->serial == serial)
            return e.get();
    }
    return nullptr;
}

qint64 MathTypesetter::startupMs() const
{
    return m_engines.front()->thread->startupMs();
}

void MathTypesetter::releaseMemory()
{
    // Views went: extra engines are not kept for the idle delay unless a long
    // backlog still needs them; each goes once its formulas in hand are done.
    if (int(m_waiting.size()) < kBacklogPerEngine) {
        // While draining, dispatch() gives new work to the first engine alone, so the others run
        // dry and can be released.
        m_draining = m_engines.size() > 1;
        releaseIdleEngines();
    }
    // After the formulas each engine holds.
    for (const auto &e : m_engines) {
        // The job may be handed a null engine; the heap pages are released in that case too.
        e->thread->post([](MathJaxEngine *engine) {
            if (engine)
                engine->collectGarbage();
            releaseHeapPages();
        });
    }
}

MathResult MathTypesetter::request(const MathRequest &request)
{
    MathResult result;
    result.key = MathImageCache::key(request);
    if (auto image = m_cache.find(result.key)) {
        result.status = MathResult::Status::Ready;
        result.image = *image;
        return result;
    }
    if (m_state == State::Failed) {
        result.status = MathResult::Status::Failed;
        return result;
    }
    result.status = MathResult::Status::Pending;
    // The same formula is already queued or being typeset. Its one finished() signal carries this
    // key and answers both callers, so no second job is needed.
    if (m_pending.contains(result.key))
        return result;
    m_pending.insert(result.key);
    m_waiting.push_back({result.key, request});
    dispatch();
    return result;
}

// Fills each engine in list order up to kJobsPerEngine, then decides whether the jobs still
// waiting justify another engine. It is called whenever a job arrives, an engine becomes ready or
// a formula ends.
void MathTypesetter::dispatch()
{
    for (const auto &e : m_engines) {
        if (m_draining && e != m_engines.front())
            continue;
        while (e->ready && e->inFlight < kJobsPerEngine && !m_waiting.empty()) {
            Job job = std::move(m_waiting.front());
            m_waiting.pop_front();
            ++e->inFlight;
            // Work is being handed out, so the idle countdown ends; onTypeset() starts it again
            // when nothing is pending.
            m_release.stop();
            const int serial = e->serial;
            e->thread->post([this, serial, job = std::move(job)](MathJaxEngine *engine) {
                // Stays empty when there is no engine or when typesetting or rendering fails;
                // onTypeset() turns that into a Failed result, so the key does not remain pending.
                std::optional<MathImage> image;
                if (engine) {
                    QString svg, error;
                    // One ex is taken as half the font size, so 16 point text gives 8 points per
                    // ex.
                    if (engine->toSvg(job.request.tex, job.request.display, &svg, &error))
                        image = renderMathSvg(svg, job.request.fontSize / 2.0, job.request.scale);
                    else
                        qCWarning(lcMath).noquote() << "MathJax failed on a formula:" << error;
                }
                QMetaObject::invokeMethod(
                    this,
                    [this, serial, key = job.key, request = job.request, image] {
                        onTypeset(serial, key, request, image);
                    },
                    Qt::QueuedConnection);
            });
        }
    }
    // A backlog the running engines will not clear soon gets another engine,
    // once the first has shown that MathJax starts at all.
    if (m_state == State::Ready && !m_extraFailed && !m_draining && int(m_engines.size()) < kMaxEngines
        && int(m_waiting.size()) >= kBacklogPerEngine * int(m_engines.size())) {
        // The new engine counts in m_engines at once, before it is ready, so the next one needs a
        // backlog larger by kBacklogPerEngine. This keeps a burst of requests from starting an
        // engine on every call.
        startEngine();
        qCInfo(lcMath) << "a backlog of" << m_waiting.size() << "formulas: MathJax engine" << m_engines.size()
                       << "starting";
    }
}

void MathTypesetter::onStarted(int serial, bool ok, const QString &error)
{
    // An extra engine can be released while it is still starting; its late report then finds no
    // entry and is dropped.
    Engine *e = engine(serial);
    if (!e)
        return;
    const bool first = e == m_engines.front().get();
    if (ok) {
        e->ready = true;
        if (first) {
            qCInfo(lcMath) << "MathJax ready in" << e->thread->startupMs() << "ms";
            m_state = State::Ready;
            emit stateChanged(m_state);
        }
        dispatch();
        // An extra engine that comes up to an empty queue may get no formula, and so no
        // onTypeset() to start the countdown for it; it is started here.
        if (m_waiting.empty() && !first && e->inFlight == 0 && !m_release.isActive())
            m_release.start();
        return;
    }
    if (!first) {
        // The first engine runs on; this one goes.
        qCWarning(lcMath).noquote() << "an extra MathJax engine could not start:" << error;
        // Stops dispatch() from trying another extra engine at the next backlog.
        m_extraFailed = true;
        // This destroys the Engine, so `e` must not be used afterwards.
        m_engines.erase(std::find_if(m_engines.begin(), m_engines.end(),
                                     [e](const std::unique_ptr<Engine> &p) { return p.get() == e; }));
        return;
    }
    qCWarning(lcMath).noquote() << "MathJax could not start:" << error;
    m_state = State::Failed;
    emit stateChanged(m_state);
    // What waited for it fails now; nothing is cached, so a later request asks again.
    const std::deque<Job> waiting = std::exchange(m_waiting, {});
    for (const Job &job : waiting) {
        m_pending.remove(job.key);
        MathResult result;
        result.key = job.key;
        result.status = MathResult::Status::Failed;
        emit finished(job.key, result);
    }
}

void MathTypesetter::onTypeset(int serial, const QString &key, const MathRequest &request,
                               const std::optional<MathImage> &image)
{
    if (Engine *e = engine(serial))
        --e->inFlight;
    // Removed before finished() is emitted, so a slot that asks for a failed formula again gets a
    // new job instead of being taken for a duplicate.
    m_pending.remove(key);
    MathResult result;
    result.key = key;
    if (image) {
        ++m_typesetCount;
        result.status = MathResult::Status::Ready;
        result.image = image->compacted();
        m_cache.insert(key, result.image, request.scale);
    } else {
        // Nothing cached, so a later request tries again.
        result.status = MathResult::Status::Failed;
    }
    // Comes after the in-flight count has dropped, so an engine that has just done its last
    // formula can go now.
    if (m_draining)
        releaseIdleEngines();
    dispatch();
    // start() on a running timer restarts it, so the delay counts from the last formula to finish.
    if (m_engines.size() > 1 && m_pending.isEmpty())
        m_release.start();
    // Emitted last, when the cache, the queue and the engines are settled, because a slot may call
    // request() from here.
    emit finished(key, result);
}

void MathTypesetter::releaseIdleEngines()
{
    // Waiting jobs keep the extra engines alive, except while draining, when the first engine
    // takes those jobs.
    if (!m_waiting.empty() && !m_draining)
        return;
    // Extra engines with nothing in hand (or still starting) stop on their own
    // threads; this thread only waits for the join once the thread has finished.
    for (auto it = m_engines.begin() + 1; it != m_engines.end();) {
        Engine *e = it->get();
        if (e->inFlight > 0) {
            ++it;
            continue;
        }
        ScriptThread<MathJaxEngine> *thread = e->thread.get();
        // Connected before requestStop(), so the finished signal cannot be missed. The queued slot
        // runs on this object's thread, where m_retiring may be changed, and erasing the entry
        // destroys the thread object.
        connect(
            thread, &QThread::finished, this,
            [this, thread] {
                std::erase_if(m_retiring, [thread](const auto &t) { return t.get() == thread; });
                // What the engine's heap held goes back to the system; the
                // walk over the heap is not for this thread.
                QThreadPool::globalInstance()->start([] { releaseHeapPages(); });
            },
            Qt::QueuedConnection);
        thread->requestStop();
        // Only the ownership moves; the thread object stays at the same address, so the raw
        // pointer in the slot above still matches it.
        m_retiring.push_back(std::move(e->thread));
        it = m_engines.erase(it);
        qCInfo(lcMath) << "MathJax engine released;" << m_engines.size() << "left";
    }
    // Draining lasts until the extra engines are gone; those with formulas in hand are looked at
    // again from onTypeset().
    if (m_engines.size() == 1)
        m_draining = false;
}

qreal MathTypesetter::screenScale()
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (QScreen *screen = app->primaryScreen())
            return screen->devicePixelRatio();
    }
    // Without a GUI application or a primary screen this gives the same scale as a default
    // MathRequest.
    return 2.0;
}

MathImage MathTypesetter::placeholder(const QString &tex, const QFont &font, qreal scale)
{
    MathImage out;
    const QFontMetricsF metrics(font);
    // The minimum width of 1 point keeps empty TeX from making a null image.
    out.size = QSizeF(std::max<qreal>(1, metrics.horizontalAdvance(tex)), metrics.height());
    out.descent = metrics.descent();
    scale = scale > 0 ? scale : 1.0;
    QImage image(int(std::ceil(out.size.width() * scale)), int(std::ceil(out.size.height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    // Set before painting, unlike in renderMathSvg(), so the text is laid out in points and
    // QPainter scales it to pixels.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(font);
        // Black ink lets tinted() recolour the placeholder like a typeset formula.
        painter.setPen(Qt::black);
        // drawText() takes the baseline position: at y = ascent, the font's descent is left below
        // it, matching out.descent.
        painter.drawText(QPointF(0, metrics.ascent()), tex);
    }
    out.image = image;
    return out;
}

} // namespace ploq::formatting
