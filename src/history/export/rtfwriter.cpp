/*
 * Turns the runs of a styled text into one RTF document held in a byte array. The header, font
 * table and colour table go first, because the runs refer to their entries by number. The runs
 * then follow in order, each styled one in its own group, with all text passed through the same
 * escaping.
 */
#include "rtfwriter.h"

namespace rtfwriter {
namespace {

// Gray of inline code, the secondary label tone of light paper.
constexpr int kGrayRed = 142, kGrayGreen = 142, kGrayBlue = 147;

void appendEscaped(QByteArray &out, const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'\\':
            out += "\\\\";
            break;
        case u'{':
            out += "\\{";
            break;
        case u'}':
            out += "\\}";
            break;
        case u'\t':
            out += "\\tab ";
            break;
        case u'\n':
        case u'\r':
        case 0x2029:
            out += "\\par\n";
            break;
        case 0x2028:
            out += "\\line ";
            break;
        default:
            if (u < 0x20)
                break; // control characters have no place in the text
            if (u < 0x80)
                out += char(u);
            else
                out += "\\u" + QByteArray::number(int(qint16(u))) + '?';
        }
    }
}

QByteArray styleWords(const ExportTextStyle &style)
{
    // \fs counts half points, so 10.5 points become \fs21. The closing space ends the last control
    // word, which would otherwise run into the text.
    QByteArray words = "\\fs" + QByteArray::number(qRound(style.pointSize * 2));
    words += style.weight == ExportTextStyle::Weight::Bold ? "\\b" : "\\b0";
    words += style.gray ? "\\cf1" : "\\cf0";
    return words + ' ';
}

} // namespace

QByteArray write(const StyledText &text, const QString &fontFamily)
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\n{\\fonttbl{\\f0\\fswiss\\fcharset0 ";
    appendEscaped(out, fontFamily);
    out += ";}}\n";
    // The leading semicolon leaves entry 0 as the automatic colour, so \cf0 is the default and
    // \cf1 the gray.
    out += "{\\colortbl;\\red" + QByteArray::number(kGrayRed) + "\\green" + QByteArray::number(kGrayGreen) + "\\blue"
        + QByteArray::number(kGrayBlue) + ";}\n";
    out += "\\pard\\plain\\f0\\fs24\n";
    for (const ExportRun &run : text.runs()) {
        if (run.style) {
            // The braces confine the style to this run.
            out += '{' + styleWords(*run.style);
            appendEscaped(out, run.text);
            out += '}';
        } else {
            appendEscaped(out, run.text);
        }
    }
    out += "}\n";
    return out;
}

} // namespace rtfwriter
