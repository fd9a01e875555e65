/*
 * Derives the strings a history row needs from a stored title: the shown text, its markup, the
 * rename text and the lower-case search forms.
 */
#include "historytitles.h"

#include "engine/store/chatsession.h"
#include "formatting/text/markdowntext.h"

namespace historytitles {

QString displayTitle(const ChatSession *session)
{
    if (!session || !session->isUsable())
        return FallbackTitle;
    const std::optional<QString> title = session->firstTitle();
    if (!title || title->isEmpty())
        return FallbackTitle;
    return *title;
}

QString rowMarkup(const QString &title)
{
    QString out;
    const ploq::StyledText styled = ploq::parseMarkdown(title);
    for (const ploq::TextRun &run : styled.runs()) {
        // One line: the row never wraps.
        QString text = run.text;
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        // Escaping comes before the bold tags are added, so "a<b" in a title shows literally while
        // the tags still act as markup.
        text = text.toHtmlEscaped();
        if (run.font && run.font->bold)
            out += QStringLiteral("<b>") + text + QStringLiteral("</b>");
        else
            out += text;
    }
    return out;
}

QString renameStartText(const ChatSession *session)
{
    if (!session || !session->isUsable())
        return FallbackTitle;
    // Only a missing title falls back here. A stored empty title stays empty, unlike in
    // displayTitle.
    return session->firstTitle().value_or(FallbackTitle);
}

QString searchKey(const QString &title, const QLocale &locale)
{
    return locale.toLower(title);
}

QString searchQuery(const QString &text, const QLocale &locale)
{
    return locale.toLower(text.trimmed());
}

}
