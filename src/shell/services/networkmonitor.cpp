/*
 * Turns the platform's reachability reports into one connected flag. Each report, the initial
 * reading included, is mapped to a bool and posted to the event loop, and the flag and its signal
 * change only there, so right after start() the flag still holds its earlier value.
 */
#include "networkmonitor.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <QPointer>

Q_LOGGING_CATEGORY(lcNetworkMonitor, PLOQ_APP_ID ".NetworkMonitor")

namespace {
// Loads the platform's reachability backend once per process; null without one.
QNetworkInformation *reachabilitySource()
{
    // The static keeps the first result, so a failed load is neither retried nor logged again.
    static const bool loaded = [] {
        const bool ok = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
        if (!ok)
            qCInfo(lcNetworkMonitor) << "No reachability backend; the network counts as connected";
        return ok;
    }();
    return loaded ? QNetworkInformation::instance() : nullptr;
}
}

NetworkMonitor::NetworkMonitor(QObject *parent, Start start)
    : QObject(parent)
{
    if (start == Start::Now)
        this->start();
}

void NetworkMonitor::start()
{
    if (m_started)
        return;
    // Set before the backend is looked up, so a start without one also counts as done.
    m_started = true;
    QNetworkInformation *source = reachabilitySource();
    if (!source)
        return;
    // Connected before the first reading, so a change in between is not missed.
    connect(source, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) { publish(reachability); });
    publish(source->reachability());
}

bool NetworkMonitor::connectedFor(QNetworkInformation::Reachability reachability)
{
    switch (reachability) {
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local:
        return false;
    case QNetworkInformation::Reachability::Site:
    case QNetworkInformation::Reachability::Online:
    // Unknown counts as connected, so a backend that cannot tell does not block sending.
    case QNetworkInformation::Reachability::Unknown:
        return true;
    }
    return true;
}

void NetworkMonitor::publish(QNetworkInformation::Reachability reachability)
{
    const bool connected = connectedFor(reachability);
    // The call is dropped if this object is destroyed before it runs.
    QMetaObject::invokeMethod(
        this, [this, connected] { apply(connected); }, Qt::QueuedConnection);
}

void NetworkMonitor::apply(bool connected)
{
    if (m_isConnected == connected)
        return;
    m_isConnected = connected;
    emit isConnectedChanged();
}
