#include "compactjson.h"

#include <QJsonArray>
#include <QLocale>

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace ploq::json {
namespace {

bool needsEscape(char c)
{
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

void appendEscaped(QByteArray &out, QByteArrayView utf8)
{
    const char *begin = utf8.constData();
    const char *end = begin + utf8.size();
    const char *run = begin;
    while (run != end) {
        const char *stop = std::find_if(run, end, needsEscape);
        out.append(run, stop - run);
        if (stop == end)
            break;
        switch (*stop) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\b':
            out.append("\\b");
            break;
        case '\f':
            out.append("\\f");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default: {
            static const char hex[] = "0123456789abcdef";
            const auto c = static_cast<unsigned char>(*stop);
            const char escape[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xf]};
            out.append(escape, sizeof escape);
        }
        }
        run = stop + 1;
    }
}

bool appendValue(QByteArray &out, const QJsonValue &value);

bool appendObject(QByteArray &out, const QJsonObject &object)
{
    out.append('{');
    bool first = true;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!first)
            out.append(',');
        first = false;
        appendString(out, it.key());
        out.append(':');
        if (!appendValue(out, it.value()))
            return false;
    }
    out.append('}');
    return true;
}

bool appendValue(QByteArray &out, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out.append("null");
        return true;
    case QJsonValue::Bool:
        out.append(value.toBool() ? "true" : "false");
        return true;
    case QJsonValue::Double: {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            return false;
        // Whole numbers in the exact range of a double are written as integers.
        if (d == std::floor(d) && std::fabs(d) < 9007199254740992.0)
            out.append(QByteArray::number(value.toInteger(qint64(d))));
        else
            out.append(QByteArray::number(d, 'g', QLocale::FloatingPointShortest));
        return true;
    }
    case QJsonValue::String:
        appendString(out, value.toString());
        return true;
    case QJsonValue::Array: {
        out.append('[');
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (i)
                out.append(',');
            if (!appendValue(out, array.at(i)))
                return false;
        }
        out.append(']');
        return true;
    }
    case QJsonValue::Object:
        return appendObject(out, value.toObject());
    }
    return false;
}

// UTF-16 units copied as they are: ASCII that needs no escaping.
inline bool plainAscii(char16_t c)
{
    return (c < 0x80) & (c >= 0x20) & (c != u'"') & (c != u'\\');
}

#if defined(__x86_64__)
bool hasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// The SSE2 loop below with 32 units a step; returns where plain ASCII ends
// (or fewer than 32 units are left).
__attribute__((target("avx2"))) const char16_t *narrowPlainAvx2(const char16_t *p, const char16_t *end, char *&dst)
{
    const __m256i space = _mm256_set1_epi8(0x20);
    const __m256i quote = _mm256_set1_epi8('"');
    const __m256i backslash = _mm256_set1_epi8('\\');
    while (end - p >= 32) {
        const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
        const __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 16));
        // Packing works per 128-bit lane; the permute puts the bytes back in order.
        const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(lo, hi), 0xD8);
        const __m256i bad
            = _mm256_or_si256(_mm256_cmpgt_epi8(space, bytes),
                              _mm256_or_si256(_mm256_cmpeq_epi8(bytes, quote), _mm256_cmpeq_epi8(bytes, backslash)));
        if (_mm256_movemask_epi8(bad) != 0)
            break;
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(dst), bytes);
        p += 32;
        dst += 32;
    }
    return p;
}
#endif

} // namespace

void appendUtf8String(QByteArray &out, QByteArrayView utf8)
{
    // Room for the common case (nothing to escape) without regrowing a large buffer.
    if (out.capacity() < out.size() + utf8.size() + 2)
        out.reserve(std::max(out.size() + utf8.size() + 64, out.capacity() * 2));
    out.append('"');
    appendEscaped(out, utf8);
    out.append('"');
}

void appendString(QByteArray &out, QStringView text)
{
    // Encoded straight from UTF-16: plain ASCII runs are narrowed in place,
    // the rest (escapes, non-ASCII runs) goes through the byte escaper. The
    // bytes equal escaping text.toUtf8(), without a UTF-8 copy of a large text.
    if (out.capacity() < out.size() + text.size() + 2)
        out.reserve(std::max(out.size() + text.size() + 64, out.capacity() * 2));
    out.append('"');
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    while (p != end) {
        // Plain ASCII is narrowed in blocks the compiler can vectorise; the
        // buffer was reserved above, so the resize below does not reallocate
        // in the common case.
        const qsizetype at = out.size();
        out.resize(at + (end - p));
        char *const first = out.data() + at;
        char *dst = first;
#if defined(__x86_64__)
        if (hasAvx2())
            p = narrowPlainAvx2(p, end, dst);
#endif
#if defined(__SSE2__)
        // 16 units at a time: pack to bytes (saturating, so non-ASCII stays
        // >= 0x80), then any byte that is negative as signed, a control
        // character, a quote or a backslash ends the block.
        while (end - p >= 16) {
            const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 8));
            const __m128i bytes = _mm_packus_epi16(lo, hi);
            const __m128i bad = _mm_or_si128(
                _mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)),
                _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))));
            if (_mm_movemask_epi8(bad) != 0)
                break;
            _mm_storeu_si128(reinterpret_cast<__m128i *>(dst), bytes);
            p += 16;
            dst += 16;
        }
#endif
        while (p != end && plainAscii(*p))
            *dst++ = char(*p++);
        out.truncate(at + (dst - first));
        if (p == end)
            break;
        // The next run that is not plain ASCII; surrogate pairs stay together.
        const char16_t *next = std::find_if(p, end, plainAscii);
        appendEscaped(out, QStringView(p, next - p).toUtf8());
        p = next;
    }
    out.append('"');
}

bool writeCompact(const QJsonObject &object, QByteArray &out)
{
    out.clear();
    return appendObject(out, object);
}

ObjectWriter::ObjectWriter(QByteArray &out)
    : m_out(out)
{
    m_out.append('{');
}

bool ObjectWriter::begin(QStringView key)
{
    for (const QLatin1StringView reserved : std::as_const(m_reserved)) {
        if (key == reserved)
            return false;
    }
    if (!m_first)
        m_out.append(',');
    m_first = false;
    appendString(m_out, key);
    m_out.append(':');
    return true;
}

ObjectWriter &ObjectWriter::string(QLatin1StringView key, QStringView value)
{
    if (begin(QString(key)))
        appendString(m_out, value);
    return *this;
}

ObjectWriter &ObjectWriter::boolean(QLatin1StringView key, bool value)
{
    if (begin(QString(key)))
        m_out.append(value ? "true" : "false");
    return *this;
}

ObjectWriter &ObjectWriter::integer(QLatin1StringView key, qint64 value)
{
    if (begin(QString(key)))
        m_out.append(QByteArray::number(value));
    return *this;
}

ObjectWriter &ObjectWriter::number(QLatin1StringView key, double value)
{
    return this->value(QString(key), QJsonValue(value));
}

ObjectWriter &ObjectWriter::value(QStringView key, const QJsonValue &value)
{
    if (begin(key) && !appendValue(m_out, value))
        m_ok = false;
    return *this;
}

bool ObjectWriter::finish()
{
    m_out.append('}');
    return m_ok;
}

} // namespace ploq::json
