// The model picker over the chat engine: the shown name, the popover's rows
// and what a pick changes.
#include "chat/modelpicker/modelpicker.h"
#include "chat/modelpicker/modelpickerrows.h"
#include "chatharness.h"
#include "testmain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

class TestModelPicker : public ChatTestCase
{
    Q_OBJECT

private slots:
    // Before any list or choice the button names nothing; with a list but no
    // stored choice the first model is shown and its row is chosen.
    void shownNameFollowsChoiceThenCatalogue()
    {
        HomeScreenViewModel &vm = h->vm();
        ModelPicker picker;
        QCOMPARE(picker.shownName(), QString());
        QVERIFY(!picker.isSelected(QString()));

        picker.setCatalog(&h->catalog());
        picker.setHomeScreenVM(&vm);
        vm.setSelectedPlan(std::nullopt);
        const QString first = h->catalog().models().first().displayName;
        QCOMPARE(picker.shownName(), first);
        QVERIFY(picker.isSelected(first));

        // A stored choice no longer in the list is still shown; no row is chosen
        // unless the document generator's choice names one.
        QSignalSpy changed(&picker, &ModelPicker::choiceChanged);
        vm.setSelectedPlanText(QStringLiteral("Retired Model"));
        QVERIFY(changed.size() >= 1);
        QCOMPARE(picker.shownName(), QStringLiteral("Retired Model"));
        for (const RemoteModelItem &m : h->catalog().models())
            QVERIFY2(!picker.isSelected(m.displayName), qPrintable(m.displayName));
        const QString last = h->catalog().models().last().displayName;
        picker.setDocumentPlan(last);
        QVERIFY(picker.isSelected(last));
        QVERIFY(!picker.isSelected(first));
    }

    // The popover's rows follow the catalogue and report which rows are
    // chosen; a pick changes `isSelected` on the rows.
    void pickerRowsFollowCatalogueAndChoice()
    {
        HomeScreenViewModel &vm = h->vm();
        ModelPicker picker;
        ModelPickerRows *rows = picker.rows();
        QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(rows->rowCount(), 0);
        picker.setHomeScreenVM(&vm);
        picker.setCatalog(&h->catalog());
        const QList<RemoteModelItem> models = h->catalog().models();
        QCOMPARE(rows->rowCount(), models.size());
        QVERIFY(models.size() >= 2);
        for (int i = 0; i < models.size(); ++i) {
            const QModelIndex index = rows->index(i);
            QCOMPARE(index.data(ModelPickerRows::HeadingTitleRole).toString(), models.at(i).displayName);
            QCOMPARE(index.data(ModelPickerRows::SubTitleRole).toString(), models.at(i).subTitle);
            QCOMPARE(index.data(ModelPickerRows::IsNewRole).toBool(), models.at(i).isNew);
            QCOMPARE(index.data(ModelPickerRows::PickerRole).value<ModelPicker *>(), &picker);
        }
        QSignalSpy changed(rows, &QAbstractItemModel::dataChanged);
        picker.pick(models.at(1).displayName);
        QVERIFY(changed.size() >= 1);
        QVERIFY(changed.last().at(2).value<QList<int>>().contains(ModelPickerRows::IsSelectedRole));
        QVERIFY(rows->index(1).data(ModelPickerRows::IsSelectedRole).toBool());
        QVERIFY(!rows->index(0).data(ModelPickerRows::IsSelectedRole).toBool());
        picker.setCatalog(nullptr);
        QCOMPARE(rows->rowCount(), 0);
    }

    // A pick sets both choices, closes the popover, and the next request
    // carries the picked model.
    void pickChangesWhatTheNextRequestCarries()
    {
        HomeScreenViewModel &vm = h->vm();
        ModelPicker picker;
        picker.setHomeScreenVM(&vm);
        picker.setCatalog(&h->catalog());
        picker.toggle();
        QVERIFY(picker.popoverOpen());
        QSignalSpy docPicked(&picker, &ModelPicker::documentPlanPicked);

        picker.pick(QStringLiteral("Gemini 2.5 Pro"));
        QCOMPARE(vm.selectedPlanText(), QStringLiteral("Gemini 2.5 Pro"));
        QCOMPARE(picker.documentPlan(), QStringLiteral("Gemini 2.5 Pro"));
        QCOMPARE(docPicked.size(), 1);
        QCOMPARE(docPicked.first().first().toString(), QStringLiteral("Gemini 2.5 Pro"));
        QVERIFY(!picker.popoverOpen());

        QVERIFY(m_standIn->pushFault({{"answer", "Fine."}}));
        vm.sendPromptAPIGemini(QStringLiteral("Which model?"), QString());
        QVERIFY(h->waitIdle());
        QCOMPARE(h->chatRequests().last().value("model").toString(), QStringLiteral("gemini-2.5-pro"));

        // Picking the chosen row again changes nothing but still closes.
        picker.toggle();
        QSignalSpy planSpy(&vm, &HomeScreenViewModel::selectedPlanChanged);
        picker.pick(QStringLiteral("Gemini 2.5 Pro"));
        QCOMPARE(planSpy.size(), 0);
        QVERIFY(!picker.popoverOpen());
    }
};

PLOQ_TEST_MAIN(TestModelPicker)
#include "tst_modelpicker.moc"
