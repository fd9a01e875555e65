#pragma once

// The application of a benchmark that times the GUI thread's turns: every
// event the loop hands out at the top level (not those sent from inside
// another event), while recording.
#include <QApplication>
#include <QByteArray>

namespace ploqbench {

struct GuiTurn
{
    // The receiver's class, read before the event: it may be gone after it.
    const char *className = nullptr;
    int eventType = 0;
    qint64 wallNs = 0;
    qint64 cpuNs = 0; // the GUI thread's CPU time
};

class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override;

    bool recording = false;
    // The longest turn's wall time since it was last set to 0.
    qint64 longestNs = 0;

protected:
    // Around each recorded turn; the default keeps `longestNs`.
    virtual void turnStarting() { }
    virtual void turnEnded(const GuiTurn &turn);

private:
    int m_depth = 0;
};

}
