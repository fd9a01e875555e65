// Tab through the real window: every control of the chat screen, the
// settings panel, the writing screens, the image generator and the
// catalogue is reached, in reading order, and shows where the keyboard is.
#include "common/settings.h"
#include "navigation/navigationstate.h"
#include "shell/app/ploqapplication.h"
#include "shell/root/mainappview.h"
#include "testmain.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

namespace {

QString describe(QQuickItem *item)
{
    if (!item)
        return QStringLiteral("(nothing)");
    QString name = item->objectName();
    const QString accessible = item->property("text").toString();
    const QRectF r = item->mapRectToScene(item->boundingRect());
    return QStringLiteral("%1 \"%2\" %3 at %4,%5 %6x%7")
        .arg(QString::fromLatin1(item->metaObject()->className()), name, accessible.left(30))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

bool isTextInput(QQuickItem *item)
{
    return item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput");
}

// A focus ring that is shown, on the item or inside it (the background of a
// control is a child item).
bool showsFocusRing(QQuickItem *item)
{
    if (isTextInput(item))
        return true; // the caret shows where typing goes
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        const QMetaObject *meta = child->metaObject();
        if (meta->indexOfProperty("shown") >= 0 && meta->indexOfProperty("baseRadius") >= 0 && child->isVisible())
            return true;
        if (showsFocusRing(child))
            return true;
    }
    return false;
}

bool reachable(QQuickItem *item, const QRectF &window)
{
    if (!item->isVisible() || !item->isEnabled() || item->width() <= 0 || item->height() <= 0)
        return false;
    return window.intersects(item->mapRectToScene(item->boundingRect()));
}

void collectTabStops(QQuickItem *item, const QRectF &window, QList<QQuickItem *> &out)
{
    if (!item->isVisible() || !item->isEnabled())
        return;
    if (item->activeFocusOnTab() && reachable(item, window))
        out << item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectTabStops(child, window, out);
}

// Where an item lies in the window's layout with every list around it
// scrolled to its start: a walk that scrolls cards into view moves them on
// screen, but not in reading order.
QRectF layoutRect(QQuickItem *item, const QRectF &rect)
{
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->inherits("QQuickFlickable"))
            continue;
        auto *content = up->property("contentItem").value<QQuickItem *>();
        if (!content)
            break;
        const QRectF inContent = item->mapRectToItem(content, rect);
        return inContent.translated(layoutRect(up, up->boundingRect()).topLeft());
    }
    return item->mapRectToScene(rect);
}

// Reading order for a left-to-right window: the sidebar before the screen
// beside it; within one, rows from the top, and along a row from the left.
bool readsBefore(QQuickItem *a, QQuickItem *b, qreal sidebarRight)
{
    const QRectF ra = layoutRect(a, a->boundingRect());
    const QRectF rb = layoutRect(b, b->boundingRect());
    const int bandA = ra.center().x() < sidebarRight ? 0 : 1;
    const int bandB = rb.center().x() < sidebarRight ? 0 : 1;
    if (bandA != bandB)
        return bandA < bandB;
    const bool sameRow = ra.top() < rb.bottom() - 1 && rb.top() < ra.bottom() - 1;
    if (sameRow)
        return ra.left() <= rb.left();
    return ra.top() < rb.top();
}

} // namespace

class TestTabOrder : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<PloqApplication> m_app;

    QQuickWindow *window() const { return m_app->window(); }

    QQuickItem *find(QQuickItem *root, const QString &name) const
    {
        const QList<QQuickItem *> children = root->childItems();
        for (QQuickItem *child : children) {
            if (child->objectName() == name && child->isVisible())
                return child;
            if (QQuickItem *found = find(child, name))
                return found;
        }
        return nullptr;
    }

    // Tab from the current focus until it comes back; the stops in order.
    QList<QQuickItem *> walk()
    {
        QList<QQuickItem *> stops;
        QQuickItem *start = window()->activeFocusItem();
        if (!start)
            return stops;
        stops << start;
        // A control that keeps the Tab key for itself would trap the walk:
        // it ends there, and the missing stops show it.
        for (int step = 0; step < 400; ++step) {
            QTest::keyClick(window(), Qt::Key_Tab);
            QQuickItem *now = window()->activeFocusItem();
            if (!now || now == start || stops.contains(now))
                break;
            stops << now;
        }
        return stops;
    }

    void checkWalk(QQuickItem *region)
    {
        QVERIFY(region);
        const QRectF windowRect(QPointF(0, 0), window()->size());
        QQuickItem *sidebar = find(window()->contentItem(), QStringLiteral("sideBarPanelView"));
        const qreal sidebarRight = sidebar ? sidebar->mapRectToScene(sidebar->boundingRect()).right() : -1;

        const QList<QQuickItem *> stops = walk();
        QVERIFY2(stops.size() > 1, "Tab moves nowhere");

        // Every control of the region is reached.
        QList<QQuickItem *> expected;
        collectTabStops(region, windowRect, expected);
        QStringList missing;
        for (QQuickItem *item : std::as_const(expected)) {
            bool reached = false;
            for (QQuickItem *stop : stops)
                reached = reached || stop == item || item->isAncestorOf(stop) || stop->isAncestorOf(item);
            if (!reached)
                missing << describe(item);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not reached by Tab:\n  ") + missing.join("\n  ")));

        // Each stop is on screen and shows the keyboard focus.
        QStringList unseen;
        for (qsizetype i = 0; i < stops.size(); ++i) {
            QTest::keyClick(window(), Qt::Key_Tab);
            QQuickItem *now = window()->activeFocusItem();
            if (!reachable(now, windowRect) || !showsFocusRing(now))
                unseen << describe(now);
        }
        QVERIFY2(unseen.isEmpty(), qPrintable(QStringLiteral("focus not visible on:\n  ") + unseen.join("\n  ")));

        // Reading order: from the first stop in reading order, each next stop
        // reads after the one before (the walk wraps around once).
        qsizetype first = 0;
        for (qsizetype i = 1; i < stops.size(); ++i) {
            if (readsBefore(stops[i], stops[first], sidebarRight))
                first = i;
        }
        QStringList outOfOrder;
        for (qsizetype k = 1; k < stops.size(); ++k) {
            QQuickItem *before = stops[(first + k - 1) % stops.size()];
            QQuickItem *after = stops[(first + k) % stops.size()];
            if (!readsBefore(before, after, sidebarRight))
                outOfOrder << describe(before) + QStringLiteral("  ->  ") + describe(after);
        }
        QVERIFY2(outOfOrder.isEmpty(),
                 qPrintable(QStringLiteral("Tab goes against reading order:\n  ") + outOfOrder.join("\n  ")));
    }

private slots:
    void initTestCase()
    {
        Settings settings;
        settings.setValue(Settings::HasShownDisclaimer, true);
        settings.setValue(Settings::RatingPopupShown, true);
        settings.setValue(Settings::StorageHost, QStringLiteral("http://127.0.0.1:9"));
        settings.sync();
        PloqApplication::Options options;
        options.storeFolder = m_dir.filePath(QStringLiteral("store"));
        options.singleInstance = false;
        m_app = std::make_unique<PloqApplication>(options);
        QVERIFY(m_app->start());
        m_app->mainAppView()->skipSplash();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        window()->requestActivate();
        QTRY_VERIFY(find(window()->contentItem(), QStringLiteral("promptTextArea")));
    }
    void cleanupTestCase() { m_app.reset(); }

    void chatScreen()
    {
        QQuickItem *editor = find(window()->contentItem(), QStringLiteral("promptTextArea"));
        QTRY_VERIFY(editor->hasActiveFocus());
        checkWalk(window()->contentItem());
    }

    void settingsPanel()
    {
        m_app->mainAppView()->navigation()->setIsShownPopOver(true);
        QQuickItem *panel = nullptr;
        QTRY_VERIFY((panel = find(window()->contentItem(), QStringLiteral("homeSettingsPanel"))));
        QTRY_VERIFY(panel->width() > 0);
        QQuickItem *back = find(panel, QStringLiteral("settingsBack"));
        QVERIFY(back);
        back->forceActiveFocus(Qt::TabFocusReason);
        checkWalk(window()->contentItem());
        m_app->mainAppView()->navigation()->setIsShownPopOver(false);
    }

    void passwordScreen()
    {
        m_app->mainAppView()->navigation()->setSelectedTab(NavigationState::SideBarType::PasswordGenerator);
        QQuickItem *screen = nullptr;
        QTRY_VERIFY((screen = find(window()->contentItem(), QStringLiteral("passwordScreen"))));
        QTRY_VERIFY(screen->width() > 0);
        screen->nextItemInFocusChain(true)->forceActiveFocus(Qt::TabFocusReason);
        checkWalk(window()->contentItem());
    }

    void toolScreens_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("explore");
        QTest::addColumn<bool>("trending");
        QTest::addColumn<QString>("screenName");
        using Tab = NavigationState::SideBarType;
        QTest::newRow("business name") << int(Tab::AIBusinessName) << false << false << "businessNameScreen";
        QTest::newRow("humanizer") << int(Tab::AIHumanizer) << false << false << "humanizerScreen";
        QTest::newRow("doc generator") << int(Tab::AIDocGenerator) << false << false << "docGeneratorScreen";
        QTest::newRow("image generator") << int(Tab::AIImageGenerator) << false << false << "imageGeneratorScreen";
        QTest::newRow("explore") << int(Tab::None) << true << false << "exploreScreen";
        QTest::newRow("trending") << int(Tab::None) << false << true << "trendingScreen";
    }
    void toolScreens()
    {
        QFETCH(int, tab);
        QFETCH(bool, explore);
        QFETCH(bool, trending);
        QFETCH(QString, screenName);
        NavigationState *navigation = m_app->mainAppView()->navigation();
        navigation->setOnExplorePloqs(false);
        navigation->setTrendingTools(false);
        navigation->setSelectedTab(NavigationState::SideBarType(tab));
        navigation->setOnExplorePloqs(explore);
        navigation->setTrendingTools(trending);
        QQuickItem *screen = nullptr;
        QTRY_VERIFY((screen = find(window()->contentItem(), screenName)));
        QTRY_VERIFY(screen->width() > 0);
        // Start inside the screen: its first control in the focus chain.
        QQuickItem *first = screen;
        while (first && !first->activeFocusOnTab())
            first = first->nextItemInFocusChain(true);
        QVERIFY(first);
        first->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(window()->activeFocusItem());
        checkWalk(window()->contentItem());
    }
};

PLOQ_TEST_MAIN(TestTabOrder)
#include "tst_taborder.moc"
