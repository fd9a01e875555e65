#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <optional>

class ScrollActivityReader;

Q_MOC_INCLUDE("chat/scroll/scrollactivityreader.h")

// Scrolls a ListView whose rows differ widely in height (a long answer beside
// one-line questions) by where its rows really are. The view knows the places
// of the rows it has made and guesses the others from their average height,
// so its content height, and every bound taken from it, is an estimate that
// can be thousands of points off. The ends here come from the first and last
// rows themselves, made when needed; a step is clamped to them, never to the
// estimate. The wheel goes through here too, so that it reaches the true end
// while an answer streams.
//
// It also keeps what is shown in place when a made row changes height (an
// answer formatted after its row was made grows by thousands of points). The
// view lays rows out from its first one, so a row that grows pushes the rows
// below it down; pushed far enough they leave the view's buffer and are
// dropped, and the view is left guessing where the end is. So, before the
// view lays the rows out again: while the list follows its end, the content
// moves with the end; otherwise, a row wholly above the viewport moves the
// content by its growth, so that the row under the reader's eyes stays.
class ConversationScroller : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged FINAL)
    // Told of every wheel step, so that the pin follows the user's scrolling.
    Q_PROPERTY(ScrollActivityReader *reader READ reader WRITE setReader NOTIFY readerChanged FINAL)

public:
    // Points one wheel notch moves (per scroll line of the desktop's setting).
    static constexpr qreal kLineStep = 20;

    explicit ConversationScroller(QObject *parent = nullptr);
    ~ConversationScroller() override;

    QQuickItem *view() const { return m_view; }
    void setView(QQuickItem *view);
    ScrollActivityReader *reader() const { return m_reader; }
    void setReader(ScrollActivityReader *reader);

    // The last row's bottom, with the margin below it, at the view's bottom.
    Q_INVOKABLE void toEnd();
    // The first row's top at the view's top.
    Q_INVOKABLE void toStart();
    // Moves the content by `dy` points, within the true ends.
    Q_INVOKABLE void scrollBy(qreal dy);
    // How far the view is above its true end (0 at the end); the estimate
    // when the last row is not made.
    Q_INVOKABLE qreal distanceFromEnd() const;

signals:
    void viewChanged();
    void readerChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchRows();
    void rowResized(QQuickItem *row);
    // Whether the list follows its end; `endGrownBy` is how much the end has
    // just moved down by a growth the list has not followed yet.
    bool followsEnd(qreal endGrownBy = 0) const;
    // Goes to the end on the next turn of the event loop, keeping the rows a
    // growth pushed down meanwhile.
    void followEnd(qreal push);
    void keepPushedRows(qreal push);
    void settleSoon();
    int count() const;
    QQuickItem *itemAt(int row) const;
    qreal contentY() const;
    void setContentY(qreal y);
    void layoutNow();
    // The content positions of the two ends; none when the row is not made.
    std::optional<qreal> trueStart() const;
    std::optional<qreal> trueEnd() const;
    qreal estimatedStart() const;
    qreal estimatedEnd() const;

    QPointer<QQuickItem> m_view;
    QPointer<ScrollActivityReader> m_reader;
    QPointer<QQuickItem> m_content;
    QMetaObject::Connection m_rowsChanged;
    // The last height seen of each row the view has made.
    QHash<QQuickItem *, qreal> m_heights;
    // What the next settle does: move by this much, or go to the end.
    qreal m_pendingMove = 0;
    bool m_endPending = false;
    bool m_settleQueued = false;
    // How far below its bottom the view keeps rows until then.
    qreal m_pushedMargin = 0;
    // Inside toEnd(): making rows there changes the content height, which
    // asks the pin for the end again; the running call already settles it.
    bool m_toEnd = false;
};
