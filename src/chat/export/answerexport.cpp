/*
 * Gives QML and C++ one shared export object and passes export requests to a callback set from
 * outside. The application installs the instance first; create() then hands that same object to
 * the QML engine.
 */
#include "answerexport.h"

#include "common/serviceslot.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcAnswerExport, PLOQ_APP_ID ".AnswerExport")

namespace {
ploq::ServiceSlot<AnswerExport> s_installed("AnswerExport");
}

AnswerExport::AnswerExport(QObject *parent)
    : QObject(parent)
{
}

void AnswerExport::setInstance(AnswerExport *instance)
{
    s_installed.install(instance);
}

AnswerExport *AnswerExport::instance()
{
    return s_installed.get();
}

AnswerExport *AnswerExport::create(QQmlEngine *, QJSEngine *)
{
    AnswerExport *answerExport = instance();
    // Without this the engine would take ownership of the singleton and delete it along with
    // itself.
    QQmlEngine::setObjectOwnership(answerExport, QQmlEngine::CppOwnership);
    return answerExport;
}

void AnswerExport::exportAsPDF(const QString &question, const QString &answer, const QString &fileName)
{
    // Calling an empty std::function throws, so a missing exporter is logged instead.
    if (!m_exporter) {
        qCWarning(lcAnswerExport) << "no exporter installed; nothing exported";
        return;
    }
    m_exporter(question, answer, fileName);
}
