#include "windowalerts.h"

#include <QEventLoop>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

WindowAlerts *WindowAlerts::instance()
{
    static QPointer<WindowAlerts> s_instance;
    if (!s_instance) {
        s_instance = new WindowAlerts;
        // Lives as long as the application; QML must not take it over.
        QQmlEngine::setObjectOwnership(s_instance, QQmlEngine::CppOwnership);
    }
    return s_instance;
}

WindowAlerts *WindowAlerts::create(QQmlEngine *, QJSEngine *)
{
    return instance();
}

bool WindowAlerts::hasHost() const
{
    return m_host && m_host->window() && m_host->window()->isVisible();
}

void WindowAlerts::attachHost(QQuickItem *host)
{
    m_host = host;
}

void WindowAlerts::answer(bool confirmed)
{
    emit answered(confirmed);
}

std::optional<bool> WindowAlerts::ask(const Request &request)
{
    // One alert at a time; a second question while one is open has no host.
    if (!hasHost() || m_asking)
        return std::nullopt;
    m_asking = true;
    QEventLoop loop;
    bool result = false;
    const auto done = connect(this, &WindowAlerts::answered, &loop, [&](bool confirmed) {
        result = confirmed;
        loop.quit();
    });
    // The window closing ends the question as a cancel.
    QQuickWindow *window = m_host->window();
    const auto gone = connect(window, &QWindow::visibleChanged, &loop, [&](bool visible) {
        if (!visible)
            loop.quit();
    });
    emit requested(request.title, request.message, request.confirmText, request.cancelText, request.destructive);
    loop.exec();
    disconnect(done);
    disconnect(gone);
    m_asking = false;
    return result;
}
