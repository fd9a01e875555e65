#include "conversationscroller.h"

#include "chatscrollpin.h"
#include "scrollactivityreader.h"

#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QStyleHints>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// ListView.PositionMode
constexpr int kBeginning = 0;
constexpr int kEnd = 2;
} // namespace

ConversationScroller::ConversationScroller(QObject *parent)
    : QObject(parent)
{
}

ConversationScroller::~ConversationScroller()
{
    QObject::disconnect(m_rowsChanged);
    if (m_view)
        m_view->removeEventFilter(this);
}

void ConversationScroller::setView(QQuickItem *view)
{
    if (m_view == view)
        return;
    if (m_view)
        m_view->removeEventFilter(this);
    m_view = view;
    if (m_view)
        m_view->installEventFilter(this);
    watchRows();
    emit viewChanged();
}

void ConversationScroller::watchRows()
{
    QObject::disconnect(m_rowsChanged);
    for (auto it = m_heights.cbegin(); it != m_heights.cend(); ++it)
        QObject::disconnect(it.key(), nullptr, this, nullptr);
    m_heights.clear();
    m_content = m_view ? m_view->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!m_content)
        return;
    const auto adopt = [this] {
        for (QQuickItem *row : m_content->childItems()) {
            if (m_heights.contains(row))
                continue;
            m_heights.insert(row, row->height());
            connect(row, &QQuickItem::heightChanged, this, [this, row] { rowResized(row); });
            connect(row, &QObject::destroyed, this, [this, row] { m_heights.remove(row); });
        }
    };
    m_rowsChanged = connect(m_content, &QQuickItem::childrenChanged, this, adopt);
    adopt();
}

bool ConversationScroller::followsEnd(qreal endGrownBy) const
{
    // Pinned and not moved away by the user: also just after End, while the
    // user's scroll still settles, when it was at the end before the growth
    // (or past it: the piece stack keeps what is shown in place by moving
    // the content before the row reports its new height), or when the end is
    // already to be followed.
    return m_reader && m_reader->pin() && m_reader->pin()->isPinnedToBottom()
        && (!m_reader->isUserScrolling() || m_endPending
            || distanceFromEnd() - endGrownBy <= ChatScrollPin::DisengageThreshold);
}

void ConversationScroller::rowResized(QQuickItem *row)
{
    const qreal oldHeight = m_heights.value(row, row->height());
    m_heights.insert(row, row->height());
    if (!m_view || m_toEnd)
        return;
    // Only rows the view has laid out (not one still being made).
    const int index = row->property("index").toInt();
    if (itemAt(index) != row)
        return;
    // The view has not placed the rows below again yet: the next one still
    // starts where this one ended. It does not move when the view grew this
    // row upwards (its first row, wholly above the viewport).
    const qreal spacing = m_view->property("spacing").toReal();
    QQuickItem *next = itemAt(index + 1);
    if (!next && index == count() - 1) {
        // The last row grows downwards, the end with it (End just made it at
        // its estimated height, then its answer was formatted): nothing to
        // keep, but a list at its end goes with it, also while the user's
        // End still settles and the growth is not seen as new content.
        if (row->height() > oldHeight && followsEnd(row->height() - oldHeight))
            followEnd(0);
        return;
    }
    const qreal push = next ? row->y() + row->height() + spacing - next->y() : 0;
    if (push <= 0)
        return;
    if (followsEnd()) {
        // The end moves with what this row pushes down.
        followEnd(push);
        return;
    }
    const qreal oldBottom = next ? next->y() - spacing : row->y() + oldHeight;
    if (oldBottom <= contentY() + 0.5) {
        keepPushedRows(push);
        m_pendingMove += push;
        settleSoon();
    }
}

void ConversationScroller::followEnd(qreal push)
{
    if (push > 0)
        keepPushedRows(push);
    m_endPending = true;
    settleSoon();
    // The end moved, not the user: the distance it adds is no move away
    // from it.
    m_reader->contentResized();
}

void ConversationScroller::keepPushedRows(qreal push)
{
    // The view lays the rows out before the content can follow them: until
    // then it keeps the rows pushed below its bottom as if they were shown.
    m_pushedMargin += push;
    m_view->setProperty("displayMarginEnd", m_pushedMargin);
}

void ConversationScroller::settleSoon()
{
    // Not from inside the change that grew the row (an answer showing its
    // new render, which must not be re-entered), but on the next turn of the
    // event loop.
    if (m_settleQueued)
        return;
    m_settleQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_settleQueued = false;
            const qreal dy = std::exchange(m_pendingMove, 0);
            const bool toTheEnd = std::exchange(m_endPending, false);
            if (!m_view)
                return;
            // Unless the user has since moved away from the end (Home, a
            // page up: they come before this turn of the event loop).
            if (toTheEnd && m_reader && m_reader->pin() && m_reader->pin()->isPinnedToBottom()) {
                toEnd();
            } else if (dy != 0) {
                layoutNow();
                setContentY(contentY() + dy);
            }
            m_pushedMargin = 0;
            m_view->setProperty("displayMarginEnd", 0);
        },
        Qt::QueuedConnection);
}

void ConversationScroller::setReader(ScrollActivityReader *reader)
{
    if (m_reader == reader)
        return;
    if (m_reader)
        m_reader->setGeometry(nullptr);
    m_reader = reader;
    if (m_reader)
        m_reader->setGeometry(this);
    emit readerChanged();
}

int ConversationScroller::count() const
{
    return m_view ? m_view->property("count").toInt() : 0;
}

QQuickItem *ConversationScroller::itemAt(int row) const
{
    QQuickItem *item = nullptr;
    if (m_view && row >= 0)
        QMetaObject::invokeMethod(m_view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
    return item;
}

qreal ConversationScroller::contentY() const
{
    return m_view ? m_view->property("contentY").toReal() : 0;
}

void ConversationScroller::setContentY(qreal y)
{
    if (m_view && y != contentY())
        m_view->setProperty("contentY", y);
}

void ConversationScroller::layoutNow()
{
    if (m_view)
        QMetaObject::invokeMethod(m_view, "forceLayout");
}

std::optional<qreal> ConversationScroller::trueStart() const
{
    if (QQuickItem *first = itemAt(0))
        return first->y() - m_view->property("topMargin").toReal();
    return std::nullopt;
}

std::optional<qreal> ConversationScroller::trueEnd() const
{
    QQuickItem *last = itemAt(count() - 1);
    if (!last)
        return std::nullopt;
    const qreal end = last->y() + last->height() + m_view->property("bottomMargin").toReal() - m_view->height();
    return std::max(end, trueStart().value_or(estimatedStart()));
}

qreal ConversationScroller::estimatedStart() const
{
    return m_view->property("originY").toReal() - m_view->property("topMargin").toReal();
}

qreal ConversationScroller::estimatedEnd() const
{
    return std::max(estimatedStart(),
                    m_view->property("originY").toReal() + m_view->property("contentHeight").toReal()
                        + m_view->property("bottomMargin").toReal() - m_view->height());
}

void ConversationScroller::toEnd()
{
    if (!m_view || m_toEnd)
        return;
    const QScopedValueRollback busy(m_toEnd, true);
    const int n = count();
    if (n == 0) {
        setContentY(estimatedStart());
        return;
    }
    // Making the last row may change the rows around it; twice settles it.
    for (int pass = 0; pass < 3; ++pass) {
        if (!trueEnd())
            QMetaObject::invokeMethod(m_view, "positionViewAtIndex", Q_ARG(int, n - 1), Q_ARG(int, kEnd));
        layoutNow();
        const std::optional<qreal> end = trueEnd();
        if (!end)
            continue;
        if (std::abs(*end - contentY()) < 0.5)
            break;
        setContentY(*end);
    }
}

void ConversationScroller::toStart()
{
    if (!m_view || count() == 0)
        return;
    m_endPending = false;
    for (int pass = 0; pass < 3; ++pass) {
        if (!trueStart())
            QMetaObject::invokeMethod(m_view, "positionViewAtIndex", Q_ARG(int, 0), Q_ARG(int, kBeginning));
        layoutNow();
        const std::optional<qreal> start = trueStart();
        if (!start)
            continue;
        if (std::abs(*start - contentY()) < 0.5)
            break;
        setContentY(*start);
    }
}

void ConversationScroller::scrollBy(qreal dy)
{
    if (!m_view || dy == 0)
        return;
    // A move up is away from the end a growth just asked for.
    if (dy < 0)
        m_endPending = false;
    if (count() == 0) {
        setContentY(estimatedStart());
        return;
    }
    qreal target = contentY() + dy;
    // A bound the view has not made is no bound: move, let the view make the
    // rows there, then clamp to what they say.
    if (const std::optional<qreal> end = trueEnd(); end && dy > 0)
        target = std::min(target, std::max(*end, contentY()));
    if (const std::optional<qreal> start = trueStart(); start && dy < 0)
        target = std::max(target, std::min(*start, contentY()));
    setContentY(target);
    layoutNow();
    if (const std::optional<qreal> end = trueEnd(); end && dy > 0 && contentY() > *end)
        setContentY(*end);
    if (const std::optional<qreal> start = trueStart(); start && dy < 0 && contentY() < *start)
        setContentY(*start);
}

qreal ConversationScroller::distanceFromEnd() const
{
    if (!m_view)
        return 0;
    return trueEnd().value_or(estimatedEnd()) - contentY();
}

bool ConversationScroller::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view || event->type() != QEvent::Wheel)
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    qreal dy = 0;
    if (!wheel->pixelDelta().isNull())
        dy = -wheel->pixelDelta().y();
    else
        dy = -wheel->angleDelta().y() / 120.0 * QGuiApplication::styleHints()->wheelScrollLines() * kLineStep;
    if (dy == 0)
        return false;
    if (m_reader)
        m_reader->wheelMoved();
    scrollBy(dy);
    wheel->accept();
    return true;
}
