#pragma once

// Highlighted code: the input text and styled runs over it.

#include <QList>
#include <QMetaType>
#include <QString>
#include <QTextLayout>

namespace ploq::formatting {

struct HighlightedCode
{
    // Property of each run's format holding the innermost highlight.js class
    // list ("hljs-title function_"), empty for plain text.
    static constexpr int ScopeProperty = QTextFormat::UserProperty + 1;

    QString text; // exactly the code that was highlighted
    QString language; // the grammar used; the detected one when none was named
    // Consecutive, gap-free runs covering all of `text`, each with its theme
    // colour (and weight, slant or background where the theme has them).
    QList<QTextLayout::FormatRange> runs;

    // The same as rich text for Qt's text views: every character escaped,
    // only <span style> inside one pre-wrap <div>, no font family set.
    QString toHtml() const;
};

// The cache-free answer of the highlighter service to one request.
struct CodeHighlightResult
{
    enum class Status {
        Ready, // code holds the highlighted text
        Pending, // show the plain code; finished() follows for key
        Failed, // no highlighting (unknown language, highlighter unavailable): plain code
    };
    Status status = Status::Pending;
    QString key;
    HighlightedCode code;
};

} // namespace ploq::formatting

Q_DECLARE_METATYPE(ploq::formatting::HighlightedCode)
Q_DECLARE_METATYPE(ploq::formatting::CodeHighlightResult)
