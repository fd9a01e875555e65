#pragma once

#include <QStringList>

namespace ploq::updates {

// The old process's pid handed to a version that an install started, or 0.
qint64 relaunchedAfterPid(const QStringList &arguments);

// Blocks until `pid` has exited or `timeoutMs` has passed; for the start of a
// relaunched version, before it opens its window or claims the single
// instance. True when the process is gone.
bool waitForExit(qint64 pid, int timeoutMs);

} // namespace ploq::updates
