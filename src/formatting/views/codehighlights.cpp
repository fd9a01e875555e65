/*
 * Keeps a highlight for each row and makes rich text of it on demand. setCode stores a row's code,
 * drops the highlight of the code before and asks the highlighter either at once or when the row's
 * own timer runs out. The answer is there immediately or comes later through onFinished, which
 * finds the rows by the key they wait for. The dark flag touches only the rich text, so the stored
 * runs serve both appearances.
 */
#include "codehighlights.h"

#include "formatting/code/codehighlighter.h"

#include <QTextCharFormat>

#include <algorithm>

namespace ploq::formatting {

CodeHighlights::CodeHighlights(QObject *parent)
    : QObject(parent)
{
}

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
    // Shrinking destroys the dropped entries together with their timers, so no quiet delay runs
    // out for a row that is gone.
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
    const bool hadHtml = e.highlighted.has_value();
    e.code = code;
    e.language = lang;
    e.highlighted.reset();
    // With its key cleared the row ignores a result still under way for the code before.
    e.waitingKey.clear();
    if (fresh) {
        if (e.quiet)
            e.quiet->stop();
        // True on a hit, which sets a new highlight, and also without one if an old highlight was
        // just dropped: both change what the row shows.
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
    // Starting a running timer begins its delay again. At 350 ms, code that changes every 100 ms
    // is not requested until 350 ms after its last change.
    e.quiet->start(m_quietMs);
    return hadHtml;
}

QString CodeHighlights::html(int row) const
{
    if (row < 0 || size_t(row) >= m_entries.size() || !m_entries[size_t(row)].highlighted)
        return {};
    return toHtml(*m_entries[size_t(row)].highlighted, m_dark);
}

void CodeHighlights::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].highlighted)
            emit highlightChanged(int(i));
    }
}

// The pointer leads into m_entries: it holds only until the row's highlight is replaced or
// dropped, or the vector is resized.
const HighlightedCode *CodeHighlights::highlighted(int row) const
{
    if (row < 0 || size_t(row) >= m_entries.size() || !m_entries[size_t(row)].highlighted)
        return nullptr;
    return &*m_entries[size_t(row)].highlighted;
}

QString CodeHighlights::toHtml(const HighlightedCode &code, bool dark)
{
    // The block's final line feed ends its last line; shown, it would add an
    // empty line that the plain code does not have.
    const qsizetype shown = code.text.endsWith(QLatin1Char('\n')) ? code.text.size() - 1 : code.text.size();
    return toHtml(code, dark, 0, shown);
}

// Only characters inside a run are written, so text that no run covers would be missing. A run
// over [10, 30) asked for the range [20, 25) gives start 20 and length 5.
QString CodeHighlights::toHtml(const HighlightedCode &code, bool dark, qsizetype from, qsizetype to)
{
    QString html = QStringLiteral("<div style=\"white-space:pre-wrap\">");
    // Runs are in order: find the first that reaches `from`.
    auto first
        = std::lower_bound(code.runs.begin(), code.runs.end(), from,
                           [](const QTextLayout::FormatRange &r, qsizetype at) { return r.start + r.length <= at; });
    for (auto it = first; it != code.runs.end() && it->start < to; ++it) {
        const auto &run = *it;
        const qsizetype start = std::max<qsizetype>(run.start, from);
        const qsizetype length = std::min<qsizetype>(run.start + run.length, to) - start;
        if (length <= 0)
            continue;
        QString style;
        const QTextCharFormat &f = run.format;
        if (f.hasProperty(QTextFormat::ForegroundBrush)) {
            QColor color = f.foreground().color().toHsl();
            // In dark, black (saturation 0, lightness 0) gets no colour at all, while pure blue
            // (lightness 0.5) keeps its hue and is raised to 0.68.
            if (dark && color.hslSaturationF() < 0.15 && color.lightnessF() < 0.3)
                color = QColor(); // the theme's plain ink: the view's text colour
            else if (dark && color.lightnessF() < 0.6)
                color.setHslF(color.hslHueF(), color.hslSaturationF(), 0.68);
            if (color.isValid())
                style += QStringLiteral("color:%1;").arg(color.name());
        }
        if (!dark && f.hasProperty(QTextFormat::BackgroundBrush))
            style += QStringLiteral("background-color:%1;").arg(f.background().color().name());
        if (f.hasProperty(QTextFormat::FontWeight) && f.fontWeight() > QFont::Normal)
            style += QStringLiteral("font-weight:%1;").arg(f.fontWeight());
        if (f.hasProperty(QTextFormat::FontItalic) && f.fontItalic())
            style += QStringLiteral("font-style:italic;");
        // Escaped so that code such as a<b appears as text and is not read as a tag.
        const QString piece = code.text.mid(start, length).toHtmlEscaped();
        // Both arguments go in with one arg call, so a %1 inside the code itself is not taken for
        // a place to fill.
        html += style.isEmpty() ? piece : QStringLiteral("<span style=\"%1\">%2</span>").arg(style, piece);
    }
    html += QStringLiteral("</div>");
    return html;
}

// True only if the highlight was set at once. The row must exist already; after a failure it stays
// plain until its next request.
bool CodeHighlights::request(int row)
{
    if (!m_highlighter)
        return false;
    Entry &e = m_entries[size_t(row)];
    const CodeHighlightResult result = m_highlighter->request(e.code, e.language);
    switch (result.status) {
    case CodeHighlightResult::Status::Ready:
        e.highlighted = result.code;
        return true;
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
        // The loop goes on after a match, since several rows may wait for the same key.
        if (e.waitingKey != key)
            continue;
        e.waitingKey.clear();
        // A block that changed while it was highlighted waits for its own turn.
        if (result.status != CodeHighlightResult::Status::Ready || result.code.text != e.code)
            continue;
        e.highlighted = result.code;
        emit highlightChanged(int(i));
    }
}

} // namespace ploq::formatting
