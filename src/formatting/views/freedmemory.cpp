#include "freedmemory.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ploq::formatting::FreedMemory {

namespace {
// Views go in bursts (a chat left, rows scrolled away): one return after them.
constexpr int kQuietMs = 1000;
} // namespace

void releaseSoon()
{
#if defined(__GLIBC__)
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    static QTimer *timer = nullptr;
    if (!timer) {
        timer = new QTimer(app);
        timer->setSingleShot(true);
        timer->setInterval(kQuietMs);
        QObject::connect(timer, &QTimer::timeout, app, [] {
            // It walks the whole heap: not on the GUI thread.
            QThreadPool::globalInstance()->start([] { malloc_trim(0); });
        });
        QObject::connect(app, &QObject::destroyed, [] { timer = nullptr; });
    }
    timer->start();
#endif
}

} // namespace ploq::formatting::FreedMemory
