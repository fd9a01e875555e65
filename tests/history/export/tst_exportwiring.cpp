// The callers reach the exporter: the sidebar row's export in the real view
// writes the whole session as PDF and raises the saved alert.
#include "../support/sidebarwindow.h"
#include "exportfixture.h"

#include "history/export/fileexporter.h"
#include "history/panel/sidebarpanel.h"

#include "installedservices.h"
#include "testmain.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

// Plugins linked statically are registered through a reference like these; without it the engine
// could fail to find the module when the window's QML imports it.
Q_IMPORT_QML_PLUGIN(Ploq_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_NavigationPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_FormattingPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_ChatPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_HistoryPlugin)

using namespace exporttest;

class TestExportWiring : public QObject
{
    Q_OBJECT
private slots:
    void sidebarRowExportsThePdf()
    {
        Store store;
        ChatSession *session = store.session(QStringLiteral("Row export"));
        store.record(session, QStringLiteral("user"), 0, QStringLiteral("Hello there"));
        store.record(session, QStringLiteral("assistant"), 1, QStringLiteral("General **Kenobi**"));
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("row.pdf"));

        FakeSavePanels panels;
        FakeNotice notice;
        FileExporter exporter(&panels, &notice);
        // The previous instance is captured before the line below replaces it. Being declared
        // after the exporter, the guard runs first on exit, even when a QVERIFY returns early, so
        // the global pointer is not left aimed at a dead stack object.
        const auto restore
            = qScopeGuard([previous = FileExporter::instance()] { FileExporter::setInstance(previous); });
        FileExporter::setInstance(&exporter);

        QQmlEngine engine;
        QString error;
        // The window is declared after the engine, so it is destroyed first, while the engine it
        // lives in still exists.
        std::unique_ptr<QObject> root = sidebartest::createSidebarWindow(engine, &error);
        QVERIFY2(root, qPrintable(error));
        auto *view = root->property("view").value<QQuickItem *>();
        auto *panel = view->property("panel").value<SideBarPanel *>();
        QVERIFY(panel);
        // The spy is attached before the first request, so its count of zero covers the cancelled
        // run and its count of one covers both runs.
        QSignalSpy saved(&exporter, &FileExporter::saved);

        // A cancelled panel: nothing written, no alert.
        panel->requestExport(session);
        QCOMPARE(panels.requests.size(), 1);
        QCOMPARE(panels.requests[0].title, QStringLiteral("Save as PDF"));
        // The proposed name is the session title as it stands, with no file suffix.
        QCOMPARE(panels.requests[0].proposedName, QStringLiteral("Row export"));
        QCOMPARE(saved.size(), 0);

        panels.chooseFile(path);
        panel->requestExport(session);
        // There is no wait here: the export has to be finished by the time requestExport returns.
        QVERIFY(QFile(path).size() > 0);
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().first().value<FileExporter::Saved>(), FileExporter::Saved::Chat);
        // Success is reported through the saved signal, so the notice has to stay empty.
        QVERIFY(notice.shown.isEmpty());
    }
};

PLOQ_TEST_MAIN_WITH_SERVICES(TestExportWiring)
#include "tst_exportwiring.moc"
