#include "linearrules.h"

namespace ploq::linearrules {

namespace {

// The line terminators of "(*ANY)": "." matches none of them.
bool isLineTerminator(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\n' || u == u'\r' || u == 0x0b || u == 0x0c || u == 0x85 || u == 0x2028 || u == 0x2029;
}

// ICU's "\s" with Unicode properties.
bool isSpace(QChar c)
{
    return c.isSpace();
}

// next[k]: the first line terminator at or after k (s.size() when none).
std::vector<qsizetype> nextLineTerminators(QStringView s)
{
    std::vector<qsizetype> next(size_t(s.size()) + 1);
    next[size_t(s.size())] = s.size();
    for (qsizetype k = s.size() - 1; k >= 0; --k)
        next[size_t(k)] = isLineTerminator(s[k]) ? k : next[size_t(k) + 1];
    return next;
}

// next[k]: the first position at or after k where `what` begins (-1 when none).
std::vector<qsizetype> nextOccurrences(QStringView s, QStringView what)
{
    std::vector<qsizetype> next(size_t(s.size()) + 1, -1);
    for (qsizetype k = s.size() - what.size(); k >= 0; --k) {
        next[size_t(k)] = s.sliced(k, what.size()) == what ? k : next[size_t(k) + 1];
    }
    return next;
}

// Multi-line "^": the start, or just after a line terminator, but not between
// the CR and LF of one line break.
bool isLineStart(QStringView s, qsizetype p)
{
    if (p == 0)
        return true;
    if (p >= s.size() || !isLineTerminator(s[p - 1]))
        return false;
    return !(s[p - 1] == u'\r' && s[p] == u'\n');
}

} // namespace

std::vector<Match> emphasis(QStringView s)
{
    const qsizetype n = s.size();
    // closer[k]: the first position j >= k where "*" may close: not after
    // white space and not before another "*".
    std::vector<qsizetype> closer(size_t(n) + 1, -1);
    for (qsizetype k = n - 1; k >= 1; --k) {
        const bool ok = s[k] == u'*' && !isSpace(s[k - 1]) && (k + 1 == n || s[k + 1] != u'*');
        closer[size_t(k)] = ok ? k : closer[size_t(k) + 1];
    }
    const std::vector<qsizetype> lt = nextLineTerminators(s);
    std::vector<Match> out;
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (s[i] != u'*' || (i > 0 && s[i - 1] == u'*') || isSpace(s[i + 1]))
            continue;
        const qsizetype j = closer[size_t(i) + 1];
        if (j < 0 || lt[size_t(i) + 1] < j)
            continue;
        out.push_back({i, j + 1, i + 1, j});
        i = j; // the next search starts after the match
    }
    return out;
}

std::vector<Match> bullets(QStringView s)
{
    const qsizetype n = s.size();
    std::vector<qsizetype> nonSpace(size_t(n) + 1);
    nonSpace[size_t(n)] = n;
    for (qsizetype k = n - 1; k >= 0; --k)
        nonSpace[size_t(k)] = isSpace(s[k]) ? nonSpace[size_t(k) + 1] : k;
    std::vector<Match> out;
    for (qsizetype p = 0; p < n; ++p) {
        if (!isLineStart(s, p))
            continue;
        const qsizetype q = nonSpace[size_t(p)];
        if (q + 1 >= n || (s[q] != u'-' && s[q] != u'*') || !isSpace(s[q + 1]))
            continue;
        const qsizetype end = nonSpace[size_t(q) + 1];
        out.push_back({p, end, -1, -1});
        p = end - 1;
    }
    return out;
}

std::vector<Match> tableSeparators(QStringView s)
{
    const qsizetype n = s.size();
    // One "|\s*:?-{3,}:?\s*" from a "|" at k: where it ends, or -1. No part of
    // it can give back what it took, so it is decided without backtracking.
    const auto segment = [&](qsizetype k) -> qsizetype {
        if (k >= n || s[k] != u'|')
            return -1;
        qsizetype i = k + 1;
        while (i < n && isSpace(s[i]))
            ++i;
        if (i < n && s[i] == u':')
            ++i;
        qsizetype dashes = 0;
        while (i < n && s[i] == u'-') {
            ++i;
            ++dashes;
        }
        if (dashes < 3)
            return -1;
        if (i < n && s[i] == u':')
            ++i;
        while (i < n && isSpace(s[i]))
            ++i;
        return i;
    };
    // "\|$" at k.
    const auto closes
        = [&](qsizetype k) { return k < n && s[k] == u'|' && (k + 1 == n || isLineTerminator(s[k + 1])); };
    // best[k]: the last position of the segment chain from k (k included)
    // where "\|$" matches; -1 none, -2 not known yet. A segment covers one "|"
    // and what follows it up to the next "|", so each position ends at most
    // one segment: pred[] names the segment that ends there.
    std::vector<qsizetype> best(size_t(n) + 1, -2), pred(size_t(n) + 1, -1);
    const auto lastClose = [&](qsizetype start) {
        std::vector<qsizetype> chain;
        qsizetype at = start;
        while (at >= 0 && best[size_t(at)] == -2) {
            chain.push_back(at);
            const qsizetype next = segment(at);
            if (next >= 0)
                pred[size_t(next)] = at;
            at = next;
        }
        qsizetype known = at >= 0 ? best[size_t(at)] : -1;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            if (known < 0 && closes(*it))
                known = *it;
            best[size_t(*it)] = known;
        }
        return best[size_t(start)];
    };
    std::vector<Match> out;
    for (qsizetype p = 0; p < n; ++p) {
        if (!isLineStart(s, p) || s[p] != u'|')
            continue;
        // The first segment, then at least one repetition of the group.
        const qsizetype first = segment(p);
        const qsizetype second = first >= 0 ? segment(first) : -1;
        if (second < 0)
            continue;
        pred[size_t(second)] = first;
        const qsizetype close = lastClose(second);
        if (close < 0)
            continue;
        out.push_back({p, close + 1, pred[size_t(close)], close});
        p = close;
    }
    return out;
}

std::vector<Match> delimited(QStringView s, QStringView opener, QStringView closer, bool dotAll)
{
    const qsizetype n = s.size();
    const std::vector<qsizetype> next = nextOccurrences(s, closer);
    const std::vector<qsizetype> lt = dotAll ? std::vector<qsizetype>() : nextLineTerminators(s);
    std::vector<Match> out;
    for (qsizetype i = s.indexOf(opener); i >= 0 && i < n;) {
        const qsizetype from = i + opener.size();
        // At least one character of content, which "." must match.
        const bool content = from < n && (dotAll || !isLineTerminator(s[from]));
        const qsizetype j = content ? next[size_t(from) + 1] : -1;
        if (j >= 0 && (dotAll || lt[size_t(from)] >= j)) {
            out.push_back({i, j + closer.size(), from, j});
            i = s.indexOf(opener, j + closer.size());
        } else {
            i = s.indexOf(opener, i + 1);
        }
    }
    return out;
}

std::vector<Match> fractions(QStringView s)
{
    static const QString opener = QStringLiteral("\\frac{");
    const qsizetype n = s.size();
    const std::vector<qsizetype> middle = nextOccurrences(s, u"}{");
    const std::vector<qsizetype> close = nextOccurrences(s, u"}");
    const std::vector<qsizetype> lt = nextLineTerminators(s);
    std::vector<Match> out;
    for (qsizetype i = s.indexOf(opener); i >= 0 && i < n;) {
        const qsizetype a = i + opener.size();
        // Group 1 ends at the first "}{" it may reach; when group 2 finds no
        // "}" after that one, no later "}{" leaves it one either.
        const qsizetype k = a < n && !isLineTerminator(s[a]) ? middle[size_t(a) + 1] : -1;
        qsizetype m = -1;
        if (k >= 0 && lt[size_t(a)] >= k) {
            const qsizetype b = k + 2;
            m = b < n && !isLineTerminator(s[b]) ? close[size_t(b) + 1] : -1;
            if (m >= 0 && lt[size_t(b)] < m)
                m = -1;
        }
        if (m >= 0) {
            out.push_back({i, m + 1, a, k, k + 2, m});
            i = s.indexOf(opener, m + 1);
        } else {
            i = s.indexOf(opener, i + 1);
        }
    }
    return out;
}

} // namespace ploq::linearrules
