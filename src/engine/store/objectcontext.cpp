/*
 * Keeps one object in memory for each row it has read and carries changes between these objects
 * and an SQLite store. Reads end in materializeSession() or materializeRecord(), which return the
 * object already held for a row, so unsaved values win over stored ones. Changes gather in
 * m_inserted, m_updated and m_deleted until save() writes them in one transaction and applySaved()
 * settles the objects' states. Deletions and staged sessions can be written on a separate thread
 * instead; finishInBackground() then applies the outcome through the event loop.
 */
#include "objectcontext.h"

#include "chatrecord.h"
#include "chatsession.h"
#include "persistencelog.h"
#include "storerows.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <limits>

namespace {
// Prefers the database's own message to Qt's combined one, and never returns an empty text, so a
// failure always has something to log.
QString databaseError(const QSqlDatabase &db)
{
    const QSqlError err = db.lastError();
    const QString text = err.databaseText().isEmpty() ? err.text() : err.databaseText();
    return text.isEmpty() ? QStringLiteral("unknown store error") : text;
}

const QString kUnavailable = QStringLiteral("The chat store is unavailable.");

// Ordering key for objects without a row yet: after every stored row, in insertion order.
qint64 orderKey(const StoredObject *object, const QList<StoredObject *> &inserted)
{
    if (object->rowId() > 0)
        return object->rowId();
    // Half the qint64 range lies far above real row ids and leaves room for the index: the third
    // pending object gets max/2 + 2.
    return std::numeric_limits<qint64>::max() / 2 + inserted.indexOf(const_cast<StoredObject *>(object));
}
}

ObjectContext::ObjectContext(const QString &connectionName, QObject *parent)
    : QObject(parent)
    , m_connection(connectionName)
{
}

ObjectContext::~ObjectContext()
{
    // A deletion being written finishes; its outcome no longer needs reporting.
    for (auto &[batch, pending] : m_background) {
        // The thread uses this object until its last step, so it has to end before the object
        // does.
        if (pending.thread && pending.thread->joinable())
            pending.thread->join();
    }
}

// --- inserting and deleting -------------------------------------------------

ChatSession *ObjectContext::insertSession()
{
    auto *session = new ChatSession(this);
    // A new session has no row, so its empty list is already complete and must not lead to a
    // query.
    session->m_messagesLoaded = true;
    m_inserted.append(session);
    emit sessionsInserted({session});
    setHasChanges();
    return session;
}

ChatRecord *ObjectContext::insertRecord()
{
    auto *record = new ChatRecord(this);
    m_inserted.append(record);
    emit recordsInserted({record});
    setHasChanges();
    return record;
}

void ObjectContext::deleteObject(StoredObject *object)
{
    // Deleting an object twice, or one that belongs to another context, does nothing.
    if (!object || !object->isUsable() || object->m_context != this)
        return;
    if (auto *session = qobject_cast<ChatSession *>(object)) {
        // Loads the messages so that every record of the session changes state and is reported,
        // not just those read so far.
        ensureMessagesLoaded(session);
        const QList<ChatRecord *> records = session->m_messages;
        // Emptied before the records are marked, because marking emits signals while the session
        // is still usable; a listener that reads messages() then must not meet deleted records.
        session->m_messages.clear();
        for (ChatRecord *record : records)
            markDeleted(record);
        markDeleted(session);
        emit session->messagesChanged();
        if (!records.isEmpty())
            emit recordsDeleted(records);
        emit sessionsDeleted({session});
    } else if (auto *record = qobject_cast<ChatRecord *>(object)) {
        ChatSession *session = record->m_session;
        if (session && session->isUsable()) {
            // Once loaded, messageCount() counts the list, from which the record can be removed.
            // The count read with the row would still include it.
            ensureMessagesLoaded(session);
            session->m_messages.removeOne(record);
        }
        markDeleted(record);
        emit recordsDeleted({record});
        if (session && session->isUsable()) {
            emit session->messagesChanged();
            emit sessionsUpdated({session});
        }
    }
    setHasChanges();
}

// The bulk counterpart of deleteObject(). It does not load messages that are not in memory: their
// rows go with the session by cascade, and recordsDeleted names only the records held as objects.
// Sets replace repeated list searches, which matters when many sessions go at once.
void ObjectContext::deleteSessions(const QList<ChatSession *> &sessions)
{
    QList<ChatSession *> gone;
    QSet<const ChatSession *> goneSet;
    gone.reserve(sessions.size());
    for (ChatSession *session : sessions) {
        // Null, unusable and foreign sessions are skipped, and a session listed twice is taken
        // once.
        if (session && session->isUsable() && session->m_context == this && !goneSet.contains(session)) {
            goneSet.insert(session);
            gone.append(session);
        }
    }
    if (gone.isEmpty())
        return;
    // The records in memory: those of loaded sessions and those fetched alone.
    QList<ChatRecord *> records;
    QSet<const ChatRecord *> recordSet;
    for (ChatSession *session : std::as_const(gone)) {
        for (ChatRecord *record : std::as_const(session->m_messages)) {
            if (record->isUsable() && !recordSet.contains(record)) {
                recordSet.insert(record);
                records.append(record);
            }
        }
    }
    // A record fetched by its id can be in memory while its session's list is not loaded, so the
    // lists alone would miss it.
    auto collect = [&](ChatRecord *record) {
        if (record && record->isUsable() && goneSet.contains(record->m_session) && !recordSet.contains(record)) {
            recordSet.insert(record);
            records.append(record);
        }
    };
    for (ChatRecord *record : std::as_const(m_records))
        collect(record);
    for (StoredObject *o : std::as_const(m_inserted))
        collect(qobject_cast<ChatRecord *>(o));

    // Inserted objects leave the pending list in one pass rather than one search each.
    QSet<const StoredObject *> droppedInserts;
    for (ChatRecord *record : std::as_const(records)) {
        if (record->m_state == StoredObject::State::Inserted)
            droppedInserts.insert(record);
    }
    for (ChatSession *session : std::as_const(gone)) {
        if (session->m_state == StoredObject::State::Inserted)
            droppedInserts.insert(session);
    }
    if (!droppedInserts.isEmpty())
        m_inserted.removeIf([&](StoredObject *o) { return droppedInserts.contains(o); });
    QSet<const StoredObject *> droppedUpdates;
    // Does for one object what markDeleted() does, except for the list removals: m_inserted is
    // already filtered, and m_updated is filtered in one pass after the loops.
    auto retire = [&](StoredObject *object) {
        if (object->m_state == StoredObject::State::Inserted) {
            // An object that was never saved has no row to delete, so it does not enter m_deleted.
            detach(object);
            return;
        }
        if (object->m_tracked) {
            droppedUpdates.insert(object);
            object->m_tracked = false;
        }
        object->m_state = StoredObject::State::Deleted;
        m_deleted.append(object);
        emit object->lifecycleChanged();
    };
    for (ChatRecord *record : std::as_const(records))
        retire(record);
    for (ChatSession *session : std::as_const(gone)) {
        const bool hadMessages = !session->m_messages.isEmpty();
        session->m_messages.clear();
        // Nothing is read into a deleted session any more.
        session->m_messagesLoaded = true;
        retire(session);
        if (hadMessages)
            emit session->messagesChanged();
    }
    if (!droppedUpdates.isEmpty())
        m_updated.removeIf([&](StoredObject *o) { return droppedUpdates.contains(o); });
    if (!records.isEmpty())
        emit recordsDeleted(records);
    emit sessionsDeleted(gone);
    setHasChanges();
}

void ObjectContext::markDeleted(StoredObject *object)
{
    // Without a row there is nothing to delete in the store: the object just leaves the pending
    // list and is detached at once.
    if (object->m_state == StoredObject::State::Inserted) {
        m_inserted.removeOne(object);
        detach(object);
        return;
    }
    // An update of a row about to be deleted is pointless. m_tracked mirrors membership in
    // m_updated, so both have to change together.
    if (object->m_tracked) {
        m_updated.removeOne(object);
        object->m_tracked = false;
    }
    object->m_state = StoredObject::State::Deleted;
    // The object stays in m_sessions or m_records until the deletion is stored. A query that meets
    // its row before then finds the deleted object instead of making a fresh one.
    m_deleted.append(object);
    emit object->lifecycleChanged();
}

void ObjectContext::detach(StoredObject *object)
{
    // Cuts the object off from the store without freeing it, so that pointers held elsewhere can
    // still be asked. It is the end state of stored deletions, discarded inserts and failed staged
    // sessions.
    object->m_state = StoredObject::State::Detached;
    object->m_tracked = false;
    // Drop the values (they may be large); a detached object reads as defaults.
    for (QVariant &v : object->m_values)
        v = QVariant();
    if (auto *session = qobject_cast<ChatSession *>(object)) {
        session->m_messages.clear();
        session->m_storedMessageCount = 0;
    }
    emit object->lifecycleChanged();
    emit object->attributesChanged();
}

// --- relationship -----------------------------------------------------------

void ObjectContext::attachRecord(ChatSession *session, ChatRecord *record)
{
    // The list has to be complete for the duplicate test below, and so that the record is appended
    // after the stored ones.
    ensureMessagesLoaded(session);
    ChatSession *previous = record->m_session;
    // Adding a record to the session it is already in changes nothing and emits nothing.
    if (previous == session && session->m_messages.contains(record))
        return;
    // A record belongs to one session at a time, so it leaves the old list before it joins the new
    // one.
    if (previous && previous != session && previous->isUsable()) {
        ensureMessagesLoaded(previous);
        previous->m_messages.removeOne(record);
        emit previous->messagesChanged();
        emit sessionsUpdated({previous});
    }
    record->m_session = session;
    session->m_messages.append(record);
    if (record->m_state == StoredObject::State::Persisted) {
        // Tells writePending() to include session_pk in the update. An inserted record needs no
        // mark, as that column is written with its new row.
        record->m_relationChanged = true;
        track(record);
    }
    emit record->sessionChanged();
    emit session->messagesChanged();
    emit recordsUpdated({record});
    emit sessionsUpdated({session});
    setHasChanges();
}

void ObjectContext::ensureMessagesLoaded(ChatSession *session)
{
    if (session->m_messagesLoaded)
        return;
    session->m_messagesLoaded = true;
    // A session without a row, or a context without a store, has nothing to read and keeps the
    // list it has.
    if (!hasStore() || session->rowId() <= 0)
        return;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1, session_pk FROM records WHERE session_pk=? ORDER BY pk")
                      .arg(StoreRows::selectList(ChatRecord::entitySpec())));
    query.addBindValue(session->rowId());
    if (!query.exec()) {
        qCWarning(lcPersistence).noquote() << "Could not read the messages of a session:" << StoreRows::describe(query);
        return;
    }
    // session_pk is selected right after the entity's own columns, so their count is its index.
    const int sessionColumn = StoreRows::selectColumnCount(ChatRecord::entitySpec());
    while (query.next()) {
        ChatRecord *record = materializeRecord(query, session, query.value(sessionColumn).toLongLong());
        // In memory the record may have moved or been deleted; memory wins.
        if (record->isUsable() && record->m_session == session && !session->m_messages.contains(record))
            session->m_messages.append(record);
    }
}

// --- materializing rows -----------------------------------------------------

ChatSession *ObjectContext::materializeSession(const QSqlQuery &query, int countColumn)
{
    const qint64 rowId = query.value(0).toLongLong();
    // The object may hold unsaved changes that are newer than the row, so it is returned untouched
    // and the row's values are ignored.
    if (ChatSession *existing = m_sessions.value(rowId))
        return existing;
    auto *session = new ChatSession(this);
    // One bit per attribute tells whether its value is in memory. It starts empty here, and
    // loadLazyValue() sets the bit of a value read later.
    session->m_loaded = 0;
    StoreRows::readRow(session, query);
    session->m_state = StoredObject::State::Persisted;
    session->m_storedMessageCount = query.value(countColumn).toInt();
    // A session with no records needs no query later: its empty list is already right.
    session->m_messagesLoaded = session->m_storedMessageCount == 0;
    m_sessions.insert(rowId, session);
    return session;
}

ChatRecord *ObjectContext::materializeRecord(const QSqlQuery &query, ChatSession *session, qint64 sessionRow)
{
    const qint64 rowId = query.value(0).toLongLong();
    // As for sessions, the object in memory wins over the row, also when it was deleted or moved
    // without a save.
    if (ChatRecord *existing = m_records.value(rowId))
        return existing;
    auto *record = new ChatRecord(this);
    record->m_loaded = 0;
    StoreRows::readRow(record, query);
    record->m_state = StoredObject::State::Persisted;
    m_records.insert(rowId, record);
    // A record fetched by its id brings only the row number of its session, so the session is read
    // too, without its messages. The record enters the session's list when that is loaded.
    if (!session && sessionRow > 0)
        session = sessionForRow(sessionRow);
    record->m_session = session;
    // A row read after its session was deleted (and before that was saved) is gone too.
    if (session && session->m_state == StoredObject::State::Deleted) {
        // No lifecycleChanged is emitted, as nobody can hold the new object yet. Callers have to
        // check isUsable() on what they get back.
        record->m_state = StoredObject::State::Deleted;
        m_deleted.append(record);
    }
    return record;
}

ChatSession *ObjectContext::sessionForRow(qint64 rowId)
{
    // Memory comes first: this also finds a session that is deleted but not yet saved, whose state
    // the new record then takes over.
    if (ChatSession *existing = m_sessions.value(rowId))
        return existing;
    if (!hasStore())
        return nullptr;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1, (SELECT COUNT(*) FROM records r WHERE r.session_pk = s.pk) "
                                 "FROM sessions s WHERE s.pk=?")
                      .arg(StoreRows::selectList(ChatSession::entitySpec(), QStringLiteral("s"))));
    query.addBindValue(rowId);
    // A missing row and a failed query both give null, and the record then has no session.
    if (!query.exec() || !query.next())
        return nullptr;
    return materializeSession(query, StoreRows::selectColumnCount(ChatSession::entitySpec()));
}

void ObjectContext::loadAllSessions()
{
    // Reads the whole table once; later calls return here, and fetchSession() needs no query any
    // more.
    if (m_allSessionsLoaded || !hasStore())
        return;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    // The subquery counts each session's records along with its row, so a list of sessions can
    // show counts without loading messages.
    if (!query.exec(QStringLiteral("SELECT %1, (SELECT COUNT(*) FROM records r WHERE r.session_pk = s.pk) "
                                   "FROM sessions s")
                        .arg(StoreRows::selectList(ChatSession::entitySpec(), QStringLiteral("s"))))) {
        qCWarning(lcPersistence).noquote() << "Could not read the sessions:" << StoreRows::describe(query);
        return;
    }
    const int countColumn = StoreRows::selectColumnCount(ChatSession::entitySpec());
    m_sessions.reserve(m_sessions.size() + 1024);
    while (query.next())
        materializeSession(query, countColumn);
    // Every later change goes through this context, so memory stays complete.
    m_allSessionsLoaded = true;
}

// --- fetching ---------------------------------------------------------------

QList<ChatSession *> ObjectContext::fetchSessionsNewestFirst()
{
    loadAllSessions();
    struct Entry
    {
        qint64 time;
        qint64 order;
        ChatSession *session;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(m_sessions.size() + m_inserted.size()));
    auto add = [&](ChatSession *s, qint64 order) {
        // Deleted sessions stay in m_sessions until their deletion is stored, so they have to be
        // filtered out here.
        if (!s->isUsable())
            return;
        // A session without a valid creation time gets the smallest qint64 and so comes last.
        const QDateTime created = s->createdAt();
        entries.push_back(
            {created.isValid() ? created.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min(), order, s});
    };
    for (ChatSession *s : std::as_const(m_sessions))
        add(s, s->rowId());
    // Unsaved sessions count as the newest rows, in insertion order.
    for (qsizetype i = 0; i < m_inserted.size(); ++i) {
        if (auto *s = qobject_cast<ChatSession *>(m_inserted.at(i)))
            add(s, std::numeric_limits<qint64>::max() / 2 + i);
    }
    // Equal times fall back on the order key: of rows 7 and 8 created in the same millisecond, row
    // 8 comes first. Without this the hash order of m_sessions would show through.
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return a.time != b.time ? a.time > b.time : a.order > b.order; });
    QList<ChatSession *> result;
    result.reserve(qsizetype(entries.size()));
    for (const Entry &e : entries)
        result.append(e.session);
    return result;
}

ChatSession *ObjectContext::fetchSession(const QUuid &id)
{
    if (id.isNull())
        return nullptr;
    // The query only brings candidates into memory, and it is skipped when all sessions are there
    // already.
    if (hasStore() && !m_allSessionsLoaded) {
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT %1, (SELECT COUNT(*) FROM records r WHERE r.session_pk = s.pk) "
                                     "FROM sessions s WHERE s.id=?")
                          .arg(StoreRows::selectList(ChatSession::entitySpec(), QStringLiteral("s"))));
        query.addBindValue(id.toString(QUuid::WithoutBraces));
        if (query.exec()) {
            while (query.next())
                materializeSession(query, StoreRows::selectColumnCount(ChatSession::entitySpec()));
        } else {
            qCWarning(lcPersistence).noquote() << "Could not read a session:" << StoreRows::describe(query);
        }
    }
    // Memory holds every candidate now; its values decide.
    ChatSession *best = nullptr;
    qint64 bestOrder = 0;
    auto consider = [&](ChatSession *s) {
        // The id is compared again because the object may have been given another one since its
        // row was written.
        if (!s->isUsable() || s->id() != id)
            return;
        const qint64 order = orderKey(s, m_inserted);
        // When several sessions share the id, the lowest key wins: of rows 4 and 9 it is row 4,
        // and a saved session goes before an unsaved one.
        if (!best || order < bestOrder) {
            best = s;
            bestOrder = order;
        }
    };
    for (ChatSession *s : std::as_const(m_sessions))
        consider(s);
    for (StoredObject *o : std::as_const(m_inserted)) {
        if (auto *s = qobject_cast<ChatSession *>(o))
            consider(s);
    }
    return best;
}

QList<ChatRecord *> ObjectContext::fetchRecords(const QUuid &id, int limit, QString *errorDescription)
{
    if (id.isNull())
        return {};
    // Matching rows are first turned into objects; the result is then chosen from memory, where an
    // id changed without a save already counts.
    if (hasStore()) {
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT %1, session_pk FROM records WHERE id=?")
                          .arg(StoreRows::selectList(ChatRecord::entitySpec())));
        query.addBindValue(id.toString(QUuid::WithoutBraces));
        if (query.exec()) {
            const int sessionColumn = StoreRows::selectColumnCount(ChatRecord::entitySpec());
            while (query.next())
                materializeRecord(query, nullptr, query.value(sessionColumn).toLongLong());
        } else {
            qCWarning(lcPersistence).noquote() << "Could not read a record:" << StoreRows::describe(query);
            // The search goes on after a failed read, so a caller can get an error and still
            // receive the matching records already in memory.
            if (errorDescription)
                *errorDescription = StoreRows::describe(query);
        }
    }
    QList<ChatRecord *> found;
    for (ChatRecord *r : std::as_const(m_records)) {
        if (r->isUsable() && r->id() == id)
            found.append(r);
    }
    for (StoredObject *o : std::as_const(m_inserted)) {
        auto *r = qobject_cast<ChatRecord *>(o);
        if (r && r->id() == id)
            found.append(r);
    }
    // m_records is a hash without a useful order. Sorting by row, unsaved records last, makes the
    // result and the effect of `limit` repeatable.
    std::sort(found.begin(), found.end(),
              [this](ChatRecord *a, ChatRecord *b) { return orderKey(a, m_inserted) < orderKey(b, m_inserted); });
    // A limit of zero or less returns every match.
    if (limit > 0 && found.size() > limit)
        found.resize(limit);
    return found;
}

// --- change tracking --------------------------------------------------------

void ObjectContext::track(StoredObject *object)
{
    // Inserted objects are written in full anyway and deleted ones need no update, so only
    // persisted ones are listed. The flag prevents double entries without a search.
    if (object->m_state == StoredObject::State::Persisted && !object->m_tracked) {
        object->m_tracked = true;
        m_updated.append(object);
    }
}

void ObjectContext::objectChanged(StoredObject *object)
{
    // A staged session has not been announced to anyone and is written by
    // saveStagedInBackground(), so its changes are neither reported nor counted as pending.
    if (m_staged.contains(object))
        return;
    track(object);
    if (auto *session = qobject_cast<ChatSession *>(object))
        emit sessionsUpdated({session});
    else if (auto *record = qobject_cast<ChatRecord *>(object))
        emit recordsUpdated({record});
    setHasChanges();
}

QVariant ObjectContext::loadLazyValue(const StoredObject *object, int attribute)
{
    auto *target = const_cast<StoredObject *>(object);
    // Attribute 8, a session's image, has the bit 256 in both masks.
    const quint64 bit = quint64(1) << attribute;
    QVariant value;
    // With the present bit unset, no query is made and the invalid variant is kept as the answer.
    if ((object->m_present & bit) && hasStore() && object->rowId() > 0) {
        QString error;
        value = StoreRows::readLazyValue(QSqlDatabase::database(m_connection, false), object->entity(), attribute,
                                         object->rowId(), &error);
        if (!error.isEmpty()) {
            // Not cached: a later read tries again.
            qCWarning(lcPersistence).noquote()
                << "Could not read" << object->entity().attributes[attribute].name << ":" << error;
            return {};
        }
    }
    // Written straight into the value list instead of through a setter, so that reading a value
    // does not count as changing it.
    target->m_values[attribute] = value;
    target->m_loaded |= bit;
    return value;
}

bool ObjectContext::hasChanges() const
{
    // A background write counts as a change until its outcome is applied, because its objects have
    // already left the pending lists.
    return !m_inserted.isEmpty() || !m_updated.isEmpty() || !m_deleted.isEmpty() || !m_background.empty();
}

QList<StoredObject *> ObjectContext::updatedObjects() const
{
    QList<StoredObject *> result;
    for (StoredObject *o : m_updated) {
        if (o->hasChanges())
            result.append(o);
    }
    return result;
}

void ObjectContext::setHasChanges()
{
    const bool now = hasChanges();
    // Called after every change, but the signal goes out only when the answer flips.
    if (now != m_lastHasChanges) {
        m_lastHasChanges = now;
        emit hasChangesChanged();
    }
}

// --- saving -----------------------------------------------------------------

bool ObjectContext::save(QString *errorDescription)
{
    // Deletions written in the background are not this save's business.
    if (m_inserted.isEmpty() && m_updated.isEmpty() && m_deleted.isEmpty())
        return true;
    auto fail = [&](const QString &error) {
        if (errorDescription)
            *errorDescription = error;
        return false;
    };
    if (!hasStore())
        return fail(kUnavailable);
    if (m_readOnly)
        return fail(QStringLiteral("The chat store is open read-only."));
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.isOpen())
        return fail(kUnavailable);
    if (!db.transaction())
        return fail(databaseError(db));
    // New row numbers are collected here and given to the objects only after the commit. A
    // rollback therefore leaves the objects and the pending lists as they were, and a later save
    // can try again.
    QHash<StoredObject *, qint64> newRows;
    QString error;
    if (!writePending(db, newRows, &error)) {
        db.rollback();
        return fail(error);
    }
    if (!db.commit()) {
        error = databaseError(db);
        db.rollback();
        return fail(error);
    }
    // The lists have to be settled before didSave and setHasChanges(), whose listeners may look at
    // them.
    applySaved(newRows);
    emit didSave();
    setHasChanges();
    return true;
}

bool ObjectContext::writePending(QSqlDatabase &db, QHash<StoredObject *, qint64> &newRows, QString *error)
{
    // A saved session knows its row; one inserted earlier in this transaction has it only in
    // newRows. A record without a usable session gets a null of the integer type.
    auto sessionRowOf = [&](const ChatRecord *record) -> QVariant {
        const ChatSession *session = record->m_session;
        if (!session || !session->isUsable())
            return QVariant(QMetaType::fromType<qint64>());
        const qint64 row = session->rowId() > 0 ? session->rowId() : newRows.value(const_cast<ChatSession *>(session));
        return row > 0 ? QVariant(row) : QVariant(QMetaType::fromType<qint64>());
    };
    // Sessions before records, so that records can name their session's row.
    for (StoredObject *o : std::as_const(m_inserted)) {
        if (!qobject_cast<ChatSession *>(o))
            continue;
        const qint64 row = StoreRows::insertRow(db, o, nullptr, {}, error);
        // Row numbers start above zero here, so zero or less means that the insert failed and the
        // whole save is given up.
        if (row <= 0)
            return false;
        newRows.insert(o, row);
    }
    for (StoredObject *o : std::as_const(m_inserted)) {
        auto *record = qobject_cast<ChatRecord *>(o);
        if (!record)
            continue;
        const qint64 row = StoreRows::insertRow(db, record, "session_pk", sessionRowOf(record), error);
        if (row <= 0)
            return false;
        newRows.insert(o, row);
    }
    for (StoredObject *o : std::as_const(m_updated)) {
        auto *record = qobject_cast<ChatRecord *>(o);
        const bool relation = record && record->m_relationChanged;
        // session_pk is passed only when the record has moved; otherwise the null name leaves the
        // column out of the update.
        if (!StoreRows::updateRow(db, o, o->rowId(), relation ? "session_pk" : nullptr,
                                  relation ? sessionRowOf(record) : QVariant(), error))
            return false;
    }
    // Records first; deleting a session removes any remaining ones by cascade.
    QList<qint64> recordRows;
    QList<qint64> sessionRows;
    // The conditional picks one of the two lists, so that each table's rows are deleted in one
    // call.
    for (StoredObject *o : std::as_const(m_deleted))
        (qobject_cast<ChatRecord *>(o) ? recordRows : sessionRows).append(o->rowId());
    if (!StoreRows::deleteRows(db, ChatRecord::entitySpec(), recordRows, error))
        return false;
    if (!StoreRows::deleteRows(db, ChatSession::entitySpec(), sessionRows, error))
        return false;
    return true;
}

void ObjectContext::applySaved(const QHash<StoredObject *, qint64> &newRows)
{
    // The lists are emptied before any signal goes out, so a change made by a listener is kept for
    // the next save instead of being lost with this one.
    const QList<StoredObject *> inserted = std::exchange(m_inserted, {});
    const QList<StoredObject *> updated = std::exchange(m_updated, {});
    const QList<StoredObject *> deleted = std::exchange(m_deleted, {});
    for (StoredObject *o : inserted) {
        o->m_rowId = newRows.value(o);
        o->m_state = StoredObject::State::Persisted;
        o->m_changed = 0;
        o->m_relationChanged = false;
        // From now on the object is found by its row, so a later query returns it instead of
        // building a second object for the same row.
        if (auto *s = qobject_cast<ChatSession *>(o))
            m_sessions.insert(o->m_rowId, s);
        else if (auto *r = qobject_cast<ChatRecord *>(o))
            m_records.insert(o->m_rowId, r);
    }
    for (StoredObject *o : updated) {
        o->m_changed = 0;
        o->m_relationChanged = false;
        o->m_tracked = false;
    }
    for (StoredObject *o : deleted) {
        if (qobject_cast<ChatSession *>(o))
            m_sessions.remove(o->m_rowId);
        else
            m_records.remove(o->m_rowId);
        // Detaching clears the values but not m_rowId; the entry in the row index is removed
        // before that, so no later lookup returns the emptied object.
        detach(o);
    }
    // Sent last, when the updated and deleted objects are settled too.
    for (StoredObject *o : inserted)
        emit o->lifecycleChanged();
}

// Runs `work` in a transaction on a new thread and calls `finish` later through the event loop.
// True means only that the thread was started; the outcome goes to `finish`. When false is
// returned, neither of the two is called.
bool ObjectContext::runInBackground(BackgroundWork work, BackgroundFinish finish, QString *errorDescription)
{
    auto fail = [&](const QString &error) {
        if (errorDescription)
            *errorDescription = error;
        return false;
    };
    if (!hasStore())
        return fail(kUnavailable);
    if (m_readOnly)
        return fail(QStringLiteral("The chat store is open read-only."));
    const QSqlDatabase main = QSqlDatabase::database(m_connection, false);
    if (!main.isOpen())
        return fail(kUnavailable);
    // The path is read here because a Qt SQL connection may be used only in the thread that made
    // it; the worker opens its own.
    const QString path = main.databaseName();
    const quint64 batch = ++m_nextBatch;
    BackgroundWrite &pending = m_background[batch];
    pending.finish = std::move(finish);
    pending.thread = std::make_unique<std::thread>([this, batch, path, work = std::move(work)] {
        // Connection names are global to the process; the context's address and the batch number
        // keep this one unique.
        const QString name = QStringLiteral("ploq-store-writer-%1-%2").arg(quintptr(this)).arg(batch);
        QString error;
        qint64 row = 0;
        bool ok = false;
        {
            // The inner block destroys the handle and the query before removeDatabase() is called,
            // as Qt requires.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            // A GUI-thread save in progress is short; waiting for it costs nothing visible here.
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
            if (!db.open()) {
                error = databaseError(db);
            } else {
                QSqlQuery pragma(db);
                // SQLite normally leaves foreign keys off for a new connection, and the setting
                // has no effect inside a transaction. It therefore comes first; without it the
                // cascade from sessions to records would not run.
                if (!pragma.exec(QStringLiteral("PRAGMA foreign_keys = ON"))) {
                    error = StoreRows::describe(pragma);
                } else if (!db.transaction()) {
                    error = databaseError(db);
                } else if (!work(db, &row, &error)) {
                    db.rollback();
                } else if (!db.commit()) {
                    error = databaseError(db);
                    db.rollback();
                } else {
                    ok = true;
                }
                pragma.finish();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(name);
        // Dropped when the context is gone by then (it waits for this thread).
        QMetaObject::invokeMethod(
            this, [this, batch, ok, row, error] { finishInBackground(batch, ok, row, error); }, Qt::QueuedConnection);
    });
    return true;
}

void ObjectContext::finishInBackground(quint64 batch, bool ok, qint64 row, const QString &error)
{
    auto it = m_background.find(batch);
    if (it == m_background.end())
        return;
    // The thread posted this call as its last step, so the wait is short. A thread object must be
    // joined before it is destroyed.
    if (it->second.thread && it->second.thread->joinable())
        it->second.thread->join();
    // The callback is moved out and the entry erased before the call, so that `finish` and its
    // listeners can start another background write and no longer see this one as pending.
    const BackgroundFinish finish = std::move(it->second.finish);
    m_background.erase(it);
    finish(ok, row, error);
    setHasChanges();
}

bool ObjectContext::saveDeletionsInBackground(QString *errorDescription)
{
    if (m_deleted.isEmpty())
        return true;
    // Row numbers are copied out so that the worker never touches the objects, which the GUI
    // thread may still be reading.
    QList<qint64> recordRows;
    QList<qint64> sessionRows;
    for (StoredObject *o : std::as_const(m_deleted))
        (qobject_cast<ChatRecord *>(o) ? recordRows : sessionRows).append(o->rowId());
    // The objects are kept for the callback, which detaches them on success or puts them back on
    // failure.
    auto objects = std::make_shared<QList<StoredObject *>>(m_deleted);
    auto work = [recordRows, sessionRows](QSqlDatabase &db, qint64 *, QString *error) {
        return StoreRows::deleteRows(db, ChatRecord::entitySpec(), recordRows, error)
            && StoreRows::deleteRows(db, ChatSession::entitySpec(), sessionRows, error);
    };
    auto finish = [this, objects](bool ok, qint64, const QString &error) {
        if (ok) {
            for (StoredObject *o : std::as_const(*objects)) {
                if (qobject_cast<ChatSession *>(o))
                    m_sessions.remove(o->m_rowId);
                else
                    m_records.remove(o->m_rowId);
                detach(o);
            }
            emit didSave();
        } else {
            // Pending again, ahead of anything deleted since.
            m_deleted = *objects + m_deleted;
            qCWarning(lcPersistence).noquote() << QStringLiteral("Save failed at deleting sessions: %1").arg(error);
        }
        emit deletionsSaved(ok, error);
    };
    if (!runInBackground(std::move(work), std::move(finish), errorDescription))
        return false;
    // Cleared only once the thread has started, so a failed start leaves the deletions pending.
    // The callback cannot have run yet, since it is queued to this thread.
    m_deleted.clear();
    return true;
}

ChatSession *ObjectContext::stageSession()
{
    // The new session joins neither m_inserted nor any signal, so save() passes over it and
    // listeners learn of it only once it has been stored.
    auto *session = new ChatSession(this);
    session->m_messagesLoaded = true;
    m_staged.insert(session);
    return session;
}

void ObjectContext::saveStagedInBackground(ChatSession *session, std::function<void(bool, const QString &)> done)
{
    // Also catches a session handed over a second time after its write has ended.
    if (!session || !m_staged.contains(session)) {
        done(false, QStringLiteral("The session is not waiting to be stored."));
        return;
    }
    // The worker reads the values; nothing changes them meanwhile (the session
    // is reachable only through the caller, which hands it over here).
    auto work = [session](QSqlDatabase &db, qint64 *row, QString *error) {
        *row = StoreRows::insertRow(db, session, nullptr, {}, error);
        return *row > 0;
    };
    auto finish = [this, session, done](bool ok, qint64 row, const QString &error) {
        // From here on changes to the session are tracked like those of any other object.
        m_staged.remove(session);
        if (!ok) {
            // The session is not kept for another try: it loses its values, and the caller learns
            // of it through `done`.
            detach(session);
            done(false, error);
            return;
        }
        session->m_rowId = row;
        session->m_state = StoredObject::State::Persisted;
        session->m_changed = 0;
        // Registered before the signals, so that a listener that fetches sessions already finds
        // it.
        m_sessions.insert(row, session);
        emit session->lifecycleChanged();
        emit sessionsInserted({session});
        emit didSave();
        done(true, QString());
    };
    QString error;
    // When the thread did not start, the callback will never run, so its failure steps are
    // repeated here and `done` is called before this method returns.
    if (!runInBackground(std::move(work), std::move(finish), &error)) {
        m_staged.remove(session);
        detach(session);
        done(false, error);
    }
}

bool ObjectContext::saveOrLog(const QString &label)
{
    // During a background write this is true even with nothing to save; save() then succeeds
    // without touching the store.
    if (!hasChanges())
        return true;
    QString error;
    if (save(&error))
        return true;
    qCWarning(lcPersistence).noquote() << QStringLiteral("Save failed at %1: %2").arg(label, error);
    return false;
}
