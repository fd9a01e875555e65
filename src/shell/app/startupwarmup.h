#pragma once

#include <thread>

// Start-up work that only fills process-wide caches, run on threads of its
// own while the GUI thread builds the services and the window:
//  - the bundled fonts and the system's font list (the window's first texts
//    need them; awaitFonts() waits before anything lays out text),
//  - the session bus connection (the desktop's colour scheme is read on it),
//  - the SQLite driver (the chat store opens with it).
// The GUI thread never depends on the last two: whoever comes first does the
// work, under the library's own locks. The destructor waits for all three.
class StartupWarmUp
{
public:
    StartupWarmUp();
    ~StartupWarmUp();
    StartupWarmUp(const StartupWarmUp &) = delete;
    StartupWarmUp &operator=(const StartupWarmUp &) = delete;

    // Blocks until the fonts are in the font database. Fonts added on another
    // thread reach only font caches made after them, so the GUI thread calls
    // this before it first measures or draws text.
    void awaitFonts();

private:
    std::jthread m_fonts;
    std::jthread m_bus;
    std::jthread m_sql;
};
