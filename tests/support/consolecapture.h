#pragma once

// Collects the plain console lines (the ".Console" logging category) that the
// code under test writes, from any thread, while at least one capture lives.
#include <QStringList>

class ConsoleCapture
{
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture &) = delete;
    ConsoleCapture &operator=(const ConsoleCapture &) = delete;

    static QStringList lines();
    static void clear();
    static bool contains(const QString &line) { return lines().contains(line); }
    static bool hasLineStartingWith(const QString &prefix);
};
