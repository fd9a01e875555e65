#pragma once

#include "styledtext.h"

class ChatSession;
class ExportPdfDocument;

// What each export writes, apart from the panel and the file: pure functions
// of the session or texts, so that every layout can be checked byte for byte.
namespace exportlayouts {

// A tool session as labelled text ("📄 " title, "👤 User: " / "🤖 AI: ").
QString labelledText(const ChatSession &session);
// The same labels and texts with their styles, for RTF.
StyledText labelledStyledText(const ChatSession &session);
// A whole session as stored, without formatting ("[Image Attached]", "User: ",
// "System: ").
QString rawSessionText(const ChatSession &session);

// The PDF contents.
void sessionPdf(const ChatSession &session, ExportPdfDocument &doc);
void humanizePdf(const QString &input, const QString &result, ExportPdfDocument &doc);
void answerPdf(const QString &question, const QString &response, ExportPdfDocument &doc);
void fullSessionPdf(const ChatSession &session, ExportPdfDocument &doc);

// Width of an image session's picture in the whole-session PDF.
constexpr qreal kImageWidthPt = 500;

} // namespace exportlayouts
