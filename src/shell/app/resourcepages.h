#pragma once

#include <QStringList>
#include <QtGlobal>

namespace ploq::shell {

// Bundled files that are read once at start-up and kept as copies (the script
// engines' sources, the fonts) stay resident in the program's mapping after
// the read. This gives those pages back to the system; a later read pages
// them in again from the program file. Only files stored uncompressed inside
// a read-only mapping of a file are touched. Returns the bytes released.
qint64 releaseResourcePages(const QStringList &folders);

} // namespace ploq::shell
