#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

class ChatSession;

// The file downloads of the writing screens, handed to the file exporter the
// application installs, which announces a written file to the window.
class WritingExports : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application object")

public:
    // Saves a stored run as "txt", "pdf" or "doc".
    using SessionExporter = std::function<void(ChatSession *session, const QString &format)>;
    // Saves a humanizer input and result as a PDF.
    using HumanizerExporter = std::function<void(const QString &input, const QString &result)>;

    explicit WritingExports(QObject *parent = nullptr);

    void setSessionExporter(SessionExporter exporter) { m_session = std::move(exporter); }
    void setHumanizerExporter(HumanizerExporter exporter) { m_humanizer = std::move(exporter); }

    Q_INVOKABLE void exportSession(ChatSession *session, const QString &format);
    Q_INVOKABLE void exportHumanizer(const QString &input, const QString &result);

private:
    SessionExporter m_session;
    HumanizerExporter m_humanizer;
};
