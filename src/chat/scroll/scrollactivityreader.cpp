/*
 * Turns the movement of a view into distance reports for the pin while the user scrolls. Drags,
 * wheel steps and forwarded scrolls all enter through liveStarted(), which opens the reporting
 * window; position changes inside it hand the pin the new distance together with the previous one.
 * When the source ends, liveEnded() reports once more and starts the settle timer, whose timeout
 * closes the window. Wheel steps bring no end of their own here, so a second timer, restarted by
 * each step, supplies it.
 */
#include "scrollactivityreader.h"

#include "chatscrollpin.h"
#include "conversationscroller.h"

#include <QEvent>
#include <algorithm>

ScrollActivityReader::ScrollActivityReader(QObject *parent)
    : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] { setUserScrolling(false); });
    m_wheelGap.setSingleShot(true);
    m_wheelGap.setInterval(WheelGestureGapMs);
    connect(&m_wheelGap, &QTimer::timeout, this, [this] {
        // Cleared first, because liveEnded() returns early while the wheel is live.
        m_wheelLive = false;
        liveEnded();
    });
}

ScrollActivityReader::~ScrollActivityReader()
{
    detach();
}

void ScrollActivityReader::setFlickable(QQuickItem *flickable)
{
    if (m_flickable == flickable)
        return;
    detach();
    m_flickable = flickable;
    attach();
    emit flickableChanged();
}

void ScrollActivityReader::setPin(ChatScrollPin *pin)
{
    if (m_pin == pin)
        return;
    m_pin = pin;
    emit pinChanged();
}

void ScrollActivityReader::setGeometry(ConversationScroller *geometry)
{
    m_geometry = geometry;
}

void ScrollActivityReader::attach()
{
    if (!m_flickable)
        return;
    m_flickable->installEventFilter(this);
    QQuickItem *f = m_flickable;
    // Connected by name, since QQuickItem itself does not declare these signals; the receivers
    // must stay declared as slots.
    m_connections << connect(f, SIGNAL(contentYChanged()), this, SLOT(positionChanged()));
    m_connections << connect(f, SIGNAL(movementStarted()), this, SLOT(liveStarted()));
    m_connections << connect(f, SIGNAL(movementEnded()), this, SLOT(liveEnded()));
}

void ScrollActivityReader::detach()
{
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    if (m_flickable)
        m_flickable->removeEventFilter(this);
    m_settle.stop();
    m_wheelGap.stop();
    // Cleared directly rather than through liveEnded(), so that leaving a view sends the pin no
    // last report.
    m_live = m_wheelLive = false;
    m_lastDistance.reset();
    setUserScrolling(false);
}

std::optional<qreal> ScrollActivityReader::distanceFromBottom() const
{
    if (!m_flickable)
        return std::nullopt;
    if (m_geometry && m_geometry->view() == m_flickable)
        return m_geometry->distanceFromEnd();
    const QQuickItem *f = m_flickable;
    const qreal contentY = f->property("contentY").toReal();
    const qreal originY = f->property("originY").toReal();
    const qreal contentHeight = f->property("contentHeight").toReal();
    const qreal topMargin = f->property("topMargin").toReal();
    const qreal bottomMargin = f->property("bottomMargin").toReal();
    // Content shorter than the view ends where it starts. With no origin or margins, a view of 500
    // gives 0 for a content height of 300, and 1500 for 2000, so contentY 1400 is then 100 from
    // the bottom.
    const qreal maxY = std::max(originY - topMargin, originY + contentHeight + bottomMargin - f->height());
    return maxY - contentY;
}

void ScrollActivityReader::beginUserScroll()
{
    liveStarted();
    // Where the scroll starts: a step away from the bottom then reads as
    // moving away, as the reports of a wheel or a drag do.
    reportPosition();
}

void ScrollActivityReader::endUserScroll()
{
    liveEnded();
}

bool ScrollActivityReader::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_flickable && event->type() == QEvent::Wheel)
        wheelMoved();
    return false;
}

void ScrollActivityReader::wheelMoved()
{
    if (!m_wheelLive) {
        m_wheelLive = true;
        liveStarted();
    }
    m_wheelGap.start();
}

void ScrollActivityReader::contentResized()
{
    if (m_userScrolling && m_lastDistance)
        m_lastDistance = distanceFromBottom();
}

void ScrollActivityReader::liveStarted()
{
    if (m_live)
        return;
    m_live = true;
    m_settle.stop();
    // The first report of a new scroll then carries no previous distance, not one left from an
    // earlier scroll.
    m_lastDistance.reset();
    setUserScrolling(true);
}

void ScrollActivityReader::liveEnded()
{
    // A drag that ends during a wheel gesture does not end the scroll; the wheel gap timer does so
    // later.
    if (!m_live || m_wheelLive)
        return;
    m_live = false;
    reportPosition();
    scheduleSettle();
}

void ScrollActivityReader::positionChanged()
{
    if (!m_userScrolling)
        return;
    reportPosition();
    // Movement after the end restarts the wait, so the window closes only once the view has been
    // still for SettleMs.
    if (m_settle.isActive())
        scheduleSettle();
}

void ScrollActivityReader::reportPosition()
{
    const std::optional<qreal> d = distanceFromBottom();
    if (!d)
        return;
    const std::optional<qreal> previous = m_lastDistance;
    m_lastDistance = d;
    if (m_pin)
        m_pin->applyReport(*d, previous);
}

void ScrollActivityReader::scheduleSettle()
{
    m_settle.start();
}

void ScrollActivityReader::setUserScrolling(bool on)
{
    if (m_userScrolling == on)
        return;
    m_userScrolling = on;
    emit userScrollingChanged();
}
