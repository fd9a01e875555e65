/*
 * Reveals a text step by step on a timer. lineShown() starts the run once, each tick() moves
 * m_position to the next boundary and shows the text up to there, and reset() clears the state so
 * that lineShown() can start it again. The timer itself holds both the speed and the typing state.
 */
#include "typinggreeting.h"

#include <QTextBoundaryFinder>

TypingGreeting::TypingGreeting(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(DefaultTypingSpeedMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TypingGreeting::tick);
}

void TypingGreeting::setFullText(const QString &text)
{
    if (m_fullText == text)
        return;
    m_fullText = text;
    emit fullTextChanged();
}

void TypingGreeting::setTypingSpeedMs(int ms)
{
    // An interval of 0 would fire on every pass of the event loop, so only positive speeds are
    // taken.
    if (ms <= 0 || m_timer.interval() == ms)
        return;
    m_timer.setInterval(ms);
    emit typingSpeedMsChanged();
}

void TypingGreeting::lineShown()
{
    if (m_hasStartAnimation)
        return;
    m_hasStartAnimation = true;
    emit hasStartAnimationChanged();
    startTypingAnimation();
}

void TypingGreeting::reset()
{
    // typing() reads the timer, so its state has to be noted before the stop.
    const bool wasTyping = m_timer.isActive();
    m_timer.stop();
    m_position = 0;
    setDisplayed(QString());
    if (m_hasStartAnimation) {
        m_hasStartAnimation = false;
        emit hasStartAnimationChanged();
    }
    if (wasTyping)
        emit typingChanged();
}

void TypingGreeting::startTypingAnimation()
{
    setDisplayed(QString());
    m_position = 0;
    m_timer.start();
    emit typingChanged();
}

void TypingGreeting::tick()
{
    // The stop comes one tick after the last character: the default text of 25 characters is
    // complete after 25 ticks (1250 ms at 50 ms) and typing ends at the 26th.
    if (m_position >= m_fullText.size()) {
        m_timer.stop();
        emit typingChanged();
        return;
    }
    // One user-perceived character: an emoji or a letter with its marks.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, m_fullText);
    finder.setPosition(m_position);
    qsizetype next = finder.toNextBoundary();
    // No further boundary: jump to the end so that the next tick stops the timer.
    if (next < 0)
        next = m_fullText.size();
    m_position = next;
    // An emoji stored as two UTF-16 units moves the position by 2, so half a pair is not shown.
    setDisplayed(m_fullText.left(m_position));
}

void TypingGreeting::setDisplayed(const QString &text)
{
    if (m_displayed == text)
        return;
    m_displayed = text;
    emit displayedTextChanged();
}
