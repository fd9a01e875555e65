#include "piecestack.h"

#include "codechunks.h"
#include "incubationslicer.h"
#include "piecesmodel.h"

#include "common/logging.h"

#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace ploq::formatting {

Q_LOGGING_CATEGORY(lcPieceStack, PLOQ_APP_ID ".PieceStack")

// Makes one row's item in the engine's incubation slices. The stack finds
// the row again by its incubator, as rows may be inserted or removed before
// it meanwhile.
class PieceStack::Incubator : public QQmlIncubator
{
public:
    explicit Incubator(PieceStack *stack)
        : QQmlIncubator(Asynchronous)
        , m_stack(stack)
    {
    }

protected:
    void setInitialState(QObject *object) override
    {
        for (size_t i = 0; i < m_stack->m_rows.size(); ++i) {
            if (m_stack->m_rows[i].incubator.get() != this)
                continue;
            // The roles go in as properties before the delegate's bindings run
            // (so its roles are plain properties: required ones would have to
            // be known before the object exists).
            if (m_stack->prepareItem(object, i)) {
                const QVariantMap values = m_stack->roleValues(object, i);
                for (auto it = values.cbegin(); it != values.cend(); ++it)
                    object->setProperty(it.key().toLatin1().constData(), it.value());
            }
            return;
        }
    }
    void statusChanged(Status status) override
    {
        if (status != Loading && status != Null)
            m_stack->onIncubated();
    }

private:
    PieceStack *m_stack;
};

PieceStack::Row::Row() = default;
PieceStack::Row::Row(Row &&) noexcept = default;
PieceStack::Row &PieceStack::Row::operator=(Row &&) noexcept = default;
PieceStack::Row::~Row() = default;

PieceStack::PieceStack(QQuickItem *parent)
    : QQuickItem(parent)
{
    m_y.push_back(0);
}

PieceStack::~PieceStack()
{
    for (Row &row : m_rows) {
        if (row.incubator)
            row.incubator->clear();
        delete row.item;
    }
}

void PieceStack::setModel(PiecesModel *model)
{
    if (model == m_model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model) {
        connect(m_model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) { onRowsInserted(first, last); });
        connect(m_model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int first, int last) { onRowsRemoved(first, last); });
        connect(m_model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                    onDataChanged(from.row(), to.row(), roles);
                });
        connect(m_model, &QAbstractItemModel::modelReset, this, &PieceStack::reset);
        connect(m_model, &QAbstractItemModel::layoutChanged, this, &PieceStack::reset);
        connect(m_model, &QObject::destroyed, this, &PieceStack::reset);
    }
    reset();
    emit modelChanged();
}

void PieceStack::setDelegate(int kind, QQmlComponent *component)
{
    if (m_delegates[kind] == component)
        return;
    if (m_delegates[kind])
        disconnect(m_delegates[kind], nullptr, this, nullptr);
    m_delegates[kind] = component;
    // A delegate still loading makes items once it is ready.
    if (component)
        connect(component, &QQmlComponent::statusChanged, this, &PieceStack::requestLayout);
    // Items of the old delegate go; the rows get new ones.
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (!m_model || m_model->kindIndex(int(i)) != kind)
            continue;
        m_rows[i].failures = 0;
        if (m_rows[i].item || m_rows[i].incubator)
            dropItem(i);
    }
    emit delegatesChanged();
    requestLayout();
}

void PieceStack::setCacheMargin(qreal margin)
{
    if (margin == m_cacheMargin)
        return;
    m_cacheMargin = margin;
    emit cacheMarginChanged();
    requestLayout();
}

void PieceStack::setAsynchronous(bool asynchronous)
{
    if (asynchronous == m_asynchronous)
        return;
    m_asynchronous = asynchronous;
    emit asynchronousChanged();
}

QQuickItem *PieceStack::itemAt(int row) const
{
    return row >= 0 && size_t(row) < m_rows.size() ? m_rows[size_t(row)].item : nullptr;
}

qreal PieceStack::rowY(int row) const
{
    return row >= 0 && size_t(row) < m_rows.size() ? m_y[size_t(row)] : 0;
}

qreal PieceStack::rowHeight(int row) const
{
    return row >= 0 && size_t(row) < m_rows.size() ? m_rows[size_t(row)].height : 0;
}

bool PieceStack::isMeasured(int row) const
{
    return row >= 0 && size_t(row) < m_rows.size() && m_rows[size_t(row)].measured;
}

void PieceStack::reset()
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        dropItem(i);
    m_rows.clear();
    const int n = m_model ? m_model->rowCount() : 0;
    m_rows.resize(size_t(n));
    for (int i = 0; i < n; ++i)
        m_rows[size_t(i)].height = estimate(size_t(i));
    m_structureFrom = 0;
    positions();
    setImplicitHeight(m_y.back());
    requestLayout();
}

void PieceStack::onRowsInserted(int first, int last)
{
    std::vector<Row> fresh(size_t(last - first + 1));
    m_rows.insert(m_rows.begin() + first, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    for (int i = first; i <= last; ++i)
        m_rows[size_t(i)].height = estimate(size_t(i));
    m_structureFrom = std::min(m_structureFrom, size_t(first));
    requestLayout();
}

void PieceStack::onRowsRemoved(int first, int last)
{
    for (int i = first; i <= last; ++i)
        dropItem(size_t(i));
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
    m_structureFrom = std::min(m_structureFrom, size_t(first));
    requestLayout();
}

void PieceStack::onDataChanged(int first, int last, const QList<int> &roles)
{
    const QHash<int, QByteArray> names = m_model->roleNames();
    for (int i = std::max(0, first); i <= last && size_t(i) < m_rows.size(); ++i) {
        Row &row = m_rows[size_t(i)];
        row.failures = 0;
        if (!row.item) {
            row.height = estimate(size_t(i));
            row.measured = false;
            row.stale = row.incubator != nullptr;
            continue;
        }
        const QModelIndex idx = m_model->index(i);
        const QList<int> changed = roles.isEmpty() ? names.keys() : roles;
        for (int role : changed) {
            const QByteArray name = names.value(role);
            if (!name.isEmpty() && row.item->metaObject()->indexOfProperty(name.constData()) >= 0)
                row.item->setProperty(name.constData(), m_model->data(idx, role));
        }
    }
    requestLayout();
}

qreal PieceStack::estimate(size_t row) const
{
    return m_model ? m_model->estimateHeight(int(row), width()) : 0;
}

void PieceStack::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange)
        attachWindow(value.window);
    if (change == ItemParentHasChanged)
        requestLayout();
    QQuickItem::itemChange(change, value);
}

void PieceStack::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        requestLayout();
}

// Places the rows before the next frame. A polish alone is not enough: one
// asked for while a list delegate is built outside a window is never run,
// and the view would stay unplaced. So a queued placement backs it up; both
// batch any number of changes into one pass.
void PieceStack::requestLayout()
{
    if (m_inLayout)
        return;
    if (window())
        polish();
    if (m_layoutQueued)
        return;
    m_layoutQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_layoutQueued)
                layout();
        },
        Qt::QueuedConnection);
}

// Items still to be made follow in the next turn, not in this one (a polish
// asked for now would run within the same frame).
void PieceStack::queueContinue()
{
    if (m_continueQueued)
        return;
    m_continueQueued = true;
    const int wait = std::max<int>(0, kFrameMs + int(m_spentNs / 1000000) - int(m_frameClock.elapsed()));
    QTimer::singleShot(wait, this, [this] {
        m_continueQueued = false;
        layout();
    });
}

void PieceStack::attachWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    disconnect(m_frame);
    m_window = window;
    if (m_window)
        m_frame = connect(m_window, &QQuickWindow::afterAnimating, this, &PieceStack::onFrame);
    requestLayout();
}

// Once per frame: the host may have scrolled or moved the stack.
void PieceStack::onFrame()
{
    if (visibleRect() != m_lastVisible)
        layout();
}

void PieceStack::viewportMoved()
{
    polish();
}

void PieceStack::updatePolish()
{
    layout();
}

void PieceStack::findFlickable()
{
    QQuickItem *found = parentItem();
    while (found && !found->inherits("QQuickFlickable"))
        found = found->parentItem();
    if (found == m_flickable)
        return;
    disconnect(m_flickableMoved);
    m_flickable = found;
    if (!found)
        return;
    // Scrolling the host places the stack's rows anew.
    const QMetaObject *meta = found->metaObject();
    const QMetaProperty contentY = meta->property(meta->indexOfProperty("contentY"));
    if (contentY.hasNotifySignal()) {
        m_flickableMoved = connect(found, contentY.notifySignal(), this,
                                   metaObject()->method(metaObject()->indexOfSlot("viewportMoved()")));
    }
}

// The part of the stack the window shows, cut to the enclosing Flickable.
QRectF PieceStack::visibleRect() const
{
    if (!window())
        return QRectF(0, 0, width(), kNoWindowHeight);
    QRectF r = mapRectFromScene(QRectF(0, 0, window()->width(), window()->height()));
    if (m_flickable) {
        const QRectF f = mapRectFromItem(m_flickable, QRectF(0, 0, m_flickable->width(), m_flickable->height()));
        r.setTop(std::max(r.top(), f.top()));
        r.setBottom(std::min(r.bottom(), f.bottom()));
    }
    return r;
}

void PieceStack::positions()
{
    m_y.resize(m_rows.size() + 1);
    qreal y = 0;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        m_y[i] = y;
        y += m_rows[i].height;
    }
    m_y[m_rows.size()] = y;
}

// The row that covers `y` (the first or last row beyond the ends).
size_t PieceStack::rowAtY(qreal y) const
{
    if (m_y.size() < 2)
        return 0;
    const auto end = m_y.end() - 1;
    const auto it = std::upper_bound(m_y.begin(), end, y);
    return it == m_y.begin() ? 0 : size_t(it - m_y.begin()) - 1;
}

// Takes the heights of the live items; true when one changed.
bool PieceStack::readHeights()
{
    bool changed = false;
    for (Row &row : m_rows) {
        if (!row.item)
            continue;
        const qreal h = row.item->height();
        if (!row.measured || h != row.height) {
            row.height = h;
            row.measured = true;
            changed = true;
        }
    }
    return changed;
}

void PieceStack::layout()
{
    if (m_inLayout)
        return;
    m_inLayout = true;
    m_layoutQueued = false;
    // A new frame's budget once a frame has passed without making items.
    if (!m_frameClock.isValid() || m_frameClock.elapsed() - m_spentNs / 1000000 >= kFrameMs) {
        m_frameClock.start();
        m_spentNs = 0;
    }
    findFlickable();

    // Rows not shown have their heights guessed for the current width.
    if (width() != m_estimateWidth) {
        m_estimateWidth = width();
        for (size_t i = 0; i < m_rows.size(); ++i) {
            if (!m_rows[i].item) {
                m_rows[i].height = estimate(i);
                m_rows[i].measured = false;
            }
        }
    }

    // The row at the top of the visible part keeps its place on the screen.
    QRectF visible = visibleRect();
    size_t anchor = SIZE_MAX;
    qreal anchorY = 0;
    if (m_y.size() > 1 && visible.top() > 0 && visible.top() < m_y.back()) {
        anchor = rowAtY(visible.top());
        if (anchor >= m_structureFrom || anchor >= m_rows.size())
            anchor = SIZE_MAX;
        else
            anchorY = m_y[anchor];
    }
    m_structureFrom = SIZE_MAX;
    const auto shift = [&] { return anchor == SIZE_MAX ? 0.0 : m_y[anchor] - anchorY; };

    adoptItems();
    readHeights();
    positions();
    dropItems(visible.translated(0, shift()));
    // Make the items the visible part lacks; their heights may move the rows.
    bool done = true;
    if (visible.height() > 0 && canIncubate()) {
        // Started in reverse: the engine makes the latest started first.
        const std::vector<size_t> wanted
            = lackingRows(visible.translated(0, shift()), size_t(std::max(0, kMaxIncubating - m_incubating)));
        for (auto it = wanted.rbegin(); it != wanted.rend(); ++it)
            startItem(*it);
    } else if (visible.height() > 0) {
        while (true) {
            const std::vector<size_t> next = lackingRows(visible.translated(0, shift()), 1);
            if (next.empty())
                break;
            if (m_spentNs >= qint64(kFrameBudgetMs) * 1000000) {
                done = false;
                break;
            }
            QElapsedTimer making;
            making.start();
            QQuickItem *item = makeItem(next.front());
            m_spentNs += making.nsecsElapsed();
            if (!item) {
                // The row stays at its guessed height for now.
                ++m_rows[next.front()].failures;
                continue;
            }
            readHeights();
            positions();
        }
    }

    const qreal delta = shift();
    if (delta != 0 && m_flickable) {
        const qreal contentY = m_flickable->property("contentY").toReal();
        m_flickable->setProperty("contentY", contentY + delta);
    }
    place();
    setImplicitHeight(m_y.back());
    m_lastVisible = visibleRect();
    m_inLayout = false;
    if (!done)
        queueContinue();
    if (m_adoptPending)
        requestLayout();
}

// Rows within the margin around `visible` that have no item and none being
// made, at most `limit`: the visible rows first, then those below, then
// those above (nearest first).
std::vector<size_t> PieceStack::lackingRows(const QRectF &visible, size_t limit) const
{
    std::vector<size_t> out;
    const qreal top = visible.top() - m_cacheMargin, bottom = visible.bottom() + m_cacheMargin;
    if (limit == 0 || m_rows.empty() || bottom < 0 || top >= m_y.back())
        return out;
    const size_t first = rowAtY(top), last = rowAtY(bottom);
    const size_t shownFirst = rowAtY(visible.top()), shownLast = rowAtY(visible.bottom());
    const auto take = [&](size_t i) {
        const Row &row = m_rows[i];
        if (!row.item && !row.incubator && row.failures < kMaxFailures && readyDelegate(i))
            out.push_back(i);
        return out.size() < limit;
    };
    for (size_t i = shownFirst; i <= shownLast; ++i) {
        if (!take(i))
            return out;
    }
    for (size_t i = shownLast + 1; i <= last; ++i) {
        if (!take(i))
            return out;
    }
    for (size_t i = shownFirst; i-- > first;) {
        if (!take(i))
            return out;
    }
    return out;
}

// Drops the items of rows well outside the visible part (twice the margin:
// a row near the edge does not come and go as the view moves a little).
void PieceStack::dropItems(const QRectF &visible)
{
    if (!(visible.height() > 0))
        return;
    const qreal top = visible.top() - 2 * m_cacheMargin, bottom = visible.bottom() + 2 * m_cacheMargin;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_y[i] + m_rows[i].height >= top && m_y[i] <= bottom)
            continue;
        // Back in view later, it is tried afresh.
        m_rows[i].failures = 0;
        if (m_rows[i].item || m_rows[i].incubator)
            dropItem(i);
    }
}

QQuickItem *PieceStack::makeItem(size_t row)
{
    QQmlComponent *component = readyDelegate(row);
    if (!component)
        return nullptr;
    QObject *object = component->beginCreate(contextFor(component));
    QQuickItem *item = prepareItem(object, row);
    if (!item) {
        qCWarning(lcPieceStack) << "delegate is not an item:" << component->errorString();
        delete object;
        return nullptr;
    }
    component->setInitialProperties(item, roleValues(item, row));
    component->completeCreate();
    if (component->isError()) {
        qCWarning(lcPieceStack) << component->errorString();
        delete item;
        return nullptr;
    }
    takeItem(row, item);
    return item;
}

// The delegate for a row's kind, when it is ready to make items.
QQmlComponent *PieceStack::readyDelegate(size_t row) const
{
    const int kind = m_model ? m_model->kindIndex(int(row)) : -1;
    QQmlComponent *component = kind >= 0 && kind < 4 ? m_delegates[kind].data() : nullptr;
    return component && component->isReady() ? component : nullptr;
}

QQmlContext *PieceStack::contextFor(QQmlComponent *component) const
{
    return component->creationContext() ? component->creationContext() : qmlContext(this);
}

// The roles of a row the delegate has properties for, required ones
// included, but for those that make nested items (see giveNestedRoles).
QVariantMap PieceStack::roleValues(QObject *item, size_t row) const
{
    QVariantMap properties;
    const QModelIndex idx = m_model->index(int(row));
    const QHash<int, QByteArray> names = m_model->roleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (it.key() == PiecesModel::ChunksRole)
            continue;
        if (item->metaObject()->indexOfProperty(it.value().constData()) >= 0)
            properties.insert(QString::fromLatin1(it.value()), m_model->data(idx, it.key()));
    }
    return properties;
}

// A code block makes an item for each of its chunks. Made within the
// block's incubation, they would join its unfinished making, and the block
// would show only once every chunk of it was made; a chunk added meanwhile
// would hold it back again. So the block is made without them, and gets
// them once made, added a few per turn as for a new block (a long block's
// chunks may all be there by then).
void PieceStack::giveNestedRoles(QQuickItem *item, size_t row)
{
    const QByteArray name = m_model->roleNames().value(PiecesModel::ChunksRole);
    if (item->metaObject()->indexOfProperty(name.constData()) < 0)
        return;
    const QVariant chunks = m_model->data(m_model->index(int(row)), PiecesModel::ChunksRole);
    if (auto *model = qobject_cast<CodeChunks *>(chunks.value<QObject *>()))
        model->showAnew();
    item->setProperty(name.constData(), chunks);
}

bool PieceStack::canIncubate() const
{
    QQmlEngine *engine = qmlEngine(this);
    if (!m_asynchronous || !engine)
        return false;
    // Once a window has given the engine its controller: short slices instead.
    if (engine->incubationController())
        IncubationSlicer::install(engine);
    return engine->incubationController();
}

void PieceStack::startItem(size_t row)
{
    QQmlComponent *component = readyDelegate(row);
    if (!component)
        return;
    auto *incubator = new Incubator(this);
    m_rows[row].incubator.reset(incubator);
    m_rows[row].stale = false;
    ++m_incubating;
    // It may finish (or fail) at once; the next layout takes it in.
    component->create(*incubator, contextFor(component));
}

QQuickItem *PieceStack::prepareItem(QObject *object, size_t row)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item)
        return nullptr;
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(this);
    item->setParentItem(this);
    // Hidden until the stack places it: an item made in slices shows nothing
    // half-made.
    item->setVisible(false);
    item->setWidth(width());
    item->setY(m_y[row]);
    // A text view lays its text out when it completes, and again once it
    // learns its width; giving its document the width now saves the first.
    if (auto *document = item->property("textDocument").value<QQuickTextDocument *>()) {
        const qreal padding = item->property("leftPadding").toReal() + item->property("rightPadding").toReal();
        document->textDocument()->setTextWidth(width() - padding);
    }
    return item;
}

// A finished item gets its nested roles and joins its row.
void PieceStack::takeItem(size_t row, QQuickItem *item)
{
    giveNestedRoles(item, row);
    connect(item, &QQuickItem::heightChanged, this, &PieceStack::requestLayout);
    m_rows[row].item = item;
    ++m_liveCount;
    emit liveCountChanged();
}

void PieceStack::onIncubated()
{
    m_adoptPending = true;
    requestLayout();
}

// Takes in the items the engine has finished; a row whose model data
// changed meanwhile gets its current values.
void PieceStack::adoptItems()
{
    if (!m_adoptPending)
        return;
    m_adoptPending = false;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        Row &row = m_rows[i];
        if (!row.incubator || row.incubator->isLoading())
            continue;
        std::unique_ptr<Incubator> incubator = std::move(row.incubator);
        --m_incubating;
        auto *item = qobject_cast<QQuickItem *>(incubator->object());
        if (!incubator->isReady() || !item) {
            // A failed or cancelled making is no result: the row is made
            // again at the next layout (a few times at most).
            qCWarning(lcPieceStack) << "no item for row" << i << incubator->errors();
            delete incubator->object();
            ++row.failures;
            continue;
        }
        if (row.stale) {
            const QVariantMap now = roleValues(item, i);
            for (auto it = now.cbegin(); it != now.cend(); ++it) {
                const QByteArray name = it.key().toLatin1();
                if (item->property(name.constData()) != it.value())
                    item->setProperty(name.constData(), it.value());
            }
            row.stale = false;
        }
        takeItem(i, item);
    }
}

void PieceStack::dropItem(size_t row)
{
    if (std::unique_ptr<Incubator> incubator = std::move(m_rows[row].incubator)) {
        --m_incubating;
        // A finished item not yet taken in goes with it; an unfinished one is
        // deleted by clear().
        if (QObject *made = incubator->object())
            made->deleteLater();
        incubator->clear();
    }
    QQuickItem *item = m_rows[row].item;
    if (!item)
        return;
    m_rows[row].item = nullptr;
    disconnect(item, nullptr, this, nullptr);
    item->setVisible(false);
    item->setParentItem(nullptr);
    item->deleteLater();
    --m_liveCount;
    emit liveCountChanged();
}

// Items of rows outside the visible part are kept but hidden. The software
// scene graph renderer can keep drawing a moved item at its old place when
// the item ends up outside the enclosing clip (a display formula pushed below
// the list's edge stayed painted between two code blocks); a hidden item is
// left out of rendering and its nodes are refreshed when it is shown again.
void PieceStack::place()
{
    const QRectF visible = visibleRect();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (QQuickItem *item = m_rows[i].item) {
            item->setPosition(QPointF(0, m_y[i]));
            item->setWidth(width());
            item->setVisible(m_y[i] + m_rows[i].height >= visible.top() && m_y[i] <= visible.bottom());
        }
    }
}

} // namespace ploq::formatting
