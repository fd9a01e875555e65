#pragma once

#include <QString>
#include <optional>

// Names proposed in the save panels.
namespace exportnames {
// `title` when it holds something to show, else `fallback`. Characters that
// cannot stand in a file name ("/", NUL, leading dots) are dropped, so a
// title never points into another folder, and the name is kept short enough
// for the file system once an extension is added.
QString proposedName(const std::optional<QString> &title, const QString &fallback);

// Longest name proposed, in UTF-8 bytes, leaving room for an extension.
constexpr int kMaxNameBytes = 200;
}
