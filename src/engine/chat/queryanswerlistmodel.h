#pragma once

#include "engine/formats/queryanswermodel.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QUuid>

// The rows of the shown chat, oldest first: one question with its answer each.
class QueryAnswerListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
public:
    enum Role {
        IdRole = Qt::UserRole + 1, // QString: the row's id (also the stored question's id), without braces
        QuestionRole, // QString: the question as sent
        ResponseRole, // QString: the answer so far ("" while absent)
        HasResponseRole, // bool: an answer text is present (it may still be empty)
        CreatedAtRole, // QDateTime: when the row was made
        ImageNameRole, // QString: file name of the attached image, "" when none
        PdfFileNameRole, // QString: file name of the attached PDF, "" when none
        ImageBase64Role, // QString: the attached image as base64, "" when none
        PdfBase64Role, // QString: the attached PDF as base64, "" when none
        PlantImageBase64Role, // QString: the plant photo as base64, "" when none
        PlantImageNameRole, // QString: file name of the plant photo, "" when none
        CutOffRole, // bool: the stored answer did not reach its end (cut, timed out, crashed)
    };
    Q_ENUM(Role)

    explicit QueryAnswerListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    const QList<QueryAnswerModel> &rows() const { return m_rows; }
    const QueryAnswerModel &at(int row) const { return m_rows.at(row); }
    // Index of the first row with this id, or -1.
    int indexOf(const QUuid &id) const;

    // Replaces every row. The same rows again (same ids in the same order,
    // as when the shown chat is reloaded after a turn) update in place, so
    // views keep their rows and scroll position; anything else resets.
    void setRows(QList<QueryAnswerModel> rows);
    void append(const QueryAnswerModel &row);
    void clear() { setRows({}); }
    // Sets the answer of one row; only that row reports a change.
    void setResponse(int row, const std::optional<QString> &response);
    void setQuestion(int row, const QString &question);
    // Removes every row with this id.
    void removeAll(const QUuid &id);
    // The rows (by id) whose answer is marked as cut off.
    void setCutOff(const QSet<QUuid> &ids);

signals:
    void countChanged();

private:
    QList<QueryAnswerModel> m_rows;
    QSet<QUuid> m_cutOff;
};
