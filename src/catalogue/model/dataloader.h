#pragma once

#include "toolsdata.h"

#include <QString>
#include <optional>

// Reads the tool catalogue file. Keeps no state: every call reads and decodes
// the file again, and a fault anywhere in it gives no catalogue at all.
class DataLoader
{
public:
    DataLoader() = delete;

    // The catalogue bundled with the program.
    static QString resourcePath();

    // Prints "JSON file not found" for a missing file, or one "Error decoding
    // JSON: " line for a file that cannot be read or decoded.
    static std::optional<ToolsData> loadToolsData(const QString &path = resourcePath());
};
