/*
 * Filters the session list by comparing a normalised query with the search key that each source
 * row supplies. The query is prepared once when the text changes, so testing a row is a plain
 * substring check.
 */
#include "historysearchmodel.h"

#include "historylistmodel.h"
#include "historytitles.h"

HistorySearchModel::HistorySearchModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
    // The row count has no signal of its own in Qt, so it is derived from the changes that can
    // alter it.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(this, signal, this, &HistorySearchModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &HistorySearchModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &HistorySearchModel::countChanged);
}

void HistorySearchModel::setSearchText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit searchTextChanged();
    const QString query = historytitles::searchQuery(text, m_locale);
    // Typing a trailing space or changing case alters the text but not the query, so the rows need
    // no new filtering.
    if (query == m_query)
        return;
    m_query = query;
    invalidateFilter();
}

bool HistorySearchModel::matches(const QString &storedTitle, const QString &searchText, const QLocale &locale)
{
    const QString query = historytitles::searchQuery(searchText, locale);
    return query.isEmpty() || historytitles::searchKey(storedTitle, locale).contains(query);
}

bool HistorySearchModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_query.isEmpty())
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return index.data(HistoryListModel::SearchKeyRole).toString().contains(m_query);
}
