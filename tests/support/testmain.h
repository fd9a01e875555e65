#pragma once

// Test entry point: every test executable runs with its own throw-away HOME and
// XDG folders, so nothing touches the user's real settings or data.
#include <QApplication>
#include <QTest>

namespace ploqtest {
// Creates a private temporary home and points HOME and XDG_* into it.
// Returns the folder; it is removed when the process exits.
QString isolateEnvironment();
}

#define PLOQ_TEST_MAIN(TestObject)                                                                                     \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        ploqtest::isolateEnvironment();                                                                                \
        QApplication app(argc, argv);                                                                                  \
        QApplication::setOrganizationName(QStringLiteral("Ploq"));                                                     \
        QApplication::setApplicationName(QStringLiteral("Ploq"));                                                      \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
