/*
 * Loads Bindings.qml with two view models as initial properties and compares what its bindings
 * produced with the C++ side. Data is checked in both directions: catalogue texts flow into QML,
 * and a prompt set there arrives in the view model.
 */
#include "installedservices.h"
#include "testmain.h"
#include "writing/documents/aidocgeneratorviewmodel.h"
#include "writing/humanizer/aihumanizerviewmodel.h"
#include "writing/password/passwordgenerator.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Ploq_NavigationPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_WritingPlugin)

// The view models as a screen binds them: typed properties, the catalogue's
// rows with their prompts, and the password generator created in QML.
class TestWritingQml : public QObject
{
    Q_OBJECT

private slots:
    void bindings()
    {
        // Declared before the engine and the root object, so they are destroyed after them and no
        // binding outlives its source.
        AIDocGeneratorViewModel docs(ToolServices {});
        AIHumanizerViewModel humanizer(ToolServices {});
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.loadUrl(QUrl::fromLocalFile(QFINDTESTDATA("Bindings.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> root(
            component.createWithInitialProperties({{QStringLiteral("docs"), QVariant::fromValue(&docs)},
                                                   {QStringLiteral("humanizer"), QVariant::fromValue(&humanizer)}}));
        QVERIFY2(root, qPrintable(component.errorString()));

        QCOMPARE(root->property("canDownload").toBool(), false);
        QCOMPARE(root->property("examples").toInt(), 5);
        QCOMPARE(root->property("firstHeading").toString(), docs.categories().first().heading);
        QCOMPARE(root->property("firstCard").toString(), docs.categories().first().prompts.first().shortText);
        // Nothing in this test assigns the prompt, so the value can only come from the QML side.
        QCOMPARE(docs.inputGenerateDocPrompt(), QStringLiteral("From QML"));
        auto *generator = root->property("generator").value<PasswordGenerator *>();
        QVERIFY(generator);
        // A new generator starts at length 8, so 12 shows that QML changed the setting.
        QCOMPARE(generator->password().size(), 12);
    }
};

PLOQ_TEST_MAIN_WITH_SERVICES(TestWritingQml)
#include "tst_writingqml.moc"
