/*
 * Tests SessionEditor against an SQLite-backed store and a fake chat host that notes what the
 * editor asks of it. The editor changes records through the store's context and tells the host
 * which rows, title and session to show, so a test can check both sides. Several tests then reopen
 * the store and look the session up by an ID saved beforehand, since only that shows that a change
 * reached the file; session pointers from before a reopen are not used after it. Failing saves and
 * reads are provoked through a second connection to the same file.
 */
#include "../support/consolecapture.h"
#include "../support/sessionfixture.h"
#include "engine/session/sessioneditor.h"
#include "engine/store/recordops.h"
#include "testmain.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

using sessiontest::Store;

namespace {

// The chat engine's side, as plain state. A stop removes an empty turn the
// way the engine's stop does.
class FakeHost : public SessionEditorHost
{
public:
    explicit FakeHost(ObjectContext *context)
        : m_context(context)
    {
    }

    ChatSession *currentChatSession() const override { return current; }
    bool isGenerating(const ChatSession *session) const override { return generating.contains(session); }
    // A question counts as streaming only if its session is generating and its paired answer is
    // the record being streamed. The null check matters: without it, a question for which no
    // answer is found could match an unset streamingAnswer.
    bool isPairedWithActiveGeneration(ChatRecord *question, ChatSession *session) const override
    {
        return streamingAnswer && generating.contains(session)
            && recordops::pairedAssistantRecord(question, session) == streamingAnswer;
    }
    void stopGenerating(ChatSession *session) override
    {
        stops.append(session);
        // From here on isGenerating is false for this session, so the editor sees it as idle when
        // it asks again after the stop.
        generating.removeAll(session);
        // Only a blank answer is removed together with its question. An answer with some text
        // stays, and deleting it is left to the editor.
        if (streamingAnswer && streamingAnswer->safeResponse().trimmed().isEmpty()) {
            const auto records = recordops::sortedRecords(session);
            const qsizetype at = records.indexOf(streamingAnswer);
            // The question is taken to be the record just before the answer. An index of -1 means
            // not found and 0 means nothing comes before, so both skip this deletion.
            if (at > 0)
                m_context->deleteObject(records.at(at - 1));
            m_context->deleteObject(streamingAnswer);
        }
        m_context->save();
        // Cleared last because the steps above still need it; afterwards it may point to a deleted
        // record.
        streamingAnswer = nullptr;
    }
    // Leaves the selected session alone, so a test that finds it null knows the editor cleared it
    // itself.
    void resetForNewChat() override
    {
        ++resets;
        current = nullptr;
        rows.clear();
        title.clear();
    }
    void stopSpeechIfNeeded(const QUuid &rowId) override { speechStops.append(rowId); }
    void setSelectedSession(ChatSession *session) override { selected = session; }
    void setIsGeneratingResponse(bool on) override { isGeneratingResponse = on; }
    void setTitle(const QString &text) override { title = text; }
    // Counting the calls lets a test tell a full reload from a row changed in place, even when the
    // rows come out equal.
    void setRows(const QList<QueryAnswerModel> &list) override
    {
        rows = list;
        ++rowLoads;
    }
    void removeRows(const QUuid &id) override
    {
        rows.removeIf([&](const QueryAnswerModel &r) { return r.id == id; });
    }
    // Changes the first row with this ID and does nothing if there is none.
    void setRowQuestion(const QUuid &id, const QString &question) override
    {
        for (QueryAnswerModel &r : rows) {
            if (r.id == id) {
                r.question = question;
                return;
            }
        }
    }

    ChatSession *current = nullptr;
    ChatSession *selected = nullptr;
    QList<const ChatSession *> generating;
    // Set by a test to the answer in progress. Its session must also be listed as generating, or
    // the pairing check above stays false.
    ChatRecord *streamingAnswer = nullptr;
    QList<ChatSession *> stops;
    QList<QUuid> speechStops;
    QList<QueryAnswerModel> rows;
    // Starts with a marker text, so a title set to empty can be told from one never set.
    QString title = QStringLiteral("unchanged");
    bool isGeneratingResponse = false;
    int resets = 0;
    int rowLoads = 0;

private:
    // Borrowed from the store, which Rig declares before the host so that it outlives it.
    ObjectContext *m_context;
};

QStringList questions(const QList<QueryAnswerModel> &rows)
{
    QStringList list;
    for (const QueryAnswerModel &r : rows)
        list << r.question + QLatin1Char('|') + r.response.value_or(QStringLiteral("<none>"));
    return list;
}

// Holds the store's write lock from another connection, so that saves fail.
class WriteLock
{
public:
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
    // write. Other connections can still read, so only their saves fail.
    explicit WriteLock(const QString &folder)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        db.setDatabaseName(folder + QStringLiteral("/Marrowby2.sqlite"));
        if (db.open())
            QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    // The rollback frees the lock without having written anything. The inner block ends the life
    // of the database handle and the query before removeDatabase, since Qt warns about a
    // connection that is still in use.
    ~WriteLock()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name());
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(name());
    }

private:
    // Constructor and destructor find the same connection by this fixed name, so only one
    // WriteLock may exist at a time.
    static QString name() { return QStringLiteral("session-editing-lock"); }
};

// Runs statements on the store file from another connection.
void execOnStore(const QString &folder, const QString &statement)
{
    // The connection is removed again at the end of each call, which lets a test call this twice
    // under the same name. The inner block is there for the same reason as in WriteLock.
    const QString name = QStringLiteral("session-editing-sql");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(folder + QStringLiteral("/Marrowby2.sqlite"));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

class TestEditing : public QObject
{
    Q_OBJECT

    struct Rig
    {
        // The order is needed: the host and the editor are built from the store's context, and the
        // editor also takes the host's address.
        Store store;
        FakeHost host {store.context()};
        SessionEditor editor {store.context(), &host};
    };

private slots:
    void rowsFromRecords_data()
    {
        // Records in time order: kind and text; "-" is a record without sender type.
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("rows");
        // B arrives before any answer to A, so A stays unanswered and the answer goes to B.
        QTest::newRow("question without answer before an answered one")
            << QStringList {QStringLiteral("user:A"), QStringLiteral("user:B"), QStringLiteral("assistant:b")}
            << QStringList {QStringLiteral("A|<none>"), QStringLiteral("B|b")};
        QTest::newRow("answer before any question is dropped")
            << QStringList {QStringLiteral("assistant:x"), QStringLiteral("user:A")}
            << QStringList {QStringLiteral("A|<none>")};
        QTest::newRow("untyped record inside a pair")
            << QStringList {QStringLiteral("user:A"), QStringLiteral("-:noise"), QStringLiteral("assistant:a")}
            << QStringList {QStringLiteral("A|a")};
        // The tool record neither makes a row nor ends the pair. The second answer is dropped
        // because A already has one.
        QTest::newRow("tool records are skipped")
            << QStringList {QStringLiteral("user:A"), QStringLiteral("AIDoc:doc"), QStringLiteral("assistant:a"),
                            QStringLiteral("assistant:extra")}
            << QStringList {QStringLiteral("A|a")};
        QTest::newRow("empty answer is an empty text")
            << QStringList {QStringLiteral("user:A"), QStringLiteral("assistant:")}
            << QStringList {QStringLiteral("A|")};
        QTest::newRow("nothing") << QStringList {} << QStringList {};
    }
    void rowsFromRecords()
    {
        QFETCH(QStringList, records);
        QFETCH(QStringList, rows);
        Rig rig;
        ChatSession *s = rig.store.addSession(QStringLiteral("Trip"));
        qint64 t = 0;
        for (const QString &spec : records) {
            // Splits at the first colon only, so later colons stay in the text. "assistant:" gives
            // the kind "assistant" and an empty text.
            const QString kind = spec.section(QLatin1Char(':'), 0, 0);
            const QString text = spec.section(QLatin1Char(':'), 1);
            if (kind == QLatin1String("-")) {
                // Built by hand so that the sender type is never set.
                ChatRecord *r = rig.store.context()->insertRecord();
                r->setId(QUuid::createUuid());
                r->setCreatedAt(sessiontest::at(t));
                r->setQuestion(text);
                s->addToMessages(r);
            } else {
                rig.store.addRecord(s, kind, t, text);
            }
            // Rising creation times keep the records in the order in which the test row lists
            // them.
            t += 100;
        }
        const QDateTime before = QDateTime::currentDateTime();
        // The host's flag starts as false, so finding it true below shows that loading copied the
        // generating state.
        rig.host.generating.append(s);
        rig.editor.loadSessionMessages(s);
        QCOMPARE(questions(rig.host.rows), rows);
        QCOMPARE(rig.host.title, QStringLiteral("Trip"));
        QVERIFY(rig.host.isGeneratingResponse);
        // Rows carry the time they were built, not the stored time.
        for (const QueryAnswerModel &row : std::as_const(rig.host.rows))
            QVERIFY(row.createdAt >= before);
    }

    // Each field gets its own value, so two fields swapped on the way into the row would show up.
    // Nothing is saved, as rows() works from the session in memory.
    void rowCarriesAttachments()
    {
        Store store;
        ChatSession *s = store.addSession();
        ChatRecord *q = store.addRecord(s, QStringLiteral("user"), 0, QStringLiteral("What is this?"));
        q->setImageName(QStringLiteral("photo.png"));
        q->setImageBase64(QStringLiteral("aW1n"));
        q->setPdfBase64(QStringLiteral("cGRm"));
        q->setPdfFileNamePDF(QStringLiteral("doc.pdf"));
        q->setPlantImageBase64(QStringLiteral("cGxhbnQ="));
        q->setPlantImageName(QStringLiteral("fern.png"));
        const QList<QueryAnswerModel> rows = SessionEditor::rows(s);
        QCOMPARE(rows.size(), 1);
        const QueryAnswerModel &row = rows.first();
        // The row takes the ID of its question record. That is why a row ID can be passed to
        // deleteQueryAnswer and renamePrompt.
        QCOMPARE(row.id, q->id());
        QCOMPARE(row.imageName, std::optional<QString>(QStringLiteral("photo.png")));
        QCOMPARE(row.imageBase64, std::optional<QString>(QStringLiteral("aW1n")));
        QCOMPARE(row.pdfBase64, std::optional<QString>(QStringLiteral("cGRm")));
        QCOMPARE(row.pdfFileName, std::optional<QString>(QStringLiteral("doc.pdf")));
        QCOMPARE(row.plantImageBase64, std::optional<QString>(QStringLiteral("cGxhbnQ=")));
        QCOMPARE(row.plantImageName, std::optional<QString>(QStringLiteral("fern.png")));
        QVERIFY(!row.response);
    }

    void loadingDeletedSessionChangesNothing()
    {
        Rig rig;
        ChatSession *s = rig.store.addSession(std::nullopt);
        rig.store.addTurn(s, 0, QStringLiteral("Q"), QStringLiteral("A"));
        rig.editor.loadSessionMessages(s);
        // A session without a title replaces the marker text with an empty title.
        QCOMPARE(rig.host.title, QString());
        QCOMPARE(rig.host.rows.size(), 1);
        rig.store.context()->deleteObject(s);
        rig.editor.loadSessionMessages(s);
        // The deleted session must not cause a second load; the row count alone would not reveal a
        // reload with the same row.
        QCOMPARE(rig.host.rowLoads, 1);
        QCOMPARE(rig.host.rows.size(), 1);
    }

    void renameRoundTrip()
    {
        Rig rig;
        ChatSession *shown = rig.store.addSession();
        ChatSession *other = rig.store.addSession();
        QVERIFY(rig.store.context()->save());
        const QUuid shownId = *shown->safeID();
        const QUuid otherId = *other->safeID();
        rig.host.current = shown;

        // This session is not the current one, so the host's title must stay as it was.
        rig.editor.renameUserSession(other, QStringLiteral("  Other name "));
        QCOMPARE(rig.host.title, QStringLiteral("unchanged"));
        rig.editor.renameUserSession(shown, QStringLiteral("Shown name"));
        QCOMPARE(rig.host.title, QStringLiteral("Shown name"));
        // The editor saves a rename itself, so nothing is left for the caller to save.
        QVERIFY(!rig.store.context()->hasChanges());

        rig.store.reopen();
        QCOMPARE(rig.store.find(shownId)->firstTitle(), std::optional<QString>(QStringLiteral("Shown name")));
        // Exactly the text passed in.
        QCOMPARE(rig.store.find(otherId)->firstTitle(), std::optional<QString>(QStringLiteral("  Other name ")));
    }

    void failedSavesWriteTheirLines()
    {
        ConsoleCapture console;
        Rig rig;
        ChatSession *s = rig.store.addSession();
        ChatSession *t = rig.store.addSession();
        rig.store.addTurn(s, 0, QStringLiteral("Q"), QStringLiteral("A"));
        rig.store.addTurn(s, 1000, QStringLiteral("Q2"), QStringLiteral("A2"));
        QVERIFY(rig.store.context()->save());
        const QUuid question = SessionEditor::rows(s).first().id;
        {
            WriteLock lock(rig.store.folder());
            // The failed question edit is reported as a Qt warning and not on the console, hence
            // three lines for four failed operations. The message must be announced beforehand,
            // and the test fails if it never comes.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("edited question not saved yet")));
            rig.editor.renameUserSession(s, QStringLiteral("Name"));
            rig.editor.deleteQueryAnswer(question);
            rig.editor.deleteUserSession(t);
            // The first turn is already gone in memory although its save failed, so the first row
            // is now Q2.
            rig.editor.renamePrompt(SessionEditor::rows(s).first().id, QStringLiteral("Edited"));
        }
        const QStringList lines = console.lines();
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(0).startsWith(QStringLiteral("Failed to rename session: ")));
        QVERIFY(lines.at(1).startsWith(QStringLiteral("Failed to delete response row: ")));
        QVERIFY(lines.at(2).startsWith(QStringLiteral("Failed to delete UserMessage: ")));
        // Nothing is lost: the next save writes every change.
        QVERIFY(rig.store.context()->save());
        const QUuid id = *s->safeID();
        rig.store.reopen();
        ChatSession *again = rig.store.find(id);
        QCOMPARE(again->firstTitle(), std::optional<QString>(QStringLiteral("Name")));
        // Both pending changes arrived: the turn Q with its answer is gone and Q2 carries its new
        // text.
        QCOMPARE(questions(SessionEditor::rows(again)), QStringList {QStringLiteral("Edited|A2")});
    }

    void deleteSessionsRoundTrip()
    {
        Rig rig;
        ChatSession *shown = rig.store.addSession();
        ChatSession *a = rig.store.addSession();
        ChatSession *b = rig.store.addSession();
        rig.store.addTurn(a, 0, QStringLiteral("Q"), QStringLiteral("A"));
        QVERIFY(rig.store.context()->save());
        // Taken while the pointers are valid, since the sessions are looked up by ID once they are
        // deleted and the store is reopened.
        const QUuid shownId = *shown->safeID(), aId = *a->safeID(), bId = *b->safeID();
        rig.host.current = shown;
        rig.editor.loadSessionMessages(shown);

        rig.editor.deleteUserSession(shown);
        QCOMPARE(rig.host.resets, 1);
        // The reset has left no current session, so deleting another one must not cause a second
        // reset.
        rig.editor.deleteUserSession(a);
        QCOMPARE(rig.host.resets, 1);
        rig.editor.deleteSessions({b});
        QCOMPARE(rig.host.resets, 1);

        rig.store.reopen();
        QVERIFY(!rig.store.find(shownId));
        QVERIFY(!rig.store.find(aId));
        QVERIFY(!rig.store.find(bId));
        QVERIFY(rig.store.context()->fetchSessionsNewestFirst().isEmpty());
    }

    // Deleting all sessions leaves the shown rows to the caller.
    void deleteSessionsLeavesRows()
    {
        Rig rig;
        ChatSession *s = rig.store.addSession();
        rig.store.addTurn(s, 0, QStringLiteral("Q"), QStringLiteral("A"));
        rig.host.current = s;
        rig.editor.loadSessionMessages(s);
        // The session is the current one, yet no reset follows here, unlike with
        // deleteUserSession.
        rig.editor.deleteSessions({s});
        QCOMPARE(rig.host.rows.size(), 1);
        QCOMPARE(rig.host.resets, 0);
        // The session is unusable at once, but it is detached only later through the event loop,
        // which is why the next check waits.
        QVERIFY(!s->isUsable());
        QTRY_VERIFY(s->isDetached()); // once the rows are gone from the file
    }

    void deleteOneQuestionOfSeveral()
    {
        Rig rig;
        ChatSession *s = rig.store.addSession();
        rig.store.addTurn(s, 0, QStringLiteral("First"), QStringLiteral("1"));
        rig.store.addTurn(s, 1000, QStringLiteral("Second"), QStringLiteral("2"));
        rig.store.addTurn(s, 2000, QStringLiteral("Third"), QStringLiteral("3"));
        QVERIFY(rig.store.context()->save());
        const QUuid id = *s->safeID();
        rig.host.current = s;
        rig.editor.loadSessionMessages(s);
        const QUuid second = rig.host.rows.at(1).id;

        rig.editor.deleteQueryAnswer(second);
        QCOMPARE(rig.host.speechStops, QList<QUuid> {second});
        QCOMPARE(questions(rig.host.rows), (QStringList {QStringLiteral("First|1"), QStringLiteral("Third|3")}));
        // One load from showing the session and one from the deletion, which builds the rows again
        // from the records.
        QCOMPARE(rig.host.rowLoads, 2);
        QVERIFY(!rig.host.selected);

        rig.store.reopen();
        QCOMPARE(questions(SessionEditor::rows(rig.store.find(id))),
                 (QStringList {QStringLiteral("First|1"), QStringLiteral("Third|3")}));
    }

    // A store that cannot be read: the line is printed and nothing is deleted.
    void deleteWhenTheStoreCannotBeRead()
    {
        ConsoleCapture console;
        Rig rig;
        ChatSession *s = rig.store.addSession();
        rig.store.addTurn(s, 0, QStringLiteral("First"), QStringLiteral("1"));
        rig.store.addTurn(s, 1000, QStringLiteral("Second"), QStringLiteral("2"));
        QVERIFY(rig.store.context()->save());
        const QUuid id = *s->safeID();
        rig.host.current = s;
        rig.editor.loadSessionMessages(s);
        // A copy, because the host's own list could change during the failed deletion.
        const QList<QueryAnswerModel> shown = rig.host.rows;

        // With the table renamed, reading a record fails although the file still opens. It is
        // renamed back before the checks so that the reopened store can read it.
        execOnStore(rig.store.folder(), QStringLiteral("ALTER TABLE records RENAME TO records_away"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not read a record")));
        rig.editor.deleteQueryAnswer(shown.first().id);
        execOnStore(rig.store.folder(), QStringLiteral("ALTER TABLE records_away RENAME TO records"));

        QCOMPARE(console.lines().size(), 1);
        QVERIFY2(console.lines().first().startsWith(QStringLiteral("Failed to delete response row: ")),
                 qPrintable(console.lines().first()));
        // Longer than the bare prefix, so an error text really follows it.
        QVERIFY(console.lines().first().size() > QStringLiteral("Failed to delete response row: ").size());
        QCOMPARE(questions(rig.host.rows), questions(shown));
        // The failed deletion must leave nothing pending that a later save would write.
        QVERIFY(!rig.store.context()->hasChanges());
        rig.store.reopen();
        QCOMPARE(questions(SessionEditor::rows(rig.store.find(id))),
                 (QStringList {QStringLiteral("First|1"), QStringLiteral("Second|2")}));
    }

    // The only question of an idle session: the session goes too, and the
    // shown chat becomes a new chat.
    void deleteOnlyQuestion()
    {
        Rig rig;
        ChatSession *s = rig.store.addSession();
        rig.store.addTurn(s, 0, QStringLiteral("Only"), QStringLiteral("answer"));
        QVERIFY(rig.store.context()->save());
        const QUuid id = *s->safeID();
        rig.host.current = s;
        // Set so that finding it null afterwards means something; the fake's reset does not touch
        // it.
        rig.host.selected = s;
        rig.editor.loadSessionMessages(s);

        rig.editor.deleteQueryAnswer(rig.host.rows.first().id);
        QCOMPARE(rig.host.resets, 1);
        QVERIFY(!rig.host.selected);
        QVERIFY(rig.host.rows.isEmpty());
        rig.store.reopen();
        QVERIFY(!rig.store.find(id));
    }

    // A question whose answer is streaming: the stream is stopped first, and
    // the answer is not kept.
    void deleteStreamingQuestion_data()
    {
        // The two rows take different paths. With no text the fake's stop deletes the question and
        // the answer itself, so the editor has to cope with a record that is already gone. With
        // some text both survive the stop, and the editor must delete them.
        QTest::addColumn<QString>("partial");
        QTest::newRow("nothing arrived yet") << QString();
        QTest::newRow("some text arrived") << QStringLiteral("Half an ans");
    }
    void deleteStreamingQuestion()
    {
        QFETCH(QString, partial);
        Rig rig;
        ChatSession *s = rig.store.addSession();
        rig.store.addTurn(s, 0, QStringLiteral("Earlier"), QStringLiteral("done"));
        ChatRecord *answer = rig.store.addTurn(s, 1000, QStringLiteral("Streaming"), partial);
        QVERIFY(rig.store.context()->save());
        const QUuid id = *s->safeID();
        rig.host.current = s;
        rig.host.generating.append(s);
        rig.host.streamingAnswer = answer;
        rig.editor.loadSessionMessages(s);
        const QUuid streaming = rig.host.rows.last().id;

        rig.editor.deleteQueryAnswer(streaming);
        // Exactly one stop, for this session.
        QCOMPARE(rig.host.stops, QList<ChatSession *> {s});
        QCOMPARE(questions(rig.host.rows), QStringList {QStringLiteral("Earlier|done")});
        rig.store.reopen();
        QCOMPARE(questions(SessionEditor::rows(rig.store.find(id))), QStringList {QStringLiteral("Earlier|done")});
        // Counts records and not rows, because an answer left without its question could be missed
        // in the rows.
        QCOMPARE(rig.store.find(id)->messageCount(), 2);
    }

    // Deleting the last question while another answer of the session streams
    // keeps the session.
    void keepSessionWhileGenerating()
    {
        Rig rig;
        ChatSession *s = rig.store.addSession();
        rig.store.addTurn(s, 0, QStringLiteral("Q"), QStringLiteral("A"));
        QVERIFY(rig.store.context()->save());
        // No streaming answer is set, so the deleted question is not the one being answered. The
        // session loses its last turn but is kept because it still counts as generating.
        rig.host.generating.append(s);
        rig.editor.deleteQueryAnswer(SessionEditor::rows(s).first().id);
        QVERIFY(s->isUsable());
        QCOMPARE(rig.host.resets, 0);
    }

    // The row exists only in the host and has no record in the store. Deleting it must still take
    // it off the screen.
    void deleteRowWithoutRecord()
    {
        Rig rig;
        QueryAnswerModel row;
        row.id = QUuid::createUuid();
        row.question = QStringLiteral("never stored");
        rig.host.rows = {row};
        rig.editor.deleteQueryAnswer(row.id);
        QVERIFY(rig.host.rows.isEmpty());
    }

    void editQuestion()
    {
        Rig rig;
        ChatSession *s = rig.store.addSession();
        rig.store.addTurn(s, 0, QStringLiteral("Original"), QStringLiteral("Answer"));
        QVERIFY(rig.store.context()->save());
        const QUuid id = *s->safeID();
        rig.host.current = s;
        rig.editor.loadSessionMessages(s);
        const QUuid row = rig.host.rows.first().id;

        // Only whitespace, so nothing is left after trimming and the edit is ignored: the row
        // keeps its text and nothing is pending.
        rig.editor.renamePrompt(row, QStringLiteral(" \n\t "));
        QCOMPARE(questions(rig.host.rows), QStringList {QStringLiteral("Original|Answer")});
        QVERIFY(!rig.store.context()->hasChanges());

        // The text is trimmed at both ends before it is shown and stored, whereas
        // renameUserSession keeps a title exactly as given.
        rig.editor.renamePrompt(row, QStringLiteral("  Edited question\n"));
        QCOMPARE(questions(rig.host.rows), QStringList {QStringLiteral("Edited question|Answer")});
        rig.store.reopen();
        QCOMPARE(questions(SessionEditor::rows(rig.store.find(id))),
                 QStringList {QStringLiteral("Edited question|Answer")});
    }
};

// The generated moc source below is needed because the Q_OBJECT class is defined in this source
// file.
PLOQ_TEST_MAIN(TestEditing)
#include "tst_editing.moc"
