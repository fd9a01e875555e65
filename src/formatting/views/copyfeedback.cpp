/*
 * Puts a text on the clipboard and raises a flag that a single-shot timer lowers again.
 */
#include "copyfeedback.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

namespace ploq::formatting {

CopyFeedback::CopyFeedback(QObject *parent)
    : QObject(parent)
{
}

void CopyFeedback::setResetDelay(int ms)
{
    if (ms == m_resetDelay)
        return;
    m_resetDelay = ms;
    emit resetDelayChanged();
}

void CopyFeedback::copy(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(text);
    }
    setCopied(true);
    // The delay is read at the press, so a later setResetDelay leaves this reset alone. With this
    // as context, nothing runs after the object is destroyed.
    QTimer::singleShot(m_resetDelay, this, [this] { setCopied(false); });
}

void CopyFeedback::setCopied(bool copied)
{
    if (copied == m_copied)
        return;
    m_copied = copied;
    emit copiedChanged();
}

} // namespace ploq::formatting
