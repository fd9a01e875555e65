#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QQuickItem;
class QQmlEngine;
class QJSEngine;

// Alerts that C++ code asks for, shown by the window's AlertHost (an AppAlert
// like every other alert) rather than a system message box. ask() waits for
// the answer in a local event loop, as a modal dialog does.
class WindowAlerts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    struct Request
    {
        QString title;
        QString message;
        QString confirmText;
        // Empty: a single button.
        QString cancelText;
        bool destructive = false;
    };

    using QObject::QObject;
    static WindowAlerts *instance();
    static WindowAlerts *create(QQmlEngine *, QJSEngine *);

    // True when confirmed, false when cancelled (or the window went away).
    // No value when no window shows a host: the caller tells the user another way.
    std::optional<bool> ask(const Request &request);
    bool hasHost() const;

    // The host's side.
    Q_INVOKABLE void attachHost(QQuickItem *host);
    Q_INVOKABLE void answer(bool confirmed);

signals:
    void requested(const QString &title, const QString &message, const QString &confirmText,
                   const QString &cancelText, bool destructive);
    // Ends the local loop of ask().
    void answered(bool confirmed);

private:
    QPointer<QQuickItem> m_host;
    bool m_asking = false;
};
