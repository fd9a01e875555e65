/*
 * Converts the tool catalogue between JSON bytes and plain nested values, and hashes prompts and
 * tools. Decoding descends from categories to tools to prompts, each level extending a textual
 * path and filling a value supplied by its caller. The first fault writes one message and returns
 * false through every level, so partly filled values are discarded. Encoding walks the same
 * nesting and writes the text directly.
 */
#include "toolsdata.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Gives the phrase that fits after "is" in a fault message, article included, as in "is a number,
// not a string".
QString typeName(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("a boolean");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("a string");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("missing");
}

// Walks the document keeping the path of the value being read, so that a
// fault says where it is.
class Decoder
{
public:
    explicit Decoder(QString *error)
        : m_error(error)
    {
    }

    // Returns false so that a reader can report a fault and leave in one statement. The message is
    // dropped when the caller passed no error string, and an empty path is shown as root. On
    // success the caller's string is left untouched.
    bool fail(const QString &path, const QString &what)
    {
        if (m_error)
            *m_error = (path.isEmpty() ? QStringLiteral("root") : path) + QStringLiteral(": ") + what;
        return false;
    }

    bool string(const QJsonObject &object, const QString &path, const QString &key, QString &out)
    {
        const QJsonValue value = object.value(key);
        // An absent key yields Undefined, which is reported apart from a wrong type; an explicit
        // null is present and is reported as "null, not a string".
        if (value.isUndefined())
            return fail(path, QStringLiteral("\"%1\" is missing").arg(key));
        if (!value.isString())
            return fail(path, QStringLiteral("\"%1\" is %2, not a string").arg(key, typeName(value)));
        out = value.toString();
        return true;
    }

    bool array(const QJsonObject &object, const QString &path, const QString &key, QJsonArray &out)
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            return fail(path, QStringLiteral("\"%1\" is missing").arg(key));
        if (!value.isArray())
            return fail(path, QStringLiteral("\"%1\" is %2, not an array").arg(key, typeName(value)));
        // An empty array is accepted, so a category may have no tools and a tool no prompts.
        out = value.toArray();
        return true;
    }

    bool object(const QJsonValue &value, const QString &path, QJsonObject &out)
    {
        if (!value.isObject())
            return fail(path, QStringLiteral("is %1, not an object").arg(typeName(value)));
        out = value.toObject();
        return true;
    }

    bool prompt(const QJsonValue &value, const QString &path, ToolPromptItem &out)
    {
        QJsonObject o;
        // Short-circuiting keeps the first fault: once one read fails, the later ones do not run
        // and cannot overwrite the message. It also ensures the fields are read only after the
        // value proved to be an object.
        return object(value, path, o) && string(o, path, QStringLiteral("short"), out.shortText)
            && string(o, path, QStringLiteral("long"), out.longText);
    }

    bool tool(const QJsonValue &value, const QString &path, Tool &out)
    {
        QJsonObject o;
        QJsonArray prompts;
        if (!object(value, path, o) || !string(o, path, QStringLiteral("name"), out.name)
            || !string(o, path, QStringLiteral("description"), out.description)
            || !string(o, path, QStringLiteral("icon"), out.icon)
            || !array(o, path, QStringLiteral("prompts"), prompts))
            return false;
        for (qsizetype i = 0; i < prompts.size(); ++i) {
            ToolPromptItem item;
            // The path grows by position, counted from zero. The second prompt of the first tool
            // in the first category is categories[0].tools[0].prompts[1], and a missing key in it
            // is reported under that path.
            if (!prompt(prompts.at(i), path + QStringLiteral(".prompts[%1]").arg(i), item))
                return false;
            out.prompts.append(item);
        }
        return true;
    }

    bool category(const QJsonValue &value, const QString &path, Category &out)
    {
        QJsonObject o;
        QJsonArray tools;
        if (!object(value, path, o) || !string(o, path, QStringLiteral("title"), out.title)
            || !string(o, path, QStringLiteral("description"), out.description)
            || !array(o, path, QStringLiteral("tools"), tools))
            return false;
        // A single faulty tool rejects the category, and with it the whole catalogue, so no entry
        // is skipped silently.
        for (qsizetype i = 0; i < tools.size(); ++i) {
            Tool t;
            if (!tool(tools.at(i), path + QStringLiteral(".tools[%1]").arg(i), t))
                return false;
            out.tools.append(t);
        }
        return true;
    }

private:
    QString *m_error;
};

} // namespace

// Covers both fields that equality compares, so equal prompts hash alike for the same seed.
size_t qHash(const ToolPromptItem &item, size_t seed) noexcept
{
    return qHashMulti(seed, item.shortText, item.longText);
}

size_t qHash(const Tool &tool, size_t seed) noexcept
{
    // Every field that equality compares takes part. Each prompt is folded into the running hash,
    // so the order of the prompts matters, as it does when the lists are compared.
    size_t h = qHashMulti(seed, tool.name, tool.description, tool.icon, tool.prompts.size());
    for (const ToolPromptItem &item : tool.prompts)
        h = qHashMulti(h, item.shortText, item.longText);
    return h;
}

std::optional<ToolsData> ToolsData::decode(const QByteArray &json, QString *error)
{
    Decoder decoder(error);
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // For malformed JSON the parser's offset takes the place of a path, so a fault at offset
        // 42 begins "offset 42: ".
        decoder.fail(QStringLiteral("offset %1").arg(parseError.offset), parseError.errorString());
        return std::nullopt;
    }
    if (!doc.isObject()) {
        // The empty path makes this message begin with "root: ".
        decoder.fail(QString(),
                     doc.isArray() ? QStringLiteral("is an array, not an object") : QStringLiteral("is not an object"));
        return std::nullopt;
    }
    QJsonArray categories;
    if (!decoder.array(doc.object(), QString(), QStringLiteral("categories"), categories))
        return std::nullopt;
    ToolsData data;
    for (qsizetype i = 0; i < categories.size(); ++i) {
        Category category;
        if (!decoder.category(categories.at(i), QStringLiteral("categories[%1]").arg(i), category))
            return std::nullopt;
        // A category is added only once it has been read completely.
        data.categories.append(category);
    }
    return data;
}

QByteArray ToolsData::encode() const
{
    // QJsonObject sorts its keys; the field order is written by hand.
    auto quote = [](const QString &text) {
        // A one-element array lets Qt do the quoting and escaping, and the brackets are then cut
        // off. The text a"b becomes ["a\"b"] and then "a\"b". Compact output is needed because the
        // cut removes exactly one byte at each end, and the indented format adds line breaks.
        const QByteArray array = QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact);
        return array.mid(1, array.size() - 2);
    };
    QByteArray out = "{\"categories\":[";
    for (qsizetype c = 0; c < categories.size(); ++c) {
        const Category &category = categories.at(c);
        // The comma goes before every element except the first, so no list ends in one. An empty
        // catalogue encodes as {"categories":[]}.
        if (c)
            out += ',';
        out += "{\"title\":" + quote(category.title) + ",\"description\":" + quote(category.description)
            + ",\"tools\":[";
        for (qsizetype t = 0; t < category.tools.size(); ++t) {
            const Tool &tool = category.tools.at(t);
            if (t)
                out += ',';
            out += "{\"name\":" + quote(tool.name) + ",\"description\":" + quote(tool.description)
                + ",\"icon\":" + quote(tool.icon) + ",\"prompts\":[";
            for (qsizetype p = 0; p < tool.prompts.size(); ++p) {
                if (p)
                    out += ',';
                out += "{\"short\":" + quote(tool.prompts.at(p).shortText)
                    + ",\"long\":" + quote(tool.prompts.at(p).longText) + '}';
            }
            // Closes the prompts array and then the tool object; the two later closings do the
            // same for a category and for the root.
            out += "]}";
        }
        out += "]}";
    }
    out += "]}";
    return out;
}
