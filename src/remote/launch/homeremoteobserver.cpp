/*
 * Runs the launch checks after the store's one-time notification: start() registers a callback,
 * the callback starts the single-shot timer, and the timer's timeout calls runChecks().
 */
#include "homeremoteobserver.h"

#include "remote/config/remoteconfigstore.h"

namespace ploq::remote {

HomeRemoteObserver::HomeRemoteObserver(RemoteConfigStore *store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(DelayMs);
    connect(&m_delay, &QTimer::timeout, this, &HomeRemoteObserver::runChecks);
}

void HomeRemoteObserver::start()
{
    if (m_started || !m_store)
        return;
    m_started = true;
    // The guarded pointer turns the callback into a no-op if this object is gone by then.
    m_store->addOneTimeObserver([self = QPointer<HomeRemoteObserver>(this)] {
        if (self)
            self->m_delay.start();
    });
}

void HomeRemoteObserver::setUpdatePopupRequested(bool requested)
{
    if (m_updatePopupRequested == requested)
        return;
    m_updatePopupRequested = requested;
    emit updatePopupRequestedChanged();
}

void HomeRemoteObserver::runChecks()
{
    if (!m_store)
        return;
    // The flag is only raised here; a rule that does not hold leaves it as it was.
    if (m_store->shouldUpdate())
        setUpdatePopupRequested(true);
    m_store->showPromotionalAlertIfNeeded();
    emit checksDone();
}

} // namespace ploq::remote
