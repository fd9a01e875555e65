#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace ploq::remote {

class RemoteConfigStore;

// The home screen's side of the remote configuration: once the first value
// has been applied, and 0.1 s later, it asks the update rule and raises
// `updatePopupRequested` when it holds, then lets the store show the
// promotional alert. The shell hands `updatePopupRequested` to the updater's
// pop-up (its "isPopupRequested"); the pop-up's "Not Now" lowers it there.
class HomeRemoteObserver : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application object")
    // The update rule held after the first remote load.
    Q_PROPERTY(bool updatePopupRequested READ updatePopupRequested WRITE setUpdatePopupRequested NOTIFY
                   updatePopupRequestedChanged FINAL)

public:
    static constexpr int DelayMs = 100;

    explicit HomeRemoteObserver(RemoteConfigStore *store, QObject *parent = nullptr);

    // Registers the one-time observer; later calls do nothing.
    void start();
    bool isStarted() const { return m_started; }

    bool updatePopupRequested() const { return m_updatePopupRequested; }
    void setUpdatePopupRequested(bool requested);

signals:
    void updatePopupRequestedChanged();
    // The checks ran (tests wait for it).
    void checksDone();

private:
    void runChecks();

    QPointer<RemoteConfigStore> m_store;
    QTimer m_delay;
    bool m_started = false;
    bool m_updatePopupRequested = false;
};

} // namespace ploq::remote
