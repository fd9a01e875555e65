/*
 * Strips "data:" framing from answer text that arrives in arbitrary pieces. Pieces are buffered
 * until the first characters show whether the stream is framed or plain, and that choice then
 * holds for the life of the object. Framed text leaves line by line while the unfinished tail
 * waits in the buffer, so finish must follow the last feed or that tail is lost.
 */
#include "streamcleaner.h"

namespace {
const QLatin1StringView DataPrefix("data:");
const QLatin1StringView Done("[DONE]");

QStringView trimSpacesAndTabs(QStringView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && (s[b] == u' ' || s[b] == u'\t'))
        ++b;
    while (e > b && (s[e - 1] == u' ' || s[e - 1] == u'\t'))
        --e;
    return s.mid(b, e - b);
}
}

void StreamCleaner::cleanLine(QStringView line, QString &out) const
{
    // Lines are split at line feeds, so CRLF leaves a carriage return here. It must go before the
    // tests below, or "[DONE]\r" would not equal the end mark and would reach the answer.
    if (line.endsWith(u'\r'))
        line.chop(1);
    if (line.isEmpty())
        return;
    if (!line.startsWith(DataPrefix)) {
        out += line;
        return;
    }
    const QStringView text = trimSpacesAndTabs(line.mid(DataPrefix.size()));
    if (text.isEmpty() || text == Done)
        return;
    out += text;
}

// Settles the mode once enough text is there. Returns text only when the stream is plain; a framed
// start stays in m_buffer for the caller to clean.
QString StreamCleaner::decide(bool atEnd)
{
    // Leading line breaks do not decide; the first real line does.
    qsizetype start = 0;
    while (start < m_buffer.size() && (m_buffer[start] == u'\n' || m_buffer[start] == u'\r'))
        ++start;
    const QStringView first = QStringView(m_buffer).mid(start);
    // Compares only what has arrived: "da" still fits and waits for more, "dx" is plain at once.
    // At the end of the stream a short "da" is plain too.
    const qsizetype n = std::min<qsizetype>(first.size(), DataPrefix.size());
    const bool matchesSoFar = first.first(n) == DataPrefix.first(n);
    if (matchesSoFar && first.size() < DataPrefix.size() && !atEnd)
        return {}; // still too short to tell

    if (matchesSoFar && first.size() >= DataPrefix.size()) {
        m_mode = Mode::Framed;
        m_buffer.remove(0, start);
        return {};
    }
    m_mode = Mode::Plain;
    QString out;
    // The whole buffer is handed over, leading line breaks included, because later plain pieces
    // bypass it.
    out.swap(m_buffer);
    return out;
}

QString StreamCleaner::feed(const QString &piece)
{
    if (m_mode == Mode::Plain)
        return piece;

    m_buffer += piece;
    if (m_mode == Mode::Undecided) {
        QString plain = decide(false);
        // A piece that settles the framed mode goes on below, so its whole lines come out in this
        // same call.
        if (m_mode != Mode::Framed)
            return plain;
    }

    const qsizetype lastBreak = m_buffer.lastIndexOf(u'\n');
    if (lastBreak < 0)
        return {};
    QString out;
    // The buffer "data: a\ndata: b" gives "a" and keeps "data: b". The lines are views into
    // m_buffer, so it is cut only after the loop.
    const QStringView whole = QStringView(m_buffer).first(lastBreak);
    for (QStringView line : whole.tokenize(u'\n'))
        cleanLine(line, out);
    m_buffer.remove(0, lastBreak + 1);
    return out;
}

QString StreamCleaner::finish()
{
    QString out;
    if (m_mode == Mode::Undecided)
        out = decide(true);
    if (m_mode == Mode::Framed) {
        cleanLine(m_buffer, out);
        m_buffer.clear();
    }
    return out;
}

QString StreamCleaner::normalizePiece(const QString &piece)
{
    if (!piece.startsWith(DataPrefix))
        return piece;
    // Only a line feed that does not follow a carriage return splits here.
    QString out;
    qsizetype lineStart = 0;
    const auto emitLine = [&](qsizetype end) {
        const QStringView line = QStringView(piece).mid(lineStart, end - lineStart);
        if (line.isEmpty())
            return;
        if (line.startsWith(DataPrefix)) {
            const QStringView text = trimSpacesAndTabs(line.mid(DataPrefix.size()));
            if (!text.isEmpty() && text != Done)
                out += text;
        } else {
            out += line;
        }
    };
    for (qsizetype i = 0; i < piece.size(); ++i) {
        if (piece[i] == u'\n' && (i == 0 || piece[i - 1] != u'\r')) {
            emitLine(i);
            lineStart = i + 1;
        }
    }
    // The last line may have no line feed. If the piece ended with one, this line is empty and
    // adds nothing.
    emitLine(piece.size());
    return out;
}
