/*
 * Reads the process's own memory map, then walks the resource folders and asks the kernel to drop
 * the whole pages inside each uncompressed file's data. A range is dropped only when a single
 * collected mapping covers all of it, so a map that cannot be read means nothing is released. The
 * total counts the address ranges madvise accepted, whether or not their pages were resident.
 */
#include "resourcepages.h"

#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QLoggingCategory>
#include <QResource>

#include <sys/mman.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcResourcePages, PLOQ_APP_ID ".ResourcePages")

namespace ploq::shell {

namespace {
struct Mapping
{
    quintptr begin = 0;
    quintptr end = 0;
};

// The read-only, private mappings of files (the program and its libraries).
QList<Mapping> readOnlyFileMappings()
{
    QList<Mapping> result;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return result;
    // "begin-end perms offset dev inode path"
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || !fields.at(5).startsWith('/'))
            continue;
        const QByteArray &perms = fields.at(1);
        // Permissions read like "r-xp": index 1 is the write flag and index 3 is 'p' for private.
        // A writable private page may hold changes that exist nowhere else, and dropping it would
        // lose them.
        if (perms.size() < 4 || perms.at(1) == 'w' || perms.at(3) != 'p')
            continue;
        const QList<QByteArray> range = fields.at(0).split('-');
        if (range.size() != 2)
            continue;
        bool okBegin = false, okEnd = false;
        Mapping m {quintptr(range.at(0).toULongLong(&okBegin, 16)), quintptr(range.at(1).toULongLong(&okEnd, 16))};
        if (okBegin && okEnd && m.end > m.begin)
            result.append(m);
    }
    return result;
}
}

qint64 releaseResourcePages(const QStringList &folders)
{
    const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
    const QList<Mapping> mappings = readOnlyFileMappings();
    qint64 released = 0;
    for (const QString &folder : folders) {
        QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QResource file(files.next());
            if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression || !file.data())
                continue;
            // Whole pages inside the file only: its neighbours may still be in use.
            const quintptr data = quintptr(file.data());
            // The start rounds up and the end rounds down. With 4096-byte pages, 10000 bytes at
            // address 5000 give 8192 to 12288, one page; 2000 bytes there give 8192 to 4096, which
            // the next test skips.
            const quintptr begin = (data + page - 1) & ~(page - 1);
            const quintptr end = (data + quintptr(file.size())) & ~(page - 1);
            if (end <= begin)
                continue;
            const bool inFileMapping = std::any_of(mappings.cbegin(), mappings.cend(),
                                                   [&](const Mapping &m) { return begin >= m.begin && end <= m.end; });
            if (!inFileMapping)
                continue;
            if (madvise(reinterpret_cast<void *>(begin), end - begin, MADV_DONTNEED) == 0)
                released += qint64(end - begin);
        }
    }
    qCDebug(lcResourcePages) << "released" << released / 1024 << "KiB of bundled files";
    return released;
}

} // namespace ploq::shell
