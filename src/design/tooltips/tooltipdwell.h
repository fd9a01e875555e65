#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// Our own hover tool tips: `visible` (the id whose bubble is drawn) follows
// `hovered` (the control under the pointer) after the pointer has rested
// 0.3 s on it, and becomes empty at once when nothing is hovered. A change of
// the hovered id restarts the wait; the old bubble stays until it completes.
class ToolTipDwell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString hovered READ hovered WRITE setHovered NOTIFY hoveredChanged FINAL)
    Q_PROPERTY(QString visible READ visible NOTIFY visibleChanged FINAL)
    Q_PROPERTY(int dwellMs READ dwellMs WRITE setDwellMs NOTIFY dwellMsChanged FINAL)

public:
    static constexpr int DefaultDwellMs = 300;

    explicit ToolTipDwell(QObject *parent = nullptr);

    QString hovered() const { return m_hovered; }
    void setHovered(const QString &id);
    QString visible() const { return m_visible; }
    int dwellMs() const { return m_timer.interval(); }
    void setDwellMs(int ms);

signals:
    void hoveredChanged();
    void visibleChanged();
    void dwellMsChanged();

private:
    void setVisible(const QString &id);

    QString m_hovered;
    QString m_visible;
    QTimer m_timer;
};
