#include "logging.h"

#include <QMessageLogContext>
#include <QtGlobal>

Q_LOGGING_CATEGORY(lcConsole, PLOQ_APP_ID ".Console")
Q_LOGGING_CATEGORY(lcHttp, PLOQ_APP_ID ".Http", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSettings, PLOQ_APP_ID ".Settings")

namespace {
QtMessageHandler g_next = nullptr;

// Console lines are quoted texts: they reach the output without their
// category name, whatever the message pattern. Every other category keeps it.
void plainConsoleLines(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (context.category && qstrcmp(context.category, lcConsole().categoryName()) == 0) {
        const QMessageLogContext plain(context.file, context.line, context.function, "default");
        g_next(type, plain, text);
        return;
    }
    g_next(type, context, text);
}

void installPlainConsoleLines()
{
    // Never null: without an installed handler Qt hands back its default one.
    g_next = qInstallMessageHandler(plainConsoleLines);
}
}

// Installed when the program loads, before anything can log; handlers
// installed later (tests, tools) still see the original category.
Q_CONSTRUCTOR_FUNCTION(installPlainConsoleLines)

namespace ploq {
void consoleLine(const QString &text)
{
    qCInfo(lcConsole).noquote() << text;
}
}
