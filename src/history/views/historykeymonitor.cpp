#include "historykeymonitor.h"

#include <QCoreApplication>
#include <QEvent>

HistoryKeyMonitor::HistoryKeyMonitor(QObject *parent)
    : QObject(parent)
{
}

HistoryKeyMonitor::~HistoryKeyMonitor()
{
    setActive(false);
}

void HistoryKeyMonitor::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    // At most one filter per monitor, and none while the menu is closed.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        if (active)
            app->installEventFilter(this);
        else
            app->removeEventFilter(this);
    }
    emit activeChanged();
}

bool HistoryKeyMonitor::eventFilter(QObject *watched, QEvent *event)
{
    // A key event reaches the filter once per receiver on its way to the
    // window; only the window's own delivery counts.
    if (event->type() == QEvent::KeyPress && watched && watched->isWindowType())
        emit keyPressed();
    return false;
}
