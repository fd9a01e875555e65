/*
 * Presents the stored sessions as a flat list that stays sorted while the store changes. Setting a
 * context fills the rows once, and from then on its three signals are turned into single inserts,
 * removals, moves and data changes. Each row caches its search key, while titles are computed on
 * request. Positions come from a binary search, which works only as long as the rows keep the
 * order defined by the comparison function. Selection and generation state live beside the rows,
 * so changing them repaints rows without touching the order.
 */
#include "historylistmodel.h"

#include "historytitles.h"

#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"

#include <QSet>

namespace {
// Newest first; among equal times the later row first, as the store fetch orders them.
bool before(const ChatSession *a, const ChatSession *b)
{
    // A strict order: a session never comes before itself. With equal times, row 9 precedes row 7,
    // and a session with row id 0 precedes both.
    const QDateTime ta = a->createdAt();
    const QDateTime tb = b->createdAt();
    if (ta != tb)
        return ta > tb;
    // Unsaved sessions have no row yet and are the newest.
    const qint64 ra = a->rowId() ? a->rowId() : std::numeric_limits<qint64>::max();
    const qint64 rb = b->rowId() ? b->rowId() : std::numeric_limits<qint64>::max();
    return ra > rb;
}
}

HistoryListModel::HistoryListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void HistoryListModel::setContext(ObjectContext *context)
{
    if (m_context == context)
        return;
    // Without this the former context would go on changing rows that now belong to another one.
    if (m_context)
        disconnect(m_context, nullptr, this, nullptr);
    m_context = context;

    // Rows are filled inside the reset, so views see just the finished list. The fetch order is
    // kept as it is, and later binary searches build on it. A null context leaves the list empty.
    beginResetModel();
    m_rows.clear();
    if (context) {
        for (ChatSession *session : context->fetchSessionsNewestFirst()) {
            if (isListed(session))
                m_rows.append(makeRow(session));
        }
        connect(context, &ObjectContext::sessionsInserted, this, &HistoryListModel::onInserted);
        connect(context, &ObjectContext::sessionsUpdated, this, &HistoryListModel::onUpdated);
        connect(context, &ObjectContext::sessionsDeleted, this, &HistoryListModel::onDeleted);
    }
    endResetModel();
    emit countChanged();
    emit sessionsChanged();
}

int HistoryListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent reports zero rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant HistoryListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case SessionRole:
        return QVariant::fromValue(row.session);
    case Qt::DisplayRole:
    case TitleRole:
        return historytitles::displayTitle(row.session);
    case TitleMarkupRole:
        return historytitles::rowMarkup(historytitles::displayTitle(row.session));
    case SearchKeyRole:
        return row.searchKey;
    case SelectedRole:
        // The pointer turns null when the selected session is destroyed, and then no row counts as
        // selected.
        return m_selected && m_selected == row.session;
    case GeneratingRole:
        return m_generating.contains(row.session);
    default:
        return {};
    }
}

QHash<int, QByteArray> HistoryListModel::roleNames() const
{
    return {{SessionRole, "session"},     {TitleRole, "title"},       {TitleMarkupRole, "titleMarkup"},
            {SearchKeyRole, "searchKey"}, {SelectedRole, "selected"}, {GeneratingRole, "generating"}};
}

QList<ChatSession *> HistoryListModel::sessions() const
{
    QList<ChatSession *> out;
    out.reserve(m_rows.size());
    for (const Row &row : m_rows)
        out.append(row.session);
    return out;
}

ChatSession *HistoryListModel::sessionAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).session : nullptr;
}

int HistoryListModel::indexOf(const ChatSession *session) const
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).session == session)
            return int(i);
    }
    return -1;
}

void HistoryListModel::setSelectedSession(ChatSession *session)
{
    if (m_selected == session)
        return;
    // Either lookup may give -1, for no session or for one that is not listed, and such a row is
    // skipped below. The selection itself may thus be a session outside the list.
    const int oldRow = indexOf(m_selected);
    m_selected = session;
    const int newRow = indexOf(session);
    for (int row : {oldRow, newRow}) {
        if (row >= 0)
            emit dataChanged(index(row), index(row), {SelectedRole});
    }
}

void HistoryListModel::setGeneratingSessions(const QSet<const ChatSession *> &sessions)
{
    if (m_generating == sessions)
        return;
    // The sessions in exactly one of the two sets. Going from {A, B} to {B, C} notifies A and C,
    // while B keeps its state and stays quiet.
    const QSet<const ChatSession *> changed = (m_generating - sessions) + (sessions - m_generating);
    m_generating = sessions;
    for (const ChatSession *session : changed) {
        const int row = indexOf(session);
        if (row >= 0)
            emit dataChanged(index(row), index(row), {GeneratingRole});
    }
}

bool HistoryListModel::isListed(const ChatSession *session)
{
    return session && session->isUsable() && (session->hasImageData() || session->messageCount() > 0);
}

HistoryListModel::Row HistoryListModel::makeRow(ChatSession *session) const
{
    // A session without a title gets an empty key, so the shown fallback title cannot be found by
    // searching.
    return {session, historytitles::searchKey(session->firstTitle().value_or(QString()), m_locale)};
}

int HistoryListModel::sortedPosition(const ChatSession *session, int ignoreRow) const
{
    // Binary search over the rows, skipping the row the session occupies now.
    int lo = 0;
    // The search sees the list as if the ignored row were gone. With five rows and row 2 ignored,
    // there are four candidates, and candidate 2 maps to row 3. The result is therefore the index
    // the session has after being taken out and put back, which is what QList::move expects.
    int hi = int(m_rows.size()) - (ignoreRow >= 0 ? 1 : 0);
    // Leaving the ignored row in would compare the session with itself at a place that may no
    // longer fit its time.
    auto at = [&](int i) { return m_rows.at(ignoreRow >= 0 && i >= ignoreRow ? i + 1 : i).session; };
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (before(at(mid), session))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

void HistoryListModel::insertSorted(ChatSession *session)
{
    // The position must be known before beginInsertRows, which announces it to the views.
    const int row = sortedPosition(session);
    beginInsertRows({}, row, row);
    m_rows.insert(row, makeRow(session));
    endInsertRows();
}

void HistoryListModel::removeAt(int row)
{
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

void HistoryListModel::onInserted(const QList<ChatSession *> &sessions)
{
    bool changed = false;
    for (ChatSession *session : sessions) {
        // A session that already has a row is skipped, so a repeated signal cannot list it twice.
        if (isListed(session) && indexOf(session) < 0) {
            insertSorted(session);
            changed = true;
        }
    }
    if (changed) {
        emit countChanged();
        emit sessionsChanged();
    }
}

void HistoryListModel::onUpdated(const QList<ChatSession *> &sessions)
{
    bool changed = false;
    // An update can change whether a session is listed at all, for instance when its first message
    // arrives, so each one may be inserted, removed, moved or merely refreshed.
    for (ChatSession *session : sessions) {
        const int row = indexOf(session);
        const bool listed = isListed(session);
        if (listed && row < 0) {
            insertSorted(session);
            changed = true;
        } else if (!listed && row >= 0) {
            removeAt(row);
            changed = true;
        } else if (listed) {
            // Moving down from row 1 to target 3 passes 4 to beginMoveRows, since the gap is
            // counted with the old row still in place. Moving up from 3 to 1 passes 1.
            const int target = sortedPosition(session, row);
            if (target != row) {
                // A new creation time moved it; beginMoveRows wants the gap index.
                beginMoveRows({}, row, row, {}, target > row ? target + 1 : target);
                m_rows.move(row, target);
                endMoveRows();
                changed = true;
            }
            const int now = target;
            // The cached key is rebuilt even when the row stayed put, because the title may be
            // what changed. The data change that follows makes a search proxy test the row again.
            m_rows[now].searchKey = makeRow(session).searchKey;
            emit dataChanged(index(now), index(now), {TitleRole, TitleMarkupRole, SearchKeyRole, Qt::DisplayRole});
        }
    }
    if (changed) {
        emit countChanged();
        emit sessionsChanged();
    }
}

void HistoryListModel::onDeleted(const QList<ChatSession *> &sessions)
{
    if (sessions.size() == 1) {
        const int row = indexOf(sessions.first());
        if (row < 0)
            return;
        removeAt(row);
    } else {
        // Many at once (delete all): one pass, each run of adjacent rows removed together.
        QSet<const ChatSession *> gone;
        gone.reserve(sessions.size());
        for (const ChatSession *session : sessions)
            gone.insert(session);
        bool changed = false;
        // Walking from the bottom up keeps the indexes of the rows still to be checked valid. With
        // rows A B C D E and B, C, E gone, it removes 4 to 4 and then 1 to 2.
        for (int end = int(m_rows.size()) - 1; end >= 0;) {
            if (!gone.contains(m_rows.at(end).session)) {
                --end;
                continue;
            }
            int start = end;
            while (start > 0 && gone.contains(m_rows.at(start - 1).session))
                --start;
            beginRemoveRows({}, start, end);
            m_rows.remove(start, end - start + 1);
            endRemoveRows();
            changed = true;
            end = start - 1;
        }
        if (!changed)
            return;
    }
    // Both branches return early when no row went, so listeners hear about real removals only.
    emit countChanged();
    emit sessionsChanged();
}
