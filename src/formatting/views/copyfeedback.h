#pragma once

// The copy buttons' action: puts a text on the clipboard and shows the check
// mark for 3.0 s. Every press schedules its own reset and none is cancelled,
// so after two presses 2 s apart the mark goes 3.0 s after the first.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ploq::formatting {

class CopyFeedback : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged FINAL)
    Q_PROPERTY(int resetDelay READ resetDelay WRITE setResetDelay NOTIFY resetDelayChanged FINAL)
public:
    static constexpr int kResetMs = 3000;

    explicit CopyFeedback(QObject *parent = nullptr);

    bool copied() const { return m_copied; }
    int resetDelay() const { return m_resetDelay; }
    void setResetDelay(int ms);

    Q_INVOKABLE void copy(const QString &text);

signals:
    void copiedChanged();
    void resetDelayChanged();

private:
    void setCopied(bool copied);

    bool m_copied = false;
    int m_resetDelay = kResetMs;
};

} // namespace ploq::formatting
