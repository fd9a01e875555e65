#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (logout, Ctrl+C in a terminal, a closed
// terminal) into an ordinary quit, so the app ends through its normal path
// and saves what it holds instead of dying mid-write. The handler only writes
// a byte to a pipe; the quit itself runs on the event loop.
class QuitSignals : public QObject
{
    Q_OBJECT
public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

signals:
    void received(int signalNumber);

private:
    QSocketNotifier *m_notifier = nullptr;
};
