#pragma once

// Runs the QML engine's asynchronous object creation (QQmlIncubator) in
// short slices of its own timer. A window's own controller gives the engine
// slices of a third of a frame, doubled when it renders on the GUI thread,
// and the frame of that turn comes on top: with a heavy piece being made,
// one turn of the event loop could last longer than a frame. In slices of a
// few milliseconds, no turn waits for more than one object being made.
//
// The answer view installs it on its engine, in place of a window's default
// controller only (a controller the application set itself stays).

#include <QBasicTimer>
#include <QObject>
#include <QQmlIncubationController>

class QQmlEngine;

namespace ploq::formatting {

class IncubationSlicer : public QObject, public QQmlIncubationController
{
    Q_OBJECT
public:
    static constexpr int kSliceMs = 2;

    // Gives `engine` a slicer unless it has one, or a controller other than
    // a window's default one.
    static void install(QQmlEngine *engine);

protected:
    void incubatingObjectCountChanged(int count) override;
    void timerEvent(QTimerEvent *event) override;

private:
    explicit IncubationSlicer(QQmlEngine *engine);

    QBasicTimer m_timer;
};

} // namespace ploq::formatting
