#include "answerformatter.h"

#include "formatting/markdown/node.h"

namespace ploq::formatting {

using namespace ploq::md;

namespace {

bool isBlank(QStringView line)
{
    for (QChar c : line) {
        if (c != u' ' && c != u'\t' && c != u'\r')
            return false;
    }
    return true;
}

// The fence rule of the math escaping and of the block-directive parser, line
// by line and blind to containers: up to three spaces, three or more "`" or
// "~", a backtick fence's info holding no backtick; closed by a run of the
// same character at least as long with nothing after it.
void feedFence(QStringView line, QChar &fenceChar, qsizetype &fenceLength)
{
    qsizetype i = 0;
    while (i < line.size() && i < 4 && line[i] == u' ')
        ++i;
    if (i > 3 || i >= line.size() || (line[i] != u'`' && line[i] != u'~'))
        return;
    const QChar c = line[i];
    qsizetype run = 0;
    while (i + run < line.size() && line[i + run] == c)
        ++run;
    if (run < 3)
        return;
    const QStringView rest = line.sliced(i + run);
    if (fenceLength == 0) {
        if (c == u'`' && rest.contains(u'`'))
            return;
        fenceChar = c;
        fenceLength = run;
    } else if (c == fenceChar && run >= fenceLength && isBlank(rest)) {
        fenceLength = 0;
    }
}

// "@Name ... {" standing alone: a block directive with a body, which may run
// across blank lines with its own fence tracking inside.
bool opensDirectiveBody(QStringView line)
{
    qsizetype i = 0;
    while (i < line.size() && i < 4 && line[i] == u' ')
        ++i;
    if (i > 3 || i + 1 >= line.size() || line[i] != u'@')
        return false;
    const QChar n = line[i + 1];
    if (!(n.isLetter() || n == u'_'))
        return false;
    return line.trimmed().endsWith(u'{');
}

ParseOptions withSourcePositions(ParseOptions options)
{
    return {options.rawValue & ~ParseOptions::disableSourcePosOpts.rawValue};
}

void appendLinks(std::vector<LinkRef> &out, const Node &node)
{
    LinkCounter counter;
    counter.visit(node);
    out.insert(out.end(), counter.links.begin(), counter.links.end());
}

} // namespace

FormattedContent AnswerFormatter::formatWhole(const QString &text, bool extractPreviews, ParseOptions options,
                                              qreal fontScale)
{
    FormattedContent content;
    std::unique_ptr<Document> doc = Document::parse(text, {}, options);
    appendLinks(content.urls, *doc);
    if (extractPreviews) {
        FinalListExtraction extraction = extractAndRemoveFinalList(std::move(doc));
        doc = std::move(extraction.document);
        content.previews = std::move(extraction.links);
    }
    content.pieces = FormattingManager(fontScale).formatAnswer(*doc);
    return content;
}

void AnswerFormatter::reset()
{
    m_valid = false;
    m_text.clear();
    m_frozenEnd = 0;
    m_frozenLine = 1;
    m_checkpoint = {};
    m_frozenUrls.clear();
    m_scanPos = 0;
    m_scanLine = 1;
    m_prevBlank = false;
    m_fenceChar = QChar();
    m_fenceLength = 0;
    m_directiveBody = false;
    m_candidates.clear();
    m_unsafe = false;
    m_unsafeScanPos = 0;
}

std::unique_ptr<Document> AnswerFormatter::parse(QStringView text, ParseOptions options)
{
    ++m_parseCount;
    m_parsedChars += text.size();
    return Document::parse(text.toString(), {}, options);
}

bool AnswerFormatter::prefixUnchanged(const QString &text) const
{
    return text.size() >= m_text.size() && QStringView(text).first(m_text.size()) == m_text;
}

bool AnswerFormatter::updateUnsafe(const QString &text)
{
    if (!m_unsafe) {
        const qsizetype from = std::max<qsizetype>(0, m_unsafeScanPos - 1);
        const QStringView rest = QStringView(text).sliced(from);
        m_unsafe = rest.contains(u"]:") || rest.contains(u'\r');
    }
    m_unsafeScanPos = text.size();
    return m_unsafe;
}

void AnswerFormatter::scanLines(const QString &text)
{
    const bool directives = m_options.contains(ParseOptions::parseBlockDirectives);
    while (true) {
        const qsizetype nl = text.indexOf(u'\n', m_scanPos);
        if (nl < 0)
            break;
        const QStringView line = QStringView(text).sliced(m_scanPos, nl - m_scanPos);
        const bool blank = isBlank(line);
        if (!m_directiveBody && m_prevBlank && !blank && line[0] != u' ' && line[0] != u'\t' && m_fenceLength == 0
            && m_scanPos > m_frozenEnd)
            m_candidates.push_back({m_scanPos, m_scanLine});
        if (directives && m_fenceLength == 0 && opensDirectiveBody(line))
            m_directiveBody = true;
        feedFence(line, m_fenceChar, m_fenceLength);
        m_prevBlank = blank;
        m_scanPos = nl + 1;
        ++m_scanLine;
    }
}

// The latest candidate at which a top-level block of `tail` begins, and the
// index of that block; {-1, -1} when there is none. A block that the math
// pass rebuilt has no source range, so a candidate where one begins is not
// recognised: that only loses a chance to keep the blocks before it. The
// candidates that fail never pass later (their line is complete), so all are
// dropped.
std::pair<qsizetype, int> AnswerFormatter::freezablePoint(const Document &tail)
{
    std::pair<qsizetype, int> found {-1, -1};
    for (auto it = m_candidates.rbegin(); it != m_candidates.rend() && found.first < 0; ++it) {
        const int line = it->line - m_frozenLine + 1;
        for (int i = 0; i < tail.childCount(); ++i) {
            const auto &range = tail.child(i)->range();
            if (!range || range->lowerBound.line < line)
                continue;
            if (range->lowerBound.line == line) {
                found = {it->offset, i};
                m_frozenLine = it->line;
            }
            break;
        }
    }
    m_candidates.clear();
    return found;
}

FormattedContent AnswerFormatter::format(const QString &text, bool extractPreviews, ParseOptions options,
                                         qreal fontScale)
{
    if (extractPreviews || options.contains(ParseOptions::parseMinimalDoxygen)) {
        // The last block decides what is shown, and Doxygen commands take lines
        // out of the runs the fence tracking sees: format whole.
        reset();
        ++m_parseCount;
        m_parsedChars += text.size();
        return formatWhole(text, extractPreviews, options, fontScale);
    }
    if (!m_valid || options != m_options || fontScale != m_fontScale || !prefixUnchanged(text)) {
        reset();
        m_valid = true;
        m_options = options;
        m_fontScale = fontScale;
    }
    m_text = text;
    const FormattingManager manager(fontScale);

    if (updateUnsafe(text)) {
        if (m_frozenEnd > 0) {
            const QString kept = m_text;
            reset();
            m_valid = true;
            m_options = options;
            m_fontScale = fontScale;
            m_text = kept;
            m_unsafe = true;
            m_unsafeScanPos = text.size();
        }
        FormattedContent content;
        auto doc = parse(text, options);
        appendLinks(content.urls, *doc);
        content.pieces = manager.formatAnswer(*doc);
        return content;
    }

    scanLines(text);
    auto tail = parse(QStringView(text).sliced(m_frozenEnd), withSourcePositions(options));
    const auto [point, index] = m_candidates.empty() ? std::pair<qsizetype, int> {-1, -1} : freezablePoint(*tail);
    if (point > m_frozenEnd && index >= 0) {
        // The blocks before the point are final: walk them into the kept
        // state once; the rest is this update's tail.
        std::vector<NodePtr> blocks = tail->takeChildren();
        Document frozen;
        frozen.setChildren({std::make_move_iterator(blocks.begin()), std::make_move_iterator(blocks.begin() + index)});
        tail->setChildren({std::make_move_iterator(blocks.begin() + index), std::make_move_iterator(blocks.end())});
        manager.walkBlocks(frozen, m_checkpoint);
        appendLinks(m_frozenUrls, frozen);
        m_frozenEnd = point;
    }

    FormattedContent content;
    FormattingManager::State state = m_checkpoint;
    manager.walkBlocks(*tail, state);
    content.pieces = manager.finish(std::move(state));
    content.urls = m_frozenUrls;
    appendLinks(content.urls, *tail);
    return content;
}

} // namespace ploq::formatting
