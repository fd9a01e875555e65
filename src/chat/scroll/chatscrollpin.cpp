/*
 * Turns distance reports into a pinned state and asks for scrolls by signal, without touching the
 * list itself.
 */
#include "chatscrollpin.h"

#include <QTimer>

ChatScrollPin::ChatScrollPin(QObject *parent)
    : QObject(parent)
{
}

void ChatScrollPin::setPinnedToBottom(bool pinned)
{
    if (m_pinned == pinned)
        return;
    m_pinned = pinned;
    emit pinnedChanged();
}

void ChatScrollPin::setSettleDelays(const QList<qreal> &delays)
{
    if (m_settleDelays == delays)
        return;
    m_settleDelays = delays;
    emit settleDelaysChanged();
}

ChatScrollPin::Decision ChatScrollPin::decide(qreal distance, std::optional<qreal> previous)
{
    if (distance <= DisengageThreshold)
        return Decision::Pin;
    // Tested before the wider threshold so that a small move away unpins: from 20 to 21 unpins,
    // from 20 to 20.4 still pins. Without a previous report this step is skipped.
    if (previous && distance > *previous + MoveAwayTolerance)
        return Decision::Unpin;
    if (distance <= EngageThreshold)
        return Decision::Pin;
    return Decision::Keep;
}

void ChatScrollPin::applyReport(qreal distance, std::optional<qreal> previous)
{
    switch (decide(distance, previous)) {
    case Decision::Pin:
        setPinnedToBottom(true);
        break;
    case Decision::Unpin:
        setPinnedToBottom(false);
        break;
    case Decision::Keep:
        break;
    }
}

void ChatScrollPin::pinToBottom()
{
    setPinnedToBottom(true);
    emit scrollToBottomRequested();
    QTimer::singleShot(0, this, &ChatScrollPin::scrollIfPinned);
    // Seconds become milliseconds, so 0.15 fires after 150. Timers are not cancelled; each checks
    // the pin when it fires.
    for (qreal delay : std::as_const(m_settleDelays))
        QTimer::singleShot(qRound(delay * 1000), Qt::PreciseTimer, this, &ChatScrollPin::scrollIfPinned);
}

void ChatScrollPin::contentGrew()
{
    scrollIfPinned();
}

void ChatScrollPin::scrollIfPinned()
{
    if (m_pinned)
        emit scrollToBottomRequested();
}
