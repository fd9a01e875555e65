// Prints, one per line:
//   sidebar_ready_ms          open a store of 10,000 sessions and show the sidebar
//                             until its list's first frame (median of cold opens)
//   search_keystroke_ms_p99   type a query one character at a time; each step is
//                             the search plus the frame that shows it (p99)
//   delete_one_ms             confirm the deletion of the selected session, save,
//                             select its neighbour and draw the frame (median)
//   delete_all_10k_gui_max_ms the longest GUI-thread turn from confirming "delete
//                             all" of the 10,000 sessions to the empty list drawn
//                             (median of three copies of the store; goal: 100 or less)
// The fixture store is built once per run in a temporary folder.
#include "benchapp.h"
#include "benchbackend.h"
#include "benchstats.h"
#include "chat/home/homechatcontrol.h"
#include "chat/home/homescreenviewmodel.h"
#include "common/appevents.h"
#include "engine/store/chatrecord.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "history/list/historylistmodel.h"
#include "history/list/historysearchmodel.h"
#include "history/panel/sidebarpanel.h"
#include "installedservices.h"
#include "navigation/navigationstate.h"
#include "testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

// These macros reference the statically linked QML plugins so that the linker keeps them. Without
// them the import in show() could not be resolved at run time.
Q_IMPORT_QML_PLUGIN(Ploq_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_NavigationPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_FormattingPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_ChatPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_HistoryPlugin)

namespace {
// Has to stay a multiple of 1,000, because buildFixture() saves only after each full thousand.
constexpr int kSessions = 10'000;

// Copies the plain files directly inside the folder and does not descend into subfolders.
// QFile::copy refuses to overwrite, so a target that already holds a file of the same name makes
// this return false.
bool copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QString &name : QDir(from).entryList(QDir::Files)) {
        if (!QFile::copy(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name))
            return false;
    }
    return true;
}

// The controller is local, so it is destroyed before main() copies the folder or opens it again.
void buildFixture(const QString &folder)
{
    // The 17 entries must match the modulus used for the titles below. The accented words give the
    // search queries in main() something to match.
    static const char *words[]
        = {"Garden",    "plans",  "Trip", "to",    "Lisbon", "Python",  "help", "Recipe", "ideas",
           "Quarterly", "report", "Café", "names", "Résumé", "wording", "SQL",  "query"};
    PersistenceController store(folder);
    ObjectContext *context = store.viewContext();
    // Sessions are one minute apart, so 10,000 of them span just under seven days, beginning 400
    // days ago.
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-400);
    for (int s = 0; s < kSessions; ++s) {
        ChatSession *session = context->insertSession();
        session->setId(QUuid::createUuid());
        session->setCreatedAt(start.addSecs(s * 60));
        // The index is read as three base-17 digits, lowest first: 300 gives 11, 0 and 1, hence
        // "Café Garden plans 300". The word triples repeat after 4,913 sessions, and the appended
        // number keeps the titles distinct.
        session->setFirstTitle(QStringLiteral("%1 %2 %3 %4")
                                   .arg(QString::fromUtf8(words[s % 17]), QString::fromUtf8(words[(s / 17) % 17]),
                                        QString::fromUtf8(words[(s / 289) % 17]))
                                   .arg(s));
        for (const char *sender : {"user", "assistant"}) {
            ChatRecord *record = context->insertRecord();
            record->setId(QUuid::createUuid());
            record->setCreatedAt(session->createdAt());
            record->setSenderType(QString::fromLatin1(sender));
            record->setQuestion(QStringLiteral("A question"));
            session->addToMessages(record);
        }
        // Saving in batches limits how many unsaved objects pile up. The last batch is saved at
        // index 9,999.
        if (s % 1000 == 999 && !context->save()) {
            std::fprintf(stderr, "fixture save failed\n");
            std::exit(1);
        }
    }
}

// One window with the sidebar over a freshly opened store.
struct Shown
{
    // Members are destroyed in reverse order, so the window goes first, then the navigation state
    // and view model it was given, and the store last. Moving the window above them would leave it
    // pointing at destroyed objects.
    std::unique_ptr<PersistenceController> store;
    std::unique_ptr<HomeScreenViewModel> vm;
    NavigationState nav;
    std::unique_ptr<QObject> window;
    // This pointer and the next are borrowed from the window's object tree and are valid only
    // while the window lives.
    SideBarPanel *panel = nullptr;
    QQuickWindow *quickWindow = nullptr;
};

// Renders one frame synchronously (the offscreen platform draws on request).
void frame(QQuickWindow *window)
{
    // Delivers events already posted, so that updates waiting in the queue reach the scene before
    // it is drawn. grabWindow() then returns only once the image exists, which lets a timer around
    // this call include the drawing.
    QCoreApplication::sendPostedEvents();
    window->grabWindow();
}

// Opens the store in the folder, builds the view model and window over it and draws the first
// frame before returning. A caller's timer around this call therefore covers the whole cold open.
std::unique_ptr<Shown> show(QQmlEngine &engine, const QString &folder, const HomeScreenViewModel::Services &base)
{
    auto shown = std::make_unique<Shown>();
    shown->store = std::make_unique<PersistenceController>(folder);
    // Works on a copy, so the context of this store does not leak into the services shared by
    // later windows.
    HomeScreenViewModel::Services services = base;
    services.context = shown->store->viewContext();
    services.speech = new SilentSpeech;
    shown->vm = std::make_unique<HomeScreenViewModel>(services);
    QQmlComponent component(&engine);
    // The alias makes the inner view reachable from C++ by property name. Chat and navigation
    // start as null because their objects exist only on the C++ side, and they are set right after
    // creation.
    component.setData("import QtQuick\nimport Ploq.History\nWindow { width: 240; height: 700; visible: true\n"
                      " property alias view: view\n"
                      " SideBarPanelView { id: view; anchors.fill: parent; chat: null; navigation: null } }",
                      QUrl());
    // create() returns null on a QML error and otherwise hands ownership to the caller, here the
    // unique_ptr.
    shown->window.reset(component.create());
    if (!shown->window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    auto *view = shown->window->property("view").value<QQuickItem *>();
    // The variant is made with the base type ChatControl, not the concrete class passed in.
    view->setProperty("chat", QVariant::fromValue<ChatControl *>(new HomeChatControl(shown->vm.get())));
    view->setProperty("navigation", QVariant::fromValue(&shown->nav));
    shown->panel = view->property("panel").value<SideBarPanel *>();
    shown->quickWindow = qobject_cast<QQuickWindow *>(shown->window.get());
    frame(shown->quickWindow);
    return shown;
}
}

int main(int argc, char *argv[])
{
    // Frames are drawn on request only offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ploqtest::isolateEnvironment();
    ploqbench::TimedApplication app(argc, argv);
    // The theme, language and exporter the window looks up.
    ploqtest::InstalledServices installed;

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("store"));
    buildFixture(folder);
    // Delete-all empties a store; each of its runs gets a copy made now.
    for (int run = 0; run < 3; ++run) {
        if (!copyFolder(folder, dir.filePath(QStringLiteral("copy%1").arg(run)))) {
            std::fprintf(stderr, "could not copy the fixture\n");
            return 1;
        }
    }

    // Nothing here talks to a server: the hosts point at a closed local port.
    Settings settings(dir.filePath(QStringLiteral("settings.ini")));
    settings.setValue(Settings::BackendBaseURL, QStringLiteral("http://127.0.0.1:9"));
    settings.setValue(Settings::StorageHost, QStringLiteral("http://127.0.0.1:9"));
    HttpClient http;
    AppEvents events;
    SilentPanels panels;
    RemoteModelCatalog catalog(&http, &settings);
    // The context is not set here, since show() fills it in for each store it opens.
    HomeScreenViewModel::Services services;
    services.http = &http;
    services.settings = &settings;
    services.events = &events;
    services.catalog = &catalog;
    services.filePanels = &panels;

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));

    std::vector<double> ready;
    // The window and store are destroyed at the end of each pass, outside the timed span, so the
    // next pass opens the folder afresh. The engine is shared by the passes.
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer t;
        t.start();
        auto shown = show(engine, folder, services);
        ready.push_back(double(t.nsecsElapsed()) / 1e6);
        // A list that was only partly loaded would give a time that looks too good, so the full
        // count is required.
        if (shown->panel->history()->count() != kSessions) {
            std::fprintf(stderr, "listed %d sessions\n", shown->panel->history()->count());
            return 1;
        }
    }

    auto shown = show(engine, folder, services);
    std::vector<double> keystrokes;
    for (const QString &query :
         {QStringLiteral("garden plans 12"), QStringLiteral("café"), QStringLiteral("résumé wording")}) {
        // Each prefix is one sample: "café" is typed as "c", "ca", "caf" and "café". The three
        // queries give 15 + 4 + 14 = 33 samples.
        for (qsizetype i = 1; i <= query.size(); ++i) {
            QElapsedTimer t;
            t.start();
            shown->panel->setSearchText(query.left(i));
            frame(shown->quickWindow);
            keystrokes.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        // Clears the search outside the timer, so the next query starts from the unfiltered list.
        shown->panel->setSearchText(QString());
        frame(shown->quickWindow);
    }

    std::vector<double> deletes;
    for (int i = 0; i < 20; ++i) {
        // Rows run from 100 to 100 + 19 * 37 = 803, well inside the list even after the earlier
        // deletions have shortened it.
        ChatSession *session = shown->panel->history()->sessionAt(100 + i * 37);
        // The session is opened and drawn before the timer starts, because the figure is for
        // deleting the one that is selected.
        shown->panel->openSession(session);
        frame(shown->quickWindow);
        QElapsedTimer t;
        t.start();
        shown->panel->requestDelete(session);
        shown->panel->confirmDelete();
        // Keeps work the deletion left pending inside the timed span instead of letting it run
        // after the sample is taken.
        shown->panel->flushPendingChange();
        frame(shown->quickWindow);
        deletes.push_back(double(t.nsecsElapsed()) / 1e6);
        // The old pointer is only compared, never dereferenced, as its session has just been
        // deleted.
        if (shown->vm->selectedSession() == session || !shown->vm->selectedSession()) {
            std::fprintf(stderr, "no neighbour selected\n");
            return 1;
        }
    }

    // Closes the first store. It is now 20 sessions short, while the copies were made before the
    // deletions and still hold the full set.
    shown.reset();

    std::vector<double> deleteAll;
    for (int run = 0; run < 3; ++run) {
        auto copy = show(engine, dir.filePath(QStringLiteral("copy%1").arg(run)), services);
        if (copy->panel->history()->count() != kSessions) {
            std::fprintf(stderr, "copy listed %d sessions\n", copy->panel->history()->count());
            return 1;
        }
        copy->panel->openSession(copy->panel->history()->sessionAt(10));
        frame(copy->quickWindow);
        // Reset just before recording starts, so that opening the copy and drawing its first
        // frames do not count.
        app.longestNs = 0;
        app.recording = true;
        copy->panel->requestDeleteAll();
        copy->panel->confirmDeleteAll();
        QElapsedTimer t;
        t.start();
        // Both conditions matter: the list can be empty while the context still has unsaved
        // changes. Events are processed in slices of up to 50 ms, and the loop gives up after two
        // minutes.
        while (copy->panel->history()->count() > 0 || copy->store->viewContext()->hasChanges()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            if (t.elapsed() > 120000) {
                std::fprintf(stderr, "delete all did not finish\n");
                return 1;
            }
        }
        // The frame that shows the empty list.
        copy->quickWindow->requestUpdate();
        // Handles the requested update while recording is still on. The synchronous grab below
        // comes after recording stops and is left out of the figure.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        app.recording = false;
        frame(copy->quickWindow);
        // Each sample is the longest single turn of its run, not the total time the deletion took.
        deleteAll.push_back(double(app.longestNs) / 1e6);
    }

    std::printf("sidebar_ready_ms %.1f\n", ploqbench::median(ready));
    std::printf("search_keystroke_ms_p99 %.2f\n", ploqbench::percentile(keystrokes, 0.99));
    std::printf("delete_one_ms %.2f\n", ploqbench::median(deletes));
    std::printf("delete_all_10k_gui_max_ms %.1f\n", ploqbench::median(deleteAll));
    return 0;
}
