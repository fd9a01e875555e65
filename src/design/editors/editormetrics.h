#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Height of a growing prompt editor from its laid-out line count: one line is
// a (maxLines - minLines + 1)-th of the height range, plus the text inset above
// and below. Chat editor (1-3 lines, 50-120, inset 8): 66, 89.33, 112.67.
class EditorMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static qreal height(int lineCount, bool empty, int minimumLines, int maximumLines, qreal minHeight,
                                    qreal maxHeight, qreal insetHeight);
};
