/*
 * Turns a small subset of CSS into text formats for nested highlight.js spans. fromCss cuts the
 * sheet into blocks, makes one rule for each usable selector and sorts the rules from weakest to
 * strongest. formatFor then walks a span stack from the outside in, uses matches to pick rules and
 * lets later assignments overwrite earlier ones, so the sort order is what makes the cascade work.
 * Finished formats are remembered by span stack.
 */
#include "codetheme.h"

#include "highlightedcode.h"

#include <QFile>
#include <QFont>
#include <QRegularExpression>

#include <algorithm>

namespace ploq::formatting {

namespace {

QString stripComments(QString css)
{
    // The match is lazy so that it ends at the first closing mark and keeps the rules between two
    // comments. Comments go first because a brace inside one would be taken for a block boundary.
    static const QRegularExpression comments(QStringLiteral("/\\*.*?\\*/"),
                                             QRegularExpression::DotMatchesEverythingOption);
    return css.remove(comments);
}

// An unreadable value gives an invalid colour, which the rest of the code treats as not set.
QColor parseColor(const QString &value)
{
    const QString v = value.trimmed();
    QColor c = QColor::fromString(v);
    return c.isValid() ? c : QColor();
}

} // namespace

CodeTheme CodeTheme::fromCss(const QString &source)
{
    CodeTheme theme;
    const QString css = stripComments(source);
    int order = 0;
    qsizetype pos = 0;
    while (pos < css.size()) {
        const qsizetype open = css.indexOf(QLatin1Char('{'), pos);
        if (open < 0)
            break;
        const qsizetype close = css.indexOf(QLatin1Char('}'), open);
        if (close < 0)
            break;
        const QString selectors = css.mid(pos, open - pos);
        const QString body = css.mid(open + 1, close - open - 1);
        pos = close + 1;

        // Whatever the block leaves out stays invalid or -1, so formatFor keeps the inherited
        // value. For weights, 600 and "bold" become Bold, while 500 becomes Normal, which is a set
        // value and can undo an outer bold.
        Declarations decl;
        for (const QString &item : body.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const qsizetype colon = item.indexOf(QLatin1Char(':'));
            if (colon < 0)
                continue;
            const QString name = item.left(colon).trimmed().toLower();
            const QString value = item.mid(colon + 1).trimmed().toLower();
            if (name == QLatin1String("color"))
                decl.color = parseColor(value);
            else if (name == QLatin1String("background") || name == QLatin1String("background-color"))
                decl.background = parseColor(value);
            else if (name == QLatin1String("font-weight"))
                decl.weight = (value == QLatin1String("bold") || value.toInt() >= 600) ? QFont::Bold : QFont::Normal;
            else if (name == QLatin1String("font-style"))
                decl.italic = value == QLatin1String("italic") ? 1 : 0;
        }

        for (const QString &selector : selectors.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList parts = selector.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (parts.isEmpty())
                continue;
            Rule rule;
            bool usable = true;
            // One unusable part drops only its own selector: in "pre code.hljs, .hljs-tag" the
            // first is skipped at "pre" and .hljs-tag still becomes a rule.
            for (const QString &part : parts) {
                // Only pure class compounds: element selectors (pre, code.hljs) style the
                // page around the code, not the code.
                if (!part.startsWith(QLatin1Char('.'))) {
                    usable = false;
                    break;
                }
                QSet<QString> classes;
                for (const QString &cls : part.split(QLatin1Char('.'), Qt::SkipEmptyParts))
                    classes.insert(cls);
                // Counts classes over the whole chain: ".a.b" and ".a .b" both score 2, and ".a"
                // scores 1.
                rule.specificity += int(classes.size());
                rule.compounds << classes;
            }
            if (!usable)
                continue;
            // A lone .hljs sets the theme's base colours and adds no rule, so a sheet with nothing
            // else still counts as empty.
            if (parts.size() == 1 && rule.compounds.first() == QSet<QString> {QStringLiteral("hljs")}) {
                if (decl.color.isValid())
                    theme.m_foreground = decl.color;
                if (decl.background.isValid())
                    theme.m_background = decl.background;
                continue;
            }
            rule.order = order++;
            rule.decl = decl;
            theme.m_rules << rule;
        }
    }
    std::stable_sort(theme.m_rules.begin(), theme.m_rules.end(), [](const Rule &a, const Rule &b) {
        return a.specificity != b.specificity ? a.specificity < b.specificity : a.order < b.order;
    });
    return theme;
}

CodeTheme CodeTheme::xcode()
{
    QFile file(QStringLiteral(":/ploq/highlightjs/xcode.css"));
    if (!file.open(QIODevice::ReadOnly))
        return CodeTheme();
    return fromCss(QString::fromUtf8(file.readAll()));
}

bool CodeTheme::matches(const Rule &rule, const QList<QSet<QString>> &path, int index) const
{
    // The last compound must match the element itself; the ones before it,
    // ancestors in order (descendant combinator).
    if (!path.at(index).contains(rule.compounds.last()))
        return false;
    // Walks outwards, taking the nearest ancestor that fits each compound. For ".a .b" on the path
    // hljs, a, c, b with index 3, the last entry matches .b, c is passed over and a matches .a.
    // Taking the nearest leaves the most ancestors for the compounds still to place.
    int at = index - 1;
    for (qsizetype c = rule.compounds.size() - 2; c >= 0; --c) {
        while (at >= 0 && !path.at(at).contains(rule.compounds.at(c)))
            --at;
        if (at < 0)
            return false;
        --at;
    }
    return true;
}

QTextCharFormat CodeTheme::formatFor(const QStringList &spanClasses) const
{
    // The rules do not change after fromCss, so a remembered format stays right. This const method
    // writes to m_memo, so threads sharing one theme would need a lock.
    const QString memoKey = spanClasses.join(QLatin1Char('/'));
    const auto hit = m_memo.constFind(memoKey);
    if (hit != m_memo.constEnd())
        return *hit;

    // The code element itself ("hljs") is the root of every path.
    QList<QSet<QString>> path;
    path << QSet<QString> {QStringLiteral("hljs")};
    for (const QString &classes : spanClasses) {
        QSet<QString> set;
        for (const QString &cls : classes.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            set.insert(cls);
        path << set;
    }

    // Colour, weight and slant inherit down the span stack; a background shows
    // through to nested text as well.
    QColor color = m_foreground;
    QColor background;
    int weight = -1;
    int italic = -1;
    // Depth outranks specificity: a colour set on an inner span by a one-class rule replaces one
    // set on an outer span by a two-class rule. Within one span the ascending sort lets the
    // stronger rule write last. Index 0 is skipped because the base foreground is already in
    // color.
    for (int i = 1; i < path.size(); ++i) {
        for (const Rule &rule : m_rules) {
            if (!matches(rule, path, i))
                continue;
            if (rule.decl.color.isValid())
                color = rule.decl.color;
            if (rule.decl.background.isValid())
                background = rule.decl.background;
            if (rule.decl.weight >= 0)
                weight = rule.decl.weight;
            if (rule.decl.italic >= 0)
                italic = rule.decl.italic;
        }
    }

    QTextCharFormat format;
    format.setForeground(color);
    if (background.isValid())
        format.setBackground(background);
    if (weight >= 0)
        format.setFontWeight(weight);
    if (italic >= 0)
        format.setFontItalic(italic == 1);
    // Only the innermost span's class list is recorded, and plain text gets no property at all.
    if (!spanClasses.isEmpty())
        format.setProperty(HighlightedCode::ScopeProperty, spanClasses.last());
    m_memo.insert(memoKey, format);
    return format;
}

} // namespace ploq::formatting
