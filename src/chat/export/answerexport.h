#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QQmlEngine;
class QJSEngine;

// The answer row's "Export": writes one question with its answer as a PDF
// through the exporter the application installs (the history subsystem's
// file exporter comes later in the build order, so the row cannot call it
// directly). The exporter announces a written file to the window.
class AnswerExport : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Asks for a file and writes it; the exporter reports a failure itself.
    using Exporter = std::function<void(const QString &question, const QString &answer, const QString &fileName)>;

    // No default constructor: QML would make its own instance instead of
    // asking create().
    explicit AnswerExport(QObject *parent);

    // The instance QML reaches; the application installs its own.
    static void setInstance(AnswerExport *instance);
    static AnswerExport *instance();
    static AnswerExport *create(QQmlEngine *, QJSEngine *);

    void setExporter(Exporter exporter) { m_exporter = std::move(exporter); }

    Q_INVOKABLE void exportAsPDF(const QString &question, const QString &answer, const QString &fileName);

private:
    Exporter m_exporter;
};
