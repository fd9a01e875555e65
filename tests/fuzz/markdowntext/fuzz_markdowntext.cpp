// libFuzzer entry for the regex formatter: any text must format, and its rich
// text must never carry markup from the input.

#include "formatting/text/markdowntext.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const ploq::StyledText styled = ploq::parseMarkdown(text);
    const QString html = styled.toHtml();
    // Only our own spans may open a tag.
    for (qsizetype i = html.indexOf(QLatin1Char('<')); i >= 0; i = html.indexOf(QLatin1Char('<'), i + 1)) {
        const QStringView rest = QStringView(html).mid(i);
        if (!rest.startsWith(QLatin1String("<span style=\"")) && !rest.startsWith(QLatin1String("</span>")))
            std::abort();
    }
    return 0;
}
