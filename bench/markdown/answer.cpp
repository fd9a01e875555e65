/*
 * Builds one long Markdown text with no input and no randomness, so each call returns the same
 * string and timings over it can be compared. Twelve sections repeat the same mix of constructs
 * and differ only in the numbers put into them. A shared paragraph is inserted between the
 * constructs to give the parser ordinary prose to scan.
 */
#include "answer.h"

namespace {

// Ends without a newline, so the caller can add another sentence to the paragraph or close it with
// a blank line. It is read through QLatin1String and must stay within Latin-1.
const char *const kProse
    = "The method works in small steps, and each step keeps the quantities that the next one needs. "
      "When the input grows, the cost grows with it, so it pays to keep intermediate results around "
      "instead of computing them again. A careful reader will notice that the same idea shows up in "
      "caching, in dynamic programming and in incremental parsing, where only the changed part of a "
      "document is read again. See the [reference guide](https://example.org/guide) for details, "
      "or the *short* summary with **key points** and `inline code` below.";

} // namespace

// Each section holds three inline formulas and two display ones, which over 12 sections makes 36
// and 24. Both delimiter styles occur, dollars and backslash brackets, so a change to either
// shifts those totals.
QString benchmarkAnswer()
{
    QString s;
    s += QStringLiteral("# A worked answer\n\nHere is a detailed explanation with formulas, code and tables.\n\n");
    for (int section = 1; section <= 12; ++section) {
        const QString n = QString::number(section);
        s += QStringLiteral("## Part %1: analysis\n\n").arg(n);
        s += QLatin1String(kProse) + QStringLiteral(" Let $x_%1^2 + y_%1^2 = r^2$ hold.\n\n").arg(n);
        s += QLatin1String(kProse) + QStringLiteral("\n\n");
        s += QStringLiteral(
                 "$$\n\\int_0^{%1} f(t)\\,dt = \\frac{%1}{2} \\sum_{k=1}^{n} \\left( a_k + b_k \\right)\n$$\n\n")
                 .arg(n);
        s += QStringLiteral("1. First, compute \\(\\Delta = b^2 - 4ac\\) for case %1.\n").arg(n);
        s += QStringLiteral("2. Then check that $\\sqrt{\\Delta} \\geq 0$ holds.\n");
        s += QStringLiteral("3. Finally, write the result down.\n   - a nested point with a "
                            "[link](https://example.org/%1)\n   - another nested point\n\n")
                 .arg(n);
        s += QStringLiteral("- [x] verified the inputs\n- [ ] checked the edge cases\n\n");
        s += QStringLiteral("| Quantity | Value | Unit |\n|:---|---:|:---:|\n");
        // Rows differ in their values: section 3, row 2 becomes "item 3.2" with 2 * 17 + 3 = 37.
        for (int row = 0; row < 6; ++row)
            s += QStringLiteral("| item %1.%2 | %3 | **m/s** |\n").arg(n).arg(row).arg(row * 17 + section);
        s += QStringLiteral("\n```python\ndef step_%1(values):\n    total = 0\n    for v in values:\n"
                            "        total += v * v  # sum of squares\n    return total / len(values)\n```\n\n")
                 .arg(n);
        s += QLatin1String(kProse) + QStringLiteral("\n\n");
        s += QStringLiteral("\\[\nA_%1 = \\begin{pmatrix} 1 & %1 \\\\ 0 & 1 \\end{pmatrix}\n\\]\n\n").arg(n);
        // The escaped dollars are prices, not delimiters, and must not add to the formula count.
        s += QStringLiteral(
            "> **Note:** the same holds for the last case, with costs of \\$5 and \\$6 shown as text.\n\n");
        s += QLatin1String(kProse) + QLatin1Char(' ') + QLatin1String(kProse) + QStringLiteral("\n\n");
        s += QLatin1String(kProse) + QStringLiteral("\n\n");
        s += QStringLiteral("Finally, a closing remark: \"it's done\" -- or so it seems... ") + QLatin1String(kProse)
            + QStringLiteral("\n\n---\n\n");
    }
    return s;
}
