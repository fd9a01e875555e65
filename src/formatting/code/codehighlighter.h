#pragma once

// Code highlighting service: highlight.js on a worker thread, a GUI-thread
// cache of results in front of it.
//
// Construct one instance and keep it for the life of the app; destroying it
// joins the thread. highlight.js loads on the worker at once, or with
// Start::OnFirstRequest when the first code asks for it (a window that shows
// no code never pays its memory).
// Use it from the GUI thread only:
//
//     CodeHighlightResult r = highlighter.request(code, language);
//     Ready   -> show r.code (styled runs over exactly `code`)
//     Pending -> show the plain code; finished(r.key, ...) follows once
//     Failed  -> show the plain code (unknown language, highlighter unavailable)
//
// An empty language asks highlight.js to detect one (slow: about half a
// second, on the worker).

#include "highlightedcode.h"

#include <QCache>
#include <QObject>
#include <QSet>

#include <memory>

namespace ploq::formatting {

class HighlightEngine;
template<typename Engine> class ScriptThread;

class CodeHighlighter : public QObject
{
    Q_OBJECT
public:
    static constexpr int kCacheLimit = 256;

    enum class State { Starting, Ready, Failed };
    Q_ENUM(State)
    enum class Start { Now, OnFirstRequest };

    explicit CodeHighlighter(QObject *parent = nullptr, Start start = Start::Now);
    ~CodeHighlighter() override;

    // Cached result, or Pending (one job per key while it runs), or Failed
    // when highlight.js could not start. Never waits for the worker.
    CodeHighlightResult request(const QString &code, const QString &language);

    // "<language>|<length of code>|<hash of code>"; the hash is the process's
    // seeded string hash, so keys mean something within one run only.
    static QString cacheKey(const QString &code, const QString &language);

    State state() const { return m_state; }
    qint64 startupMs() const;
    // Highlights actually run (cache misses that reached highlight.js).
    int highlightCount() const { return m_highlightCount; }
    int cachedCount() const { return int(m_cache.size()); }
    // Once the queued highlights are done, frees what highlight.js's script
    // heap no longer reaches and hands freed heap pages back to the system.
    void releaseMemory();

signals:
    // The outcome for a key that request() reported Pending: Ready or Failed.
    void finished(const QString &key, const ploq::formatting::CodeHighlightResult &result);
    void stateChanged(ploq::formatting::CodeHighlighter::State state);

private:
    void onStarted(bool ok, const QString &error);
    void onHighlighted(const QString &key, const std::optional<HighlightedCode> &code);

    QCache<QString, HighlightedCode> m_cache;
    QSet<QString> m_pending;
    State m_state = State::Starting;
    bool m_started = false;
    int m_highlightCount = 0;
    std::unique_ptr<ScriptThread<HighlightEngine>> m_thread;
};

} // namespace ploq::formatting
