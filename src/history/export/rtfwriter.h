#pragma once

#include "styledtext.h"

#include <QByteArray>

// Writes styled text as RTF: every character outside ASCII as a \uN? escape
// (UTF-16 units, so emoji become surrogate pairs), bold and sizes per run, and
// a colour table for gray code runs. Runs without a style use the document's
// 12-point default.
namespace rtfwriter {
QByteArray write(const StyledText &text, const QString &fontFamily);
}
