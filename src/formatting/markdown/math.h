#pragma once

// TeX math in Markdown: the delimiter escaping that runs before cmark-gfm and
// the rewriter that turns formulas in paragraphs into InlineMath and BlockMath.

#include "visitor.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QRegularExpression>

#include <vector>

namespace ploq::md {

// cmark-gfm drops a backslash before ASCII punctuation. Doubling the backslash of
// "\(", "\)", "\[" and "\$" (and tripling that of "\]", so an escaped bracket can
// never close a link) makes each of them reach the text nodes as written; this
// applies everywhere, code spans and blocks included. Inside the formulas
// themselves (found on the raw text, outside code) every backslash escape is
// kept, so TeX's "\\" row separator, "\{" and "\," survive the parse.
QByteArray escapeMathDelimiters(QByteArrayView utf8);

// The two expressions, as written: ICU semantics are kept by (*ANY), which makes
// "." stop at every Unicode line terminator, as ICU's does.
// Inline: "$...$" (one or more characters) or "\(...\)", never across a line end.
// Group 1 is the "$" source, group 2 the "\(" source.
QString inlineMathPattern();
// Display: "$$...$$" or "\[...\]", across line ends. Group 1 or group 2 as above.
QString displayMathPattern();
// Compiled forms, one per thread.
const QRegularExpression &inlineMathExpression();
const QRegularExpression &displayMathExpression();

enum class FormulaKind { Inline, Display };

struct FormulaMatch
{
    qsizetype start; // the match with its delimiters, in UTF-16 units
    qsizetype end;
    QString source; // group 1 when it took part, else group 2; not trimmed
};

// Every match of the inline or display expression, left to right, without
// overlaps: exactly what a global match gives, in linear time on any input.
std::vector<FormulaMatch> findFormulas(const QString &text, FormulaKind kind);

// The math pass over a converted document. Finds display formulas in the plain
// text of paragraphs that stand in the document, block quotes, list items and
// custom blocks, then inline formulas in every run of text and breaks of the
// paragraphs it reaches. Headings and table cells get the inline pass too; a
// display formula there stands in its line as an inline one. Emphasis, links,
// code and HTML are left alone. Stateless.
class MathRewriter : public Rewriter
{
public:
    // The block pass over the children of a container.
    std::vector<NodePtr> processBlocks(std::vector<NodePtr> children);
    // Splits one paragraph at display formulas. Without a formula the paragraph
    // comes back unchanged; with one, the text around the formulas becomes new
    // paragraphs of plain text (inline structure is lost there).
    std::vector<NodePtr> processParagraphForBlockMath(NodePtr paragraph);
    // The inline pass over the children of a paragraph: each run of adjacent
    // text and break nodes becomes new text nodes (breaks as "\n") with the
    // inline formulas cut out as InlineMath.
    // `displayInline`: "$$...$$" and "\\[...\\]" become inline formulas too, for
    // lines that cannot hold a block (headings, table cells).
    std::vector<NodePtr> processInlines(std::vector<NodePtr> children, bool displayInline = false);

    NodePtr visitDocument(NodePtr node) override { return rewriteBlocks(std::move(node)); }
    NodePtr visitBlockQuote(NodePtr node) override { return rewriteBlocks(std::move(node)); }
    NodePtr visitListItem(NodePtr node) override { return rewriteBlocks(std::move(node)); }
    NodePtr visitCustomBlock(NodePtr node) override { return rewriteBlocks(std::move(node)); }
    NodePtr visitParagraph(NodePtr node) override;
    NodePtr visitHeading(NodePtr node) override { return rewriteLine(std::move(node)); }
    NodePtr visitTableCell(NodePtr node) override { return rewriteLine(std::move(node)); }

private:
    NodePtr rewriteBlocks(NodePtr node);
    NodePtr rewriteLine(NodePtr node);
    void flushBuffer(QString &buffer, std::vector<NodePtr> &remembered, std::vector<NodePtr> &out,
                     bool displayInline = false);
};

} // namespace ploq::md
