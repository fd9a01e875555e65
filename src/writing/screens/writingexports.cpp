/*
 * Passes export requests from the writing screens to callbacks that the application installs.
 * Without a callback, a request only logs a warning.
 */
#include "writingexports.h"

#include "common/logging.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcWritingExports, PLOQ_APP_ID ".WritingExports")

WritingExports::WritingExports(QObject *parent)
    : QObject(parent)
{
}

void WritingExports::exportSession(ChatSession *session, const QString &format)
{
    if (!session) {
        // Only the "pdf" format prints a line when there is no session; other formats return
        // silently.
        if (format == QLatin1String("pdf"))
            ploq::consoleLine(QStringLiteral("No chat session found."));
        return;
    }
    if (!m_session) {
        qCWarning(lcWritingExports) << "no file exporter installed";
        return;
    }
    m_session(session, format);
}

void WritingExports::exportHumanizer(const QString &input, const QString &result)
{
    // An empty std::function throws when called, hence the check.
    if (!m_humanizer) {
        qCWarning(lcWritingExports) << "no file exporter installed";
        return;
    }
    m_humanizer(input, result);
}
