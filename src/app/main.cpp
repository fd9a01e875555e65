// Builds the app's services and loads the root QML.
#include "common/appevents.h"
#include "common/httpclient.h"
#include "common/settings.h"
#include "design/l10n/localizer.h"
#include "design/theme/appthememanager.h"
#include "engine/chat/homescreenviewmodel.h"
#include "engine/chat/remotemodelcatalog.h"
#include "engine/session/filepanels.h"
#include "engine/session/speechengine.h"
#include "engine/store/persistencecontroller.h"
#include "formatting/code/codehighlighter.h"
#include "formatting/math/mathtypesetter.h"
#include "formatting/views/formattingfonts.h"
#include "formatting/views/formattingservices.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Ploq_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Ploq_FormattingPlugin)

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Ploq"));
    QApplication::setApplicationName(QStringLiteral("Ploq"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ploq"));
    QApplication::setDesktopFileName(QStringLiteral(PLOQ_APP_ID));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    Settings settings;
    HttpClient http;
    AppEvents events;
    AppThemeManager theme(&settings);
    AppThemeManager::setInstance(&theme);
    Localizer localizer(&settings);
    Localizer::setInstance(&localizer);
    // Opens the chat store at once; an unusable store leaves the file untouched
    // and reports itself unavailable.
    PersistenceController store;
    PersistenceController::setShared(&store);

    RemoteModelCatalog catalog(&http, &settings);
    DialogFilePanels filePanels;
    HomeScreenViewModel::Services engineServices;
    engineServices.context = store.viewContext();
    engineServices.http = &http;
    engineServices.settings = &settings;
    engineServices.events = &events;
    engineServices.catalog = &catalog;
    engineServices.filePanels = &filePanels;
    engineServices.speech = new QtSpeechEngine(); // owned by the engine
    // The one chat engine of the window; it starts loading the model list.
    HomeScreenViewModel home(engineServices);

    // Answer formatting: fonts, and the TeX and code services, which start their
    // script engines on worker threads now so the first answer does not wait.
    // Declared before the QML engine so that they outlive every view.
    ploq::formatting::FormattingFonts::ensureLoaded();
    ploq::formatting::MathTypesetter math;
    ploq::formatting::CodeHighlighter code;
    ploq::formatting::FormattingServices::install(&math, &code);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(qEnvironmentVariableIsSet("PLOQ_ROOT_QML") ? QUrl::fromLocalFile(qEnvironmentVariable("PLOQ_ROOT_QML")) : QUrl(QStringLiteral("qrc:/Ploq/App/Main.qml")));
    return app.exec();
}
