#include "codehighlights.h"

#include "formatting/code/codehighlighter.h"

namespace ploq::formatting {

CodeHighlights::CodeHighlights(QObject *parent) : QObject(parent) {}

CodeHighlights::~CodeHighlights() = default;

void CodeHighlights::setHighlighter(CodeHighlighter *highlighter)
{
    if (m_highlighter == highlighter)
        return;
    if (m_highlighter)
        disconnect(m_highlighter, nullptr, this, nullptr);
    m_highlighter = highlighter;
    if (m_highlighter)
        connect(m_highlighter, &CodeHighlighter::finished, this, &CodeHighlights::onFinished);
}

void CodeHighlights::resize(int rows)
{
    m_entries.resize(size_t(std::max(rows, 0)));
}

bool CodeHighlights::setCode(int row, const QString &code, const std::optional<QString> &language, bool fresh)
{
    if (row < 0)
        return false;
    if (size_t(row) >= m_entries.size())
        m_entries.resize(size_t(row) + 1);
    Entry &e = m_entries[size_t(row)];
    const QString lang = language.value_or(QString());
    if (!fresh && e.code == code && e.language == lang)
        return false;
    const bool hadHtml = !e.html.isEmpty();
    e.code = code;
    e.language = lang;
    e.html.clear();
    e.waitingKey.clear();
    if (fresh) {
        if (e.quiet)
            e.quiet->stop();
        return request(row) || hadHtml;
    }
    if (!e.quiet) {
        e.quiet = std::make_unique<QTimer>();
        e.quiet->setSingleShot(true);
        connect(e.quiet.get(), &QTimer::timeout, this, [this, row] {
            if (request(row))
                emit highlightChanged(row);
        });
    }
    e.quiet->start(m_quietMs);
    return hadHtml;
}

QString CodeHighlights::html(int row) const
{
    return row >= 0 && size_t(row) < m_entries.size() ? m_entries[size_t(row)].html : QString();
}

bool CodeHighlights::request(int row)
{
    if (!m_highlighter)
        return false;
    Entry &e = m_entries[size_t(row)];
    const CodeHighlightResult result = m_highlighter->request(e.code, e.language);
    switch (result.status) {
    case CodeHighlightResult::Status::Ready:
        e.html = result.code.toHtml();
        return !e.html.isEmpty();
    case CodeHighlightResult::Status::Pending:
        e.waitingKey = result.key;
        return false;
    case CodeHighlightResult::Status::Failed:
        return false;
    }
    return false;
}

void CodeHighlights::onFinished(const QString &key, const CodeHighlightResult &result)
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        Entry &e = m_entries[i];
        if (e.waitingKey != key)
            continue;
        e.waitingKey.clear();
        // A block that changed while it was highlighted waits for its own turn.
        if (result.status != CodeHighlightResult::Status::Ready || result.code.text != e.code)
            continue;
        e.html = result.code.toHtml();
        emit highlightChanged(int(i));
    }
}

}  // namespace ploq::formatting
