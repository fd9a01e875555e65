/*
 * Drives an object context over a SQLite file in a temporary folder and compares two views of it:
 * what the live objects report, and what the file holds when scalar() reads it through a separate
 * read-only connection. The usual path is to insert with addSession() and addRecord(), save, call
 * reopen() to lose the cached objects, and read back by id. init() gives every test an empty
 * store, so row counts are compared as absolute numbers. Save failures are provoked with a second
 * connection holding the write lock, a page limit, the read-only switch and a context that has no
 * store.
 */
#include "storefixture.h"
#include "testmain.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace storetest;

// The private slots are the tests; Qt Test runs them in declaration order, with init() and
// cleanup() around each one. A slot whose name ends in _data supplies the rows for the slot of the
// same name and is not a test itself.
class TestObjectContext : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir because members are destroyed in reverse order: the store closes its
    // file before the folder is removed, the same order cleanup() uses.
    std::unique_ptr<PersistenceController> m_store;

    // Asks the current store on each call instead of keeping the pointer, because reopen()
    // replaces the store and with it the context. Objects fetched before a reopen belong to the
    // old context, so tests carry ids across it, not pointers.
    ObjectContext *context() { return m_store->viewContext(); }
    QString path() const { return m_store->storePath(); }
    // Closes the store and opens the same file again with a fresh context.
    void reopen()
    {
        // The explicit reset closes the old store first. Assigning the new one directly would
        // construct it while the old one still had the same file open, and the test would no
        // longer show what a fresh start reads.
        m_store.reset();
        m_store = std::make_unique<PersistenceController>(m_dir->path());
        QVERIFY(m_store->isAvailable());
    }

private slots:
    // Runs before every test function and also before each data row, so the five rows of
    // safeAccessors() do not see each other's sessions.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<PersistenceController>(m_dir->path());
        QVERIFY(m_store->isAvailable());
    }
    void cleanup()
    {
        // The store goes first, so the database file is closed by the time QTemporaryDir deletes
        // the folder.
        m_store.reset();
        m_dir.reset();
    }

    // Every attribute survives a save and a reopen, with absent values kept
    // apart from empty ones and times to the millisecond.
    void attributesRoundTrip()
    {
        // The ids are made outside the block because they are the only handle on the rows after
        // the reopen; the object pointers stay inside it.
        const QUuid sid = QUuid::createUuid();
        const QUuid rid = QUuid::createUuid();
        const QUuid marker = QUuid::createUuid();
        // The value ends in 456 ms, so a store that kept whole seconds would fail the comparisons
        // below. The offsets of 1 and 100 ms used for other fields test the same thing.
        const QDateTime created = QDateTime::fromMSecsSinceEpoch(1'700'000'123'456, Qt::UTC);
        {
            ChatSession *s = context()->insertSession();
            s->setId(sid);
            s->setCreatedAt(created.addMSecs(0));
            s->setDeletedAt(created.addMSecs(1));
            s->setPrompt(QStringLiteral("a red fox"));
            s->setTitle(QStringLiteral("Watercolor"));
            s->setFirstTitle(QStringLiteral("")); // present but empty
            s->setImageData(QByteArray()); // present but zero-length
            s->setAddNumbers(true);
            s->setBusinessTone(QStringLiteral("Friendly \u00e9\U0001F600"));
            s->setQueryType(QStringLiteral("image"));
            s->setSummaryText(QStringLiteral("sum"));
            s->setLastSummarizedMessageID(marker);
            ChatRecord *r = context()->insertRecord();
            r->setId(rid);
            r->setQuestion(QStringLiteral("line1\nline2"));
            r->setCreatedAt(created.addMSecs(100));
            r->setImageName(QStringLiteral(""));
            r->setPdfBase64(QStringLiteral("JVBERi0="));
            r->setSenderType(QStringLiteral("user"));
            s->addToMessages(r);
            // This session is dated 1'700'000'000'005, which is 123'451 ms before the first one,
            // so it comes second in the newest-first list checked at the end.
            ChatSession *other = addSession(context(), 5);
            // The length is given because the data starts with a zero byte; without it the
            // constructor would stop there and produce an empty array.
            other->setImageData(QByteArray("\x00\x01\x02", 3));
            QVERIFY(context()->save());
        }
        reopen();
        ChatSession *s = context()->fetchSession(sid);
        QVERIFY(s);
        QCOMPARE(s->id(), sid);
        QCOMPARE(s->createdAt(), created);
        QCOMPARE(s->createdAt().toMSecsSinceEpoch(), created.toMSecsSinceEpoch());
        QCOMPARE(s->deletedAt(), created.addMSecs(1));
        QCOMPARE(s->prompt(), QStringLiteral("a red fox"));
        QCOMPARE(s->title(), QStringLiteral("Watercolor"));
        // A null and an empty QString compare equal, so this accepts either of them. What it rules
        // out is an absent title, which would be std::nullopt and compare unequal.
        QCOMPARE(s->firstTitle(), std::optional<QString>(QString()));
        QVERIFY(s->firstTitle().has_value());
        QVERIFY(s->hasImageData());
        QVERIFY(s->imageData().has_value());
        QCOMPARE(s->imageData()->size(), 0);
        QCOMPARE(s->addNumbers(), true);
        // addLetters was never set: the typed getter falls back to false, and only
        // hasValueForKey() can tell that from a stored false.
        QCOMPARE(s->addLetters(), false);
        QVERIFY(!s->hasValueForKey(QStringLiteral("addLetters")));
        QCOMPARE(s->businessTone(), std::optional<QString>(QStringLiteral("Friendly \u00e9\U0001F600")));
        QVERIFY(!s->nameLength().has_value());
        QVERIFY(!s->hasValueForKey(QStringLiteral("response")));
        QCOMPARE(s->queryType(), std::optional<QString>(QStringLiteral("image")));
        QCOMPARE(s->lastSummarizedMessageID(), std::optional<QUuid>(marker));

        QCOMPARE(s->messages().size(), 1);
        ChatRecord *r = s->messages().first();
        QCOMPARE(r->id(), rid);
        QCOMPARE(r->session(), s);
        QCOMPARE(r->question(), QStringLiteral("line1\nline2"));
        QCOMPARE(r->createdAt(), created.addMSecs(100));
        QCOMPARE(r->imageName(), std::optional<QString>(QString()));
        QVERIFY(r->imageName().has_value());
        QVERIFY(!r->imageBase64().has_value());
        QVERIFY(!r->hasValueForKey(QStringLiteral("response")));
        QCOMPARE(r->pdfBase64(), std::optional<QString>(QStringLiteral("JVBERi0=")));

        // Both sessions must have a non-NULL image, one of zero length and one of three bytes.
        // This check has to go with the next one, because scalar() turns a NULL length into 0 as
        // well and could not tell the two apart alone.
        QCOMPARE(scalar(path(), QStringLiteral("SELECT COUNT(*) FROM sessions WHERE imageData IS NULL")), 0);
        QCOMPARE(scalar(path(), QStringLiteral("SELECT length(imageData) FROM sessions WHERE queryType='image'")), 0);
        // Neither session was given a response, so both rows hold NULL: an absent value is stored
        // as NULL and not as an empty string.
        QCOMPARE(scalar(path(), QStringLiteral("SELECT COUNT(*) FROM sessions WHERE response IS NULL")), 2);
        const QList<ChatSession *> all = context()->fetchSessionsNewestFirst();
        QCOMPARE(all.size(), 2);
        QCOMPARE(all.at(1)->imageData(), std::optional<QByteArray>(QByteArray("\x00\x01\x02", 3)));
    }

    // One object per row, across fetches and the relationship.
    void identityMap()
    {
        ChatSession *s = addSession(context(), 0);
        ChatRecord *r = addRecord(s, QStringLiteral("user"), 0, QStringLiteral("q"));
        QVERIFY(context()->save());
        // These comparisons are on pointers, so they pass only if the fetch returns the very
        // object that was inserted, not an equal copy of its row.
        QCOMPARE(context()->fetchSession(s->id()), s);
        QCOMPARE(context()->fetchRecords(r->id()), QList<ChatRecord *> {r});

        const QUuid sid = s->id();
        const QUuid rid = r->id();
        reopen();
        // A record reached by id first, then through its session: the same object.
        const QList<ChatRecord *> byId = context()->fetchRecords(rid, 1);
        QCOMPARE(byId.size(), 1);
        // The session is reached through its record before any session fetch has run in this
        // context. The fetches below must then find this object instead of making a second one for
        // the same row.
        ChatSession *session = byId.first()->session();
        QVERIFY(session);
        QCOMPARE(session->id(), sid);
        QCOMPARE(context()->fetchSession(sid), session);
        QCOMPARE(context()->fetchSessionsNewestFirst(), QList<ChatSession *> {session});
        QCOMPARE(session->messages(), byId);
    }

    // Unsaved inserts, changes and deletions show in every read at once.
    void unsavedChangesAreVisible()
    {
        ChatSession *older = addSession(context(), 0, QStringLiteral("older"));
        ChatSession *newer = addSession(context(), 1000, QStringLiteral("newer"));
        // Inserted as older, newer with times 0 and 1000, and expected the other way round before
        // anything is saved, so the order comes from createdAt and not from insertion.
        QCOMPARE(context()->fetchSessionsNewestFirst(), (QList<ChatSession *> {newer, older}));
        QVERIFY(context()->save());

        ChatSession *newest = addSession(context(), 2000);
        ChatRecord *question = addRecord(older, QStringLiteral("user"), 10, QStringLiteral("hi"));
        QCOMPARE(older->messages(), QList<ChatRecord *> {question});
        QCOMPARE(older->messageCount(), 1);
        QCOMPARE(context()->fetchRecords(question->id()), QList<ChatRecord *> {question});
        QCOMPARE(context()->fetchSessionsNewestFirst(), (QList<ChatSession *> {newest, newer, older}));

        // A changed sort key reorders before any save; a changed id is found by its new value.
        older->setCreatedAt(at(5000));
        const QUuid replaced = QUuid::createUuid();
        const QUuid oldId = newer->id();
        newer->setId(replaced);
        // The times are now 5000 for older, 2000 for newest and 1000 for newer. The file still has
        // 0 for older and no row for newest, so a query on the file alone would give a different
        // answer.
        QCOMPARE(context()->fetchSessionsNewestFirst(), (QList<ChatSession *> {older, newest, newer}));
        QCOMPARE(context()->fetchSession(replaced), newer);
        // The file still has a row under the old id at this point; the unsaved change has to hide
        // it.
        QCOMPARE(context()->fetchSession(oldId), nullptr);

        context()->deleteObject(newest);
        QCOMPARE(context()->fetchSessionsNewestFirst(), (QList<ChatSession *> {older, newer}));
        QVERIFY(newest->isDetached()); // never saved: gone at once

        // Streaming: the record's text grows in memory; readers see it.
        ChatRecord *answer = addRecord(older, QStringLiteral("assistant"), 110, QString());
        for (const char *piece : {"Hel", "lo ", "there"})
            answer->setResponse(answer->response() + QLatin1String(piece));
        QCOMPARE(context()->fetchRecords(answer->id()).value(0)->safeResponse(), QStringLiteral("Hello there"));

        QVERIFY(context()->save());
        const QUuid olderId = older->id();
        reopen();
        ChatSession *reread = context()->fetchSession(olderId);
        QVERIFY(reread);
        QCOMPARE(reread->createdAt(), at(5000));
        QCOMPARE(reread->messageCount(), 2);
        QVERIFY(context()->fetchSession(replaced));
        QVERIFY(!context()->fetchSession(oldId));
        // older and newer remain. newest was deleted before it was ever saved, so it never had a
        // row.
        QCOMPARE(context()->fetchSessionsNewestFirst().size(), 2);
    }

    // A save with nothing pending succeeds but does not emit didSave. The spy is created after the
    // first, real save, so its count covers only the two empty ones.
    void saveOrLogWithoutChangesWritesNothing()
    {
        addSession(context(), 0);
        QVERIFY(context()->saveOrLog(QStringLiteral("HomeScreenViewModel:673")));
        QVERIFY(!context()->hasChanges());
        QSignalSpy saved(context(), &ObjectContext::didSave);
        QVERIFY(context()->saveOrLog(QStringLiteral("HomeScreenViewModel:735")));
        QVERIFY(context()->save());
        QCOMPARE(saved.count(), 0);
        // Setting a value to what it already holds is no change either.
        ChatSession *s = context()->fetchSessionsNewestFirst().first();
        // This is the default title addSession() has already set, so the setter must compare
        // values before it marks the session as changed.
        s->setFirstTitle(QStringLiteral("New Chat"));
        QVERIFY(!context()->hasChanges());
        QCOMPARE(scalar(path(), QStringLiteral("SELECT COUNT(*) FROM sessions")), 1);
    }

    // A failed save logs the label, writes nothing, keeps every change pending,
    // and the next save writes them all.
    void failedSaveKeepsChangesPending()
    {
        ChatSession *kept = addSession(context(), 0);
        ChatRecord *edited = addRecord(kept, QStringLiteral("assistant"), 1, QStringLiteral("old"));
        ChatSession *doomed = addSession(context(), 2);
        addRecord(doomed, QStringLiteral("user"), 3);
        QVERIFY(context()->save());

        // From here one of each kind of work is pending: a new session, a new record in it, an
        // edited record and a deletion that takes a record along. The failed save must keep all of
        // them and the retry must write all of them.
        ChatSession *fresh = addSession(context(), 10);
        ChatRecord *freshRecord = addRecord(fresh, QStringLiteral("user"), 11, QStringLiteral("new"));
        edited->setResponse(QStringLiteral("new answer"));
        context()->deleteObject(doomed);

        // Another connection holds the write lock.
        const QString blocker = QStringLiteral("storetest-blocker");
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), blocker);
            other.setDatabaseName(path());
            QVERIFY(other.open());
            QSqlQuery lock(other);
            // IMMEDIATE takes the write lock at once. A plain BEGIN would take none until its
            // first write, and the save below would succeed.
            QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));

            QSignalSpy saved(context(), &ObjectContext::didSave);
            // The expectation is registered before the call that logs. It also works as a check:
            // Qt Test fails the test if a matching warning never arrives.
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^Save failed at HomeScreenViewModel:735: .+")));
            QVERIFY(!context()->saveOrLog(QStringLiteral("HomeScreenViewModel:735")));
            QCOMPARE(saved.count(), 0);
            QVERIFY(context()->hasChanges());
            QVERIFY(fresh->isInserted());
            // The row id stays 0 until a save succeeds; after the retry below it is positive. A
            // failed save must not leave an id behind for a row that was rolled back.
            QCOMPARE(fresh->rowId(), 0);
            QVERIFY(doomed->isDeleted());
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
            lock.finish();
            other.close();
        }
        // Done outside the block because the query and the database handle have to be destroyed
        // first; otherwise Qt warns that the connection is still in use.
        QSqlDatabase::removeDatabase(blocker);
        QCOMPARE(scalar(path(), QStringLiteral("SELECT COUNT(*) FROM sessions")), 2);
        QCOMPARE(scalar(path(), QStringLiteral("SELECT COUNT(*) FROM records WHERE response='new answer'")), 0);

        QVERIFY(context()->saveOrLog(QStringLiteral("HomeScreenViewModel:735")));
        QVERIFY(!context()->hasChanges());
        QVERIFY(fresh->rowId() > 0);
        QVERIFY(freshRecord->rowId() > 0);
        QVERIFY(doomed->isDetached());
        // The count is 2 both before and after the retry, but the rows differ: kept and doomed
        // before, kept and fresh after. The record checks that follow tell the two states apart.
        QCOMPARE(scalar(path(), QStringLiteral("SELECT COUNT(*) FROM sessions")), 2);
        QCOMPARE(scalar(path(), QStringLiteral("SELECT COUNT(*) FROM records")), 2);
        QCOMPARE(scalar(path(), QStringLiteral("SELECT COUNT(*) FROM records WHERE response='new answer'")), 1);
        // The join finds the new record only if session_pk holds the primary key its session
        // received in this same save, so the session's key must be known when the record's row is
        // written.
        QCOMPARE(scalar(path(),
                        QStringLiteral("SELECT COUNT(*) FROM records r JOIN sessions s ON r.session_pk = s.pk "
                                       "WHERE r.question='new'")),
                 1);
    }

    // A full disk (the store may not grow) fails the save; nothing is lost and
    // the same changes are written once there is room again.
    void fullDiskKeepsChangesPending()
    {
        ChatSession *s = addSession(context(), 0);
        QVERIFY(context()->save());
        // max_page_count applies to a single connection, so the limit has to be set on the
        // context's own one, found here by its name prefix. Exactly one match is required, or the
        // limit could land on the wrong store.
        const QStringList names = QSqlDatabase::connectionNames().filter(QStringLiteral("ploq-store-"));
        QCOMPARE(names.size(), 1);
        QSqlQuery pragma(QSqlDatabase::database(names.first()));
        QVERIFY(pragma.exec(QStringLiteral("PRAGMA page_count")) && pragma.next());
        const int pages = pragma.value(0).toInt();
        // Capping the file at its present page count lets it reuse free pages but not grow. The
        // 256 KiB question below needs at least 64 pages at SQLite's default page size of 4096
        // bytes, far more than a nearly empty store can have free.
        QVERIFY(pragma.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));

        ChatRecord *big = addRecord(s, QStringLiteral("user"), 1, QString(256 * 1024, QLatin1Char('q')));
        // This small edit might fit by itself. It is in the same save as the large record, so it
        // must be missing from the file too, which shows that the save is all or nothing.
        s->setSummaryText(QStringLiteral("changed with it"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Save failed at HomeScreenViewModel:1206: .*full.*")));
        QVERIFY(!context()->saveOrLog(QStringLiteral("HomeScreenViewModel:1206")));
        QVERIFY(big->isInserted());
        QVERIFY(s->hasChanges());
        QCOMPARE(scalar(path(), QStringLiteral("SELECT COUNT(*) FROM records")), 0);
        QCOMPARE(scalar(path(), QStringLiteral("SELECT COUNT(*) FROM sessions WHERE summaryText IS NULL")), 1);

        QVERIFY(pragma.exec(QStringLiteral("PRAGMA max_page_count = 1000000")));
        pragma.finish();
        QVERIFY(context()->saveOrLog(QStringLiteral("HomeScreenViewModel:1206")));
        QCOMPARE(scalar(path(), QStringLiteral("SELECT length(question) FROM records")), 256 * 1024);
        QCOMPARE(scalar(path(), QStringLiteral("SELECT COUNT(*) FROM sessions WHERE summaryText IS NULL")), 0);
    }

    // Deleting a session deletes its records: in memory at once, in the file on
    // save, also records never loaded into memory.
    void deletingASessionCascades()
    {
        ChatSession *s = addSession(context(), 0);
        ChatRecord *q = addRecord(s, QStringLiteral("user"), 1, QStringLiteral("q"));
        ChatRecord *a = addRecord(s, QStringLiteral("assistant"), 2, QStringLiteral("a"));
        ChatSession *other = addSession(context(), 3);
        addRecord(other, QStringLiteral("user"), 4);
        QVERIFY(context()->save());

        // The spies start after the save, so they see only what the deletion emits. Both records
        // arrive in one recordsDeleted signal, not one signal each.
        QSignalSpy recordsDeleted(context(), &ObjectContext::recordsDeleted);
        QSignalSpy sessionsDeleted(context(), &ObjectContext::sessionsDeleted);
        context()->deleteObject(s);
        QVERIFY(q->isDeleted() && a->isDeleted() && s->isDeleted());
        QCOMPARE(recordsDeleted.count(), 1);
        QCOMPARE(recordsDeleted.first().first().value<QList<ChatRecord *>>().size(), 2);
        QCOMPARE(sessionsDeleted.first().first().value<QList<ChatSession *>>(), QList<ChatSession *> {s});
        QVERIFY(context()->save());
        // Two stages: deleteObject() marks the objects as deleted, and they become detached only
        // once the save has removed their rows.
        QVERIFY(q->isDetached() && a->isDetached() && s->isDetached());
        QCOMPARE(scalar(path(), QStringLiteral("SELECT COUNT(*) FROM records")), 1);

        const QUuid otherId = other->id();
        reopen();
        // The session's records were never read in this context.
        ChatSession *fresh = context()->fetchSession(otherId);
        // messages() is not called on this session, so the context has no record objects to delete
        // along with it. The record row can go only through the store's own cascade.
        context()->deleteObject(fresh);
        QVERIFY(context()->save());
        QCOMPARE(scalar(path(), QStringLiteral("SELECT COUNT(*) FROM records")), 0);
        QCOMPARE(scalar(path(), QStringLiteral("SELECT COUNT(*) FROM sessions")), 0);
        QCOMPARE(scalar(path(), QStringLiteral("PRAGMA foreign_keys")), 0); // raw connection: off by default
    }

    // Deleting many sessions at once: one signal, records in memory go with
    // their sessions (loaded, fetched alone or unsaved), records never read are
    // removed by the store, and the rows are written off this thread, saved
    // synchronously or in the background.
    void deletingManySessions_data()
    {
        QTest::addColumn<bool>("inBackground");
        QTest::newRow("saved at once") << false;
        QTest::newRow("written by a worker") << true;
    }
    void deletingManySessions()
    {
        QFETCH(bool, inBackground);
        // The sessions have times from 0 to 2,990 and two records each. With the kept session
        // added, the file starts with 301 sessions and 601 records.
        constexpr int Count = 300;
        QList<QUuid> answerIds;
        for (int i = 0; i < Count; ++i) {
            ChatSession *s = addSession(context(), i * 10);
            addRecord(s, QStringLiteral("user"), i * 10 + 1, QStringLiteral("q"));
            answerIds.append(addRecord(s, QStringLiteral("assistant"), i * 10 + 2, QStringLiteral("a"))->id());
        }
        ChatSession *kept = addSession(context(), 99'999);
        addRecord(kept, QStringLiteral("user"), 100'000, QStringLiteral("kept"));
        QVERIFY(context()->save());
        const QUuid keptId = kept->id();
        reopen();

        QList<ChatSession *> all = context()->fetchSessionsNewestFirst();
        QCOMPARE(all.size(), Count + 1);
        ChatSession *keep = context()->fetchSession(keptId);
        // The list now runs from the newest of the 300 to the oldest, so all.at(5) is the session
        // made with i = 294. The answers picked below belong to i = 7, 9 and 11, so each case
        // touches a different session.
        all.removeOne(keep);
        // What memory may hold when the user deletes: one session read, one
        // answer read alone, one pending edit and an unsaved session.
        ChatSession *loaded = all.at(5);
        QCOMPARE(loaded->messages().size(), 2);
        ChatRecord *alone = context()->fetchRecords(answerIds.at(7)).value(0);
        QVERIFY(alone && alone->isUsable());
        ChatRecord *edited = context()->fetchRecords(answerIds.at(9)).value(0);
        edited->setResponse(QStringLiteral("edited"));
        ChatSession *unsaved = addSession(context(), 200'000);
        ChatRecord *unsavedRecord = addRecord(unsaved, QStringLiteral("user"), 200'001);
        all.append(unsaved);
        all.append(loaded); // twice: deleted once

        QSignalSpy sessionsDeleted(context(), &ObjectContext::sessionsDeleted);
        QSignalSpy recordsDeleted(context(), &ObjectContext::recordsDeleted);
        context()->deleteSessions(all);
        QCOMPARE(sessionsDeleted.count(), 1);
        // The list passed in has 302 entries: 300 saved sessions, the unsaved one and the repeated
        // one. The signal must carry 301.
        QCOMPARE(sessionsDeleted.first().first().value<QList<ChatSession *>>().size(), Count + 1);
        QCOMPARE(recordsDeleted.count(), 1);
        QVERIFY(!loaded->isUsable() && !alone->isUsable() && !edited->isUsable());
        // These two never had rows, so there is nothing to wait for and they detach at once. The
        // saved objects are only unusable here and detach after the deletion is written.
        QVERIFY(unsaved->isDetached() && unsavedRecord->isDetached());
        QCOMPARE(context()->fetchSessionsNewestFirst(), QList<ChatSession *> {keep});
        // A record of a deleted session read now is gone as well.
        QVERIFY(context()->fetchRecords(answerIds.at(11)).isEmpty());
        QVERIFY(context()->hasChanges());

        if (inBackground) {
            // The spy is connected before the work starts so the result cannot be missed. The QTRY
            // wait below processes events while it polls, which a result delivered through the
            // event loop needs.
            QSignalSpy finished(context(), &ObjectContext::deletionsSaved);
            QVERIFY(context()->saveDeletionsInBackground());
            QVERIFY(context()->isSavingInBackground());
            QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
            QCOMPARE(finished.first().at(0).toBool(), true);
        } else {
            QVERIFY(context()->save());
        }
        QVERIFY(!context()->hasChanges());
        QVERIFY(loaded->isDetached() && alone->isDetached() && edited->isDetached());
        QCOMPARE(scalar(path(), QStringLiteral("SELECT COUNT(*) FROM sessions")), 1);
        QCOMPARE(scalar(path(), QStringLiteral("SELECT COUNT(*) FROM records")), 1);
        // The pending edit of a deleted record must not be written, neither as an update nor as a
        // new row.
        QCOMPARE(scalar(path(), QStringLiteral("SELECT COUNT(*) FROM records WHERE response='edited'")), 0);
        reopen();
        QCOMPARE(context()->fetchSessionsNewestFirst().size(), 1);
        QCOMPARE(context()->fetchSessionsNewestFirst().first()->id(), keptId);
    }

    // A background deletion that cannot be written (the store is locked by
    // another writer) changes nothing in the file and stays pending for the
    // next save; a read-only store refuses it before anything starts.
    void failedBackgroundDeletionLosesNothing()
    {
        for (int i = 0; i < 20; ++i)
            addRecord(addSession(context(), i * 10), QStringLiteral("user"), i * 10 + 1, QStringLiteral("q"));
        QVERIFY(context()->save());
        const QList<ChatSession *> all = context()->fetchSessionsNewestFirst();

        // Read-only blocks the writing, not the deletion in memory: deleteSessions() still leaves
        // changes pending. The refusal comes back directly as false with an error text, and no
        // background save is running afterwards.
        context()->setReadOnly(true);
        context()->deleteSessions(all);
        QString error;
        QVERIFY(!context()->saveDeletionsInBackground(&error));
        QCOMPARE(error, QStringLiteral("The chat store is open read-only."));
        QVERIFY(!context()->isSavingInBackground());
        QVERIFY(context()->hasChanges());
        context()->setReadOnly(false);

        const QString blocker = QStringLiteral("storetest-deletion-blocker");
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), blocker);
            other.setDatabaseName(path());
            QVERIFY(other.open());
            QSqlQuery lock(other);
            QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
            QSignalSpy finished(context(), &ObjectContext::deletionsSaved);
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^Save failed at deleting sessions: .+")));
            // This returns true although the store is locked, because it reports only that the
            // work has started. The failure arrives later through deletionsSaved, as false with a
            // message.
            QVERIFY(context()->saveDeletionsInBackground());
            QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
            QCOMPARE(finished.first().at(0).toBool(), false);
            QVERIFY(!finished.first().at(1).toString().isEmpty());
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
            lock.finish();
            other.close();
        }
        QSqlDatabase::removeDatabase(blocker);
        QCOMPARE(scalar(path(), QStringLiteral("SELECT COUNT(*) FROM sessions")), 20);
        QCOMPARE(scalar(path(), QStringLiteral("SELECT COUNT(*) FROM records")), 20);
        QVERIFY(context()->hasChanges());
        // Memory and file disagree on purpose here: the sessions stay deleted for readers while
        // all 20 rows are still in the file, until a save succeeds.
        QVERIFY(context()->fetchSessionsNewestFirst().isEmpty());
        for (ChatSession *s : all)
            QVERIFY(s->isDeleted());

        // The same deletions go through an ordinary save once the lock is gone, so a failed
        // background run does not block later saves.
        QVERIFY(context()->save());
        QVERIFY(!context()->hasChanges());
        QCOMPARE(scalar(path(), QStringLiteral("SELECT COUNT(*) FROM sessions")), 0);
        QCOMPARE(scalar(path(), QStringLiteral("SELECT COUNT(*) FROM records")), 0);
        // SQLite returns a single row reading ok for a sound file, and the filter removes it,
        // leaving 0. scalar() gives -1 when the query itself fails, so a 0 also shows that the
        // check ran.
        QCOMPARE(
            scalar(path(), QStringLiteral("SELECT COUNT(*) FROM pragma_integrity_check WHERE integrity_check != 'ok'")),
            0);
    }

    // The rows differ in how far the deletion has come: not deleted, deleted but unsaved, deletion
    // saved, deleted before any save, and deleted only through the session.
    void safeAccessors_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("question record without response") << "question";
        QTest::newRow("deleted, unsaved") << "deleted";
        QTest::newRow("deletion saved (detached)") << "detached";
        QTest::newRow("inserted then deleted") << "insertedDeleted";
        QTest::newRow("deleted with its session") << "cascade";
    }
    // Safe accessors of deleted or detached objects read defaults, never crash;
    // a live question record has no response.
    void safeAccessors()
    {
        QFETCH(QString, situation);
        ChatSession *s = addSession(context(), 0);
        s->setSummaryText(QStringLiteral("summary"));
        s->setTitle(QStringLiteral("Anime"));
        s->setLastSummarizedMessageID(QUuid::createUuid());
        ChatRecord *q = addRecord(s, QStringLiteral("user"), 1, QStringLiteral("question"));
        ChatRecord *a = addRecord(s, QStringLiteral("assistant"), 2, QStringLiteral("answer text"));
        if (situation != QLatin1String("insertedDeleted"))
            QVERIFY(context()->save());

        if (situation == QLatin1String("question")) {
            QCOMPARE(q->safeResponse(), QString());
            QVERIFY(q->safeID().has_value());
            QCOMPARE(a->safeResponse(), QStringLiteral("answer text"));
            // No separate style name was set; the accessor returns the session's title.
            QCOMPARE(s->safeImageStyleName(), QStringLiteral("Anime"));
            return;
        }
        if (situation == QLatin1String("cascade")) {
            context()->deleteObject(s);
        } else {
            // The answer is deleted by itself and then its session. The question is never deleted
            // directly, so it is gone through the cascade in all four deleting situations.
            context()->deleteObject(a);
            context()->deleteObject(s);
        }
        if (situation == QLatin1String("detached"))
            QVERIFY(context()->save());

        // The fields read here were given real values above, so a default shows that the accessor
        // noticed the deletion and not that the field was empty.
        QCOMPARE(a->safeResponse(), QString());
        QVERIFY(!a->safeID().has_value());
        QVERIFY(!q->safeID().has_value());
        QVERIFY(!s->safeID().has_value());
        QCOMPARE(s->safeSummaryText(), QString());
        QCOMPARE(s->safeImageStyleName(), QString());
        QVERIFY(!s->safeLastSummarizedMessageID().has_value());
        QVERIFY(s->messages().isEmpty());
        QCOMPARE(a->session(), nullptr);
        // Writes to a deleted object are ignored and add no change.
        s->setFirstTitle(QStringLiteral("renamed"));
        a->setResponse(QStringLiteral("late piece"));
        QCOMPARE(a->safeResponse(), QString());
        // Only in these two situations is nothing left to save, so hasChanges() can be expected to
        // be false. In the other two the deletion itself is still pending.
        if (situation == QLatin1String("detached") || situation == QLatin1String("insertedDeleted")) {
            QVERIFY(!context()->hasChanges());
            QCOMPARE(a->context(), nullptr);
            QVERIFY(!s->hasImageData());
            QCOMPARE(s->firstTitle(), std::nullopt);
        }
    }

    // A live session whose optional values were never set reads the same defaults as a deleted
    // one. A null id also counts as absent, so safeID() is empty although the session exists.
    void chatSessionWithoutStyleName()
    {
        ChatSession *s = addSession(context(), 0);
        QCOMPARE(s->safeImageStyleName(), QString());
        QCOMPARE(s->safeSummaryText(), QString());
        QVERIFY(!s->safeLastSummarizedMessageID().has_value());
        s->setId(QUuid());
        QVERIFY(!s->safeID().has_value());
    }

    // List models follow the store through the signals alone.
    void changeSignals()
    {
        QSignalSpy sInserted(context(), &ObjectContext::sessionsInserted);
        QSignalSpy sUpdated(context(), &ObjectContext::sessionsUpdated);
        QSignalSpy rInserted(context(), &ObjectContext::recordsInserted);
        QSignalSpy rUpdated(context(), &ObjectContext::recordsUpdated);
        QSignalSpy rDeleted(context(), &ObjectContext::recordsDeleted);
        QSignalSpy hasChanges(context(), &ObjectContext::hasChangesChanged);

        ChatSession *s = context()->insertSession();
        QCOMPARE(sInserted.count(), 1);
        QCOMPARE(sInserted.first().first().value<QList<ChatSession *>>(), QList<ChatSession *> {s});
        // This signal reports the flag flipping, not single changes: it fires at the first insert
        // and again when the save clears the flag. The edits in between add nothing, hence the
        // count of 2 after the save.
        QCOMPARE(hasChanges.count(), 1);
        QSignalSpy attrs(s, &StoredObject::attributesChanged);
        QSignalSpy messages(s, &ChatSession::messagesChanged);
        s->setFirstTitle(QStringLiteral("Trip plan"));
        QCOMPARE(attrs.count(), 1);
        QCOMPARE(sUpdated.count(), 1);

        ChatRecord *r = context()->insertRecord();
        QCOMPARE(rInserted.count(), 1);
        // Cleared because the title change has already been counted; the next count must come from
        // addToMessages() alone.
        sUpdated.clear();
        s->addToMessages(r);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(sUpdated.count(), 1); // the session's message set changed
        QVERIFY(context()->save());
        QCOMPARE(hasChanges.count(), 2);

        rUpdated.clear();
        r->setResponse(QStringLiteral("piece"));
        QCOMPARE(rUpdated.count(), 1);
        QCOMPARE(rUpdated.first().first().value<QList<ChatRecord *>>(), QList<ChatRecord *> {r});

        sUpdated.clear();
        messages.clear();
        QSignalSpy lifecycle(r, &StoredObject::lifecycleChanged);
        context()->deleteObject(r);
        QCOMPARE(rDeleted.count(), 1);
        // Deleting a record is announced on its session as well, so a view that watches only the
        // session learns of it. The message count drops before the save.
        QCOMPARE(messages.count(), 1);
        QCOMPARE(sUpdated.count(), 1);
        QCOMPARE(s->messageCount(), 0);
        QVERIFY(context()->save());
        QCOMPARE(lifecycle.count(), 2); // deleted, then detached
    }

    // A record added to another session moves; the move is stored.
    void recordMovesBetweenSessions()
    {
        ChatSession *a = addSession(context(), 0);
        ChatSession *b = addSession(context(), 1);
        ChatRecord *r = addRecord(a, QStringLiteral("user"), 2);
        QVERIFY(context()->save());
        // Nothing removes the record from the first session explicitly; a record has one session,
        // so adding it to another takes it out of the old one.
        b->addToMessages(r);
        QCOMPARE(a->messageCount(), 0);
        QCOMPARE(b->messages(), QList<ChatRecord *> {r});
        QCOMPARE(r->session(), b);
        QVERIFY(context()->save());
        const QUuid bid = b->id();
        reopen();
        QCOMPARE(context()->fetchSession(bid)->messageCount(), 1);
    }

    // Image bytes stay in the file until read.
    void imageDataIsReadOnDemand()
    {
        QByteArray big(3 * 1024 * 1024, 'x');
        ChatSession *s = addSession(context(), 0);
        s->setImageData(big);
        QVERIFY(context()->save());
        const QUuid id = s->id();
        reopen();
        ChatSession *read = context()->fetchSessionsNewestFirst().first();
        QVERIFY(read->hasImageData());
        // The image has not been read in this context when this save runs. Writing the whole row
        // with an unloaded image could wipe it, so the size check after the save shows the bytes
        // were left alone.
        read->setFirstTitle(QStringLiteral("renamed")); // saves only the title
        QVERIFY(context()->save());
        QCOMPARE(read->imageData()->size(), big.size());
        QCOMPARE(context()->fetchSession(id), read);
        // std::nullopt clears the value and is stored as NULL, unlike the empty array in
        // attributesRoundTrip(), which is stored as a present image of zero length.
        read->setImageData(std::nullopt);
        QVERIFY(context()->save());
        QCOMPARE(scalar(path(), QStringLiteral("SELECT COUNT(*) FROM sessions WHERE imageData IS NULL")), 1);
    }

    // Without a store everything works in memory and every save fails.
    void contextWithoutStore()
    {
        // The braces matter: with parentheses the line would be parsed as the declaration of a
        // function, not as an object.
        ObjectContext memory {QString()};
        ChatSession *s = addSession(&memory, 0);
        addRecord(s, QStringLiteral("user"), 1);
        QCOMPARE(memory.fetchSessionsNewestFirst(), QList<ChatSession *> {s});
        QString error;
        // save() hands the reason back through the pointer, while saveOrLog() puts it in a warning
        // behind the given label. Neither drops the pending changes, so the session and its record
        // can still be read afterwards.
        QVERIFY(!memory.save(&error));
        QVERIFY(!error.isEmpty());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Save failed at AIHumanizerViewModel:92: .+")));
        QVERIFY(!memory.saveOrLog(QStringLiteral("AIHumanizerViewModel:92")));
        QVERIFY(memory.hasChanges());
        QCOMPARE(s->messageCount(), 1);
    }
};

PLOQ_TEST_MAIN(TestObjectContext)
#include "tst_objectcontext.moc"
