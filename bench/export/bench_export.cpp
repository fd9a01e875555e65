// Exports a 100-turn chat with code, tables, lists and several scripts, and
// prints, one per line:
//   export_pdf_ms  the whole-session PDF, from the save panel's answer to the
//                  file in place (median of several runs)
//   export_rtf_ms  the same turns as a tool session in RTF (median)
//   pdf_size_kb    size of the PDF written
//
// bench_export [--keep <folder>]   keeps the PDF and RTF in <folder>.
#include "history/export/exportnotice.h"
#include "history/export/fileexporter.h"

#include "engine/session/filepanels.h"
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "engine/store/persistencecontroller.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Both sessions get this many question and reply pairs, so each holds 200 records.
constexpr int kTurns = 100;
// An odd count gives median() a true middle value: with 5 samples it returns index 2, the third
// smallest.
constexpr int kRuns = 5;

// Answers the save panel at once, so no wait for a user enters the timings. main() sets path
// before each export, because the answer is built from whatever path holds at the time of the
// call.
class PathPanels : public FilePanels
{
public:
    Choice openFile(Kind) override { return {}; }
    Choice saveFile(const SaveRequest &) override { return {true, QUrl::fromLocalFile(path)}; }
    QString path;
};

class SilentNotice : public ExportNotice
{
public:
    void showExportFailed(const QString &detail) override
    {
        std::fprintf(stderr, "bench_export: export failed: %s\n", qPrintable(detail));
        // Ends the process with a failing status, so a failed export never contributes a time to
        // the medians.
        std::exit(1);
    }
};

// Builds one reply in Markdown. arg() replaces each occurrence of the lowest marker, so turn 3
// gives "Step 3", a loop bound of 3, an alpha value of 3 and a beta value of 6. The %d in the code
// block stays as it is, since only a percent sign with a digit after it is a marker.
QString answer(int turn)
{
    return QStringLiteral("# Step %1\n"
                          "Here is **how** it works, with *care* and `inline code`.\n"
                          "- first point about the %1th question\n"
                          "- second point, with **bold** inside\n"
                          "```cpp\n"
                          "int main() {\n"
                          "    for (int i = 0; i < %1; ++i)\n"
                          "        std::printf(\"%d\\n\", i);\n"
                          "}\n"
                          "```\n"
                          "| Name | Value | Note |\n"
                          "|------|-------|------|\n"
                          "| alpha | %1 | \u65e5\u672c\u8a9e |\n"
                          "| beta | %2 | \u0645\u0631\u062d\u0628\u0627 |\n"
                          "A closing paragraph that runs long enough to wrap across the width of the page, so that the "
                          "layout has real lines to break and measure.\n")
        .arg(turn)
        .arg(turn * 2);
}

// Sorts its own copy, so the caller's samples keep their order. The vector must not be empty, and
// an even count yields the upper of the two middle values.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to run before QApplication is constructed, which is when Qt picks its platform plugin. A
    // platform already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString keep;
    // The bound i + 1 < argc guarantees a value after the option, so a trailing --keep without a
    // folder is ignored.
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--keep")
            keep = QString::fromLocal8Bit(argv[i + 1]);
    }

    // Declared before the store inside it, so it is destroyed, and the folder removed, after the
    // store.
    QTemporaryDir dir;
    PersistenceController store(dir.filePath(QStringLiteral("store")));
    ObjectContext *context = store.viewContext();
    // A fixed start gives the records the same timestamps on each launch.
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
    ChatSession *chat = context->insertSession();
    chat->setFirstTitle(QStringLiteral("Long chat"));
    ChatSession *tool = context->insertSession();
    tool->setFirstTitle(QStringLiteral("Long document"));
    tool->setQueryType(QStringLiteral("AIDoc"));
    for (int turn = 0; turn < kTurns; ++turn) {
        const QString question = QStringLiteral("Question %1: how do I do this well?").arg(turn);
        for (ChatSession *session : {chat, tool}) {
            ChatRecord *user = context->insertRecord();
            user->setId(QUuid::createUuid());
            user->setSenderType(QStringLiteral("user"));
            // Turns are 10 seconds apart and the reply follows its question by one: turn 3 has 30
            // and 31 seconds. Times therefore rise in the order the records are added.
            user->setCreatedAt(start.addSecs(turn * 10));
            user->setQuestion(question);
            session->addToMessages(user);
            ChatRecord *reply = context->insertRecord();
            reply->setId(QUuid::createUuid());
            reply->setCreatedAt(start.addSecs(turn * 10 + 1));
            if (session == chat) {
                reply->setSenderType(QStringLiteral("assistant"));
                reply->setResponse(answer(turn));
            } else {
                reply->setSenderType(QStringLiteral("AIDoc"));
                // In the tool session the generated text goes into the question field, not the
                // response, and the sender type equals the session's query type.
                reply->setQuestion(answer(turn));
            }
            session->addToMessages(reply);
        }
    }

    PathPanels panels;
    SilentNotice notice;
    FileExporter exporter(&panels, &notice);
    const QString out = keep.isEmpty() ? dir.path() : keep;
    const QString pdf = out + QStringLiteral("/long-chat.pdf");
    const QString rtf = out + QStringLiteral("/long-document.rtf");

    std::vector<double> pdfMs, rtfMs;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        panels.path = pdf;
        timer.start();
        // Stays false unless the PDF callback has reported success by the check below. The RTF
        // callback combines its result with this one, so a good RTF cannot hide a failed PDF.
        bool written = false;
        exporter.exportAsPDFFullSession(chat, [&](bool ok) { written = ok; });
        pdfMs.push_back(timer.nsecsElapsed() / 1e6);
        panels.path = rtf;
        timer.restart();
        exporter.exportAsDOC(tool, [&](bool ok) { written = written && ok; });
        rtfMs.push_back(timer.nsecsElapsed() / 1e6);
        if (!written) {
            std::fprintf(stderr, "bench_export: nothing written\n");
            return 1;
        }
    }
    std::printf("export_pdf_ms %.1f\n", median(pdfMs));
    std::printf("export_rtf_ms %.1f\n", median(rtfMs));
    // Each run writes to the same path, so this is the size left by the last one.
    std::printf("pdf_size_kb %.0f\n", QFileInfo(pdf).size() / 1024.0);
    return 0;
}
