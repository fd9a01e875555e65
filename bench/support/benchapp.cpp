/*
 * Times the events the Qt loop hands out at the top level, using a depth counter so that nested
 * events count towards the outer one.
 */
#include "benchapp.h"

#include "benchstats.h"

#include <QElapsedTimer>
#include <algorithm>

namespace ploqbench {

bool TimedApplication::notify(QObject *receiver, QEvent *event)
{
    if (m_depth > 0 || !recording) {
        // Depth is kept while not recording too, so turning recording on inside an event takes
        // effect from the next top-level one.
        ++m_depth;
        const bool done = QApplication::notify(receiver, event);
        --m_depth;
        return done;
    }
    ++m_depth;
    // Runs before the clocks start, so a subclass's work here is not timed.
    turnStarting();
    GuiTurn turn;
    turn.className = receiver->metaObject()->className();
    turn.eventType = event->type();
    const qint64 cpu = threadCpuNs();
    QElapsedTimer wall;
    wall.start();
    const bool done = QApplication::notify(receiver, event);
    turn.wallNs = wall.nsecsElapsed();
    turn.cpuNs = threadCpuNs() - cpu;
    --m_depth;
    turnEnded(turn);
    return done;
}

void TimedApplication::turnEnded(const GuiTurn &turn)
{
    longestNs = std::max(longestNs, turn.wallNs);
}

}
