#pragma once

// CPU time of the calling thread, for the formatting figures: the work done,
// without the time the thread waited for the processor or a lock.

#include <QtGlobal>

#include <ctime>

namespace ploq::formatting {

class CpuClock
{
public:
    CpuClock() { start(); }
    void start() { m_start = now(); }
    qint64 nsecsElapsed() const { return now() - m_start; }

    static qint64 now()
    {
        timespec ts {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }

private:
    qint64 m_start = 0;
};

} // namespace ploq::formatting
