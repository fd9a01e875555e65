/*
 * Controls a Flickable's bounce by writing its two bounds properties. Attaching records the
 * target's own values and listens to its size changes; each change to the type, axes or sizes then
 * recomputes the wanted values and writes them if they differ. Detaching disconnects and puts the
 * recorded values back. Nothing is written until QML has finished creating the object, so initial
 * bindings can arrive in any order.
 */
#include "compatiblescrollbouncebehavior.h"

#include <QLoggingCategory>
#include <QQuickItem>

Q_LOGGING_CATEGORY(lcScrollBounce, PLOQ_APP_ID ".ScrollBounce")

namespace {
// Reads a Flickable's current setting; none when `item` is no Flickable.
std::optional<CompatibleScrollBounceBehavior::Bounds> boundsOf(const QQuickItem *item)
{
    const QVariant behavior = item->property("boundsBehavior");
    const QVariant movement = item->property("boundsMovement");
    // An item lacking a property returns an invalid QVariant, so Flickables are recognised by
    // their properties and need no private Qt headers.
    if (!behavior.isValid() || !movement.isValid())
        return std::nullopt;
    return CompatibleScrollBounceBehavior::Bounds {behavior.toInt(), movement.toInt()};
}
}

std::optional<CompatibleScrollBounceBehavior::ScrollBounceBehaviourType>
CompatibleScrollBounceBehavior::fromRawValue(int raw)
{
    switch (raw) {
    case 0:
        return ScrollBounceBehaviourType::Automatic;
    case 1:
        return ScrollBounceBehaviourType::Always;
    case 2:
        return ScrollBounceBehaviourType::BasedOnSize;
    default:
        return std::nullopt;
    }
}

std::optional<CompatibleScrollBounceBehavior::Bounds>
CompatibleScrollBounceBehavior::boundsFor(ScrollBounceBehaviourType type, Qt::Orientations axes, const QSizeF &content,
                                          const QSizeF &view)
{
    if (!axes)
        return std::nullopt;
    switch (type) {
    case ScrollBounceBehaviourType::Automatic:
        return std::nullopt;
    case ScrollBounceBehaviourType::Always:
        return Bounds {DragAndOvershootBounds, FollowBoundsBehavior};
    case ScrollBounceBehaviourType::BasedOnSize: {
        // Only sizes along the chosen axes count, and equal sizes don't bounce. With vertical
        // axes, content 800 by 300 in a 400 by 300 view stops at its bounds despite its width.
        const bool larger = ((axes & Qt::Horizontal) && content.width() > view.width())
            || ((axes & Qt::Vertical) && content.height() > view.height());
        if (larger)
            return Bounds {DragAndOvershootBounds, FollowBoundsBehavior};
        return Bounds {StopAtBounds, StopAtBounds};
    }
    }
    return std::nullopt;
}

CompatibleScrollBounceBehavior::CompatibleScrollBounceBehavior(QObject *parent)
    : QObject(parent)
{
}

void CompatibleScrollBounceBehavior::setTarget(QQuickItem *target)
{
    // Set even for a null target, so an explicit null keeps componentComplete() from adopting the
    // parent.
    m_explicitTarget = true;
    if (m_target == target)
        return;
    // Detaching has to come first: it restores the old target from m_own, which attach()
    // overwrites.
    detach();
    attach(target);
    emit targetChanged();
    apply();
}

void CompatibleScrollBounceBehavior::setBounceBehaviorType(ScrollBounceBehaviourType type)
{
    // A raw value outside the three cases is no behaviour at all.
    if (!fromRawValue(static_cast<int>(type))) {
        qCWarning(lcScrollBounce) << "no scroll bounce behaviour has the raw value" << static_cast<int>(type);
        return;
    }
    if (m_type == type)
        return;
    m_type = type;
    emit bounceBehaviorTypeChanged();
    apply();
}

void CompatibleScrollBounceBehavior::setAxes(Qt::Orientations axes)
{
    if (m_axes == axes)
        return;
    m_axes = axes;
    emit axesChanged();
    apply();
}

void CompatibleScrollBounceBehavior::componentComplete()
{
    m_complete = true;
    // The parent is only a fallback, taken once all properties have been set and it's known that
    // no target was given.
    if (!m_explicitTarget && !m_target) {
        if (auto *item = qobject_cast<QQuickItem *>(parent()))
            attach(item);
        else if (parent())
            qCWarning(lcScrollBounce) << "declared in" << parent() << "which is no Flickable; set a target";
        if (m_target)
            emit targetChanged();
    }
    apply();
}

void CompatibleScrollBounceBehavior::attach(QQuickItem *target)
{
    if (!target)
        return;
    // Must be read before apply() first writes to the target, or our own values would be recorded
    // as the original ones.
    m_own = boundsOf(target);
    if (!m_own) {
        qCWarning(lcScrollBounce) << target << "is no Flickable; its bounce stays as it is";
        return;
    }
    m_target = target;
    // BasedOnSize follows the sizes of the content and of the view.
    for (const char *signal : {SIGNAL(contentWidthChanged()), SIGNAL(contentHeightChanged()), SIGNAL(widthChanged()),
                               SIGNAL(heightChanged())})
        connect(target, signal, this, SLOT(apply()));
}

void CompatibleScrollBounceBehavior::detach()
{
    if (!m_target)
        return;
    // Drops every connection from the old target to this object, so its size changes no longer
    // trigger apply().
    disconnect(m_target, nullptr, this, nullptr);
    if (m_own) {
        m_target->setProperty("boundsBehavior", m_own->boundsBehavior);
        m_target->setProperty("boundsMovement", m_own->boundsMovement);
    }
    m_target = nullptr;
    m_own.reset();
}

void CompatibleScrollBounceBehavior::apply()
{
    if (!m_complete || !m_target || !m_own)
        return;
    const QSizeF content(m_target->property("contentWidth").toReal(), m_target->property("contentHeight").toReal());
    const QSizeF view(m_target->width(), m_target->height());
    // No result means the target's recorded setting, so switching from Always back to Automatic
    // undoes the earlier write.
    const Bounds bounds = boundsFor(m_type, m_axes, content, view).value_or(*m_own);
    if (boundsOf(m_target) != bounds) {
        m_target->setProperty("boundsBehavior", bounds.boundsBehavior);
        m_target->setProperty("boundsMovement", bounds.boundsMovement);
    }
    // Follows the values in effect, so under Automatic it reports whether the Flickable's own
    // setting bounces.
    const bool bounces = bounds.boundsBehavior != StopAtBounds;
    if (m_bounces != bounces) {
        m_bounces = bounces;
        emit bouncesChanged();
    }
}
