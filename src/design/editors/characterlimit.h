#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A limit on the characters of an edited text, counted as the user sees them
// (grapheme clusters: a family emoji is one). Longer text is cut to the limit
// and the system beep sounds.
class CharacterLimit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static int count(const QString &text);
    // The first `limit` characters of `text`.
    Q_INVOKABLE static QString truncated(const QString &text, int limit);
    // `text` cut to `limit` when longer, beeping once; unchanged otherwise.
    // A negative limit means none.
    Q_INVOKABLE static QString enforce(const QString &text, int limit);
};
