#include "compactjson.h"

#include <QJsonArray>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace ploq::json {
namespace {

bool needsEscape(char c)
{
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

void appendEscaped(QByteArray &out, const QByteArray &utf8)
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
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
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

} // namespace

void appendString(QByteArray &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // Room for the common case (nothing to escape) without regrowing a large buffer.
    if (out.capacity() < out.size() + utf8.size() + 2)
        out.reserve(std::max(out.size() + utf8.size() + 64, out.capacity() * 2));
    out.append('"');
    appendEscaped(out, utf8);
    out.append('"');
}

bool writeCompact(const QJsonObject &object, QByteArray &out)
{
    out.clear();
    return appendObject(out, object);
}

} // namespace ploq::json
