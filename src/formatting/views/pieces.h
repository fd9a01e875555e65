#pragma once

// The pieces a formatted answer is shown as: styled text runs (cut into
// segments at block boundaries), code blocks, tables and display formulas.
// Plain values with equality, so that a new render can be compared with the
// old one row by row.

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace ploq::formatting {

// Style of one piece of a run. Zero size or weight means "not set": the piece
// formatter of the walk fills what the piece does not set itself, and the
// view's default font covers what stays unset.
struct TextStyle
{
    enum class Color : quint8 { Default, Red, Link };

    qreal size = 0; // pixels (points of the original layout)
    int weight = 0; // CSS weight (400 regular, 500 medium, 600 semibold)
    bool italic = false;
    bool underline = false;
    bool strike = false;
    Color color = Color::Default;
    QString href; // only for links the view may open (http, https, mailto)
    // A colour emoji (the task marks): drawn in the emoji font by name, so the
    // text engine does not search every fallback font for it.
    bool emoji = false;

    friend bool operator==(const TextStyle &, const TextStyle &) = default;
};

// What the piece formatter of the walk applies: a font size and an optional weight.
struct PieceFormat
{
    qreal size = 0;
    int weight = 0;

    void applyTo(TextStyle &style) const
    {
        if (style.size == 0)
            style.size = size;
        if (style.weight == 0)
            style.weight = weight;
    }
    friend bool operator==(const PieceFormat &, const PieceFormat &) = default;
};

struct RunItem
{
    enum class Kind : quint8 {
        Text, // `text` in `style`, never holding a line feed
        Newline, // a line break in `style` (its size sets the height of an empty line)
        Math, // an inline formula; `text` is its TeX source
        Divider, // the divider image of a thematic break
        Spacer, // a zero-width character in `style`: keeps an empty last line as tall as the break that made it
    };

    Kind kind = Kind::Text;
    QString text;
    TextStyle style;

    friend bool operator==(const RunItem &, const RunItem &) = default;
};

using RunItems = std::vector<RunItem>;

struct TableData
{
    std::vector<RunItems> head; // one entry per header cell
    std::vector<std::vector<RunItems>> body; // rows of cells
    QString copyText; // tab-separated lines, each ending in "\n"

    friend bool operator==(const TableData &, const TableData &) = default;
};

// One row of the answer view.
struct Piece
{
    enum class Kind : quint8 { Text, Code, Table, Math };

    Kind kind = Kind::Text;
    qreal fontScale = 1.0;

    // Text: one segment of a run.
    RunItems items;
    bool continuesRun = false; // a later segment of the run of the row before
    bool lineSpacing = false; // the run carries the walk's line spacing (the last run)

    // Code.
    std::optional<QString> language;
    QString code;

    // Table.
    std::shared_ptr<const TableData> table;

    // Display math.
    QString tex;

    friend bool operator==(const Piece &a, const Piece &b)
    {
        if (a.kind != b.kind || a.fontScale != b.fontScale)
            return false;
        switch (a.kind) {
        case Kind::Text:
            return a.continuesRun == b.continuesRun && a.lineSpacing == b.lineSpacing && a.items == b.items;
        case Kind::Code:
            return a.language == b.language && a.code == b.code;
        case Kind::Table:
            return a.table == b.table || (a.table && b.table && *a.table == *b.table);
        case Kind::Math:
            return a.tex == b.tex;
        }
        return false;
    }
};

using PiecePtr = std::shared_ptr<const Piece>;
using Pieces = std::vector<PiecePtr>;

inline bool samePiece(const PiecePtr &a, const PiecePtr &b)
{
    return a == b || (a && b && *a == *b);
}

inline bool samePieces(const Pieces &a, const Pieces &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!samePiece(a[i], b[i]))
            return false;
    }
    return true;
}

// Readable one-line-per-piece form for tests and the render tool.
QString describePieces(const Pieces &pieces);
// The text of a run as the view shows it (line breaks as "\n", formulas as "$tex$").
QString runPlainText(const RunItems &items);

} // namespace ploq::formatting
