#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ModelPicker;
class RemoteModelCatalog;

// The popover's rows: one per catalogue entry, in catalogue order, with
// whether the picker counts it as chosen. Follows the catalogue (reset) and
// the choices (a change of `isSelected` on every row).
class ModelPickerRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by ModelPicker")

public:
    enum Role {
        HeadingTitleRole = Qt::UserRole + 1, // the model's display name, verbatim
        SubTitleRole, // its subtitle, verbatim
        IsNewRole, // show the "New" badge
        IsSelectedRole, // the row is a current choice
        PickerRole, // the ModelPicker a click goes to
    };
    Q_ENUM(Role)

    explicit ModelPickerRows(ModelPicker *picker);

    void setCatalog(RemoteModelCatalog *catalog);
    // The choices changed: every row's `isSelected` may have.
    void choicesChanged();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    ModelPicker *m_picker;
    QPointer<RemoteModelCatalog> m_catalog;
    QMetaObject::Connection m_catalogConnection;
    int m_count = 0;
};
