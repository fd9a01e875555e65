// shoot: starts the real window against the stand-in backend in a throw-away
// home, drives it into a named state, waits until rendering settles and
// writes a PNG.
//
//   shoot --list
//   shoot --state NAME [--dark] [--language CODE] [--size WxH] --out FILE
//
// States are registered in states/*.cpp (see shoot.h).
#include "shoot.h"

#include "common/settings.h"
#include "engine/store/persistencecontroller.h"
#include "shell/app/ploqapplication.h"
#include "shell/root/mainappview.h"
#include "standin.h"
#include "testmain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QImage>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>

namespace {
// Returns the exit code, so that main() can report and leave in one statement.
int fail(const QString &message)
{
    QTextStream(stderr) << "shoot: " << message << Qt::endl;
    return 1;
}

// Grabs until two frames in a row are equal (animations done), or gives up
// after a while and takes the last one.
QImage settledFrame(Shoot &shoot)
{
    // A first pause, so that an animation that has yet to start is not mistaken for a still
    // window.
    shoot.wait(450);
    QImage last = shoot.window()->grabWindow();
    // At most 20 more frames 150 ms apart, so about 3.5 s in all with the first pause. A window
    // that keeps changing, such as a streaming answer, uses all of it.
    for (int i = 0; i < 20; ++i) {
        shoot.wait(150);
        QImage next = shoot.window()->grabWindow();
        // QImage compares pixels here, not identity.
        if (next == last)
            return next;
        last = next;
    }
    return last;
}
}

int main(int argc, char *argv[])
{
    // Comes before QApplication and Settings, so that both are created in the throw-away home.
    const QString home = ploqtest::isolateEnvironment();
    QApplication qapp(argc, argv);
    PloqApplication::configureProcess();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a PNG of the Ploq window in a named state."));
    parser.addHelpOption();
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("List the states."));
    const QCommandLineOption state(QStringLiteral("state"), QStringLiteral("The state to shoot."),
                                   QStringLiteral("NAME"));
    const QCommandLineOption dark(QStringLiteral("dark"), QStringLiteral("Dark appearance."));
    const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("Language code, e.g. de."),
                                      QStringLiteral("CODE"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Window size, e.g. 1400x800."),
                                  QStringLiteral("WxH"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("PNG file to write."), QStringLiteral("FILE"));
    parser.addOptions({list, state, dark, language, size, out});
    parser.process(qapp);

    auto &states = shootStates();
    // The states register during static initialization, whose order across source files is not
    // fixed; sorting gives a steady list.
    std::sort(states.begin(), states.end(), [](const ShootState &a, const ShootState &b) { return a.name < b.name; });
    // Handled before the check for --state and --out, so that --list works alone.
    if (parser.isSet(list)) {
        QTextStream o(stdout);
        for (const ShootState &s : states)
            o << s.name << '\t' << s.description << Qt::endl;
        return 0;
    }
    if (!parser.isSet(state) || !parser.isSet(out))
        return fail(QStringLiteral("--state and --out are required (see --help)"));
    // An iterator into the shared list, used until the end of main(): no state may be registered
    // after this point.
    const auto found = std::find_if(states.begin(), states.end(),
                                    [&](const ShootState &s) { return s.name == parser.value(state); });
    if (found == states.end())
        return fail(QStringLiteral("no state named \"%1\" (see --list)").arg(parser.value(state)));
    QSize windowSize(1250, 700);
    if (parser.isSet(size)) {
        // Anchored at both ends: "1400x800" gives 1400 and 800, while "1400 x 800" or "1400x" is
        // refused.
        const auto m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(parser.value(size));
        if (!m.hasMatch())
            return fail(QStringLiteral("--size takes WxH, e.g. 1400x800"));
        windowSize = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    }

    // Declared before the application object, so it is destroyed after it and the backend is there
    // for as long as the application runs.
    StandIn standIn;
    if (!standIn.isRunning())
        return fail(QStringLiteral("the stand-in backend did not start: ") + standIn.errorString());
    {
        // Lives in a block of its own: the settings are written out and this object is gone before
        // the application starts.
        Settings settings;
        standIn.applyTo(settings);
        settings.setValue(Settings::AppTheme, parser.isSet(dark) ? QStringLiteral("Dark") : QStringLiteral("Light"));
        if (parser.isSet(language))
            settings.setValue(Settings::SelectedLanguage, parser.value(language));
        ShootSetup setup;
        setup.settings = &settings;
        setup.standIn = &standIn;
        setup.storeFolder = PersistenceController::defaultStoreFolder();
        setup.homeFolder = home;
        // Runs after the defaults above, so a state may override the theme or the language. A
        // state registered with {} has no function to call.
        if (found->prepare)
            found->prepare(setup);
        // Writes the values to storage now, where the application's start can read them.
        settings.sync();
    }

    PloqApplication::Options options;
    options.singleInstance = false;
    PloqApplication app(options);
    if (!app.start())
        return fail(QStringLiteral("the window did not load"));

    Shoot shoot;
    shoot.app = &app;
    shoot.standIn = &standIn;
    QQuickWindow *window = app.window();
    window->resize(windowSize);
    // Waits up to the 5 s default of waitFor(); the drive functions send pointer events to the
    // window and need it on screen.
    if (!shoot.waitFor([window] { return window->isExposed(); }))
        return fail(QStringLiteral("the window was never shown"));
    // Ended before the state is driven, so that no drive function has to wait for it.
    app.mainAppView()->skipSplash();
    // A state without a drive function is shot just as the application starts.
    if (found->drive && !found->drive(shoot))
        return fail(QStringLiteral("could not reach the state \"%1\"").arg(found->name));

    const QImage frame = settledFrame(shoot);
    // The image format follows from the suffix of the file name; an unknown suffix makes save()
    // fail.
    if (frame.isNull() || !frame.save(parser.value(out)))
        return fail(QStringLiteral("could not write ") + parser.value(out));
    return 0;
}
