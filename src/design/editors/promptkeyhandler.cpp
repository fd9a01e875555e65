/*
 * Filters key presses on a text item before the item sees them. A stateless decision function maps
 * key, modifiers and composition state to an action, and the event filter carries it out. Handled
 * keys are swallowed; ignored ones go on to the item. The target is reached through properties and
 * methods looked up by name, so it has to offer those of a text editor, such as preeditText and
 * insert.
 */
#include "promptkeyhandler.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>

PromptKeyHandler::PromptKeyHandler(QObject *parent)
    : QObject(parent)
{
}

void PromptKeyHandler::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    // The old target must lose the filter, or it would keep sending its events here.
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = target;
    if (m_target)
        m_target->installEventFilter(this);
    emit targetChanged();
}

PromptKeyHandler::Decision PromptKeyHandler::decide(int key, Qt::KeyboardModifiers modifiers, bool composing)
{
    // Shift+Tab may arrive as Backtab or as Tab with Shift, so both are tested, ahead of the plain
    // Tab rule that would otherwise move focus forward.
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier)))
        return composing ? Decision::Ignore : Decision::FocusPrevious;
    if (key == Qt::Key_Tab && !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return composing ? Decision::Ignore : Decision::FocusNext;
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return Decision::Ignore;
    // Composition is tested before Shift, so Shift+Return during a composition commits it and adds
    // no line break.
    if (composing)
        return Decision::CommitComposition;
    if (modifiers & Qt::ShiftModifier)
        return Decision::InsertNewline;
    return Decision::Submit;
}

bool PromptKeyHandler::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_target || event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Non-empty preedit text is what marks a running composition.
    const bool composing = !m_target->property("preeditText").toString().isEmpty();
    const Decision decision = decide(key->key(), key->modifiers(), composing);
    switch (decision) {
    case Decision::Submit:
        emit submitted();
        return true;
    case Decision::CommitComposition:
        commitComposition();
        return true;
    case Decision::InsertNewline:
        // A plain line break, whatever the key pad sent.
        if (m_target->property("readOnly").toBool())
            return true;
        QMetaObject::invokeMethod(m_target, "insert", Q_ARG(int, m_target->property("cursorPosition").toInt()),
                                  Q_ARG(QString, QStringLiteral("\n")));
        return true;
    case Decision::FocusNext:
    case Decision::FocusPrevious: {
        const bool forward = decision == Decision::FocusNext;
        QQuickItem *next = m_target->nextItemInFocusChain(forward);
        // The focus chain can lead back to the item itself when nothing else takes focus. The key
        // is swallowed even then, so no tab is typed.
        if (next && next != m_target)
            next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    case Decision::Ignore:
        break;
    }
    return false;
}

void PromptKeyHandler::commitComposition()
{
    // Read before commit(), since a successful commit clears it and the fallback below needs the
    // text.
    const QString preedit = m_target->property("preeditText").toString();
    QGuiApplication::inputMethod()->commit();
    // Without a platform input method nothing commits for us: hand the text
    // over as the composition's own commit.
    if (!m_target->property("preeditText").toString().isEmpty()) {
        QInputMethodEvent commit;
        commit.setCommitString(preedit);
        QCoreApplication::sendEvent(m_target, &commit);
    }
}
