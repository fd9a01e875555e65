#pragma once

// The vertical stack of an answer's pieces, which makes live items only for
// the pieces near what the window shows. Every row of the pieces model has a
// height: measured while the row has an item, estimated from its content
// otherwise. Rows are placed top to bottom at those heights; the rows within
// the visible part of the window plus `cacheMargin` get an item made from the
// delegate of their kind, and rows far outside lose theirs. A long answer of
// thousands of pieces thus costs about what its visible part does.
//
// The visible part is the window, cut to the nearest enclosing Flickable (a
// ListView of chat rows, a scroll view). When the height of a row above the
// visible part changes (an estimate replaced by the measured height), that
// Flickable is scrolled by the same amount, so that what the reader sees does
// not move. Without a window, the first screenful counts as visible.
//
// Items are made asynchronously when the QML engine has an incubation
// controller (a window installs one; the stack gives the engine short
// slices instead, see IncubationSlicer): the engine builds them object by
// object between frames, so that no frame waits for a heavy piece, and the
// stack takes each one in at its next layout, the visible rows first.
// Without a controller, items are made at once, within a time budget per
// frame.

#include <QElapsedTimer>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace ploq::formatting {

class PiecesModel;

class PieceStack : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ploq::formatting::PiecesModel *model READ model WRITE setModel NOTIFY modelChanged FINAL)
    Q_PROPERTY(QQmlComponent *textDelegate READ textDelegate WRITE setTextDelegate NOTIFY delegatesChanged FINAL)
    Q_PROPERTY(QQmlComponent *codeDelegate READ codeDelegate WRITE setCodeDelegate NOTIFY delegatesChanged FINAL)
    Q_PROPERTY(QQmlComponent *tableDelegate READ tableDelegate WRITE setTableDelegate NOTIFY delegatesChanged FINAL)
    Q_PROPERTY(QQmlComponent *mathDelegate READ mathDelegate WRITE setMathDelegate NOTIFY delegatesChanged FINAL)
    // Distance beyond the visible part within which rows keep live items.
    Q_PROPERTY(qreal cacheMargin READ cacheMargin WRITE setCacheMargin NOTIFY cacheMarginChanged FINAL)
    Q_PROPERTY(int liveCount READ liveCount NOTIFY liveCountChanged FINAL)
    // Whether items are made in the engine's incubation slices (when it has
    // a controller); otherwise at once, within the frame budget.
    Q_PROPERTY(bool asynchronous READ asynchronous WRITE setAsynchronous NOTIFY asynchronousChanged FINAL)
public:
    // Time the stack may spend making items per frame (however many times it
    // is laid out in it); the rest follow in later frames.
    static constexpr int kFrameBudgetMs = 4;
    static constexpr int kFrameMs = 16;
    // Items being made asynchronously at once, at most.
    static constexpr int kMaxIncubating = 32;
    // Failed makings of a row's item before the stack stops trying (until
    // its data or delegate changes, or it leaves the kept area).
    static constexpr int kMaxFailures = 3;
    // Height taken as visible when the stack is in no window.
    static constexpr qreal kNoWindowHeight = 1080;

    explicit PieceStack(QQuickItem *parent = nullptr);
    ~PieceStack() override;

    PiecesModel *model() const { return m_model; }
    void setModel(PiecesModel *model);
    QQmlComponent *textDelegate() const { return m_delegates[0]; }
    void setTextDelegate(QQmlComponent *c) { setDelegate(0, c); }
    QQmlComponent *codeDelegate() const { return m_delegates[1]; }
    void setCodeDelegate(QQmlComponent *c) { setDelegate(1, c); }
    QQmlComponent *tableDelegate() const { return m_delegates[2]; }
    void setTableDelegate(QQmlComponent *c) { setDelegate(2, c); }
    QQmlComponent *mathDelegate() const { return m_delegates[3]; }
    void setMathDelegate(QQmlComponent *c) { setDelegate(3, c); }
    qreal cacheMargin() const { return m_cacheMargin; }
    void setCacheMargin(qreal margin);

    bool asynchronous() const { return m_asynchronous; }
    void setAsynchronous(bool asynchronous);

    int count() const { return int(m_rows.size()); }
    int liveCount() const { return m_liveCount; }
    // The live item of a row, or null.
    Q_INVOKABLE QQuickItem *itemAt(int row) const;
    // Top and height of a row in the stack, and whether its height was measured.
    qreal rowY(int row) const;
    qreal rowHeight(int row) const;
    bool isMeasured(int row) const;
    // Whether items near the visible part are still to be made.
    bool isCatchingUp() const { return m_continueQueued || m_incubating > 0 || m_adoptPending; }

    // Places the rows and makes or drops items now (normally once per frame).
    Q_INVOKABLE void layout();

signals:
    void modelChanged();
    void delegatesChanged();
    void cacheMarginChanged();
    void liveCountChanged();
    void asynchronousChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private slots:
    void viewportMoved();

private:
    class Incubator;
    friend class Incubator;

    struct Row
    {
        Row();
        Row(Row &&) noexcept;
        Row &operator=(Row &&) noexcept;
        ~Row();

        qreal height = 0;
        bool measured = false;
        // Attempts at its item that ended without one in a row; a failed or
        // cancelled making is tried again, up to kMaxFailures times.
        int failures = 0;
        bool stale = false; // the model changed while its item was being made
        QQuickItem *item = nullptr;
        std::unique_ptr<Incubator> incubator; // making its item
    };

    void setDelegate(int kind, QQmlComponent *component);
    void reset();
    void onRowsInserted(int first, int last);
    void onRowsRemoved(int first, int last);
    void onDataChanged(int first, int last, const QList<int> &roles);
    void requestLayout();
    void queueContinue();
    void attachWindow(QQuickWindow *window);
    void onFrame();
    void findFlickable();

    QRectF visibleRect() const;
    void positions();
    size_t rowAtY(qreal y) const;
    qreal estimate(size_t row) const;
    bool readHeights();
    std::vector<size_t> lackingRows(const QRectF &visible, size_t limit) const;
    void dropItems(const QRectF &visible);
    QQmlComponent *readyDelegate(size_t row) const;
    QQmlContext *contextFor(QQmlComponent *component) const;
    QQuickItem *makeItem(size_t row);
    bool canIncubate() const;
    void startItem(size_t row);
    void adoptItems();
    QQuickItem *prepareItem(QObject *object, size_t row);
    QVariantMap roleValues(QObject *item, size_t row) const;
    void giveNestedRoles(QQuickItem *item, size_t row);
    void takeItem(size_t row, QQuickItem *item);
    void onIncubated();
    void dropItem(size_t row);
    void place();

    QPointer<PiecesModel> m_model;
    QPointer<QQmlComponent> m_delegates[4];
    bool m_asynchronous = true;
    std::vector<Row> m_rows;
    std::vector<qreal> m_y; // top of each row, then the total height
    int m_liveCount = 0;
    int m_incubating = 0; // items being made asynchronously
    bool m_adoptPending = false; // made items wait for the next layout
    qreal m_cacheMargin = 600;

    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_frame;
    QPointer<QQuickItem> m_flickable;
    QMetaObject::Connection m_flickableMoved;
    QRectF m_lastVisible;
    qreal m_estimateWidth = -1;

    // Rows whose position may have moved for another reason than a height
    // (rows inserted or removed): no scroll correction at or after them.
    size_t m_structureFrom = SIZE_MAX;
    bool m_layoutQueued = false;
    bool m_continueQueued = false;
    bool m_inLayout = false;
    QElapsedTimer m_frameClock; // since the start of the current frame's budget
    qint64 m_spentNs = 0; // making items within it
};

} // namespace ploq::formatting
