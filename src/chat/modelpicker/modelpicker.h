#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "chat/home/homescreenviewmodel.h"
#include "engine/chat/remotemodelcatalog.h"
#include "modelpickerrows.h"

// The toolbar's model choice: which name the button shows, which catalogue
// rows count as chosen, and what a pick writes. A pick sets the chat engine's
// choice and the document generator's choice (`documentPlan`, written by the
// host through `documentPlanPicked`) to the same display name.
class ModelPicker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        HomeScreenViewModel *homeScreenVM READ homeScreenVM WRITE setHomeScreenVM NOTIFY homeScreenVMChanged FINAL)
    Q_PROPERTY(RemoteModelCatalog *catalog READ catalog WRITE setCatalog NOTIFY catalogChanged FINAL)
    // The document generator's choice ("" while none is stored).
    Q_PROPERTY(QString documentPlan READ documentPlan WRITE setDocumentPlan NOTIFY documentPlanChanged FINAL)
    Q_PROPERTY(bool popoverOpen READ popoverOpen WRITE setPopoverOpen NOTIFY popoverOpenChanged FINAL)
    // The engine's choice, else the first catalogue entry's name, else "".
    Q_PROPERTY(QString shownName READ shownName NOTIFY choiceChanged FINAL)
    // The popover's rows, one per catalogue entry.
    Q_PROPERTY(ModelPickerRows *rows READ rows CONSTANT FINAL)

public:
    explicit ModelPicker(QObject *parent = nullptr);

    HomeScreenViewModel *homeScreenVM() const { return m_vm; }
    void setHomeScreenVM(HomeScreenViewModel *vm);
    RemoteModelCatalog *catalog() const { return m_catalog; }
    void setCatalog(RemoteModelCatalog *catalog);
    QString documentPlan() const { return m_documentPlan; }
    void setDocumentPlan(const QString &plan);
    bool popoverOpen() const { return m_popoverOpen; }
    void setPopoverOpen(bool open);

    QString shownName() const;
    ModelPickerRows *rows() const { return m_rows; }

    // A row is chosen when it names the shown model or the document
    // generator's choice.
    Q_INVOKABLE bool isSelected(const QString &displayName) const;
    Q_INVOKABLE void toggle() { setPopoverOpen(!m_popoverOpen); }
    // A click on a row: both choices become `displayName`; the popover closes.
    Q_INVOKABLE void pick(const QString &displayName);

signals:
    void homeScreenVMChanged();
    void catalogChanged();
    void documentPlanChanged();
    void popoverOpenChanged();
    // Anything that can change the shown name or the chosen rows.
    void choiceChanged();
    void documentPlanPicked(const QString &displayName);

private:
    QPointer<HomeScreenViewModel> m_vm;
    QPointer<RemoteModelCatalog> m_catalog;
    QMetaObject::Connection m_vmConnection;
    QMetaObject::Connection m_catalogConnection;
    ModelPickerRows *m_rows;
    QString m_documentPlan;
    bool m_popoverOpen = false;
};
