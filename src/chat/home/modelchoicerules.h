#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "chat/home/homescreenviewmodel.h"
#include "engine/chat/remotemodelcatalog.h"

// Keeps the chosen chat model valid: a catalogue that arrives while no model
// is chosen fills the choice with its first model (an existing choice is never
// replaced), and a model that cannot search the web or take attachments turns
// web search off or drops the pending attachments.
class ModelChoiceRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        HomeScreenViewModel *homeScreenVM READ homeScreenVM WRITE setHomeScreenVM NOTIFY homeScreenVMChanged FINAL)
    Q_PROPERTY(RemoteModelCatalog *catalog READ catalog WRITE setCatalog NOTIFY catalogChanged FINAL)

public:
    explicit ModelChoiceRules(QObject *parent = nullptr);

    HomeScreenViewModel *homeScreenVM() const { return m_vm; }
    void setHomeScreenVM(HomeScreenViewModel *vm);
    RemoteModelCatalog *catalog() const { return m_catalog; }
    void setCatalog(RemoteModelCatalog *catalog);

    void fillChoice();
    void checkCapabilities();

signals:
    void homeScreenVMChanged();
    void catalogChanged();

private:
    QPointer<HomeScreenViewModel> m_vm;
    QPointer<RemoteModelCatalog> m_catalog;
    QMetaObject::Connection m_vmConnection;
    QMetaObject::Connection m_catalogConnection;
};
