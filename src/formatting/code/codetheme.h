#pragma once

// A highlight.js style sheet (xcode.css) read into text formats.
// Understands what highlight.js themes use: class selectors, compound
// (.a.b) and descendant (.a .b) forms, and color, background(-color),
// font-weight and font-style.

#include <QColor>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>

namespace ploq::formatting {

class CodeTheme
{
public:
    // Parses the style sheet; rules it cannot use are skipped.
    static CodeTheme fromCss(const QString &css);
    // The bundled light "xcode" theme.
    static CodeTheme xcode();

    QColor foreground() const { return m_foreground; }
    QColor background() const { return m_background; }
    bool isEmpty() const { return m_rules.isEmpty(); }

    // Format of text inside the given stack of open highlight.js spans,
    // outermost first; each entry is one span's class attribute.
    QTextCharFormat formatFor(const QStringList &spanClasses) const;

private:
    struct Declarations
    {
        QColor color;
        QColor background;
        int weight = -1; // QFont::Weight, -1 when unset
        int italic = -1; // 0/1, -1 when unset
    };
    struct Rule
    {
        QList<QSet<QString>> compounds; // descendant chain, outermost first
        int specificity = 0;
        int order = 0;
        Declarations decl;
    };

    bool matches(const Rule &rule, const QList<QSet<QString>> &path, int index) const;

    QList<Rule> m_rules;
    QColor m_foreground = Qt::black;
    QColor m_background = Qt::white;
    mutable QHash<QString, QTextCharFormat> m_memo;
};

} // namespace ploq::formatting
