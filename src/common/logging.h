#pragma once

#include <QLoggingCategory>
#include <QString>

// Categories are named "<app id>.<Component>".
Q_DECLARE_LOGGING_CATEGORY(lcConsole)
Q_DECLARE_LOGGING_CATEGORY(lcHttp)
Q_DECLARE_LOGGING_CATEGORY(lcSettings)

namespace ploq {
// A plain diagnostic line on the console, printed exactly as given: the
// message handler drops the category name for these lines only.
void consoleLine(const QString &text);
}
