/*
 * Takes the growing text of streaming answers on the GUI thread and writes the newest version of
 * each to the `records` table from a worker thread. A text goes from m_pending, which needs no
 * lock, to m_queue, which m_mutex guards, and run() takes it from there. m_wake tells the worker
 * that there is a text to write or that it should stop; m_idle tells a waiting finish() or flush()
 * that a write has ended.
 */
#include "answersaver.h"

#include "persistencelog.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
QAtomicInteger<int> s_saverCounter;
}

AnswerSaver::AnswerSaver(const QString &storePath, QObject *parent)
    : QObject(parent)
    , m_path(storePath)
{
    // Often enough that a due text waits a tenth of its interval at most.
    m_tick.setInterval(kIntervalMs / 10);
    connect(&m_tick, &QTimer::timeout, this, &AnswerSaver::tick);
}

AnswerSaver::~AnswerSaver()
{
    // Flushing comes first because it may need the worker, which ends once m_stopping is set and
    // the queue is empty.
    flush();
    {
        QMutexLocker lock(&m_mutex);
        m_stopping = true;
        m_wake.wakeAll();
    }
    if (m_thread)
        m_thread->join();
}

void AnswerSaver::update(const QUuid &recordId, const QString &text)
{
    if (recordId.isNull())
        return;
    Pending &pending = m_pending[recordId];
    pending.text = text;
    pending.dirty = true;
    // A new answer is due at once, as its timer has never started. After 1000 characters were
    // handed over, a text of 5096 is due without waiting; a shorter one waits until the interval
    // has passed.
    const bool due = !pending.lastWrite.isValid() || pending.lastWrite.elapsed() >= kIntervalMs
        || text.size() - pending.writtenLength >= kChunkChars;
    if (due)
        submit(recordId, pending);
    else if (!m_tick.isActive())
        m_tick.start();
}

void AnswerSaver::submit(const QUuid &id, Pending &pending)
{
    pending.dirty = false;
    pending.writtenLength = pending.text.size();
    pending.lastWrite.start();
    QMutexLocker lock(&m_mutex);
    if (!m_thread)
        m_thread = std::make_unique<std::thread>([this] { run(); });
    m_queue[id] = pending.text; // a newer text replaces one not yet written
    m_wake.wakeAll();
}

void AnswerSaver::tick()
{
    bool waiting = false;
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
        if (!it->dirty)
            continue;
        if (it->lastWrite.elapsed() >= kIntervalMs)
            submit(it.key(), *it);
        else
            waiting = true;
    }
    // Texts submitted in this pass are no longer dirty, so the timer runs on only for those still
    // inside their interval.
    if (!waiting)
        m_tick.stop();
}

void AnswerSaver::finish(const QUuid &recordId)
{
    m_pending.remove(recordId);
    QMutexLocker lock(&m_mutex);
    m_queue.erase(recordId);
    // m_inFlight is null while the worker is idle, so a null id would match it and wait for
    // nothing; hence the second test.
    while (m_inFlight == recordId && !recordId.isNull())
        m_idle.wait(&m_mutex);
}

void AnswerSaver::flush()
{
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
        if (it->dirty)
            submit(it.key(), *it);
    }
    m_tick.stop();
    QMutexLocker lock(&m_mutex);
    waitIdle(lock);
}

void AnswerSaver::waitIdle(QMutexLocker<QMutex> &lock)
{
    // An empty queue is not enough: the worker takes a text out before it writes it. Without a
    // thread nothing was ever queued.
    while (m_thread && (!m_queue.empty() || !m_inFlight.isNull()))
        m_idle.wait(lock.mutex());
}

int AnswerSaver::writeCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_writes;
}

void AnswerSaver::run()
{
    const QString name = QStringLiteral("ploq-answer-saver-%1").arg(s_saverCounter.fetchAndAddRelaxed(1));
    {
        // The inner block ends the life of the connection handle and its query, which
        // removeDatabase() requires.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(m_path);
        // The GUI thread's own saves are short; waiting for them here costs nothing visible.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        const bool open = db.open();
        if (!open)
            qCWarning(lcPersistence).noquote() << "Streamed answers cannot be saved:" << db.lastError().text();
        QSqlQuery update(db);
        if (open)
            update.prepare(QStringLiteral("UPDATE records SET response=? WHERE id=?"));
        for (;;) {
            QUuid id;
            QString text;
            {
                QMutexLocker lock(&m_mutex);
                // Failed writes come back here too, so a waiter is woken whatever the outcome.
                m_inFlight = QUuid();
                m_idle.wakeAll();
                while (m_queue.empty() && !m_stopping)
                    m_wake.wait(&m_mutex);
                if (m_queue.empty())
                    break;
                auto first = m_queue.begin();
                id = first->first;
                text = std::move(first->second);
                m_queue.erase(first);
                // Set under the same lock as the removal, so that no waiter sees the text in
                // neither place.
                m_inFlight = id;
            }
            // Without a connection the texts are still taken and dropped; otherwise finish() and
            // flush() would wait forever.
            if (!open)
                continue;
            update.bindValue(0, text);
            update.bindValue(1, id.toString(QUuid::WithoutBraces));
            if (!update.exec()) {
                qCWarning(lcPersistence).noquote() << "Save failed at streamed answer:" << update.lastError().text();
                continue;
            }
            const bool wrote = update.numRowsAffected() > 0;
            {
                QMutexLocker lock(&m_mutex);
                if (wrote)
                    ++m_writes;
            }
            if (wrote) {
                const qsizetype length = text.size();
                QMetaObject::invokeMethod(
                    this, [this, id, length] { emit written(id, length); }, Qt::QueuedConnection);
            }
        }
        update.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}
