/*
 * Serves the chat's rows to views and reports each change as narrowly as it can, so delegates are
 * not rebuilt while an answer streams in. Row contents live in one list, while the cut-off marks
 * are a separate set of ids that data() looks up. The setters compare first and stay silent when
 * nothing changed; insertions and removals are bracketed by the begin and end calls that
 * QAbstractItemModel requires.
 */
#include "queryanswerlistmodel.h"

#include <algorithm>

QueryAnswerListModel::QueryAnswerListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int QueryAnswerListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant QueryAnswerListModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid, foreign and out-of-range indexes, which at() below would not survive.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QueryAnswerModel &r = m_rows.at(index.row());
    switch (role) {
    case IdRole:
        return r.id.toString(QUuid::WithoutBraces);
    case Qt::DisplayRole:
    case QuestionRole:
        return r.question;
    case ResponseRole:
        return r.response.value_or(QString());
    case HasResponseRole:
        return r.response.has_value();
    case CreatedAtRole:
        return r.createdAt;
    case ImageNameRole:
        return r.imageName.value_or(QString());
    case PdfFileNameRole:
        return r.pdfFileName.value_or(QString());
    case ImageBase64Role:
        return r.imageBase64.value_or(QString());
    case PdfBase64Role:
        return r.pdfBase64.value_or(QString());
    case PlantImageBase64Role:
        return r.plantImageBase64.value_or(QString());
    case PlantImageNameRole:
        return r.plantImageName.value_or(QString());
    case CutOffRole:
        return m_cutOff.contains(r.id);
    default:
        return {};
    }
}

QHash<int, QByteArray> QueryAnswerListModel::roleNames() const
{
    return {
        {IdRole, "rowId"},
        {QuestionRole, "question"},
        {ResponseRole, "response"},
        {HasResponseRole, "hasResponse"},
        {CreatedAtRole, "createdAt"},
        {ImageNameRole, "imageName"},
        {PdfFileNameRole, "pdfFileName"},
        {ImageBase64Role, "imageBase64"},
        {PdfBase64Role, "pdfBase64"},
        {CutOffRole, "isCutOff"},
        {PlantImageBase64Role, "plantImageBase64"},
        {PlantImageNameRole, "plantImageName"},
    };
}

int QueryAnswerListModel::indexOf(const QUuid &id) const
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).id == id)
            return int(i);
    }
    return -1;
}

void QueryAnswerListModel::setRows(QList<QueryAnswerModel> rows)
{
    // The sizes are compared before std::equal, which reads as many elements from the second list
    // as the first one has. Going from A, B to B, A or to A, B, C counts as different and resets.
    const bool sameRows = !rows.isEmpty() && rows.size() == m_rows.size()
        && std::equal(rows.cbegin(), rows.cend(), m_rows.cbegin(),
                      [](const QueryAnswerModel &a, const QueryAnswerModel &b) { return a.id == b.id; });
    if (sameRows) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // A reload makes its rows anew; a row already shown keeps the time
            // it was made, so an unchanged row reports no change.
            rows[i].createdAt = m_rows.at(i).createdAt;
            if (rows.at(i) == m_rows.at(i))
                continue;
            // Moving is fine because this element is not read again; dataChanged without a role
            // list means every role may differ.
            m_rows[i] = std::move(rows[i]);
            const QModelIndex at = index(int(i));
            emit dataChanged(at, at);
        }
        return;
    }
    // Taken before the move, which empties `rows`. Replacing three rows by three others resets the
    // model but leaves the count unannounced.
    const bool countChanges = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

void QueryAnswerListModel::append(const QueryAnswerModel &row)
{
    const int at = int(m_rows.size());
    // The size before appending is the index of the new row.
    beginInsertRows({}, at, at);
    m_rows.append(row);
    endInsertRows();
    emit countChanged();
}

void QueryAnswerListModel::setResponse(int row, const std::optional<QString> &response)
{
    // Rows out of range are ignored, so the -1 of indexOf() can be passed straight in.
    if (row < 0 || row >= m_rows.size())
        return;
    QueryAnswerModel &r = m_rows[row];
    // An absent answer and an empty one compare as different, so the step from none to "" is
    // reported and HasResponseRole turns true.
    if (r.response == response)
        return;
    r.response = response;
    const QModelIndex i = index(row);
    emit dataChanged(i, i, {ResponseRole, HasResponseRole});
}

void QueryAnswerListModel::setQuestion(int row, const QString &question)
{
    if (row < 0 || row >= m_rows.size() || m_rows.at(row).question == question)
        return;
    m_rows[row].question = question;
    const QModelIndex i = index(row);
    // Both roles are named because data() answers both with the question.
    emit dataChanged(i, i, {Qt::DisplayRole, QuestionRole});
}

void QueryAnswerListModel::removeAll(const QUuid &id)
{
    // Runs from the back so that a removal does not shift rows still to be visited: for ids A, B,
    // A, removing A takes index 2, then 0.
    for (qsizetype i = m_rows.size() - 1; i >= 0; --i) {
        if (m_rows.at(i).id != id)
            continue;
        beginRemoveRows({}, int(i), int(i));
        m_rows.remove(i);
        endRemoveRows();
        emit countChanged();
    }
}

void QueryAnswerListModel::setCutOff(const QSet<QUuid> &ids)
{
    if (ids == m_cutOff)
        return;
    // The new set is in place before the signals, so views that read back get the new marks. Going
    // from {A, B} to {B, C} reports A and C only. Ids without a row stay in the set and apply if
    // such a row is added later.
    const QSet<QUuid> before = std::exchange(m_cutOff, ids);
    for (int i = 0; i < int(m_rows.size()); ++i) {
        if (before.contains(m_rows.at(i).id) != m_cutOff.contains(m_rows.at(i).id))
            emit dataChanged(index(i), index(i), {CutOffRole});
    }
}
