/*
 * Builds the content of each export from a session or from texts passed in, either as a returned
 * string or styled text, or as calls on a PDF document the caller owns. The tool-run text layouts
 * take each record's question() as the message and label it by sender, while the conversation
 * layouts and the session PDF treat a record as a question with its response. Records come from
 * recordops::sortedRecords, so output order is decided there. Message text passes through
 * markdownpdf::parse except in rawSessionText, which copies it unchanged.
 */
#include "exportlayouts.h"

#include "markdownpdf.h"
#include "pdfdocument.h"

#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/recordops.h"

#include <QImage>
#include <QPainter>

namespace exportlayouts {
namespace {

const QString kUserLabel = QStringLiteral("\U0001F464 User: ");
const QString kAiLabel = QStringLiteral("\U0001F916 AI: ");
const QString kTitleMark = QStringLiteral("\U0001F4C4 ");

// Only the exact, case-sensitive sender type "user" gets the user label; every other value is
// labelled as the AI.
QString label(const ChatRecord *record)
{
    return record->senderType() == QStringLiteral("user") ? kUserLabel : kAiLabel;
}

bool isBlankText(const QString &text)
{
    return text.trimmed().isEmpty();
}

// The picture redrawn at 500 points wide, twice as many pixels so that it
// stays sharp when zoomed or printed.
QImage redrawnAtExportWidth(const QImage &decoded, QSizeF *sizePt)
{
    // The width must not be zero here; fullSessionPdf checks that before calling. A 1000 x 500
    // picture gives scale 0.5, a size of 500 x 250 points and 1000 x 500 pixels.
    const qreal scale = kImageWidthPt / decoded.width();
    *sizePt = QSizeF(kImageWidthPt, decoded.height() * scale);
    // A very flat picture could round to zero pixels: 5000 x 1 becomes 0.1 points high, 0.2
    // pixels, hence the minimum of one.
    QSize pixels = (*sizePt * 2).toSize().expandedTo(QSize(1, 1));
    // A picture taller than a page is shown scaled down; no more pixels needed.
    const QSize most(qRound(kImageWidthPt * 2), 2 * 842);
    // Only the pixel count shrinks; sizePt keeps the full size. A 500 x 2000 picture asks for 1000
    // x 4000 pixels and gets 421 x 1684, still reported as 500 x 2000 points.
    if (pixels.height() > most.height())
        pixels = pixels.scaled(most, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QImage image(pixels, decoded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // QImage is null when its memory could not be allocated; the caller then leaves the picture
    // out.
    if (image.isNull())
        return image;
    // A new QImage holds uninitialised memory, so it is filled before anything is drawn over it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(pixels)), decoded);
    // Painting ends before the image is handed to the caller, so no active painter still refers to
    // it.
    painter.end();
    return image;
}

} // namespace

QString labelledText(const ChatSession &session)
{
    QString text;
    if (const auto title = session.firstTitle())
        text += kTitleMark + *title + QStringLiteral("\n\n");
    for (const ChatRecord *record : recordops::sortedRecords(&session)) {
        text += label(record);
        // The message is parsed and reduced to plain text. response() is not read in this layout,
        // because each record is one message of one sender.
        text += markdownpdf::parse(record->question()).plainText();
        text += QStringLiteral("\n\n");
    }
    return text;
}

StyledText labelledStyledText(const ChatSession &session)
{
    StyledText text;
    if (const auto title = session.firstTitle())
        text.append(kTitleMark + *title + QStringLiteral("\n\n"),
                    ExportTextStyle {18, ExportTextStyle::Weight::Bold, false});
    for (const ChatRecord *record : recordops::sortedRecords(&session)) {
        text.append(label(record), ExportTextStyle {14, ExportTextStyle::Weight::Bold, false});
        // The label stands on its own line here, whereas labelledText puts the message right after
        // it.
        text.append(QStringLiteral("\n"));
        text.append(markdownpdf::parse(record->question()));
        text.append(QStringLiteral("\n\n"));
    }
    return text;
}

// A record with "Hi" and "Hello" becomes "User: Hi", a line break, "System: Hello" and a blank
// line. Empty halves are left out together with their labels.
QString rawSessionText(const ChatSession &session)
{
    QString text;
    // Only the presence of image data matters; the text gets a marker and none of the bytes.
    if (session.imageData())
        text += QStringLiteral("[Image Attached]\n\n");
    const QString prompt = session.prompt();
    if (!prompt.isEmpty())
        text += QStringLiteral("User: ") + prompt + QStringLiteral("\n\n");
    for (const ChatRecord *record : recordops::sortedRecords(&session)) {
        const QString question = record->question();
        const QString response = record->response();
        if (!question.isEmpty())
            text += QStringLiteral("User: ") + question + QStringLiteral("\n");
        if (!response.isEmpty())
            text += QStringLiteral("System: ") + response + QStringLiteral("\n\n");
    }
    return text;
}

void sessionPdf(const ChatSession &session, ExportPdfDocument &doc)
{
    for (const ChatRecord *record : recordops::sortedRecords(&session)) {
        const QString question = record->question();
        const QString response = record->response();
        // The bold markers enclose the whole question here, while for the response they enclose
        // the label alone.
        if (!question.isEmpty())
            doc.addStyledText(markdownpdf::parse(QStringLiteral("**User: ") + question + QStringLiteral("**\n")));
        if (!response.isEmpty())
            doc.addStyledText(markdownpdf::parse(QStringLiteral("**System: **") + response));
    }
}

// Both parts are written even when empty, unlike in the other PDF layouts.
void humanizePdf(const QString &input, const QString &result, ExportPdfDocument &doc)
{
    doc.addStyledText(markdownpdf::parse(QStringLiteral("**User:** ") + input + QStringLiteral("\n")));
    doc.addSpace(10);
    doc.addStyledText(markdownpdf::parse(QStringLiteral("**System:** ") + result));
}

void answerPdf(const QString &question, const QString &response, ExportPdfDocument &doc)
{
    // Text of nothing but whitespace counts as missing here, where the session layouts test only
    // for an empty string.
    if (!isBlankText(question))
        doc.addStyledText(markdownpdf::parse(QStringLiteral("**User:** ") + question + QStringLiteral("\n")));
    if (!isBlankText(response))
        doc.addStyledText(markdownpdf::parse(QStringLiteral("**System:** ") + response + QStringLiteral("\n")));
}

void fullSessionPdf(const ChatSession &session, ExportPdfDocument &doc)
{
    // The prompt is printed only for a session with an image; rawSessionText prints it either way.
    if (const auto bytes = session.imageData()) {
        const QString prompt = session.prompt();
        if (!prompt.isEmpty())
            doc.addStyledText(markdownpdf::parse(QStringLiteral("**User: ** ") + prompt + QStringLiteral("\n")));
        const QImage decoded = QImage::fromData(*bytes);
        // Bytes that do not decode skip just the picture: the prompt above and the line break
        // below are still written.
        if (!decoded.isNull() && decoded.width() > 0) {
            QSizeF size;
            const QImage image = redrawnAtExportWidth(decoded, &size);
            if (!image.isNull())
                doc.addImage(image, size);
        }
        doc.addPlainText(QStringLiteral("\n"), ExportPdfDocument::Alignment::Centre);
    }
    for (const ChatRecord *record : recordops::sortedRecords(&session)) {
        const QString question = record->question();
        const QString response = record->response();
        if (!question.isEmpty())
            doc.addStyledText(markdownpdf::parse(QStringLiteral("**User:** ") + question + QStringLiteral("\n")));
        if (!response.isEmpty())
            doc.addStyledText(markdownpdf::parse(QStringLiteral("**System: ** ") + response + QStringLiteral("\n")));
    }
}

} // namespace exportlayouts
