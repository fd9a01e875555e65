#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <optional>

class ChatScrollPin;
class ConversationScroller;

Q_MOC_INCLUDE("chat/scroll/chatscrollpin.h")

// Watches the user's own scrolling of a Flickable (wheel, drag and flick, and
// what the view forwards: keys and the scroll bar) and reports the distance
// from the bottom to the pin while such a scroll runs and for 0.2 s after it
// ends. Scrolls made by the program outside that window change nothing.
class ScrollActivityReader : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *flickable READ flickable WRITE setFlickable NOTIFY flickableChanged FINAL)
    Q_PROPERTY(ChatScrollPin *pin READ pin WRITE setPin NOTIFY pinChanged FINAL)
    Q_PROPERTY(bool isUserScrolling READ isUserScrolling NOTIFY userScrollingChanged FINAL)

public:
    static constexpr int SettleMs = 200;
    // A wheel gesture ends after this long without another wheel event.
    static constexpr int WheelGestureGapMs = 120;

    explicit ScrollActivityReader(QObject *parent = nullptr);
    ~ScrollActivityReader() override;

    QQuickItem *flickable() const { return m_flickable; }
    void setFlickable(QQuickItem *flickable);
    ChatScrollPin *pin() const { return m_pin; }
    void setPin(ChatScrollPin *pin);
    bool isUserScrolling() const { return m_userScrolling; }

    // Distance of the view from its bottom; none without a view.
    std::optional<qreal> distanceFromBottom() const;

    // A user scroll from a source the reader cannot see (keys, scroll bar);
    // its start is reported at once.
    Q_INVOKABLE void beginUserScroll();
    Q_INVOKABLE void endUserScroll();
    // A wheel step on the view, also when another filter takes the event.
    void wheelMoved();
    // The end moved (a row at or above it formatted late) while the list
    // follows it: the distance that adds is not the user's move, so the next
    // report of the scroll is compared with the distance from now on.
    void contentResized();
    // Where the view's rows really are, when it is a list of rows of very
    // different heights (else its content height is taken).
    void setGeometry(ConversationScroller *geometry);

signals:
    void flickableChanged();
    void pinChanged();
    void userScrollingChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void liveStarted();
    void liveEnded();
    void positionChanged();

private:
    void attach();
    void detach();
    void reportPosition();
    void scheduleSettle();
    void setUserScrolling(bool on);

    QPointer<QQuickItem> m_flickable;
    QPointer<ChatScrollPin> m_pin;
    QPointer<ConversationScroller> m_geometry;
    QList<QMetaObject::Connection> m_connections;
    bool m_userScrolling = false;
    bool m_live = false;
    bool m_wheelLive = false;
    std::optional<qreal> m_lastDistance;
    QTimer m_settle;
    QTimer m_wheelGap;
};
