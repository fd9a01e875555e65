#include "benchbackend.h"

#include <QTest>
#include <cstdio>

namespace ploqbench {

bool startStandIn(StandIn &standIn, const char *benchName)
{
    if (standIn.isRunning())
        return true;
    std::fprintf(stderr, "%s: %s\n", benchName, qPrintable(standIn.errorString()));
    return false;
}

// dir is declared before settings and store, so its path exists when they are built.
Backend::Backend()
    : settings(dir.filePath(QStringLiteral("settings.ini")))
    , store(dir.filePath(QStringLiteral("store")))
{
}

bool Backend::start(const char *benchName)
{
    if (!startStandIn(standIn, benchName))
        return false;
    standIn.applyTo(settings);
    m_catalog = std::make_unique<RemoteModelCatalog>(&http, &settings);
    m_catalog->loadIfNeeded();
    (void)QTest::qWaitFor([&] { return !m_catalog->models().isEmpty(); }, 10000);
    // Also reached when the wait runs out, so the list may be empty.
    return true;
}

}
