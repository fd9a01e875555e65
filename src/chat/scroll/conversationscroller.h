#pragma once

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
    // Inside toEnd(): making rows there changes the content height, which
    // asks the pin for the end again; the running call already settles it.
    bool m_toEnd = false;
};
