#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>
#include <functional>
#include <map>
#include <memory>
#include <thread>

class AnswerSaver;
class ChatRecord;
class ChatSession;
class StoredObject;

// The main-thread object context over the chat store.
//
// Rules every caller relies on:
// - One object per stored row (identity map); a fetch returns the objects that
//   are already in memory, with their unsaved values.
// - Changes are visible to every reader at once: inserted objects appear in
//   fetches and relationships, deleted ones disappear from them, before save().
// - save() writes every pending change in one transaction. When it fails the
//   store is unchanged and every change stays pending, to be written by a later
//   save.
// - Deleting a session deletes its records with it.
// - Deleted objects stay readable through the safe accessors; once their
//   deletion is saved they are detached and read as defaults. Objects are never
//   freed before the context, so held pointers stay valid.
// - Signals report inserts, changes and deletions as they happen, with the
//   objects, so list models follow the store without fetching again.
// Everything runs on the thread that owns the context (the GUI thread).
class ObjectContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY hasChangesChanged FINAL)
public:
    // `connectionName` names an open QSqlDatabase with the current schema; an
    // empty name gives a context without a store, in which every save fails.
    explicit ObjectContext(const QString &connectionName, QObject *parent = nullptr);
    ~ObjectContext() override;

    bool hasStore() const { return !m_connection.isEmpty(); }
    // A read-only store: fetches read it, every save fails.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }
    // Writes streamed answers as they arrive; null without a writable store.
    AnswerSaver *answerSaver() const { return m_answerSaver; }
    void setAnswerSaver(AnswerSaver *saver) { m_answerSaver = saver; }

    // New objects, with every attribute absent; the caller sets id and dates.
    ChatSession *insertSession();
    ChatRecord *insertRecord();
    // Marks an object deleted (a session with its records). Deleting a deleted
    // or detached object does nothing.
    void deleteObject(StoredObject *object);
    // Marks many sessions deleted at once, with their records, without reading
    // the records that are not in memory (the store removes them with their
    // session). One sessionsDeleted signal for all of them.
    void deleteSessions(const QList<ChatSession *> &sessions);

    // Every session, newest createdAt first (ties: the later row first).
    QList<ChatSession *> fetchSessionsNewestFirst();
    // The first session / the records whose id is `id`; `limit` 0 = all.
    ChatSession *fetchSession(const QUuid &id);
    // When the store cannot be read, `errorDescription` (if given) gets the
    // reason and only the objects in memory are searched.
    QList<ChatRecord *> fetchRecords(const QUuid &id, int limit = 0, QString *errorDescription = nullptr);

    bool hasChanges() const;
    // Pending objects, for callers that report or test what a save will write.
    QList<StoredObject *> insertedObjects() const { return m_inserted; }
    QList<StoredObject *> updatedObjects() const;
    QList<StoredObject *> deletedObjects() const { return m_deleted; }

    // Writes all pending changes in one transaction. On failure returns false,
    // sets `errorDescription`, and keeps every change pending.
    bool save(QString *errorDescription = nullptr);
    // Saves when there are changes; logs "Save failed at <label>: <error>" in
    // the Persistence category on failure and returns false.
    bool saveOrLog(const QString &label);
    // Writes the pending deletions in one transaction on a worker thread with
    // a connection of its own, so that deleting thousands of rows never holds
    // the GUI thread. The objects stay deleted (unusable) meanwhile;
    // deletionsSaved reports the outcome on this thread. When the write fails
    // the store is unchanged and the deletions are pending again, for a later
    // save. Returns false (with `errorDescription`) when nothing could start.
    bool saveDeletionsInBackground(QString *errorDescription = nullptr);
    // True while a background write runs.
    bool isSavingInBackground() const { return !m_background.empty(); }

    // A new session kept outside the pending changes: filling it signals
    // nothing, and no save() writes it. saveStagedInBackground() then writes it
    // (large values such as a picture included) in one transaction on a worker
    // thread; only once stored does it join the context (sessionsInserted),
    // and `done` gets true. On failure it is dropped (detached) and `done` gets
    // false with the reason; nothing was written.
    ChatSession *stageSession();
    void saveStagedInBackground(ChatSession *session, std::function<void(bool ok, const QString &error)> done);

signals:
    void sessionsInserted(const QList<ChatSession *> &sessions);
    // Attribute or messages changes of live sessions.
    void sessionsUpdated(const QList<ChatSession *> &sessions);
    void sessionsDeleted(const QList<ChatSession *> &sessions);
    void recordsInserted(const QList<ChatRecord *> &records);
    void recordsUpdated(const QList<ChatRecord *> &records);
    void recordsDeleted(const QList<ChatRecord *> &records);
    // A save wrote changes.
    void didSave();
    // A background deletion ended; on failure `error` says why.
    void deletionsSaved(bool ok, const QString &error);
    void hasChangesChanged();

private:
    friend class StoredObject;
    friend class ChatSession;
    friend class ChatRecord;

    // Called by objects.
    void objectChanged(StoredObject *object);
    QVariant loadLazyValue(const StoredObject *object, int attribute);
    void ensureMessagesLoaded(ChatSession *session);
    void attachRecord(ChatSession *session, ChatRecord *record);

    ChatSession *materializeSession(const class QSqlQuery &query, int countColumn);
    ChatRecord *materializeRecord(const class QSqlQuery &query, ChatSession *session, qint64 sessionRow);
    ChatSession *sessionForRow(qint64 rowId);
    void loadAllSessions();
    void markDeleted(StoredObject *object);
    void detach(StoredObject *object);
    void track(StoredObject *object);
    void setHasChanges();

    // Runs `work` in one transaction on a worker thread with a connection of
    // its own, then `finish` on this thread with the outcome (and the row id
    // `work` gave). Fails at once without a writable store.
    using BackgroundWork = std::function<bool(class QSqlDatabase &db, qint64 *row, QString *error)>;
    using BackgroundFinish = std::function<void(bool ok, qint64 row, const QString &error)>;
    bool runInBackground(BackgroundWork work, BackgroundFinish finish, QString *errorDescription);
    void finishInBackground(quint64 batch, bool ok, qint64 row, const QString &error);
    bool writePending(class QSqlDatabase &db, QHash<StoredObject *, qint64> &newRows, QString *error);
    void applySaved(const QHash<StoredObject *, qint64> &newRows);

    QString m_connection;
    QHash<qint64, ChatSession *> m_sessions;
    QHash<qint64, ChatRecord *> m_records;
    QList<StoredObject *> m_inserted;
    QList<StoredObject *> m_updated;
    QList<StoredObject *> m_deleted;
    bool m_allSessionsLoaded = false;
    bool m_lastHasChanges = false;
    bool m_readOnly = false;
    AnswerSaver *m_answerSaver = nullptr;
    // Writes running on worker threads, by batch; joined at the latest when the
    // context goes, so nothing handed to them is lost at quit.
    struct BackgroundWrite
    {
        BackgroundFinish finish;
        std::unique_ptr<std::thread> thread;
    };
    std::map<quint64, BackgroundWrite> m_background;
    quint64 m_nextBatch = 0;
    QSet<const StoredObject *> m_staged;
};
