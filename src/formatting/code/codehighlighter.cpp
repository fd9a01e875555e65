/*
 * Answers highlight requests from a cache and passes misses to a script engine on a worker thread.
 * A miss is marked pending and posted as a job; its result comes back as a queued call to
 * onHighlighted, which fills the cache and emits finished. The cache, the pending set and the
 * state are touched only on this object's side of that queue, so they need no lock.
 */
#include "codehighlighter.h"

#include "formatting/math/scriptthread.h"
#include "highlightengine.h"

#include <QHash>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcHighlighter, PLOQ_APP_ID ".CodeHighlighter")

namespace ploq::formatting {

CodeHighlighter::CodeHighlighter(QObject *parent, Start start)
    : QObject(parent)
    , m_cache(kCacheLimit)
{
    qRegisterMetaType<CodeHighlightResult>();
    qRegisterMetaType<HighlightedCode>();
    m_thread = std::make_unique<ScriptThread<HighlightEngine>>(
        QStringLiteral("highlight.js"), [this](bool ok, const QString &error) {
            // Queued, so onStarted runs in this object's thread whichever thread reports the
            // start, and never inside the constructor.
            QMetaObject::invokeMethod(
                this, [this, ok, error] { onStarted(ok, error); }, Qt::QueuedConnection);
        });
    if (start == Start::Now) {
        m_started = true;
        m_thread->start();
    }
}

CodeHighlighter::~CodeHighlighter()
{
    // Posted jobs capture this, so the worker is stopped while the members still exist.
    m_thread->stop();
}

qint64 CodeHighlighter::startupMs() const
{
    return m_thread->startupMs();
}

void CodeHighlighter::releaseMemory()
{
    if (!m_started)
        return;
    m_thread->post([](HighlightEngine *engine) {
        if (engine)
            engine->collectGarbage();
        releaseHeapPages();
    });
}

QString CodeHighlighter::cacheKey(const QString &code, const QString &language)
{
    // For six characters of code in "cpp" the key starts with "cpp|6|". The language is part of it
    // because the same code gets different runs under another grammar.
    const auto hash = static_cast<qint64>(qHash(code, qGlobalQHashSeed()));
    return language + QLatin1Char('|') + QString::number(code.size()) + QLatin1Char('|') + QString::number(hash);
}

CodeHighlightResult CodeHighlighter::request(const QString &code, const QString &language)
{
    CodeHighlightResult result;
    result.key = cacheKey(code, language);
    if (const HighlightedCode *hit = m_cache.object(result.key)) {
        result.status = CodeHighlightResult::Status::Ready;
        result.code = *hit;
        return result;
    }
    if (m_state == State::Failed) {
        result.status = CodeHighlightResult::Status::Failed;
        return result;
    }
    result.status = CodeHighlightResult::Status::Pending;
    // A second request for the same key before the job returns posts nothing; both callers are
    // served by the one finished signal.
    if (m_pending.contains(result.key))
        return result;
    m_pending.insert(result.key);
    if (!m_started) {
        m_started = true;
        m_thread->start();
    }

    const QString key = result.key;
    m_thread->post([this, key, code, language](HighlightEngine *engine) {
        // Stays empty when there is no engine or highlighting fails. It is posted back even then,
        // or the key would remain pending and block every retry.
        std::optional<HighlightedCode> out;
        if (engine)
            out = engine->highlight(code, language);
        QMetaObject::invokeMethod(
            this, [this, key, out] { onHighlighted(key, out); }, Qt::QueuedConnection);
    });
    return result;
}

void CodeHighlighter::onStarted(bool ok, const QString &error)
{
    if (m_state != State::Starting)
        return;
    if (ok) {
        qCInfo(lcHighlighter) << "highlight.js ready in" << m_thread->startupMs() << "ms";
        m_state = State::Ready;
    } else {
        qCWarning(lcHighlighter).noquote() << "highlight.js could not start:" << error;
        m_state = State::Failed;
    }
    emit stateChanged(m_state);
}

void CodeHighlighter::onHighlighted(const QString &key, const std::optional<HighlightedCode> &code)
{
    // Comes before the emit, so a slot that requests a failed key again starts a new job instead
    // of finding it pending.
    m_pending.remove(key);
    CodeHighlightResult result;
    result.key = key;
    if (code) {
        ++m_highlightCount;
        // The cache owns this copy and drops the least recently used entry once it holds
        // kCacheLimit of them. The result is therefore filled from code, not from the cached
        // object.
        m_cache.insert(key, new HighlightedCode(*code));
        result.status = CodeHighlightResult::Status::Ready;
        result.code = *code;
    } else {
        // Failures are not cached: a later request tries again, as a new view would.
        result.status = CodeHighlightResult::Status::Failed;
    }
    emit finished(key, result);
}

} // namespace ploq::formatting
