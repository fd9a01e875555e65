#pragma once

// The states `shoot` can drive the window into, and what a state's code gets.
//
// Adding a state: make a file states/<area>.cpp (it is picked up by the build)
// and register each state with PLOQ_SHOOT_STATE:
//
//   PLOQ_SHOOT_STATE(myScreen, "my-screen", "The screen with two rows",
//       [](ShootSetup &setup) { /* before the app: settings, store files */ },
//       [](Shoot &shoot) { /* after the window is up: drive it */ return true; });
//
// Either function may be empty ({}). A drive function returns false when the
// state could not be reached; shoot then writes nothing and exits with 1.
#include <QString>
#include <functional>
#include <vector>

class MainAppView;
class PloqApplication;
class QQuickItem;
class QQuickWindow;
class Settings;
class StandIn;

// Before the application object exists: the throw-away home is set up, the
// settings point at the stand-in, the store folder is still empty.
struct ShootSetup
{
    Settings *settings = nullptr;
    StandIn *standIn = nullptr;
    QString storeFolder; // where the chat store file will be opened
    QString homeFolder;
};

// After the window has loaded and the splash has ended.
class Shoot
{
public:
    PloqApplication *app = nullptr;
    StandIn *standIn = nullptr;

    MainAppView *view() const;
    QQuickWindow *window() const;
    // The first item with this objectName in the window, or null.
    QQuickItem *find(const QString &objectName) const;
    // Runs the event loop until `done` holds or the time is up.
    bool waitFor(const std::function<bool()> &done, int timeoutMs = 5000) const;
    // Runs the event loop for this long.
    void wait(int ms) const;
};

struct ShootState
{
    QString name;
    QString description;
    std::function<void(ShootSetup &)> prepare;
    std::function<bool(Shoot &)> drive;
};

std::vector<ShootState> &shootStates();

struct ShootStateRegistrar
{
    explicit ShootStateRegistrar(ShootState state) { shootStates().push_back(std::move(state)); }
};

#define PLOQ_SHOOT_STATE(id, name, description, prepare, drive)                                                        \
    static const ShootStateRegistrar shootState_##id(                                                                  \
        {QStringLiteral(name), QStringLiteral(description), prepare, drive})
