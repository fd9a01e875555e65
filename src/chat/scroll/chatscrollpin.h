#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

// Whether the conversation list follows its bottom. Only the user's own
// scrolling (reported by ScrollActivityReader) clears it; a new turn, the
// start of a generation and the list's appearance set it again. Setting it
// changes nothing on screen by itself.
class ChatScrollPin : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isPinnedToBottom READ isPinnedToBottom WRITE setPinnedToBottom NOTIFY pinnedChanged FINAL)
    // Delays of the repeated scrolls after a pin, in seconds.
    Q_PROPERTY(QList<qreal> settleDelays READ settleDelays WRITE setSettleDelays NOTIFY settleDelaysChanged FINAL)

public:
    // A report this close to the bottom always pins.
    static constexpr qreal DisengageThreshold = 8;
    // A report this close pins unless it moves away from the bottom.
    static constexpr qreal EngageThreshold = 60;
    // Growth of the distance that counts as moving away.
    static constexpr qreal MoveAwayTolerance = 0.5;

    enum class Decision { Pin, Unpin, Keep };
    Q_ENUM(Decision)

    explicit ChatScrollPin(QObject *parent = nullptr);

    bool isPinnedToBottom() const { return m_pinned; }
    void setPinnedToBottom(bool pinned);
    QList<qreal> settleDelays() const { return m_settleDelays; }
    void setSettleDelays(const QList<qreal> &delays);

    // The rule for one position report: `distance` from the bottom now,
    // `previous` the last report of the same user scroll.
    static Decision decide(qreal distance, std::optional<qreal> previous);
    void applyReport(qreal distance, std::optional<qreal> previous);

    // Pins and scrolls to the bottom now, on the next turn of the event loop
    // and after each settle delay (the later ones only while still pinned).
    Q_INVOKABLE void pinToBottom();
    // New content at the bottom: one scroll when pinned.
    Q_INVOKABLE void contentGrew();

signals:
    void pinnedChanged();
    void settleDelaysChanged();
    // The list scrolls to its bottom anchor, unanimated.
    void scrollToBottomRequested();

private:
    void scrollIfPinned();

    bool m_pinned = true;
    QList<qreal> m_settleDelays {0.15, 0.35, 0.6, 1.0};
};
