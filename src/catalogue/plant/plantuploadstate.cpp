/*
 * Connects the plant photo sheet to the home view model, which handles dropped files, the file
 * panel and the type error, and to the navigation state, which holds whether the sheet is shown.
 * Either may be null, and calls that need it then do nothing or return false.
 */
#include "plantuploadstate.h"

#include "chat/home/homescreenviewmodel.h"
#include "navigation/navigationstate.h"

PlantUploadState::PlantUploadState(HomeScreenViewModel *vm, NavigationState *navigation, QObject *parent)
    : QObject(parent)
    , m_vm(vm)
    , m_navigation(navigation)
{
    if (m_vm) {
        // The error flag is not copied here: its change signal is passed on, and the getter reads
        // the current value from the view model.
        connect(m_vm, &HomeScreenViewModel::invalidPlantImageTypeErrorChanged, this,
                &PlantUploadState::showsInvalidTypeChanged);
        connect(m_vm, &HomeScreenViewModel::didSelectImageChanged, this, &PlantUploadState::onDidSelectImageChanged);
    }
}

HomeScreenViewModel *PlantUploadState::homeScreenVM() const
{
    return m_vm;
}

bool PlantUploadState::showsInvalidType() const
{
    return m_vm && m_vm->invalidPlantImageTypeError();
}

void PlantUploadState::appear()
{
    if (m_vm)
        m_vm->resetInvalidPlantImageTypeError();
}

bool PlantUploadState::drop(const QList<QUrl> &urls)
{
    return m_vm && m_vm->handleOnDrop(urls);
}

void PlantUploadState::upload()
{
    if (m_vm)
        m_vm->openFinderPanelForPlants();
}

void PlantUploadState::close()
{
    if (m_navigation)
        m_navigation->setIsPresentPlantCareView(false);
}

void PlantUploadState::onDidSelectImageChanged()
{
    // Only the sheet on screen closes; a photo taken elsewhere is not its business.
    if (!m_vm || !m_vm->didSelectImage() || !m_navigation || !m_navigation->isPresentPlantCareView())
        return;
    close();
    // The selection is consumed after the sheet closes. If clearing the flag signals a change,
    // this slot runs again and returns at its first check.
    m_vm->setDidSelectImage(false);
}
