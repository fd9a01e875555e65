#pragma once

// The process-wide services a window looks up, installed the way the
// application installs them, for tests and tools that show views without the
// application object. A lookup of a service nobody installed stops the
// process, so a view that needs one must run beside an InstalledServices.
#include "testmain.h"

#include <memory>

class AnswerExport;
class AppThemeManager;
class AppUpdateManager;
class FileExporter;
class Localizer;
class Settings;

namespace ploqtest {

class InstalledServices
{
public:
    enum class Formatting {
        None, // answers show formulas and code as plain text
        Real, // MathJax and highlight.js on their worker threads
    };

    explicit InstalledServices(Formatting formatting = Formatting::None);
    ~InstalledServices();

    Settings &settings() const;
    AppThemeManager &theme() const;
    Localizer &localizer() const;
    // Its save panels cancel; tests that save install an exporter of their own.
    FileExporter &exporter() const;
    AnswerExport &answerExport() const;
    AppUpdateManager &updates() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace ploqtest

// A test entry point with the services installed for the whole run.
#define PLOQ_TEST_MAIN_WITH_SERVICES_AND(TestObject, formatting)                                                       \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        ploqtest::isolateEnvironment();                                                                                \
        QApplication app(argc, argv);                                                                                  \
        QApplication::setOrganizationName(QStringLiteral("Ploq"));                                                     \
        QApplication::setApplicationName(QStringLiteral("Ploq"));                                                      \
        ploqtest::InstalledServices services(formatting);                                                              \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

#define PLOQ_TEST_MAIN_WITH_SERVICES(TestObject)                                                                       \
    PLOQ_TEST_MAIN_WITH_SERVICES_AND(TestObject, ploqtest::InstalledServices::Formatting::None)
#define PLOQ_TEST_MAIN_WITH_FORMATTING(TestObject)                                                                     \
    PLOQ_TEST_MAIN_WITH_SERVICES_AND(TestObject, ploqtest::InstalledServices::Formatting::Real)
