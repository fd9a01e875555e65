#include "logging.h"

Q_LOGGING_CATEGORY(lcConsole, PLOQ_APP_ID ".Console")
Q_LOGGING_CATEGORY(lcHttp, PLOQ_APP_ID ".Http", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSettings, PLOQ_APP_ID ".Settings")

namespace ploq {
void consoleLine(const QString &text)
{
    qCInfo(lcConsole).noquote() << text;
}
}
