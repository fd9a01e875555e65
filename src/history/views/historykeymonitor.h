#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// While active, reports every key press of the application and lets it go on
// to its target unchanged: an open row menu closes on any key, and the key
// still does what it would have done.
class HistoryKeyMonitor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)

public:
    explicit HistoryKeyMonitor(QObject *parent = nullptr);
    ~HistoryKeyMonitor() override;

    bool active() const { return m_active; }
    void setActive(bool active);

signals:
    void activeChanged();
    void keyPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_active = false;
};
