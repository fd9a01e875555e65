/*
 * Drives a QML engine's incubation from a 1 ms timer that runs only while objects are being made:
 * the count callback starts and stops it, and each tick asks the engine for kSliceMs of work.
 */
#include "incubationslicer.h"

#include <QQmlEngine>
#include <QTimerEvent>

namespace ploq::formatting {

IncubationSlicer::IncubationSlicer(QQmlEngine *engine)
    : QObject(engine)
{
}

void IncubationSlicer::install(QQmlEngine *engine)
{
    if (!engine)
        return;
    QQmlIncubationController *current = engine->incubationController();
    if (current) {
        auto *object = dynamic_cast<QObject *>(current);
        if (!object || qstrcmp(object->metaObject()->className(), "QQuickWindowIncubationController") != 0)
            return;
    }
    auto *slicer = new IncubationSlicer(engine);
    engine->setIncubationController(slicer);
    // Objects may already be incubating when the controller is swapped, and the swap itself
    // reports no count, so the timer is started by hand.
    slicer->incubatingObjectCountChanged(slicer->incubatingObjectCount());
}

void IncubationSlicer::incubatingObjectCountChanged(int count)
{
    if (count > 0 && !m_timer.isActive())
        m_timer.start(1, Qt::PreciseTimer, this);
    else if (count == 0)
        m_timer.stop();
}

void IncubationSlicer::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    if (incubatingObjectCount() == 0) {
        m_timer.stop();
        return;
    }
    incubateFor(kSliceMs);
}

} // namespace ploq::formatting
