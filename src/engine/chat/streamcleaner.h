#pragma once

#include <QString>

// Takes the answer stream's text pieces and gives back answer text.
//
// A stream whose first line starts with "data:" is framed: every "data:" line
// loses the prefix and surrounding spaces/tabs, empty lines and "[DONE]" are
// dropped, and the remaining lines are joined without line feeds. Any other
// stream is plain text and passes through unchanged, piece by piece.
//
// Framed lines are cleaned only once they are whole, so a line or a "[DONE]"
// split across two network pieces, or lines ended by CRLF, never leave framing
// text in the answer. When every piece holds whole framed lines the result is
// the same as cleaning each piece on its own (`normalizePiece`).
class StreamCleaner
{
public:
    // Cleaned text that this piece completes (possibly empty).
    QString feed(const QString &piece);
    // Call once at the end of the stream: cleans a last line without line feed.
    QString finish();

    // Cleans one piece on its own: a piece that does not begin with "data:"
    // stays as it is; otherwise its lines are cleaned as above.
    static QString normalizePiece(const QString &piece);

private:
    enum class Mode { Undecided, Framed, Plain };

    void cleanLine(QStringView line, QString &out) const;
    QString decide(bool atEnd);

    Mode m_mode = Mode::Undecided;
    QString m_buffer; // undecided start, or the unfinished framed line
};
