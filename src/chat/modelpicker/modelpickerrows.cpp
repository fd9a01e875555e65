/*
 * Presents the catalogue as list rows, reading the entries afresh on each data call and caching
 * only their number. The cached count changes solely inside a model reset, so views see a count
 * that agrees with the last reset.
 */
#include "modelpickerrows.h"

#include "engine/chat/remotemodelcatalog.h"
#include "modelpicker.h"

ModelPickerRows::ModelPickerRows(ModelPicker *picker)
    : QAbstractListModel(picker)
    , m_picker(picker)
{
}

void ModelPickerRows::setCatalog(RemoteModelCatalog *catalog)
{
    const auto reload = [this] {
        beginResetModel();
        m_count = m_catalog ? int(m_catalog->models().size()) : 0;
        endResetModel();
    };
    disconnect(m_catalogConnection);
    m_catalog = catalog;
    if (catalog)
        m_catalogConnection = connect(catalog, &RemoteModelCatalog::modelsChanged, this, reload);
    reload();
}

void ModelPickerRows::choicesChanged()
{
    // Without rows, index(-1) would be invalid, so nothing is sent. With three rows the range is 0
    // to 2.
    if (m_count > 0)
        emit dataChanged(index(0), index(m_count - 1), {IsSelectedRole});
}

int ModelPickerRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant ModelPickerRows::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || !m_catalog)
        return {};
    const QList<RemoteModelItem> models = m_catalog->models();
    // The catalogue may shrink before the reset arrives: with a cached count of 5 and 3 models
    // left, row 4 passes checkIndex but must not reach at().
    if (index.row() >= models.size())
        return {};
    const RemoteModelItem &item = models.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case HeadingTitleRole:
        return item.displayName;
    case SubTitleRole:
        return item.subTitle;
    case IsNewRole:
        return item.isNew;
    case IsSelectedRole:
        return m_picker->isSelected(item.displayName);
    case PickerRole:
        return QVariant::fromValue(m_picker);
    default:
        return {};
    }
}

QHash<int, QByteArray> ModelPickerRows::roleNames() const
{
    return {{HeadingTitleRole, "headingTitle"},
            {SubTitleRole, "subTitle"},
            {IsNewRole, "isNew"},
            {IsSelectedRole, "isSelected"},
            {PickerRole, "picker"}};
}
