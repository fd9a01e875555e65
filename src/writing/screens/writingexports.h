#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

class ChatSession;

// The file downloads of the writing screens, handed to the file exporter the
// application installs. Each save reports through `done(saved)`; a cancelled
// save panel reports false.
class WritingExports : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application object")

public:
    using Done = std::function<void(bool saved)>;
    // Saves a stored run as "txt", "pdf" or "doc".
    using SessionExporter = std::function<void(ChatSession *session, const QString &format, Done done)>;
    // Saves a humanizer input and result as a PDF.
    using HumanizerExporter = std::function<void(const QString &input, const QString &result, Done done)>;

    explicit WritingExports(QObject *parent = nullptr);

    void setSessionExporter(SessionExporter exporter) { m_session = std::move(exporter); }
    void setHumanizerExporter(HumanizerExporter exporter) { m_humanizer = std::move(exporter); }

    Q_INVOKABLE void exportSession(ChatSession *session, const QString &format);
    Q_INVOKABLE void exportHumanizer(const QString &input, const QString &result);

signals:
    // Only a written file is reported.
    void sessionSaved(const QString &format);
    void humanizerSaved();

private:
    SessionExporter m_session;
    HumanizerExporter m_humanizer;
};
