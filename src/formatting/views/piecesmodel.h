#pragma once

// The pieces of a formatted answer as a list model, one row per piece (text
// segment, code block, table, display formula).
//
// What a row shows (rich text, formula images, highlighting) is built when it
// is first asked for, so rows that no view shows cost next to nothing.
//
// Rows are identified by their position, as the answer view identifies its
// children. A new render is compared with the shown one row by row: only rows
// whose content changed emit dataChanged (with just the roles that changed),
// and rows are inserted or removed only at the end. A row whose kind changes
// is removed with everything after it and inserted anew, since its delegate
// is of another kind. Finished pieces thus keep their delegates, their
// layout, their highlighting and their copy feedback.

#include "pieces.h"
#include "runhtml.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>

namespace ploq::formatting {

class CodeChunks;
class CodeHighlighter;
class CodeHighlights;
class TableContent;

class PiecesModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by FormattedContentRenderer")
public:
    enum Role {
        KindRole = Qt::UserRole + 1, // QString: "text", "code", "table" or "math" (the delegate chooser's role)
        GapRole, // qreal: space above the row (12 between pieces, none inside a run)
        FontScaleRole, // qreal: the walk's font scale
        HtmlRole, // QString: rich text of a text segment
        LineSpacingRole, // qreal: extra space between the segment's lines (6 on the last run)
        CodeRole, // QString: a code block's code, untrimmed (what copy puts on the clipboard)
        DisplayCodeRole, // QString: the code without leading and trailing white space
        LanguageRole, // QString: the fence's language name, empty when none
        LanguageIconRole, // QUrl: icon for the language, empty when none
        HighlightedRole, // QString: rich text of the highlighted code, empty until it is ready
        TableRole, // TableContent*: a table's rows and copy text
        TexRole, // QString: a display formula's TeX source
        MathUrlRole, // QString: image of the display formula, empty until typeset
        MathSizeRole, // QSizeF: size of that image in points
        ChunksRole, // CodeChunks*: a code block's code as the view shows it, in chunks
        HighlightReadyRole, // bool: the code block shows its highlighted code
    };
    Q_ENUM(Role)

    explicit PiecesModel(QObject *parent = nullptr);
    ~PiecesModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Rows added in one turn of the event loop at most, and the time one turn
    // may spend adding them (the views make their delegates as rows arrive):
    // an answer of thousands of pieces joins the view over several turns,
    // never in one long one.
    static constexpr size_t kRowsPerTurn = 2048;
    static constexpr int kTurnBudgetMs = 6;
    // Rows added by one update up to which they are built at once.
    static constexpr size_t kGrowingRows = 16;
    // Characters up to which a code block added so is built at once as well.
    static constexpr qsizetype kShortCode = 4096;

    // Shows a new render. Returns the number of rows that changed or were
    // added now; the rest follow in later turns.
    int setPieces(const Pieces &pieces);
    // Whether rows of the last render are still to be added.
    bool isCatchingUp() const { return m_catchUp; }
    const Pieces &pieces() const { return m_pieces; }
    // The height a row would have in a view of `width`, guessed from its
    // content (the stack's placeholder until the row has an item).
    qreal estimateHeight(int row, qreal width) const;
    // Index of a row's kind: 0 text, 1 code, 2 table, 3 math.
    int kindIndex(int row) const;

    void setContext(const RunHtmlContext &context);
    const RunHtmlContext &context() const { return m_context; }
    void setCodeHighlighter(CodeHighlighter *highlighter);
    void setQuietDelay(int ms);
    void setDark(bool dark);

    // Formula images arrived: rows that waited for any of them are rebuilt,
    // each once.
    void refreshMath(const QSet<QString> &keys);

    // Rows changed or added since the model was made (benchmark figure).
    qint64 relaidRows() const { return m_relaidRows; }
    // CPU time spent building what rows show (rich text, formula images), in ns.
    qint64 deriveNs() const;

private:
    // What a row shows beyond its piece, built when a view first asks for it
    // (the answer view makes items only for the rows near the window).
    struct Derived
    {
        bool done = false;
        QString html; // a text row's rich text
        RunBody body; // its items as rich text, without the paragraph
        PlacedFormulas formulas; // a text row's typeset formulas, kept while it grows
        DisplayMath math;
        QPointer<TableContent> table;
        QPointer<CodeChunks> chunks;
    };

    qreal gapFor(size_t row, const Piece &piece) const;
    int sync(const Pieces &pieces);
    // `sameItems`: a text row's items are those it was last built from;
    // `keptItems`: its leading items that are.
    void derive(size_t row, bool fresh, QList<int> *changedRoles, bool sameItems = false, size_t keptItems = 0);
    void ensureDerived(size_t row) const;
    void showCode(size_t row);

    Pieces m_pieces;
    Pieces m_target; // the last render while m_pieces shows only a prefix of it
    bool m_catchUp = false;
    qint64 m_rowCostNs = 100000; // what adding one row cost last, views included
    mutable std::vector<Derived> m_derived;
    std::vector<qreal> m_gaps;
    RunHtmlContext m_context;
    CodeHighlights *m_highlights;
    qint64 m_relaidRows = 0;
    qint64 m_deriveNs = 0;
};

} // namespace ploq::formatting
