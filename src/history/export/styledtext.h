#pragma once

#include <QList>
#include <QString>
#include <optional>

// How one run of exported text looks: the system font at a size and weight,
// and optionally gray. Writers map it to RTF and PDF.
struct ExportTextStyle
{
    enum class Weight { Regular, Medium, Bold };

    qreal pointSize = 12;
    Weight weight = Weight::Regular;
    bool gray = false;

    bool operator==(const ExportTextStyle &) const = default;
};

// A piece of text; no style means the writer's default (line breaks between
// lines carry none).
struct ExportRun
{
    QString text;
    std::optional<ExportTextStyle> style;

    bool operator==(const ExportRun &) const = default;
};

// A sequence of runs with their plain characters, edited by UTF-16 ranges.
class StyledText
{
public:
    void append(const QString &text, const std::optional<ExportTextStyle> &style = std::nullopt);
    void append(const StyledText &other);

    const QString &plainText() const { return m_plain; }
    const QList<ExportRun> &runs() const { return m_runs; }
    bool isEmpty() const { return m_plain.isEmpty(); }

    // Replaces the characters in [start, start + length) by one run.
    // Out-of-range requests are ignored.
    void replace(qsizetype start, qsizetype length, const ExportRun &run);

private:
    // Splits the run holding position `at` so that a run starts there;
    // returns the index of that run (runs().size() at the end).
    qsizetype splitAt(qsizetype at);

    QList<ExportRun> m_runs;
    QString m_plain;
};
