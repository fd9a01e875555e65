#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The empty state's second line, typed one character (grapheme) per tick.
// It types once per life of the chat view: `lineShown()` starts it only the
// first time, so an empty state that comes back shows the whole line at once.
// `reset()` is the chat view being built anew, after which it types again.
class TypingGreeting : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fullText READ fullText WRITE setFullText NOTIFY fullTextChanged FINAL)
    Q_PROPERTY(int typingSpeedMs READ typingSpeedMs WRITE setTypingSpeedMs NOTIFY typingSpeedMsChanged FINAL)
    Q_PROPERTY(QString displayedText READ displayedText NOTIFY displayedTextChanged FINAL)
    Q_PROPERTY(bool hasStartAnimation READ hasStartAnimation NOTIFY hasStartAnimationChanged FINAL)
    Q_PROPERTY(bool typing READ typing NOTIFY typingChanged FINAL)

public:
    static constexpr int DefaultTypingSpeedMs = 50;

    explicit TypingGreeting(QObject *parent = nullptr);

    QString fullText() const { return m_fullText; }
    void setFullText(const QString &text);
    int typingSpeedMs() const { return m_timer.interval(); }
    void setTypingSpeedMs(int ms);
    QString displayedText() const { return m_displayed; }
    bool hasStartAnimation() const { return m_hasStartAnimation; }
    bool typing() const { return m_timer.isActive(); }

    // The line came on screen.
    Q_INVOKABLE void lineShown();
    // The chat view was discarded: the next showing types again.
    Q_INVOKABLE void reset();

signals:
    void fullTextChanged();
    void typingSpeedMsChanged();
    void displayedTextChanged();
    void hasStartAnimationChanged();
    void typingChanged();

private:
    void startTypingAnimation();
    void tick();
    void setDisplayed(const QString &text);

    QString m_fullText = QStringLiteral("How can I help you today?");
    QString m_displayed;
    bool m_hasStartAnimation = false;
    // Where the next character starts in `m_fullText`.
    qsizetype m_position = 0;
    QTimer m_timer;
};
