#pragma once

// Highlighting of the answer's code blocks, by row of the pieces model.
//
// A new block is highlighted at once (or taken from the cache). A block whose
// code changes, as the last block of a streaming answer does, shows its plain
// current code and is highlighted again once its code has stayed the same for
// a short quiet delay, so a finished block never keeps a highlight made from
// the part of its code that had arrived when it first appeared.

#include "formatting/code/highlightedcode.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

namespace ploq::formatting {

class CodeHighlighter;
struct CodeHighlightResult;

class CodeHighlights : public QObject
{
    Q_OBJECT
public:
    static constexpr int kQuietMs = 350;

    explicit CodeHighlights(QObject *parent = nullptr);
    ~CodeHighlights() override;

    void setHighlighter(CodeHighlighter *highlighter);
    void setQuietDelay(int ms) { m_quietMs = ms; }
    // Dark appearance: the theme's near-black ink gives way to the view's text colour.
    void setDark(bool dark);

    // The model's row count changed; rows past the end are forgotten.
    void resize(int rows);
    // Row `row` now shows this code. `fresh`: the row was just made. Returns
    // whether the row's highlighted text changed (it is then cleared or, on a
    // cache hit, set).
    bool setCode(int row, const QString &code, const std::optional<QString> &language, bool fresh);
    // Rich text of the highlighted code, empty while the plain code shows.
    QString html(int row) const;
    // The highlighted code of a row, none while the plain code shows.
    const HighlightedCode *highlighted(int row) const;
    bool dark() const { return m_dark; }

    // Highlighted code as rich text: one pre-wrap block of styled spans; with
    // a range, only the characters [from, to) of the code.
    static QString toHtml(const HighlightedCode &code, bool dark);
    static QString toHtml(const HighlightedCode &code, bool dark, qsizetype from, qsizetype to);

signals:
    // A highlight arrived later for the row.
    void highlightChanged(int row);

private:
    struct Entry
    {
        QString code;
        QString language;
        std::optional<HighlightedCode> highlighted;
        QString waitingKey;
        std::unique_ptr<QTimer> quiet;
    };

    bool request(int row);
    void onFinished(const QString &key, const CodeHighlightResult &result);

    QPointer<CodeHighlighter> m_highlighter;
    std::vector<Entry> m_entries;
    int m_quietMs = kQuietMs;
    bool m_dark = false;
};

} // namespace ploq::formatting
