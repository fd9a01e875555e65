// Writes one console line and one line of another category, then exits; the
// test reads what reached stderr.
#include "common/logging.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ploq::consoleLine(QStringLiteral("HTTP 500: boom"));
    qCWarning(lcSettings).noquote() << "a settings warning";
    ploq::consoleLine(QStringLiteral("Failed to fetch remote models: \"quoted\" text"));
    return 0;
}
