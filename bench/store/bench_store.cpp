// Prints, one per line:
//   open_10k_ms  open a store of 10,000 sessions x 10 records and fetch every
//                session newest first (median of several cold controllers)
//   save_one_ms  insert one record into a shown session of that store and save
//                (median)
// The fixture store is built once per run in a temporary folder.
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "engine/store/persistencecontroller.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// A multiple of 1,000, because buildFixture saves only at the end of each thousand; with 10,500
// the last 500 sessions would never be saved.
constexpr int kSessions = 10'000;
constexpr int kRecords = 10;

// Takes a copy, so the caller's samples keep their order. The vector must not be empty. Seven
// samples give index 3, forty-one give index 20.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Writes the fixture through a controller of its own, which is gone on return, so the timed
// controllers later open the store from its folder.
void buildFixture(const QString &folder)
{
    PersistenceController store(folder);
    ObjectContext *context = store.viewContext();
    // The sessions span 10,000 minutes, just under 7 days, so starting 400 days back keeps them
    // all in the past.
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-400);
    for (int s = 0; s < kSessions; ++s) {
        ChatSession *session = context->insertSession();
        session->setId(QUuid::createUuid());
        // One minute apart, so each session has its own creation time for the newest-first fetch
        // to sort by.
        session->setCreatedAt(start.addSecs(s * 60));
        session->setFirstTitle(QStringLiteral("Conversation %1").arg(s));
        if (s % 3 == 0)
            session->setSummaryText(QStringLiteral("Summary of an earlier part of the conversation. ").repeated(4));
        for (int r = 0; r < kRecords; ++r) {
            ChatRecord *record = context->insertRecord();
            record->setId(QUuid::createUuid());
            // 100 ms apart keeps the records in order: the last is at 900 ms, well before the next
            // session at 60 s.
            record->setCreatedAt(start.addSecs(s * 60).addMSecs(r * 100));
            if (r % 2 == 0) {
                record->setSenderType(QStringLiteral("user"));
                record->setQuestion(QStringLiteral("How do I do thing number %1 well?").arg(r));
            } else {
                record->setSenderType(QStringLiteral("assistant"));
                record->setResponse(
                    QStringLiteral("Here is an answer with **Markdown** and some detail. ").repeated(12));
            }
            session->addToMessages(record);
        }
        // Saves at s = 999, 1999 and so on up to 9999: ten saves of 1,000 sessions and 10,000
        // records each.
        if (s % 1000 == 999 && !context->save()) {
            std::fprintf(stderr, "fixture save failed\n");
            std::exit(1);
        }
    }
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    QElapsedTimer timer;
    timer.start();
    buildFixture(dir.path());
    std::fprintf(stderr, "fixture: %d sessions x %d records in %lld ms\n", kSessions, kRecords,
                 qint64(timer.elapsed()));

    std::vector<double> opens;
    for (int i = 0; i < 7; ++i) {
        timer.start();
        PersistenceController store(dir.path());
        const QList<ChatSession *> sessions = store.viewContext()->fetchSessionsNewestFirst();
        // Read before the checks below, so neither they nor the controller's destruction count in
        // the sample.
        opens.push_back(double(timer.nsecsElapsed()) / 1e6);
        // A store that is unavailable or holds another number of sessions ends the run, as its
        // time would mean nothing.
        if (!store.isAvailable() || sessions.size() != kSessions) {
            std::fprintf(stderr, "store not as built\n");
            return 1;
        }
    }

    std::vector<double> saves;
    {
        PersistenceController store(dir.path());
        ObjectContext *context = store.viewContext();
        const QList<ChatSession *> sessions = context->fetchSessionsNewestFirst();
        for (int i = 0; i < 41; ++i) {
            // Steps through the list without repeats: i = 1 gives 97 and i = 40 gives 3880, so 41
            // different sessions are used.
            ChatSession *shown = sessions.at(i * 97 % sessions.size());
            shown->messages(); // the shown session's records are in memory already
            // Restarted after messages(), so loading the old records is not part of the sample;
            // making the record, adding it and saving are.
            timer.start();
            ChatRecord *record = context->insertRecord();
            record->setId(QUuid::createUuid());
            record->setCreatedAt(QDateTime::currentDateTimeUtc());
            record->setSenderType(QStringLiteral("user"));
            record->setQuestion(QStringLiteral("One more question"));
            shown->addToMessages(record);
            if (!context->save())
                return 1;
            saves.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }

    std::printf("open_10k_ms %.2f\n", median(opens));
    std::printf("save_one_ms %.3f\n", median(saves));
    return 0;
}
