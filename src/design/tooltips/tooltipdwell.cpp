/*
 * Delays a tool tip with a single-shot timer that, when it fires, copies the hovered id into the
 * visible one.
 */
#include "tooltipdwell.h"

ToolTipDwell::ToolTipDwell(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(DefaultDwellMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { setVisible(m_hovered); });
}

void ToolTipDwell::setHovered(const QString &id)
{
    if (m_hovered == id)
        return;
    m_hovered = id;
    emit hoveredChanged();
    // Stopped before the branch, so that a wait begun for the previous control cannot fire after
    // the pointer has left.
    m_timer.stop();
    if (id.isEmpty())
        setVisible(QString());
    else
        m_timer.start();
}

void ToolTipDwell::setDwellMs(int ms)
{
    if (m_timer.interval() == ms)
        return;
    m_timer.setInterval(ms);
    emit dwellMsChanged();
}

void ToolTipDwell::setVisible(const QString &id)
{
    if (m_visible == id)
        return;
    m_visible = id;
    emit visibleChanged();
}
