#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// Text rules of the document catalogue: a heading's leading emoji word and
// the rest, and the text width of a prompt card.
namespace ploq::writing {

// The first word (before the first space) when one of its scalars is an
// emoji above '#'; none without a space or for a plain word.
std::optional<QString> emojiPrefix(const QString &text);
// The text after the emoji word, trimmed of horizontal white space; the text
// unchanged when it has no emoji word.
QString strippedOfLeadingEmoji(const QString &text);
// Width of a card's text box: the title laid out in 350 wide, rounded up,
// plus one, kept within 200..350.
qreal cardTextWidth(const QString &title, const QFont &font);

} // namespace ploq::writing

class DocHeadingText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit DocHeadingText(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // "" when the heading has no emoji word.
    Q_INVOKABLE QString emojiPrefix(const QString &heading) const;
    Q_INVOKABLE QString strippedOfLeadingEmoji(const QString &heading) const;
    Q_INVOKABLE qreal cardTextWidth(const QString &title, const QFont &font) const;
};
