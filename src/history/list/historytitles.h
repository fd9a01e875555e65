#pragma once

#include <QLocale>
#include <QString>

class ChatSession;

// Titles of history rows: what a row shows, what the search compares, and the
// length limit of a rename.
namespace historytitles {

// Shown for a session without a usable stored title; never translated.
inline const QString FallbackTitle = QStringLiteral("Chat");
// The longest title a rename accepts, in user-perceived characters.
constexpr int TitleCharacterLimit = 30;

// The stored title when the session is live and has a non-empty one, else "Chat".
QString displayTitle(const ChatSession *session);
// The row's title as one line of Qt "styled text" markup: the regex formatter's
// runs, escaped, with bold runs in <b>.
QString rowMarkup(const QString &title);
// The text a rename starts from: the stored title (possibly empty), or "Chat"
// when the session has none.
QString renameStartText(const ChatSession *session);

// The form of a title the search compares: lower case under `locale`.
QString searchKey(const QString &title, const QLocale &locale);
// The query as the search uses it: trimmed, lower case under `locale`.
QString searchQuery(const QString &text, const QLocale &locale);

}
