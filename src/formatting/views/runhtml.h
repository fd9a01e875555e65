#pragma once

// Rich text for the answer's text runs and table cells: the small HTML subset
// that Qt's text views read. Every character of the answer is escaped; the
// only tags are the ones written here (p, span, a with an http/https/mailto
// href, br, and img pointing at the view's own image provider).

#include "pieces.h"

#include <QColor>
#include <QHash>
#include <QSizeF>
#include <QStringList>

#include <memory>

namespace ploq::formatting {

class FormattingImageHolder;
class MathTypesetter;

struct RunHtmlContext
{
    QColor textColor = QColor(0x1c, 0x1c, 0x1e); // the view's text colour: tints formula images
    QColor red = QColor(0xff, 0x3b, 0x30); // inline code
    QColor errorColor; // a formula's TeX error (none: MathJax's own red)
    MathTypesetter *math = nullptr; // none: formulas show as their TeX source
    // Holds the formula images the rich text names, for as long as the view
    // that shows it (none: the store's bounded share).
    std::shared_ptr<FormattingImageHolder> images;
};

struct RunHtml
{
    QString html;
    QStringList waitingMath; // formula keys still being typeset: the HTML changes when they arrive
};

// The rich text of typeset formulas by formula and font, for a run built again
// and again while it grows: its formulas are placed once.
using PlacedFormulas = QHash<QString, QString>;

// A run's items as rich text, with where each group of items that share one
// span starts in it, so that a run that grows keeps what its leading items made.
struct RunBody
{
    struct Start
    {
        size_t item;
        qsizetype length; // of `html` before the group
    };
    QString html;
    QStringList waitingMath;
    size_t firstWaiting = 0; // the item of waitingMath's first formula
    std::vector<Start> starts;
};
// Adds items[from...] to `body`, which holds the rich text of the items before
// `from`; `from` starts a group (0, or a start `body` noted). With `placed`,
// formulas found there are taken from it, and those typeset now are added to
// it; it holds for one context.
void appendRunBody(RunBody &body, const RunItems &items, size_t from, const RunHtmlContext &context,
                   PlacedFormulas *placed = nullptr);
// Cuts `body` back to the items whose rich text no item from `changed` on can
// alter, and returns the index of the first item to build again (0: `body`
// is empty). A formula still being typeset is built again, and all after it.
size_t keepRunBody(RunBody &body, size_t changed);

RunHtml runToHtml(const RunItems &items, bool lineSpacing, const RunHtmlContext &context);
// The same in two steps: the items' rich text, then the paragraph around it
// (a segment whose line spacing alone changes keeps its items' rich text).
RunHtml runBodyHtml(const RunItems &items, const RunHtmlContext &context);
QString wrapRunHtml(const QString &body, bool lineSpacing);

// A display formula as the math view shows it.
struct DisplayMath
{
    QString url; // image:// URL, empty while typesetting or when it failed
    QSizeF size; // in points
    QString waitingKey;
};
DisplayMath displayMath(const QString &tex, const RunHtmlContext &context);

// The link colour of answers.
QColor linkColor();

} // namespace ploq::formatting
