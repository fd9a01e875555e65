#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The answer text of one row as seen by a row's bindings: its length and
// whether it is empty, read in C++ when that row changes. A growing answer is
// never copied into the QML engine on every streamed piece.
class ResponseProbe : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *sourceModel READ sourceModel WRITE setSourceModel NOTIFY sourceChanged FINAL)
    Q_PROPERTY(int sourceRow READ sourceRow WRITE setSourceRow NOTIFY sourceChanged FINAL)
    Q_PROPERTY(int length READ length NOTIFY lengthChanged FINAL)
    Q_PROPERTY(bool hasText READ hasText NOTIFY hasTextChanged FINAL)

public:
    explicit ResponseProbe(QObject *parent = nullptr);

    QAbstractItemModel *sourceModel() const { return m_model; }
    void setSourceModel(QAbstractItemModel *model);
    int sourceRow() const { return m_row; }
    void setSourceRow(int row);
    int length() const { return m_length; }
    bool hasText() const { return m_length > 0; }

    // The whole text, for actions that need it once (copy, read aloud, export).
    Q_INVOKABLE QString text() const;

signals:
    void sourceChanged();
    void lengthChanged();
    void hasTextChanged();

private:
    void refresh();

    QPointer<QAbstractItemModel> m_model;
    QList<QMetaObject::Connection> m_connections;
    int m_row = -1;
    int m_role = -1;
    int m_length = 0;
};
