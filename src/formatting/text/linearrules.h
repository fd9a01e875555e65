#pragma once

// Hand-written matchers for the rules of the light formatter whose regular
// expressions backtrack quadratically on hostile lines ("*a *a *a ...",
// "\( \( \( ...", long runs of blank lines, chains of table separators).
// Each gives exactly the matches that a global match of its expression gives
// (ICU "\s", "(*ANY)" line terminators, "." not crossing them), in one pass
// over the text.

#include <QString>

#include <vector>

namespace ploq::linearrules {

struct Match
{
    qsizetype start;
    qsizetype end;
    qsizetype groupStart; // group 1
    qsizetype groupEnd;
    qsizetype group2Start = -1;
    qsizetype group2End = -1;
};

// "(?<!\*)\*(?!\s)(.*?)(?<!\s)\*(?!\*)"
std::vector<Match> emphasis(QStringView s);
// "(?m)^\s*[-*]\s+"
std::vector<Match> bullets(QStringView s);
// "(?m)^\|\s*:?-{3,}:?\s*(\|\s*:?-{3,}:?\s*)+\|$"
std::vector<Match> tableSeparators(QStringView s);
// opener "(.+?)" closer, with "." crossing line terminators only when
// `dotAll`: "\\\((.+?)\\\)", "\\\[(.+?)\\\]", "\\text\{(.+?)\}", "\\sqrt\{(.+?)\}".
std::vector<Match> delimited(QStringView s, QStringView opener, QStringView closer, bool dotAll);
// "\\frac\{(.+?)\}\{(.+?)\}"
std::vector<Match> fractions(QStringView s);

} // namespace ploq::linearrules
