/*
 * Swaps in a Qt message handler while captures live and copies messages whose category ends in
 * ".Console" to one mutex-guarded list, shared by all captures. The first capture installs the
 * handler and the last puts the previous one back; each new capture empties the list.
 */
#include "consolecapture.h"

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex g_mutex;
QStringList g_lines;
int g_captures = 0;
QtMessageHandler g_previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // The category may be null, hence the empty fallback.
    if (QByteArray(context.category ? context.category : "").endsWith(".Console")) {
        QMutexLocker lock(&g_mutex);
        g_lines.append(text);
    }
    // Every line still reaches the test framework's log.
    if (g_previous)
        g_previous(type, context, text);
}
}

ConsoleCapture::ConsoleCapture()
{
    QMutexLocker lock(&g_mutex);
    g_lines.clear();
    if (g_captures++ == 0)
        g_previous = qInstallMessageHandler(handler);
}

ConsoleCapture::~ConsoleCapture()
{
    QMutexLocker lock(&g_mutex);
    if (--g_captures == 0)
        qInstallMessageHandler(g_previous);
}

QStringList ConsoleCapture::lines()
{
    QMutexLocker lock(&g_mutex);
    return g_lines;
}

void ConsoleCapture::clear()
{
    QMutexLocker lock(&g_mutex);
    g_lines.clear();
}

bool ConsoleCapture::hasLineStartingWith(const QString &prefix)
{
    for (const QString &line : lines()) {
        if (line.startsWith(prefix))
            return true;
    }
    return false;
}
