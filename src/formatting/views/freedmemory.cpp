#include "freedmemory.h"

#include "formattingservices.h"

#include "formatting/code/codehighlighter.h"
#include "formatting/math/mathtypesetter.h"
#include "formatting/math/scriptthread.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QThreadPool>
#include <QTimer>

namespace ploq::formatting::FreedMemory {

namespace {
// Views go in bursts (a chat left, rows scrolled away): one return after them.
constexpr int kQuietMs = 1000;

QPointer<QQmlEngine> &windowEngine()
{
    static QPointer<QQmlEngine> engine;
    return engine;
}

void release()
{
    // The script objects of the views that went, in the window's engine.
    if (QQmlEngine *engine = windowEngine())
        engine->collectGarbage();
    // The garbage typesetting and highlighting left in their engines' heaps.
    if (FormattingServices::isInstalled()) {
        if (MathTypesetter *math = FormattingServices::math())
            math->releaseMemory();
        if (CodeHighlighter *code = FormattingServices::code())
            code->releaseMemory();
    }
    // It walks the whole heap: not on the GUI thread.
    QThreadPool::globalInstance()->start([] { releaseHeapPages(); });
}
} // namespace

void setEngine(QQmlEngine *engine)
{
    if (engine)
        windowEngine() = engine;
}

void releaseSoon()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    static QTimer *timer = nullptr;
    if (!timer) {
        timer = new QTimer(app);
        timer->setSingleShot(true);
        timer->setInterval(kQuietMs);
        QObject::connect(timer, &QTimer::timeout, app, &release);
        QObject::connect(app, &QObject::destroyed, [] { timer = nullptr; });
    }
    timer->start();
}

} // namespace ploq::formatting::FreedMemory
