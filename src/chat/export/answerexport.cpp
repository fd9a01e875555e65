#include "answerexport.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcAnswerExport, PLOQ_APP_ID ".AnswerExport")

QPointer<AnswerExport> AnswerExport::s_instance;

AnswerExport::AnswerExport(QObject *parent)
    : QObject(parent)
{
}

void AnswerExport::setInstance(AnswerExport *instance)
{
    s_instance = instance;
}

AnswerExport *AnswerExport::instance()
{
    return s_instance;
}

AnswerExport *AnswerExport::create(QQmlEngine *, QJSEngine *)
{
    // Without an installed one, an instance with no exporter: the row then
    // hands the export to the window.
    if (!s_instance)
        s_instance = new AnswerExport(qApp);
    QQmlEngine::setObjectOwnership(s_instance, QQmlEngine::CppOwnership);
    return s_instance;
}

void AnswerExport::setExporter(Exporter exporter)
{
    const bool was = isAvailable();
    m_exporter = std::move(exporter);
    if (was != isAvailable())
        emit availableChanged();
}

bool AnswerExport::exportAsPDF(const QString &question, const QString &answer, const QString &fileName)
{
    if (!m_exporter) {
        qCWarning(lcAnswerExport) << "no exporter installed; nothing exported";
        return false;
    }
    return m_exporter(question, answer, fileName);
}
