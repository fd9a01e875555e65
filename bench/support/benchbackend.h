#pragma once

// What a benchmark of the engine runs against: the stand-in backend, its
// settings in a temporary folder, a real store there and the loaded model
// list. A file panel and a speech engine that do nothing, for the chat view
// model.
#include "common/httpclient.h"
#include "common/settings.h"
#include "engine/chat/remotemodelcatalog.h"
#include "engine/store/persistencecontroller.h"
#include "silentdevices.h"
#include "standin.h"

#include <QTemporaryDir>
#include <memory>

namespace ploqbench {

// Starts the stand-in quietly; says why on stderr, under the benchmark's
// name, when it did not start.
bool startStandIn(StandIn &standIn, const char *benchName);

class Backend
{
public:
    Backend();
    // False (and why, on stderr) when the stand-in did not start. Waits up to
    // 10 s for the model list.
    bool start(const char *benchName);

    RemoteModelCatalog &catalog() { return *m_catalog; }

    StandIn standIn {QStringList {QStringLiteral("--quiet")}};
    QTemporaryDir dir;
    Settings settings;
    HttpClient http;
    PersistenceController store;

private:
    // Made once the settings point at the stand-in.
    std::unique_ptr<RemoteModelCatalog> m_catalog;
};

}
