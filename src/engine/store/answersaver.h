#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUuid>
#include <QWaitCondition>

#include <map>
#include <memory>
#include <thread>

// Saves answers while they stream, so that a crash or a kill loses at most
// the last second of text. Each answer's newest text is written at most once
// a second (or sooner after a few kilobytes), on a thread of its own with its
// own connection, one small transaction per write; the GUI thread never waits
// for the disk. The answer's row must already be in the store (an update of
// a row that is not there yet, or no longer, writes nothing).
//
// Before the engine saves an answer itself (completed, stopped, failed) it
// calls finish(), so that no older streamed text can land after that save.
class AnswerSaver : public QObject
{
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 1000;
    static constexpr qsizetype kChunkChars = 4096;

    explicit AnswerSaver(const QString &storePath, QObject *parent = nullptr);
    // Writes what is still pending, then stops the thread.
    ~AnswerSaver() override;

    // GUI thread: the answer `recordId` now reads `text`.
    void update(const QUuid &recordId, const QString &text);
    // GUI thread: forgets the answer's pending text and returns once no write
    // of it is running.
    void finish(const QUuid &recordId);
    // GUI thread: writes every pending text now and waits for it (quitting).
    void flush();

    // Writes done so far (for tests and figures).
    int writeCount() const;

signals:
    // A streamed text reached the store; delivered on the GUI thread.
    void written(const QUuid &recordId, qsizetype length);

private:
    struct Pending
    {
        QString text;
        qsizetype writtenLength = -1;
        QElapsedTimer lastWrite;
        bool dirty = false;
    };
    void submit(const QUuid &id, Pending &pending);
    void tick();
    void run();
    void waitIdle(QMutexLocker<QMutex> &lock);

    QString m_path;
    QHash<QUuid, Pending> m_pending; // GUI thread only
    QTimer m_tick;

    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    QWaitCondition m_idle;
    std::map<QUuid, QString> m_queue;
    QUuid m_inFlight;
    bool m_stopping = false;
    int m_writes = 0;
    std::unique_ptr<std::thread> m_thread;
};
