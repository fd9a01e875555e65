/*
 * Links a view model and a catalogue that may be set in either order. Each setter drops its old
 * connection, stores the new pointer and tries to fill the choice, which does nothing until both
 * are present. A plan change, including one made by fillChoice itself, then runs
 * checkCapabilities.
 */
#include "modelchoicerules.h"

ModelChoiceRules::ModelChoiceRules(QObject *parent)
    : QObject(parent)
{
}

void ModelChoiceRules::setHomeScreenVM(HomeScreenViewModel *vm)
{
    if (m_vm == vm)
        return;
    disconnect(m_vmConnection);
    m_vm = vm;
    if (vm) {
        m_vmConnection
            = connect(vm, &HomeScreenViewModel::selectedPlanChanged, this, &ModelChoiceRules::checkCapabilities);
    }
    emit homeScreenVMChanged();
    fillChoice();
}

void ModelChoiceRules::setCatalog(RemoteModelCatalog *catalog)
{
    if (m_catalog == catalog)
        return;
    disconnect(m_catalogConnection);
    m_catalog = catalog;
    if (catalog)
        m_catalogConnection = connect(catalog, &RemoteModelCatalog::modelsChanged, this, &ModelChoiceRules::fillChoice);
    emit catalogChanged();
    fillChoice();
}

void ModelChoiceRules::fillChoice()
{
    if (!m_vm || !m_catalog || m_vm->selectedPlan())
        return;
    const QList<RemoteModelItem> &models = m_catalog->models();
    if (!models.isEmpty())
        m_vm->setSelectedPlan(models.first().displayName);
}

void ModelChoiceRules::checkCapabilities()
{
    if (!m_vm)
        return;
    const ModelCapabilities caps = m_vm->selectedCapabilities();
    if (!caps.webSearch)
        m_vm->setWebSearchEnabled(false);
    // Attachments go when the model takes neither kind. One that takes images but no PDFs keeps
    // them all, even a pending PDF.
    if (!caps.image && !caps.pdf) {
        m_vm->clearFileAttachment();
        m_vm->clearPlantAttachment();
        m_vm->setIsActiveUploadFile(false);
    }
}
