/*
 * Keeps one selected category id and derives its row from the catalogue whenever it is asked for.
 * Scroll reports and chip taps both end in setSelected(), while catalogue changes go through
 * selectFirstCategoryIfNeeded(), which replaces an id that no longer exists. After a tap, a hold
 * counter makes scroll reports be ignored until a timer releases it.
 */
#include "doccategorytracker.h"

#include "writing/documents/docpromptcatalogmodel.h"

#include <QTimer>
#include <cmath>

DocCategoryTracker::DocCategoryTracker(QObject *parent)
    : QObject(parent)
{
}

void DocCategoryTracker::setCatalog(DocPromptCatalogModel *catalog)
{
    if (m_catalog == catalog)
        return;
    // Drops the connections from the old catalogue to this tracker; otherwise its later changes
    // would still trigger the repair.
    if (m_catalog)
        disconnect(m_catalog, nullptr, this, nullptr);
    m_catalog = catalog;
    if (m_catalog) {
        // New ids on every reload: the repair then picks the first category.
        connect(m_catalog, &QAbstractItemModel::modelReset, this, &DocCategoryTracker::selectFirstCategoryIfNeeded);
        connect(m_catalog, &QAbstractItemModel::rowsInserted, this, &DocCategoryTracker::selectFirstCategoryIfNeeded);
        connect(m_catalog, &QAbstractItemModel::rowsRemoved, this, &DocCategoryTracker::selectFirstCategoryIfNeeded);
    }
    emit catalogChanged();
    selectFirstCategoryIfNeeded();
    // Emitted even if the repair kept the id, because the same id can sit at another row of the
    // new catalogue, or at none.
    emit selectedIndexChanged();
}

QList<QUuid> DocCategoryTracker::ids() const
{
    QList<QUuid> result;
    if (!m_catalog)
        return result;
    for (const auto &category : m_catalog->categories())
        result.append(category.id);
    return result;
}

int DocCategoryTracker::selectedIndex() const
{
    if (m_selected.isNull())
        return -1;
    // Gives -1 as well when the catalogue no longer holds the selected id.
    return int(ids().indexOf(m_selected));
}

void DocCategoryTracker::setSelected(const QUuid &id)
{
    if (m_selected == id)
        return;
    m_selected = id;
    emit selectedIndexChanged();
}

void DocCategoryTracker::updateSelection(const QList<qreal> &sectionTops)
{
    if (isScrollingToCategory())
        return;
    const QList<QUuid> all = ids();
    QUuid first;
    QUuid reached;
    // Takes the last reached section in catalogue order. Tops of -300, 30 and 500 select row 1,
    // since 30 is within 40 and 500 is not. Tops of 60 and 400 reach nothing, so the first
    // reported section is used. The loop stops at the shorter list, and if no section reported a
    // top the selection stays.
    for (int i = 0; i < all.size() && i < sectionTops.size(); ++i) {
        const qreal top = sectionTops.at(i);
        if (std::isnan(top))
            continue;
        if (first.isNull())
            first = all.at(i);
        if (top <= ReachedOffset)
            reached = all.at(i);
    }
    const QUuid candidate = reached.isNull() ? first : reached;
    if (!candidate.isNull())
        setSelected(candidate);
}

void DocCategoryTracker::selectByChip(int index)
{
    const QList<QUuid> all = ids();
    if (index < 0 || index >= all.size())
        return;
    // The hold starts before the selection changes and the scroll is requested, so position
    // reports caused by the scroll are already ignored.
    ++m_holds;
    if (m_holds == 1)
        emit isScrollingToCategoryChanged();
    // Each tap holds the reports for its own time; no hold is cancelled, so
    // the first of two quick taps releases early.
    QTimer::singleShot(ChipScrollHoldMs, this, [this] {
        // The first timer to fire releases all holds at once; the timer of an earlier second tap
        // then finds zero and does not signal again.
        if (m_holds == 0)
            return;
        m_holds = 0;
        emit isScrollingToCategoryChanged();
    });
    setSelected(all.at(index));
    emit scrollToSection(index);
}

void DocCategoryTracker::selectFirstCategoryIfNeeded()
{
    // A null id means no selection, which remains only when the catalogue is missing or empty.
    const QList<QUuid> all = ids();
    if (!m_selected.isNull() && all.contains(m_selected))
        return;
    setSelected(all.isEmpty() ? QUuid() : all.first());
}
