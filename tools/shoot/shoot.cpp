/*
 * Holds the shared list of states and the helpers with which a state finds items and waits, by
 * running the event loop, for the window to change.
 */
#include "shoot.h"

#include "shell/app/ploqapplication.h"
#include "shell/root/mainappview.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQuickItem>
#include <QQuickWindow>

std::vector<ShootState> &shootStates()
{
    // Made on the first call, because registrars in other source files call this during static
    // initialization.
    static std::vector<ShootState> states;
    return states;
}

MainAppView *Shoot::view() const
{
    return app ? app->mainAppView() : nullptr;
}

QQuickWindow *Shoot::window() const
{
    return app ? app->window() : nullptr;
}

QQuickItem *Shoot::find(const QString &objectName) const
{
    QQuickWindow *w = window();
    if (!w)
        return nullptr;
    // Items declared in the window are the window's QObject children.
    if (auto *item = w->findChild<QQuickItem *>(objectName))
        return item;
    return w->contentItem()->findChild<QQuickItem *>(objectName);
}

bool Shoot::waitFor(const std::function<bool()> &done, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    // Tested before the first event is processed, so a condition that already holds returns at
    // once.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void Shoot::wait(int ms) const
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}
