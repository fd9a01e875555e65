#pragma once

// Collects the plain console lines (the ".Console" logging category) that the
// code under test writes, from any thread.
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>

class ConsoleCapture
{
public:
    ConsoleCapture()
    {
        clear();
        s_previous = qInstallMessageHandler(&ConsoleCapture::handler);
    }
    ~ConsoleCapture() { qInstallMessageHandler(s_previous); }
    ConsoleCapture(const ConsoleCapture &) = delete;
    ConsoleCapture &operator=(const ConsoleCapture &) = delete;

    static QStringList lines()
    {
        QMutexLocker lock(&s_mutex);
        return s_lines;
    }
    static void clear()
    {
        QMutexLocker lock(&s_mutex);
        s_lines.clear();
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (QByteArray(context.category ? context.category : "").endsWith(".Console")) {
            QMutexLocker lock(&s_mutex);
            s_lines.append(text);
        } else if (s_previous) {
            // Everything else goes on to the test framework.
            s_previous(type, context, text);
        }
    }
    static inline QStringList s_lines;
    static inline QMutex s_mutex;
    static inline QtMessageHandler s_previous = nullptr;
};
