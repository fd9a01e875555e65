#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace ploq::remote {

// One server-sent event: its type ("message" when the stream names none) and
// its data lines joined by line feeds.
struct StreamEvent
{
    QByteArray type;
    QByteArray data; // UTF-8
};

// Incremental text/event-stream parser. Bytes may arrive split anywhere (inside
// a line, between CR and LF); lines end with LF, CRLF or a lone CR; several
// "data:" lines make one event; a line starting with ':' is a comment; an
// empty line dispatches the event. Holds only the unfinished line.
class EventStreamParser
{
public:
    using Handler = std::function<void(const StreamEvent &)>;

    explicit EventStreamParser(Handler handler);

    void feed(const QByteArray &bytes);
    // Forgets a half-received line and event (a new connection starts clean).
    void reset();

private:
    void takeLine(const char *begin, qsizetype length);
    void dispatch();

    Handler m_handler;
    QByteArray m_partial; // bytes of a line still waiting for its end
    QByteArray m_type;
    QByteArray m_data;
    bool m_hasData = false;
    bool m_skipLeadingLF = false; // the last chunk ended in CR; an LF now belongs to it
};

} // namespace ploq::remote
