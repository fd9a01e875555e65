// The settings panel and the data-use notice in real Qt Quick windows.
#include "common/settings.h"
#include "design/l10n/localizer.h"
#include "design/theme/appthememanager.h"
#include "installedservices.h"
#include "shell/notice/disclaimerstate.h"
#include "shell/settings/settingspanelstate.h"
#include "testmain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

// Drives the settings panel and the data-use notice as a user would, with mouse clicks in exposed
// windows, and checks the result in the theme manager, the localizer, the settings and the items'
// own properties. init() builds a new set of those objects for each test; show() then loads a QML
// snippet into the test's window, and click() presses the middle of an item found by its
// objectName. Popovers and layouts settle over several frames, so tests wait with QTRY_ macros
// before they measure or click. A few tests, such as those for the reopen guard and the heading
// split, call the C++ state classes without a window.
Q_IMPORT_QML_PLUGIN(Ploq_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_ShellPlugin)

class TestSettingsPanel : public QObject
{
    Q_OBJECT

private:
    // Holds one ini file per test function. It is declared first and so destroyed last, after the
    // objects that use files in it.
    QTemporaryDir m_dir;
    // Passed as a raw pointer to the theme manager and the localizer below; the declaration order
    // makes it outlive both when the fixture is destroyed.
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<AppThemeManager> m_theme;
    std::unique_ptr<Localizer> m_localizer;
    std::unique_ptr<QQmlEngine> m_engine;

    // Loads a snippet, places its root in the window and returns it once the window is exposed.
    // The result is null if loading, creation or exposure fails, so callers check it before use.
    // The snippet's root has to be an Item. Given properties are set during creation, before
    // bindings are first evaluated, which is what a view that requires an object needs.
    QQuickItem *show(const QByteArray &qml, QQuickWindow *window, const QVariantMap &properties = {})
    {
        QQmlComponent component(m_engine.get());
        component.setData(qml, QUrl(QStringLiteral("qrc:/test.qml")));
        // Imports may leave the component loading for a while, and createWithInitialProperties()
        // needs one that is ready.
        if (!QTest::qWaitFor([&] { return component.status() != QQmlComponent::Loading; }, 5000))
            return nullptr;
        if (component.isError()) {
            qWarning() << component.errors();
            return nullptr;
        }
        QObject *object = component.createWithInitialProperties(properties);
        if (!object) {
            qWarning() << component.errors();
            return nullptr;
        }
        auto *item = qobject_cast<QQuickItem *>(object);
        // The visual parent, not the QObject parent, decides where an item is drawn and whether it
        // receives the window's mouse events.
        item->setParentItem(window->contentItem());
        // The size is copied once and not bound, so tests resize the window before they call
        // show().
        item->setSize(window->size());
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return nullptr;
        return item;
    }

    // Delegates are child items, not child objects.
    static QList<QQuickItem *> descendants(QQuickItem *item)
    {
        // Each child comes before its own descendants, and the starting item is left out. Searches
        // that take the first match therefore get a row before any label inside it.
        QList<QQuickItem *> out;
        for (QQuickItem *child : item->childItems()) {
            out << child;
            out << descendants(child);
        }
        return out;
    }

    // Presses at the item's centre in window coordinates, so the event goes to whatever lies on
    // top there, which need not be the item itself. The QVERIFY returns from this helper only: a
    // null item marks the test as failed, but the caller runs on.
    static void click(QQuickWindow *window, QQuickItem *item)
    {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    }

private slots:
    // Runs before every test function and again before each data row. The settings come first
    // because both managers take them, and the instances are registered before the engine exists,
    // so QML loaded later meets this round's objects.
    void init()
    {
        // The file is named after the function, not the row, so the rows of one data-driven test
        // share it. A theme or language stored by one row can still be in force in the next, which
        // is why such tests compare with values read at their own start.
        m_settings
            = std::make_unique<Settings>(m_dir.filePath(QStringLiteral("%1.ini").arg(QTest::currentTestFunction())));
        m_theme = std::make_unique<AppThemeManager>(m_settings.get());
        AppThemeManager::setInstance(m_theme.get());
        m_localizer = std::make_unique<Localizer>(m_settings.get());
        Localizer::setInstance(m_localizer.get());
        m_engine = std::make_unique<QQmlEngine>();
        // Lets "import Ploq.Shell" resolve to the modules compiled into the resources.
        m_engine->addImportPath(QStringLiteral("qrc:/"));
    }

    // Only the engine goes here, while the theme manager and localizer its QML may refer to still
    // exist. Those are replaced by the next init().
    void cleanup() { m_engine.reset(); }

    // Times are in milliseconds since the popover was dismissed. The limit belongs to the blocked
    // side: 250 keeps it closed, 251 lets it open.
    void popoverReopenGuard_data()
    {
        QTest::addColumn<qint64>("sinceDismissal");
        QTest::addColumn<bool>("opens");
        QTest::newRow("at once") << qint64(0) << false;
        QTest::newRow("at 0.25 s") << qint64(250) << false;
        QTest::newRow("after 0.25 s") << qint64(251) << true;
        QTest::newRow("much later") << qint64(5000) << true;
    }
    // A click outside dismisses the popover, and the same press may also land on its card; without
    // the guard that would open it again at once. With the dismissal at 1000, a click at 1250 is
    // ignored and one at 1251 opens.
    void popoverReopenGuard()
    {
        QFETCH(qint64, sinceDismissal);
        QFETCH(bool, opens);
        qint64 now = 1000;
        PopoverToggle toggle;
        // The clock reads the local variable by reference, so the test moves time by adding to it
        // and never sleeps.
        toggle.setClock([&now] { return now; });
        toggle.click();
        QVERIFY(toggle.isOpen());
        toggle.setOpen(false); // closed by a click outside
        now += sinceDismissal;
        toggle.click();
        QCOMPARE(toggle.isOpen(), opens);
        if (opens) {
            // No time has passed since the opening click, which shows that the guard counts from a
            // dismissal and not from the last click.
            toggle.click(); // a click on the open card closes it
            QVERIFY(!toggle.isOpen());
        }
    }

    // Maps each code to its name in the order the panel lists them, so the comparison covers the
    // names, their order and their number.
    void languagesAreListedByEnglishName()
    {
        const QStringList names = [] {
            QStringList out;
            for (const QString &code : SettingsPanelState::languagesByName())
                out << SettingsPanelState::displayName(code);
            return out;
        }();
        // Neighbouring literals are joined before the split, so "Spanish " and "(Spain)" form one
        // entry.
        const QStringList expected
            = QStringLiteral(
                  "Arabic|Catalan|Chinese (Simplified)|Czech|Danish|Dutch|English|Finnish|French|German|Greek|Hebrew|"
                  "Hindi|Hong kong|Hungarian|Indonesian|Italian|Japanese|Korean|Malay|Polish|Portuguese|"
                  "Portuguese (Brazil)|Romanian|Russian|Slovak|Spanish "
                  "(Spain)|Swedish|Thai|Turkish|Ukrainian|Vietnamese")
                  .split(u'|');
        QCOMPARE(names, expected);
        // A code without a known name comes back unchanged, so a caller still has something to
        // display.
        QCOMPARE(SettingsPanelState::displayName(QStringLiteral("xx")), QStringLiteral("xx"));
        QCOMPARE(SettingsPanelState::displayName(QStringLiteral("pt-BR")), QStringLiteral("Portuguese (Brazil)"));
    }

    // Follows one pick from the card through the popover to the theme manager, the stored setting
    // and the panel's colour.
    void themePickRecoloursTheWindow()
    {
        QQuickWindow window;
        window.resize(1000, 600);
        QQuickItem *panel = show("import Ploq.Shell\nYourSettingsView {}", &window);
        QVERIFY(panel);
        // The test's own ini file starts without a stored theme, so this is the default.
        QCOMPARE(m_theme->currentTheme(), QStringLiteral("System"));
        const QColor before = panel->property("color").value<QColor>();

        click(&window, panel->findChild<QQuickItem *>(QStringLiteral("themeCard")));
        // A popup is a QObject but not an Item, so it is looked up as a plain object and its rows
        // are reached through contentItem.
        QObject *popover = panel->findChild<QObject *>(QStringLiteral("themePopover"));
        QVERIFY(popover);
        // "opened" turns true only when the opening transition has ended; before that the rows may
        // still be moving and a click could miss.
        QTRY_VERIFY(popover->property("opened").toBool());

        // The "Dark" row is the second of three.
        auto *content = qvariant_cast<QQuickItem *>(popover->property("contentItem"));
        QVERIFY(content);
        QList<QQuickItem *> rows;
        for (QQuickItem *child : content->childItems()) {
            // property() returns an invalid variant for a name the item lacks, so this keeps the
            // choosable rows and drops helpers such as a Repeater, which is a child item too.
            if (child->property("checked").isValid())
                rows << child;
        }
        QCOMPARE(rows.size(), 3);
        click(&window, rows.at(1));
        QTRY_VERIFY(m_theme->dark());
        QCOMPARE(m_settings->value(Settings::AppTheme).toString(), QStringLiteral("Dark"));
        // "visible" stays true during the closing transition, hence the wait.
        QTRY_VERIFY(!popover->property("visible").toBool());
        QVERIFY(panel->property("color").value<QColor>() != before);
    }

    // The same path for the language card, where the row is found by its English name instead of
    // by position.
    void languagePickChangesTheSetting()
    {
        QQuickWindow window;
        window.resize(1000, 700);
        QQuickItem *panel = show("import Ploq.Shell\nYourSettingsView {}", &window);
        QVERIFY(panel);
        click(&window, panel->findChild<QQuickItem *>(QStringLiteral("languageCard")));
        QObject *popover = panel->findChild<QObject *>(QStringLiteral("languagePopover"));
        QTRY_VERIFY(popover->property("opened").toBool());
        auto *list = qvariant_cast<QQuickItem *>(popover->property("contentItem"));
        QVERIFY(list);
        QQuickItem *german = nullptr;

        // Repeats the search until the row exists, since a list may create its delegates some time
        // after the popover opens. The assignment inside the condition keeps the item for the
        // click below.
        QTRY_VERIFY((german = [&]() -> QQuickItem * {
            const auto rows = descendants(list);
            for (QQuickItem *row : rows) {
                if (row->property("text").toString() == u"German" && row->isVisible())
                    return row;
            }
            return nullptr;
        }()));
        // Attached before the click so that a signal sent during the click is counted.
        QSignalSpy changed(m_localizer.get(), &Localizer::languageChanged);
        click(&window, german);
        QTRY_COMPARE(m_localizer->language(), QStringLiteral("de"));
        // At least one signal is asked for, not exactly one; the language itself is compared
        // above.
        QVERIFY(changed.count() >= 1);
        QTRY_VERIFY(!popover->property("visible").toBool());
    }

    // A click meant for a popover (a row in it, or outside it to close it)
    // never also reaches the card or row beneath.
    void clicksStayOnTheirSurface_data()
    {
        // The three string columns hold objectNames. QTest turns the plain literals of the rows
        // into QString, so they fit the column type.
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("popover");
        QTest::addColumn<QString>("beneath");
        // Click a popover row lying over `beneath`, or `beneath` itself
        // (outside the popover).
        QTest::addColumn<bool>("onRow");
        // In rows with true the click must change the choice and leave the item beneath alone.
        QTest::newRow("theme pick over the language card") << "themeCard"
                                                           << "themePopover"
                                                           << "languageCard" << true;
        QTest::newRow("language pick over Help & Support") << "languageCard"
                                                           << "languagePopover"
                                                           << "helpRow" << true;
        QTest::newRow("language pick over Share with Friends") << "languageCard"
                                                               << "languagePopover"
                                                               << "shareRow" << true;
        // In rows with false the click must do no more than close the popover, even though it
        // falls on a live card or row.
        QTest::newRow("outside the theme list, on the language card") << "themeCard"
                                                                      << "themePopover"
                                                                      << "languageCard" << false;
        QTest::newRow("outside the language list, on the theme card") << "languageCard"
                                                                      << "languagePopover"
                                                                      << "themeCard" << false;
        QTest::newRow("outside the language list, on Help & Support") << "languageCard"
                                                                      << "languagePopover"
                                                                      << "helpRow" << false;
    }
    // Opens one popover, works out a single point from the real geometry, clicks it once, then
    // checks that the popover closed and that nothing beneath it responded.
    void clicksStayOnTheirSurface()
    {
        QFETCH(QString, opener);
        QFETCH(QString, popover);
        QFETCH(QString, beneath);
        QFETCH(bool, onRow);
        QQuickWindow window;
        // The size matters: the rows with onRow need a popover that overlaps the item beneath at
        // this layout, and the others need part of that item left free.
        window.resize(900, 600);
        QQuickItem *panel = show("import Ploq.Shell\nYourSettingsView {}", &window);
        QVERIFY(panel);
        // The signal is declared in QML and has no C++ member to point to, so the string form is
        // used.
        QSignalSpy help(panel, SIGNAL(helpRequested()));
        // A marker text: a share row that was hit by mistake and copied something would replace
        // it.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        const QString themeBefore = m_theme->currentTheme();
        const QString languageBefore = m_localizer->language();

        click(&window, panel->findChild<QQuickItem *>(opener));
        QObject *surface = panel->findChild<QObject *>(popover);
        QVERIFY(surface);
        QTRY_VERIFY(surface->property("opened").toBool());
        QObject *other = panel->findChild<QObject *>(popover == u"themePopover" ? QStringLiteral("languagePopover")
                                                                                : QStringLiteral("themePopover"));
        QQuickItem *target = panel->findChild<QQuickItem *>(beneath);
        QVERIFY(target);
        // This and the popover's rectangle are both in scene coordinates, so they can be
        // intersected directly.
        const QRectF targetRect = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
        auto *content = qvariant_cast<QQuickItem *>(surface->property("contentItem"));
        // The content's parent is the popup's own item, which includes the padding around the
        // list. Measuring the content alone would take a point on the padding for one outside the
        // popover.
        const QRectF surfaceRect = content->parentItem()->mapRectToScene(
            QRectF(0, 0, content->parentItem()->width(), content->parentItem()->height()));

        QPointF point;
        if (onRow) {
            // Once the list has scrolled to the chosen row: another row whose
            // middle lies over the item beneath.
            QTRY_VERIFY([&] {
                for (QQuickItem *row : descendants(content)) {
                    // The button class is private to Qt, so it is recognised by its class name.
                    // Until the checked row exists and its middle lies within the popover, the
                    // wait goes on; coordinates taken during scrolling would be stale at the
                    // click.
                    if (row->property("checked").toBool() && row->inherits("QQuickAbstractButton")) {
                        const QRectF r = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
                        return surfaceRect.contains(r.center());
                    }
                }
                return false;
            }());
            QTRY_VERIFY([&] {
                for (QQuickItem *row : descendants(content)) {
                    // The checked row is skipped because picking the current choice again changes
                    // nothing, and the check below expects a change.
                    if (!row->inherits("QQuickAbstractButton") || row->property("checked").toBool()
                        || !row->isVisible())
                        continue;
                    const QRectF rowRect = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
                    // Cutting with the popover's rectangle leaves out the parts of rows that are
                    // scrolled out of view.
                    const QRectF both = rowRect.intersected(targetRect).intersected(surfaceRect);
                    // A small margin keeps the rounded point inside all three areas. A row at y
                    // 300 to 340 over an item at y 334 to 390 shares 6 pixels, and the click goes
                    // to y 337.
                    if (both.height() >= 6 && both.width() >= 6) {
                        point = both.center();
                        return true;
                    }
                }
                return false;
            }());
        } else {
            // A point of the item beneath that the popover leaves free.
            const QRectF free = targetRect.left() < surfaceRect.left()
                ? QRectF(targetRect.topLeft(),
                         QPointF(std::min(targetRect.right(), surfaceRect.left()) - 1, targetRect.bottom()))
                : QRectF(QPointF(std::max(targetRect.left(), surfaceRect.right()) + 1, targetRect.top()),
                         targetRect.bottomRight());
            // The strip is taken left of the popover if the item starts there, otherwise right of
            // it. An item at x 20 to 400 with a popover at 300 to 600 leaves 20 to 299. An item at
            // 320 to 500 is wholly covered: the strip would run from 601 to 500, so its width is
            // negative and the test stops here.
            QVERIFY2(free.width() > 4, "the popover covers the whole item beneath");
            point = free.center();
        }
        QTest::mouseClick(&window, Qt::LeftButton, {}, point.toPoint());
        QTRY_VERIFY(!surface->property("visible").toBool());

        // One condition serves both popovers: whichever was opened, its own value must differ from
        // the one read at the start.
        if (onRow) {
            // The row itself did its work.
            QVERIFY(m_theme->currentTheme() != themeBefore || m_localizer->language() != languageBefore);
        } else {
            QCOMPARE(m_theme->currentTheme(), themeBefore);
            QCOMPARE(m_localizer->language(), languageBefore);
        }
        // Nothing beneath reacted.
        QCOMPARE(help.count(), 0);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        // Rules out that the click closed one popover and opened the other through its card.
        QVERIFY(!other->property("visible").toBool());
        QVERIFY(!panel->property("shareCopied").toBool());
    }

    // A split gives the text before the word, the word, and the text after it, spaces included, so
    // the parts joined together are the heading again. Without the word the list is empty.
    void headingSplit_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("english") << "Welcome to Ploq Chatbot"
                                 << QStringList {QStringLiteral("Welcome to "), QStringLiteral("Ploq"),
                                                 QStringLiteral(" Chatbot")};
        // The first part is empty but still present, so a split heading keeps its three parts.
        QTest::newRow("word first") << "Ploq heißt dich willkommen"
                                    << QStringList {QString(), QStringLiteral("Ploq"),
                                                    QStringLiteral(" heißt dich willkommen")};
        // Only the first occurrence is split off; the second stays in the last part.
        QTest::newRow("first of two") << "Ploq Ploq"
                                      << QStringList {QString(), QStringLiteral("Ploq"), QStringLiteral(" Ploq")};
        QTest::newRow("other case is not the word") << "Welcome to PLOQ" << QStringList {};
        QTest::newRow("no word") << "ようこそ" << QStringList {};
    }
    void headingSplit()
    {
        QFETCH(QString, heading);
        QFETCH(QStringList, parts);
        QCOMPARE(DisclaimerState::splitHeading(heading), parts);
    }

    // The Arabic heading ends in Latin words and still counts as right to left, so a mixed text is
    // not judged by its Latin part.
    void headingDirection()
    {
        QVERIFY(DisclaimerState::isRightToLeft(QStringLiteral("مرحبًا بك في Ploq Chatbot")));
        QVERIFY(!DisclaimerState::isRightToLeft(QStringLiteral("Willkommen bei Ploq Chatbot")));
    }

    // In every language the notice's one-line heading shrinks until it fits
    // (no word cut), and the agreement line keeps both links whole.
    void noticeFitsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        // One row per language on offer, named by its code, so a language added to the list is
        // tested without a change here.
        for (const QString &code : SettingsPanelState::languagesByName())
            QTest::newRow(qPrintable(code)) << code;
    }
    void noticeFitsInEveryLanguage()
    {
        QFETCH(QString, language);
        // Set before the view is created, so its first layout already uses this language's texts.
        m_localizer->setLanguage(language);
        // Declared before the window, and so destroyed after it, because the view keeps a pointer
        // to it.
        DisclaimerState state(m_settings.get());
        QQuickWindow window;
        window.resize(385, 541);
        QQuickItem *notice = show("import Ploq.Shell\nDisclaimerView {}", &window,
                                  {{QStringLiteral("disclaimer"), QVariant::fromValue(&state)}});
        QVERIFY(notice);
        QQuickItem *heading = notice->findChild<QQuickItem *>(QStringLiteral("noticeHeading"));
        QVERIFY(heading);
        // The width is zero until the first layout, and a comparison made then would be
        // meaningless.
        QTRY_VERIFY(heading->width() > 0);
        // The three parts are measured only when the heading was split around the product word.
        if (heading->property("split").toBool()) {
            auto *before = notice->findChild<QQuickItem *>(QStringLiteral("headingBefore"));
            auto *word = notice->findChild<QQuickItem *>(QStringLiteral("productWord"));
            auto *after = notice->findChild<QQuickItem *>(QStringLiteral("headingAfter"));
            QVERIFY(before && word && after);
            QVERIFY2(!after->property("truncated").toBool(), "the heading's end is cut");
            // The last part counts with its implicit width, the room its text wants, because its
            // actual width may already have been limited to fit. With a heading 320 wide, parts of
            // 120, 40 and 160.4 pass within the half-pixel tolerance; 161 for the last part would
            // fail.
            const qreal whole = before->width() + word->width() + after->property("implicitWidth").toReal();
            QVERIFY2(whole <= heading->width() + 0.5,
                     qPrintable(QStringLiteral("heading %1 wide in %2").arg(whole).arg(heading->width())));
            // Never below the smallest size.
            QVERIFY(heading->property("pixelSize").toInt() >= 17);
        }
        auto *line = notice->findChild<QQuickItem *>(QStringLiteral("agreementLine"));
        auto *links = notice->findChild<QQuickItem *>(QStringLiteral("agreementLinks"));
        QVERIFY(line && links);
        // Maps the links into the line's coordinates, where a left edge below 0 or a right edge
        // past the line's width means they stick out.
        const QRectF linkRect = links->mapRectToItem(line, QRectF(0, 0, links->width(), links->height()));
        QVERIFY2(
            linkRect.left() >= -0.5 && linkRect.right() <= line->width() + 0.5,
            qPrintable(
                QStringLiteral("links at %1..%2 of %3").arg(linkRect.left()).arg(linkRect.right()).arg(line->width())));
        // Lying inside the line is not enough: links squeezed below their implicit width would fit
        // too, but with their text cut.
        QVERIFY(links->width() >= links->property("implicitWidth").toReal() - 0.5);
        QVERIFY(!links->property("truncated").toBool());
    }

    // The flag has to be stored before the view announces the acknowledgement, since whoever
    // closes the notice on that signal may rely on it.
    void acknowledgingStoresBeforeClosing()
    {
        DisclaimerState state(m_settings.get());
        QVERIFY(!state.hasShownDisclaimer());
        QQuickWindow window;
        window.resize(385, 541);
        QQuickItem *notice = show("import Ploq.Shell\nDisclaimerView {}", &window,
                                  {{QStringLiteral("disclaimer"), QVariant::fromValue(&state)}});
        QVERIFY(notice);

        // The section starts collapsed and opens on its header.
        QQuickItem *message = notice->findChild<QQuickItem *>(QStringLiteral("dataUseMessage"));
        QVERIFY(message);
        QCOMPARE(message->height(), 0.0);
        click(&window, notice->findChild<QQuickItem *>(QStringLiteral("dataUseHeader")));
        // The height may grow over several frames, so the test waits for clearly more than the
        // collapsed zero.
        QTRY_VERIFY(message->height() > 20);

        QSignalSpy acknowledged(notice, SIGNAL(acknowledged()));
        bool storedWhenClosing = false;
        // Runs at the moment the flag changes. If the spy is still empty then, storing came first;
        // if the view had signalled earlier, or the flag never changed, the variable would stay
        // false.
        QMetaObject::Connection c = connect(&state, &DisclaimerState::hasShownDisclaimerChanged, this,
                                            [&] { storedWhenClosing = acknowledged.isEmpty(); });
        click(&window, notice->findChild<QQuickItem *>(QStringLiteral("acknowledgeButton")));
        // Compared without waiting: the signal has to come during the click itself.
        QCOMPARE(acknowledged.count(), 1);
        QVERIFY(storedWhenClosing);
        QVERIFY(state.hasShownDisclaimer());
        // A second Settings object on the same file must see the flag, not just the state object
        // the view wrote to.
        QVERIFY(Settings(m_settings->fileName()).value(Settings::HasShownDisclaimer).toBool());
        disconnect(c);
    }
};

PLOQ_TEST_MAIN_WITH_SERVICES(TestSettingsPanel)
#include "tst_settingspanel.moc"
