// The five writing screens in the real window, offscreen, against the
// stand-in backend and a real store in a temporary folder.
#include "common/settings.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "engine/store/persistencecontroller.h"
#include "shell/app/ploqapplication.h"
#include "shell/root/mainappview.h"
#include "standin.h"
#include "testmain.h"
#include "writing/screens/writingexports.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using Tab = NavigationState::SideBarType;

namespace {
// The whole item lies inside the window.
bool insideWindow(QQuickItem *item)
{
    // The item's rectangle is mapped to scene coordinates, which is why the window's rectangle
    // starts at 0,0. Touching edges count as inside, so an item that ends exactly at x = 1250 in a
    // window 1250 wide passes.
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRectF window(0, 0, item->window()->width(), item->window()->height());
    return window.contains(box);
}

// Walks from the item up to the root, because an ancestor with opacity 0 hides the item although
// isVisible() still says true. A null item skips the loop and gives false, so the result of find()
// can be passed in unchecked. Position is not looked at: an item scrolled out of view still counts
// as shown.
bool shown(QQuickItem *item)
{
    for (QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() <= 0)
            return false;
    }
    return item != nullptr;
}

// The key events go to the window, which passes them to the item with active focus, so the caller
// has to focus the right editor first. Characters outside Latin-1 turn into 0 here, so keep the
// text to plain Latin letters, digits and punctuation.
void typeText(QQuickWindow *window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}
}

class TestWritingScreens : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once before the first test, and init() and cleanup() around
    // each of them. The other slots are the tests themselves.
    void initTestCase();
    void init();
    void cleanup();
    void documentFromCardToStoredResultAndDownload();
    void chipsAndListFollowEachOther();
    void humanizerInputOutputCopyAndPdf();
    void businessFormRestoredFromStoredRun();
    void passwordSliderAndSwitches();

private:
    QQuickItem *find(const QString &name) const;
    // The default point (-1, -1) means the middle of the item.
    void click(QQuickItem *item, QPointF at = {-1, -1});
    void open(Tab tab);

    // Declared ahead of the application, so it is destroyed after it and still answers while the
    // application shuts down.
    std::unique_ptr<StandIn> m_standIn;
    QTemporaryDir m_dir;
    std::unique_ptr<PloqApplication> m_app;
    // Number of applications started so far; it gives each store folder its own name.
    int m_round = 0;
};

void TestWritingScreens::initTestCase()
{
    m_standIn = std::make_unique<StandIn>();
    QVERIFY(m_standIn->isRunning());
    Settings settings;
    m_standIn->applyTo(settings);
    // Set before the first application starts, since the tests here do not deal with a disclaimer.
    settings.setValue(Settings::HasShownDisclaimer, true);
    // Writes the values out now, so that a settings object opened later reads them.
    settings.sync();
}

void TestWritingScreens::init()
{
    PloqApplication::Options options;
    // The counter is raised before use: the first test gets "store1", the second "store2". No test
    // finds sessions left by an earlier one, though they share one temporary folder.
    options.storeFolder = m_dir.filePath(QStringLiteral("store%1").arg(++m_round));
    options.singleInstance = false;
    m_app = std::make_unique<PloqApplication>(options);
    QVERIFY(m_app->start());
    m_app->mainAppView()->skipSplash();
    // Clicks and keys are sent by position and focus, so the tests have to wait until the window
    // is really up.
    QVERIFY(QTest::qWaitForWindowExposed(m_app->window()));
}

void TestWritingScreens::cleanup()
{
    // Ends the window and the store before the next init() starts another application. Item, view
    // model and session pointers taken in a test are invalid from here on.
    m_app.reset();
}

// Searches breadth first from the content item, so with duplicate names the item nearest the root
// wins. It returns null when nothing matches. Screens and delegates can appear late, so callers
// repeat the search inside a QTRY macro instead of keeping an early null.
QQuickItem *TestWritingScreens::find(const QString &name) const
{
    // Delegates of views and repeaters are found through the item tree only.
    QList<QQuickItem *> pending {m_app->window()->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->objectName() == name)
            return item;
        // Children go to the end of the queue, behind the remaining items of the parent's level;
        // this is what makes the search breadth first.
        pending.append(item->childItems());
    }
    return nullptr;
}

void TestWritingScreens::click(QQuickItem *item, QPointF at)
{
    // A failed check leaves only this helper, not the test that called it. The failure is
    // recorded, but the caller's next line still runs.
    QVERIFY2(item, "no item to click");
    // Only x decides. For an item of 120 by 40 the default becomes (60, 20).
    if (at.x() < 0)
        at = QPointF(item->width() / 2, item->height() / 2);
    QTest::mouseClick(m_app->window(), Qt::LeftButton, {}, item->mapToScene(at).toPoint());
}

// Switches the tab through the navigation state, not by a click in the sidebar. The screen may
// come up later, so callers wait for it before they touch its items.
void TestWritingScreens::open(Tab tab)
{
    m_app->mainAppView()->navigation()->setSelectedTab(tab);
}

void TestWritingScreens::documentFromCardToStoredResultAndDownload()
{
    MainAppView *view = m_app->mainAppView();
    AIDocGeneratorViewModel *docs = view->aiDocGeneratorVM();
    QList<std::pair<ChatSession *, QString>> exported;
    // Replaces the exporter, so that the click further down is recorded in the local list. The
    // lambda refers to that list, so it must not be called once the test body has ended.
    view->writingExports()->setSessionExporter([&](ChatSession *s, const QString &format) {
        exported.append({s, format});
    });
    open(Tab::AIDocGenerator);
    QTRY_VERIFY(shown(find(QStringLiteral("docGeneratorScreen"))));
    // The name holds the category index and the prompt index. Card 0_0 is therefore the first
    // prompt of the first category, which the comparison below reads from the view model.
    QTRY_VERIFY(find(QStringLiteral("promptCard_0_0")));

    // A card puts its full prompt into the editor and is drawn selected.
    QQuickItem *card = find(QStringLiteral("promptCard_0_0"));
    click(card);
    QCOMPARE(docs->inputGenerateDocPrompt(), docs->categories().first().prompts.first().longText);
    QTRY_VERIFY(card->property("isSelected").toBool());
    QVERIFY(find(QStringLiteral("generateDocButton"))->isEnabled());

    click(find(QStringLiteral("generateDocButton")));
    QTRY_VERIFY(docs->isGenerating());
    QVERIFY(shown(find(QStringLiteral("docLoading"))));
    // The panel shows from the first text; downloads wait for the end.
    QTRY_VERIFY_WITH_TIMEOUT(shown(find(QStringLiteral("docResultPanel"))), 15000);
    // The run may have ended since the last poll, so the disabled button is checked only while the
    // run still goes on.
    if (docs->isGenerating())
        QVERIFY(!find(QStringLiteral("downloadTxtButton"))->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!docs->isGenerating(), 20000);
    QTRY_VERIFY(docs->downloadableSession() != nullptr);
    QVERIFY(!shown(find(QStringLiteral("docLoading"))));
    ChatSession *stored = docs->currentChatSession();
    QVERIFY(stored);
    // The finished run becomes the selected session of the home screen, yet the tab must stay on
    // the document tool. The next line guards against the selection pulling the user away to the
    // chat.
    QTRY_COMPARE(view->homeScreenVM()->selectedSession(), stored);
    QCOMPARE(view->navigation()->selectedTab(), Tab::AIDocGenerator);
    // The document is shown styled: Markdown markers are gone.
    QQuickItem *docText = find(QStringLiteral("docText"));
    QVERIFY(docText && docText->property("count").toInt() > 0);

    QQuickItem *txt = find(QStringLiteral("downloadTxtButton"));
    QTRY_VERIFY(txt->isEnabled());
    click(txt);
    // The click is delivered before mouseClick() returns, so the export is already recorded and no
    // wait is needed.
    QCOMPARE(exported.size(), 1);
    QCOMPARE(exported.first().first, stored);
    QCOMPARE(exported.first().second, QStringLiteral("txt"));

    // Back: the tool closes and starts afresh.
    click(find(QStringLiteral("toolBackButton")));
    QTRY_COMPARE(view->navigation()->selectedTab(), Tab::None);
    QVERIFY(docs->generatedDoc().isEmpty());
    QVERIFY(!docs->currentChatSession());
    QVERIFY(!view->homeScreenVM()->selectedSession());
}

void TestWritingScreens::chipsAndListFollowEachOther()
{
    open(Tab::AIDocGenerator);
    QTRY_VERIFY(find(QStringLiteral("categoryChip0")));
    QQuickItem *list = find(QStringLiteral("promptList"));
    QVERIFY(list);
    QTRY_VERIFY(find(QStringLiteral("categoryChip0"))->property("isSelected").toBool());

    // A chip glides the list to its section.
    QTRY_VERIFY(find(QStringLiteral("categoryChip3")));
    QQuickItem *chip = find(QStringLiteral("categoryChip3"));
    click(chip);
    // The chip is selected at once, before the list has finished its glide.
    QVERIFY(chip->property("isSelected").toBool());
    QQuickItem *section = find(QStringLiteral("promptSection3"));
    // The glide ends with the top of the section at the top of the list, so contentY equals the
    // section's own y.
    QTRY_COMPARE_WITH_TIMEOUT(list->property("contentY").toReal(), section->y(), 2000);

    // Scrolling by hand moves the chip, once the glide's hold has ended.
    QTest::qWait(400);
    QQuickItem *second = find(QStringLiteral("promptSection1"));
    // Ten pixels short of the section's start must already select its chip. With a section at y =
    // 900 the list stands at 890, so the chip changes a little before the heading reaches the top.
    list->setProperty("contentY", second->y() - 10);
    QTRY_VERIFY(find(QStringLiteral("categoryChip1"))->property("isSelected").toBool());
    QVERIFY(!chip->property("isSelected").toBool());

    // A bar too narrow for its chips glides the selected one into view.
    QQuickItem *bar = find(QStringLiteral("categoryBar"));
    // A bar 1000 wide gets a right margin of 700 and keeps 300. The margin is a grouped property,
    // which QObject::setProperty() cannot reach by its dotted name, hence QQmlProperty.
    QVERIFY(QQmlProperty::write(bar, QStringLiteral("anchors.rightMargin"), bar->width() - 300));
    QTRY_COMPARE(bar->width(), 300.0);
    // Makes sure the chips really overflow the bar; otherwise the check for the last chip would
    // pass without any glide.
    QVERIFY(bar->property("contentWidth").toReal() > bar->width());
    QTest::qWait(400);
    // The full content height lies below the start of the last section, however tall that section
    // is, so the last chip has to be the selected one.
    list->setProperty("contentY", list->property("contentHeight").toReal());
    QTRY_VERIFY(find(QStringLiteral("categoryChip7")));
    QQuickItem *last = find(QStringLiteral("categoryChip7"));
    QTRY_VERIFY(last->property("isSelected").toBool());
    // The chip is mapped to the bar itself and not to its scrolled content, so the scroll offset
    // counts. It lies inside when its left is at least 0 and its right at most 300. The test is
    // run again at each poll while the bar glides.
    const auto lastInBar = [&] {
        const QRectF box = last->mapRectToItem(bar, QRectF(0, 0, last->width(), last->height()));
        return box.left() >= 0 && box.right() <= bar->width();
    };
    QTRY_VERIFY_WITH_TIMEOUT(lastInBar(), 2000);
}

void TestWritingScreens::humanizerInputOutputCopyAndPdf()
{
    MainAppView *view = m_app->mainAppView();
    AIHumanizerViewModel *humanizer = view->aiHumanizerVM();
    QStringList pdf;
    // Input goes first and output second. The list is replaced at each call, so it holds the
    // latest export.
    view->writingExports()->setHumanizerExporter([&](const QString &in, const QString &out) { pdf = {in, out}; });
    open(Tab::AIHumanizer);
    QTRY_VERIFY(shown(find(QStringLiteral("humanizerScreen"))));
    // At the smallest window both boxes fit, the output at its least height.
    m_app->window()->resize(1250, 700);
    QTRY_COMPARE(m_app->window()->height(), 700);
    QQuickItem *outputBox = find(QStringLiteral("humanizerOutputBox"));
    QTRY_VERIFY(insideWindow(outputBox));
    QVERIFY(outputBox->height() >= 300);
    QVERIFY(shown(find(QStringLiteral("tryExampleButton"))));
    // Passes for a hidden button and also for one that does not exist yet, since shown() is false
    // for null.
    QVERIFY(!shown(find(QStringLiteral("sendHumanizerButton"))));

    // Typing swaps the starter buttons for the input controls.
    QQuickItem *area = find(QStringLiteral("humanizerInputArea"));
    QVERIFY(area);
    // Without the focus the typed keys would not reach this editor.
    area->forceActiveFocus();
    typeText(m_app->window(), QStringLiteral("This text was written by a machine."));
    QCOMPARE(humanizer->inputTextHumanizer(), QStringLiteral("This text was written by a machine."));
    QTRY_VERIFY(shown(find(QStringLiteral("sendHumanizerButton"))));
    QVERIFY(!shown(find(QStringLiteral("tryExampleButton"))));

    // Return sends.
    QTest::keyClick(m_app->window(), Qt::Key_Return);
    QTRY_VERIFY(humanizer->isGeneratingResponse());
    QVERIFY(shown(find(QStringLiteral("humanizerLoading"))));
    QVERIFY(!find(QStringLiteral("sendHumanizerButton"))->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!humanizer->isGeneratingResponse(), 20000);
    QVERIFY(!humanizer->humanizedText().isEmpty());
    QVERIFY(!shown(find(QStringLiteral("humanizerLoading"))));

    click(find(QStringLiteral("copyOutputButton")));
    QCOMPARE(QGuiApplication::clipboard()->text(), humanizer->humanizedText());
    // The check mark is a brief sign that the copy worked. It is read straight after the click,
    // before it changes back to the copy icon within the three seconds allowed below.
    QCOMPARE(find(QStringLiteral("copyOutputButton"))->property("iconName").toString(), QStringLiteral("check"));
    QTRY_COMPARE_WITH_TIMEOUT(find(QStringLiteral("copyOutputButton"))->property("iconName").toString(),
                              QStringLiteral("copy"), 3000);
    click(find(QStringLiteral("copyInputButton")));
    QCOMPARE(QGuiApplication::clipboard()->text(), humanizer->inputTextHumanizer());

    click(find(QStringLiteral("exportPdfButton")));
    // The extra parentheses are needed: the preprocessor does not treat braces as a group and
    // would split the list at its comma into two macro arguments.
    QCOMPARE(pdf, (QStringList {humanizer->inputTextHumanizer(), humanizer->humanizedText()}));

    // Clear empties the input and brings back the starter buttons.
    click(find(QStringLiteral("clearInputButton")));
    QVERIFY(humanizer->inputTextHumanizer().isEmpty());
    QTRY_VERIFY(shown(find(QStringLiteral("pasteTextButton"))));
}

void TestWritingScreens::businessFormRestoredFromStoredRun()
{
    MainAppView *view = m_app->mainAppView();
    AIBusinessNameViewModel *business = view->aiBusinessNameVM();
    open(Tab::AIBusinessName);
    QTRY_VERIFY(shown(find(QStringLiteral("businessNameScreen"))));
    // An empty industry keeps the button off; the text typed below is what turns it on.
    QVERIFY(!find(QStringLiteral("generateNameButton"))->isEnabled());

    QQuickItem *industry = find(QStringLiteral("industryEditorArea"));
    industry->forceActiveFocus();
    typeText(m_app->window(), QStringLiteral("Bakery"));
    QCOMPARE(business->businessType(), QStringLiteral("Bakery"));
    // Tone and target are set on the view model and differ from the defaults, so a form that
    // merely fell back to its defaults cannot pass for a restored one later.
    business->setSelectedTone(QStringLiteral("Exciting"));
    business->setSelectedTarget(QStringLiteral("Colleagues"));
    QTRY_VERIFY(find(QStringLiteral("generateNameButton"))->isEnabled());
    click(find(QStringLiteral("generateNameButton")));
    QTRY_VERIFY_WITH_TIMEOUT(shown(find(QStringLiteral("businessResultPanel"))), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!business->isGenerating(), 20000);
    QTRY_VERIFY(business->currentChatSession());
    // The pointer is used again after the tool has let the session go, first to reopen the run and
    // at the end to delete it.
    ChatSession *stored = business->currentChatSession();
    const QString name = business->generatedName();
    QVERIFY(!name.isEmpty());
    // The stored tone is optional. One that is not set would read as an empty string here and fail
    // the comparison.
    QCOMPARE(stored->businessTone().value_or(QString()), QStringLiteral("Exciting"));

    // Back resets the tool and closes it.
    click(find(QStringLiteral("toolBackButton")));
    QTRY_COMPARE(view->navigation()->selectedTab(), Tab::None);
    QVERIFY(business->generatedName().isEmpty());
    QCOMPARE(business->selectedTone(), QStringLiteral("Professional"));

    // Reopened from the history: the form and the name come back.
    business->loadSessionMessages(stored);
    open(Tab::AIBusinessName);
    QTRY_VERIFY(shown(find(QStringLiteral("businessResultPanel"))));
    QCOMPARE(find(QStringLiteral("generatedNameText"))->property("text").toString(), name);
    QCOMPARE(business->businessType(), QStringLiteral("Bakery"));
    QCOMPARE(business->selectedTone(), QStringLiteral("Exciting"));
    QCOMPARE(business->selectedTarget(), QStringLiteral("Colleagues"));
    // The editor is checked as well as the view model, to prove that the value reaches the screen.
    QCOMPARE(find(QStringLiteral("industryEditorArea"))->property("text").toString(), QStringLiteral("Bakery"));

    click(find(QStringLiteral("copyNameButton")));
    QCOMPARE(QGuiApplication::clipboard()->text(), name);

    // A name far too long for the panel scrolls inside its card; the copy
    // button stays in the window.
    m_app->window()->resize(1250, 700);
    QTRY_COMPARE(m_app->window()->height(), 700);
    // Eighty copies of 34 characters with 79 spaces between them make 2799 characters.
    business->setGeneratedName(QStringList(80, QStringLiteral("A very long streamed business name")).join(u' '));
    // Confirms that the text really is taller than the window before the copy button's place is
    // judged.
    QTRY_VERIFY(find(QStringLiteral("generatedNameText"))->height() > m_app->window()->height());
    QVERIFY(insideWindow(find(QStringLiteral("copyNameButton"))));
    business->setGeneratedName(name);

    // The shown run deleted elsewhere: the form returns.
    m_app->store()->viewContext()->deleteObject(stored);
    business->setCurrentChatSession(nullptr);
    QTRY_VERIFY(!shown(find(QStringLiteral("businessResultPanel"))));
}

void TestWritingScreens::passwordSliderAndSwitches()
{
    open(Tab::PasswordGenerator);
    QTRY_VERIFY(shown(find(QStringLiteral("passwordScreen"))));
    QQuickItem *text = find(QStringLiteral("passwordText"));
    // A new password starts at the shortest length the slider offers.
    QTRY_COMPARE(text->property("text").toString().size(), 8);

    // Numbers off, then letters off: letters come back, digits stay off.
    click(find(QStringLiteral("numbersToggleSwitch")));
    click(find(QStringLiteral("lettersToggleSwitch")));
    QQuickItem *lettersSwitch = find(QStringLiteral("lettersToggleSwitch"));
    QTRY_VERIFY(lettersSwitch->property("checked").toBool());
    QVERIFY(!find(QStringLiteral("numbersToggleSwitch"))->property("checked").toBool());
    // Read once both switches have settled, as the later comparison needs the password made from
    // letters alone.
    const QString lettersOnly = text->property("text").toString();
    for (const QChar c : lettersOnly)
        QVERIFY2(c.isLetter(), qPrintable(lettersOnly));

    // Special characters on: a new password.
    click(find(QStringLiteral("specialToggleSwitch")));
    QTRY_VERIFY(text->property("text").toString() != lettersOnly);

    // Dragging the thumb to the far right gives 16, to the far left 8.
    QQuickItem *slider = find(QStringLiteral("lengthSlider"));
    QQuickItem *thumb = find(QStringLiteral("sliderThumb"));
    QQuickWindow *w = m_app->window();
    // Presses the thumb where it stands now, so drags can follow one another, and moves in ten
    // steps with 5 ms between them. The handler therefore sees real movement and not a single
    // jump. Over 200 pixels the steps are 20, 40 and so on, and the tenth lands exactly on the
    // target.
    auto drag = [&](qreal toX) {
        const QPoint from = thumb->mapToScene(QPointF(11, 11)).toPoint();
        const QPoint to = slider->mapToScene(QPointF(toX, 10)).toPoint();
        QTest::mousePress(w, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(w, from + (to - from) * i / 10, 5);
        QTest::mouseRelease(w, Qt::LeftButton, {}, to);
    };
    // Thirty pixels past the right end: the value has to stop at 16.
    drag(slider->width() + 30);
    QTRY_COMPARE(find(QStringLiteral("lengthValue"))->property("text").toString(), QStringLiteral("16"));
    QCOMPARE(text->property("text").toString().size(), 16);
    // The middle of the range from 8 to 16 is 12.
    drag(slider->width() * 0.5 + 1);
    QTRY_COMPARE(find(QStringLiteral("lengthValue"))->property("text").toString(), QStringLiteral("12"));
    drag(-40);
    QTRY_COMPARE(find(QStringLiteral("lengthValue"))->property("text").toString(), QStringLiteral("8"));

    click(find(QStringLiteral("copyPasswordButton")));
    QCOMPARE(QGuiApplication::clipboard()->text(), text->property("text").toString());
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
PLOQ_TEST_MAIN(TestWritingScreens)
#include "tst_writingscreens.moc"
