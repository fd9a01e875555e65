#pragma once

#include <QNetworkInformation>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Whether the machine has a usable network path. Each screen that needs it
// owns its own monitor. Reachability comes from QNetworkInformation and is
// published on the monitor's (GUI) thread; without a backend, or while the
// state is unknown, the app counts as connected.
class NetworkMonitor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY isConnectedChanged FINAL)

public:
    // Loading the reachability backend takes a while: a monitor made before
    // the first frame starts after it.
    enum class Start { Now, Later };

    explicit NetworkMonitor(QObject *parent = nullptr, Start start = Start::Now);

    // Follows the reachability from now on; later calls do nothing.
    void start();

    bool isConnected() const { return m_isConnected; }

    // Online, a default route without a confirmed internet check (Site), and
    // Unknown count as connected; no network or only a local link do not.
    static bool connectedFor(QNetworkInformation::Reachability reachability);

    // Takes a reachability from any thread; the value changes on the monitor's
    // thread after the current operation returns.
    void publish(QNetworkInformation::Reachability reachability);

signals:
    void isConnectedChanged();

private:
    void apply(bool connected);

    bool m_isConnected = true;
    bool m_started = false;
};
