#pragma once

#include <QString>

namespace ploq {
// Per-user private folder (0700) for temporary files, created on demand.
// Never a fixed name in /tmp: it lives under the user's cache location.
QString privateTempDir();
}
