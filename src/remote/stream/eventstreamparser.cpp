/*
 * Cuts a byte stream into lines and builds events from them. feed() finds the line ends and passes
 * whole lines to takeLine(), which gathers type and data until an empty line makes dispatch() call
 * the handler. The handler runs synchronously inside feed(). Unfinished input stays in the members
 * until the next chunk, so a parser must get one connection's bytes in order, with reset() before
 * the next connection.
 */
#include "eventstreamparser.h"

#include <cstring>

namespace ploq::remote {

EventStreamParser::EventStreamParser(Handler handler)
    : m_handler(std::move(handler))
{
}

void EventStreamParser::reset()
{
    m_partial.clear();
    m_type.clear();
    m_data.clear();
    m_hasData = false;
    m_skipLeadingLF = false;
}

void EventStreamParser::feed(const QByteArray &bytes)
{
    const char *p = bytes.constData();
    const char *end = p + bytes.size();
    if (m_skipLeadingLF && p < end && *p == '\n')
        ++p;
    m_skipLeadingLF = false;
    while (p < end) {
        // Find the next CR or LF without touching each byte twice.
        const char *lf = static_cast<const char *>(std::memchr(p, '\n', end - p));
        // The CR search stops at the LF, so the earlier of the two ends the line: in "ab\r\ncd"
        // the CR at offset 2 wins over the LF at 3.
        const char *cr = static_cast<const char *>(std::memchr(p, '\r', (lf ? lf : end) - p));
        const char *eol = cr ? cr : lf;
        if (!eol) {
            m_partial.append(p, end - p);
            return;
        }
        if (m_partial.isEmpty()) {
            takeLine(p, eol - p);
        } else {
            m_partial.append(p, eol - p);
            const QByteArray line = std::move(m_partial);
            m_partial = QByteArray();
            takeLine(line.constData(), line.size());
        }
        p = eol + 1;
        if (*eol == '\r') {
            if (p < end && *p == '\n')
                ++p;
            else if (p == end)
                m_skipLeadingLF = true;
        }
    }
}

void EventStreamParser::takeLine(const char *begin, qsizetype length)
{
    if (length == 0) {
        dispatch();
        return;
    }
    if (*begin == ':')
        return; // a comment
    const char *colon = static_cast<const char *>(std::memchr(begin, ':', length));
    qsizetype nameLength = colon ? colon - begin : length;
    const char *value = colon ? colon + 1 : begin + length;
    const char *end = begin + length;
    // One space at most is dropped, so a value after two spaces keeps the second. A line without a
    // colon is a field name with an empty value.
    if (value < end && *value == ' ')
        ++value;
    const QByteArrayView name(begin, nameLength);
    if (name == "data") {
        if (m_hasData)
            m_data.append('\n');
        m_data.append(value, end - value);
        m_hasData = true;
    } else if (name == "event") {
        m_type = QByteArray(value, end - value);
    }
    // "id" and "retry" carry nothing this client uses; other fields are ignored.
}

void EventStreamParser::dispatch()
{
    if (!m_hasData) {
        m_type.clear(); // an event without data is dropped whole
        return;
    }
    // The event takes the gathered state and the members are cleared before the handler runs, so
    // the next event starts empty.
    StreamEvent event;
    event.type = m_type.isEmpty() ? QByteArrayLiteral("message") : std::move(m_type);
    event.data = std::move(m_data);
    m_type = QByteArray();
    m_data = QByteArray();
    m_hasData = false;
    if (m_handler)
        m_handler(event);
}

} // namespace ploq::remote
