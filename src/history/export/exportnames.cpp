#include "exportnames.h"

namespace exportnames {
namespace {

QString cleaned(const QString &title)
{
    QString name;
    name.reserve(title.size());
    // Line breaks and other control characters would go into the file name
    // as they are: each run of them becomes one space between words.
    bool gap = false;
    for (const QChar c : title) {
        if (c == u'/' || c == QChar(0))
            continue;
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            gap = true;
            continue;
        }
        if (gap && !name.isEmpty())
            name += u' ';
        gap = false;
        name += c;
    }
    qsizetype dots = 0;
    while (dots < name.size() && name.at(dots) == u'.')
        ++dots;
    name.remove(0, dots);

    // Cut at a whole code point once the UTF-8 form grows too long.
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char32_t u = name.at(i).unicode();
        const bool pair = name.at(i).isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate();
        const int width = pair ? 4 : u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
        if (bytes + width > kMaxNameBytes) {
            name.truncate(i);
            break;
        }
        bytes += width;
        if (pair)
            ++i;
    }
    return name;
}

} // namespace

QString proposedName(const std::optional<QString> &title, const QString &fallback)
{
    if (!title)
        return fallback;
    const QString name = cleaned(*title);
    return name.trimmed().isEmpty() ? fallback : name;
}

} // namespace exportnames
