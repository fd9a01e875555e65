// Prints, one per line:
//   explore_open_ms              from the request to show the explore screen to
//                                its first frame, whole catalogue (median of opens)
//   explore_scroll_frame_ms_p99  scrolling the screen top to bottom in 40-point
//                                steps; each step is one frame (p99)
#include "catalogue/toolcatalogueviewmodel.h"
#include "installedservices.h"
#include "navigation/navigationstate.h"

#include <QApplication>
#include <QElapsedTimer>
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

// Measures how long an explore screen takes to appear and how long each frame takes while its list
// is scrolled. The screen sits in a Loader whose active state follows a flag on the navigation
// object, so clearing the flag drops the view and setting it builds a new one. After fifteen timed
// openings the flag is left set, and the scrolling passes use the screen from the last opening.
// Drawing is synchronous through a window grab, so a timer around a change and the grab covers the
// whole frame. Figures are printed only at the end; a failed check returns 1 before that.
Q_IMPORT_QML_PLUGIN(Ploq_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_NavigationPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_FormattingPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_ChatPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_CataloguePlugin)

namespace {

// Takes a copy, so sorting leaves the caller's samples in order. The input must not be empty; for
// the 15 openings this picks index 7.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Nearest-rank percentile: with 201 samples and p = 0.99, 198 + 0.5 truncates to index 198. An
// empty input would wrap size() - 1, so callers must rule it out.
double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

// Renders one frame synchronously (the offscreen platform draws on request).
void frame(QQuickWindow *window)
{
    // Posted events go first, so that work they carry lands in this frame and in its time.
    QCoreApplication::sendPostedEvents();
    window->grabWindow();
}

// Searches breadth first through visual children, which reaches items the Loader and list create;
// returns null when no name matches.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> pending {root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->objectName() == name)
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    // The platform and directories must be set before QApplication is constructed, which reads the
    // platform choice. The temporary directory is declared earlier and so outlives the
    // application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    QApplication app(argc, argv);
    ploqtest::InstalledServices installed;

    NavigationState navigation;
    ToolCatalogueViewModel::Services services;
    services.navigation = &navigation;
    ToolCatalogueViewModel catalogue(services);
    if (catalogue.categories()->rowCount() == 0) {
        std::fprintf(stderr, "no catalogue\n");
        return 1;
    }

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Ploq.Catalogue\nimport Ploq.Chat\n"
                      "Window { width: 1400; height: 900; visible: true\n"
                      " property ToolCatalogueViewModel vm\n"
                      " property NavigationState navigation\n"
                      " Loader { anchors.fill: parent; active: !!navigation && navigation.onExplorePloqs\n"
                      "  sourceComponent: AIExploreView { catalogue: vm } } }",
                      QUrl());
    std::unique_ptr<QObject> window(
        component.createWithInitialProperties({{QStringLiteral("vm"), QVariant::fromValue(&catalogue)},
                                               {QStringLiteral("navigation"), QVariant::fromValue(&navigation)}}));
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    auto *quickWindow = qobject_cast<QQuickWindow *>(window.get());
    // An untimed frame keeps the window's first drawing out of the samples.
    frame(quickWindow);

    std::vector<double> opens;
    for (int run = 0; run < 15; ++run) {
        // Closing the screen and drawing without it happen before the timer starts, so only the
        // opening is measured.
        navigation.setOnExplorePloqs(false);
        frame(quickWindow);
        QElapsedTimer t;
        t.start();
        navigation.setOnExplorePloqs(true);
        frame(quickWindow);
        opens.push_back(double(t.nsecsElapsed()) / 1e6);
        // The search runs after the sample is taken, so it adds nothing to the figure.
        if (!findItem(quickWindow->contentItem(), QStringLiteral("toolCard_Email Assistant"))) {
            std::fprintf(stderr, "the explore screen did not show\n");
            return 1;
        }
    }

    QQuickItem *list = findItem(quickWindow->contentItem(), QStringLiteral("exploreList"));
    std::vector<double> steps;
    for (int pass = 0; pass < 5; ++pass) {
        list->setProperty("contentY", list->property("originY"));
        frame(quickWindow);
        for (;;) {
            const qreal y = list->property("contentY").toReal();
            // Read again at every step, since the list may revise its extent as rows are created.
            const qreal end
                = list->property("originY").toReal() + list->property("contentHeight").toReal() - list->height();
            if (y >= end)
                break;
            QElapsedTimer t;
            t.start();
            // Clamping makes the last step land on the end exactly: from 80 with an end of 100 it
            // moves 20, then the loop stops.
            list->setProperty("contentY", std::min(end, y + 40));
            frame(quickWindow);
            steps.push_back(double(t.nsecsElapsed()) / 1e6);
        }
    }
    // Content no taller than the list yields no steps, and percentile needs at least one.
    if (steps.empty()) {
        std::fprintf(stderr, "nothing to scroll\n");
        return 1;
    }

    std::printf("explore_open_ms %.1f\n", median(opens));
    std::printf("explore_scroll_frame_ms_p99 %.2f\n", percentile(steps, 0.99));
    return 0;
}
