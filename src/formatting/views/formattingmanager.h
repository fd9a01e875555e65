#pragma once

// The walk from a parsed Markdown tree to the pieces of the answer view.
//
// Inline content of consecutive blocks is joined into one styled run; the run
// is cut, and a new one started, only at display math, tables and code blocks,
// which become pieces of their own. For the answer view a run is further split
// into segments at top-level block boundaries (and between the items of a
// top-level list), so that a growing answer only ever changes its last segment.
// The split falls on a line break of the run and keeps its layout: the break
// becomes the boundary between two stacked segments. A segment that grows past
// kLongSegment characters (one very long paragraph) is also split, at its next
// line break or space, so that no text view has to lay out more than a few
// thousand characters at once.

#include "pieces.h"

#include "formatting/markdown/node.h"

#include <optional>

namespace ploq::formatting {

class FormattingManager
{
public:
    explicit FormattingManager(qreal fontScale = 1.0)
        : m_fontScale(fontScale)
    {
    }

    qreal fontScale() const { return m_fontScale; }

    // Characters after which a segment is split at its next break or space;
    // one without a space is cut at twice that.
    static constexpr qsizetype kLongSegment = 3000;

    // The state of a walk between two top-level blocks. A streamed answer keeps
    // the state after the blocks that can no longer change and walks only the
    // rest on each update.
    struct State
    {
        Pieces pieces;
        RunItems run; // the current run (or its open segment)
        std::optional<TextStyle> pendingBreak; // the break consumed by the last split
        int runStart = 0; // index of the current run's first segment in `pieces`
        qsizetype segmentChars = 0; // characters in the open segment
        bool hasRenderedContent = false;
    };

    // The pieces for the children of `node`, as one walk: runs are not split.
    // Without a piece formatter the top-level one (18 x fontScale, regular) is used.
    Pieces formatText(const md::Node &node, std::optional<PieceFormat> continueFormatting = {}) const;

    // The answer walk over the top-level blocks of `document`, continuing
    // `state`; runs are split into segments. finish() closes the last run.
    void walkBlocks(const md::Node &document, State &state) const;
    Pieces finish(State state) const;
    // The same in one call.
    Pieces formatAnswer(const md::Node &document) const;

    PieceFormat topLevelFormat() const { return {18 * m_fontScale, 400}; }
    PieceFormat bodyFormat() const { return {16 * m_fontScale, 0}; }
    PieceFormat cellFormat(bool header) const { return {14 * m_fontScale, header ? 600 : 0}; }
    static qreal headingSize(int level);

    // The table's copy text: a cell's text nodes only (no code, math or breaks).
    static QString extractPlainText(const md::Node &node);

private:
    struct Walk;

    void inlineFormatting(const md::Node &node, Walk &w, int depth, const PieceFormat &format) const;
    void listItem(const md::Node &list, const md::ListItem &item, Walk &w, int depth, const PieceFormat &format) const;
    std::shared_ptr<const TableData> tableData(const md::Table &table) const;

    qreal m_fontScale;
};

} // namespace ploq::formatting
