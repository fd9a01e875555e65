#pragma once

// Styled text as a list of runs: the output of the regex formatter, shown by a
// QML Text (textFormat: Text.RichText) through toHtml().

#include <QString>

#include <optional>
#include <vector>

namespace ploq {

// A font set on a run. A run without one shows in the surrounding view's font.
struct TextFont
{
    enum class Design { Default, Monospaced };

    // Size of the body text style, used when no size is given.
    static constexpr double kBodySize = 13.0;

    std::optional<double> size; // in points (device-independent pixels); none: body size
    bool bold = false;
    Design design = Design::Default;

    friend bool operator==(const TextFont &, const TextFont &) = default;
};

struct TextRun
{
    QString text;
    std::optional<TextFont> font;

    friend bool operator==(const TextRun &, const TextRun &) = default;
};

struct TextReplacement;

class StyledText
{
public:
    StyledText() = default;
    explicit StyledText(QString text, std::optional<TextFont> font = std::nullopt);

    const std::vector<TextRun> &runs() const { return m_runs; }
    QString plainText() const;
    bool isEmpty() const { return m_runs.empty(); }

    // Appends a run, merging it with the last one when the fonts agree.
    void append(TextRun run);
    void append(const StyledText &other);

    // Replaces the given ranges of plainText() (sorted, not overlapping; start
    // and end in UTF-16 units) by the given texts, in one pass.
    void replaceRanges(const std::vector<TextReplacement> &replacements);

    // Qt rich text: every character of the text is escaped, white space and
    // line breaks are kept; only <span> styling is added, never links or images.
    QString toHtml() const;

private:
    std::vector<TextRun> m_runs;
};

struct TextReplacement
{
    qsizetype start;
    qsizetype end;
    StyledText with;
};

} // namespace ploq
