/*
 * Combines the engine's plan, the catalogue and the document plan into one shown name and a test
 * for chosen rows. Each setter ignores an unchanged value, and changes to any of the three inputs
 * meet in choiceChanged, which also refreshes the row model.
 */
#include "modelpicker.h"

ModelPicker::ModelPicker(QObject *parent)
    : QObject(parent)
    , m_rows(new ModelPickerRows(this))
{
    connect(this, &ModelPicker::choiceChanged, m_rows, &ModelPickerRows::choicesChanged);
}

void ModelPicker::setHomeScreenVM(HomeScreenViewModel *vm)
{
    if (m_vm == vm)
        return;
    disconnect(m_vmConnection);
    m_vm = vm;
    if (vm)
        m_vmConnection = connect(vm, &HomeScreenViewModel::selectedPlanChanged, this, &ModelPicker::choiceChanged);
    emit homeScreenVMChanged();
    emit choiceChanged();
}

void ModelPicker::setCatalog(RemoteModelCatalog *catalog)
{
    if (m_catalog == catalog)
        return;
    disconnect(m_catalogConnection);
    m_catalog = catalog;
    // Must come before the connect below: slots run in connection order, so on modelsChanged the
    // rows reset first and choiceChanged then refreshes the new row count.
    m_rows->setCatalog(catalog);
    if (catalog)
        m_catalogConnection = connect(catalog, &RemoteModelCatalog::modelsChanged, this, &ModelPicker::choiceChanged);
    emit catalogChanged();
    emit choiceChanged();
}

void ModelPicker::setDocumentPlan(const QString &plan)
{
    if (m_documentPlan == plan)
        return;
    m_documentPlan = plan;
    emit documentPlanChanged();
    emit choiceChanged();
}

void ModelPicker::setPopoverOpen(bool open)
{
    if (m_popoverOpen == open)
        return;
    m_popoverOpen = open;
    emit popoverOpenChanged();
}

QString ModelPicker::shownName() const
{
    if (m_vm && m_vm->selectedPlan())
        return *m_vm->selectedPlan();
    if (m_catalog) {
        if (const auto first = m_catalog->defaultModel())
            return first->displayName;
    }
    return {};
}

bool ModelPicker::isSelected(const QString &displayName) const
{
    const QString shown = shownName();
    if (!shown.isEmpty() && shown == displayName)
        return true;
    // Two rows can be chosen at once: with "A" shown and "B" as document plan, both match.
    return !m_documentPlan.isEmpty() && m_documentPlan == displayName;
}

void ModelPicker::pick(const QString &displayName)
{
    if (m_vm)
        m_vm->setSelectedPlanText(displayName);
    setDocumentPlan(displayName);
    emit documentPlanPicked(displayName);
    setPopoverOpen(false);
}
