/*
 * Watches one row of a model and reports the length of its response text. Model changes and a new
 * source both end in refresh(), which reads the text, keeps only its size and signals what
 * differs. The text itself is fetched again whenever text() is called.
 */
#include "responseprobe.h"

ResponseProbe::ResponseProbe(QObject *parent)
    : QObject(parent)
{
}

void ResponseProbe::setSourceModel(QAbstractItemModel *model)
{
    if (m_model == model)
        return;
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_model = model;
    // A model without a "response" role leaves -1 here, and text() then returns an empty string.
    m_role = model ? model->roleNames().key(QByteArrayLiteral("response"), -1) : -1;
    if (model) {
        m_connections << connect(model, &QAbstractItemModel::dataChanged, this,
                                 [this](const QModelIndex &from, const QModelIndex &to) {
                                     // A change to rows 2 to 5 refreshes row 3 but not row 6.
                                     if (m_row >= from.row() && m_row <= to.row())
                                         refresh();
                                 })
                      << connect(model, &QAbstractItemModel::modelReset, this, &ResponseProbe::refresh)
                      << connect(model, &QAbstractItemModel::rowsInserted, this, &ResponseProbe::refresh)
                      << connect(model, &QAbstractItemModel::rowsRemoved, this, &ResponseProbe::refresh);
    }
    emit sourceChanged();
    refresh();
}

void ResponseProbe::setSourceRow(int row)
{
    if (m_row == row)
        return;
    m_row = row;
    emit sourceChanged();
    refresh();
}

QString ResponseProbe::text() const
{
    if (!m_model || m_role < 0 || m_row < 0 || m_row >= m_model->rowCount())
        return QString();
    return m_model->index(m_row, 0).data(m_role).toString();
}

void ResponseProbe::refresh()
{
    const int length = int(text().size());
    if (length == m_length)
        return;
    // Read before m_length is overwritten: growing from 0 to 5 to 9 signals the length twice but
    // hasText once.
    const bool had = hasText();
    m_length = length;
    emit lengthChanged();
    if (had != hasText())
        emit hasTextChanged();
}
