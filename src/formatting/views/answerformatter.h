#pragma once

// Formats an answer into pieces, cheaply while it streams.
//
// A streamed answer only grows at its end. Once a line that starts a new
// top-level block follows a blank line, nothing later can change the blocks
// before it (links by reference excepted: an answer holding "]:" is always
// formatted whole). Those blocks are parsed and walked once; the walk state
// after them is kept, and each update parses and walks only the text after
// that point. The result equals formatting the whole text at once.
//
// A candidate point is taken only when cmark-gfm's own parse of the rest shows
// a top-level block beginning there (not a list going on, open code or HTML);
// the blocks before it are then taken from that same parse. The line-based
// fence tracking of the math escaping and of the block-directive parser must
// also be closed there, so that both start alike.

#include "formattingmanager.h"

#include "formatting/markdown/links.h"
#include "formatting/markdown/parseoptions.h"

#include <QString>

#include <utility>
#include <vector>

namespace ploq::formatting {

struct FormattedContent
{
    Pieces pieces; // the views of the answer in reading order
    std::vector<md::LinkRef> previews; // links of the final list taken out (extractPreviews)
    std::vector<md::LinkRef> urls; // links collected over the whole document
};

class AnswerFormatter
{
public:
    // Formats `text`, reusing the blocks that are final when `text` extends
    // the previous text with the same options.
    FormattedContent format(const QString &text, bool extractPreviews, md::ParseOptions options, qreal fontScale);

    // Formats `text` whole, with no reuse: the Part's render.
    static FormattedContent formatWhole(const QString &text, bool extractPreviews, md::ParseOptions options,
                                        qreal fontScale);

    void reset();

    // Figures for tests and the benchmark.
    int parseCount() const { return m_parseCount; }
    qint64 parsedChars() const { return m_parsedChars; }
    qsizetype frozenLength() const { return m_frozenEnd; }

private:
    struct Candidate
    {
        qsizetype offset;
        int line; // 1-based line number in the whole text
    };

    std::unique_ptr<md::Document> parse(QStringView text, md::ParseOptions options);
    bool prefixUnchanged(const QString &text) const;
    void scanLines(const QString &text);
    bool updateUnsafe(const QString &text);
    std::pair<qsizetype, int> freezablePoint(const md::Document &tail);

    // Inputs of the kept state.
    bool m_valid = false;
    md::ParseOptions m_options;
    qreal m_fontScale = 1.0;
    QString m_text;

    // Kept walk over [0, m_frozenEnd).
    qsizetype m_frozenEnd = 0;
    int m_frozenLine = 1;
    FormattingManager::State m_checkpoint;
    std::vector<md::LinkRef> m_frozenUrls;

    // Line scan over the complete lines of the text.
    qsizetype m_scanPos = 0;
    int m_scanLine = 1;
    bool m_prevBlank = false;
    QChar m_fenceChar;
    qsizetype m_fenceLength = 0;
    bool m_directiveBody = false;
    std::vector<Candidate> m_candidates;

    // Set once the text holds what makes reuse unsound ("]:" or a carriage return).
    bool m_unsafe = false;
    qsizetype m_unsafeScanPos = 0;

    int m_parseCount = 0;
    qint64 m_parsedChars = 0;
};

} // namespace ploq::formatting
