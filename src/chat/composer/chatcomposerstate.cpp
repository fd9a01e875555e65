/*
 * Derives the input bar's state on demand from a view model and a navigation object, keeping only
 * the image-result flag itself. Signals watched on either object are funnelled into the single
 * changed signal, after which QML reads the getters again. Actions run the other way, calling the
 * view model directly, except that sending is only announced through sendRequested for a listener
 * to carry out. Both objects are held by weak pointers, so when one is unset or destroyed the
 * getters fall back to fixed answers.
 */
#include "chatcomposerstate.h"

#include "chat/home/homescreenviewmodel.h"
#include "navigation/navigationstate.h"

#include <QTimer>

ChatComposerState::ChatComposerState(QObject *parent)
    : QObject(parent)
{
}

void ChatComposerState::setHomeScreenVM(HomeScreenViewModel *vm)
{
    if (m_vm == vm)
        return;
    // The old connections go first; otherwise a replaced view model that is still alive would keep
    // triggering changed.
    for (const auto &c : std::as_const(m_vmConnections))
        disconnect(c);
    m_vmConnections.clear();
    m_vm = vm;
    if (vm) {
        // One lambda serves all the signals because the derived properties share one notifier; a
        // new getter that reads other view-model state needs its signal added to this list.
        const auto ch = [this] { emit changed(); };
        m_vmConnections << connect(vm, &HomeScreenViewModel::inputFieldTextChanged, this, ch)
                        << connect(vm, &HomeScreenViewModel::isGeneratingResponseChanged, this, ch)
                        << connect(vm, &HomeScreenViewModel::ongoingTasksChanged, this, ch)
                        << connect(vm, &HomeScreenViewModel::currentChatSessionChanged, this, ch)
                        << connect(vm, &HomeScreenViewModel::selectedFileURLChanged, this, ch)
                        << connect(vm, &HomeScreenViewModel::selectedPlantFileURLChanged, this, ch)
                        << connect(vm, &HomeScreenViewModel::isWebSearchEnabledChanged, this, ch)
                        << connect(vm, &HomeScreenViewModel::selectedCapabilitiesChanged, this, ch)
                        << connect(vm, &HomeScreenViewModel::isActiveUploadFileChanged, this, ch);
    }
    emit homeScreenVMChanged();
    emit changed();
}

void ChatComposerState::setNavigation(NavigationState *nav)
{
    if (m_nav == nav)
        return;
    for (const auto &c : std::as_const(m_navConnections))
        disconnect(c);
    m_navConnections.clear();
    m_nav = nav;
    if (nav) {
        const auto ch = [this] { emit changed(); };
        m_navConnections << connect(nav, &NavigationState::selectedTabChanged, this, ch)
                         << connect(nav, &NavigationState::onExplorePloqsChanged, this, ch)
                         << connect(nav, &NavigationState::trendingToolsChanged, this, ch)
                         << connect(nav, &NavigationState::isShowingToolPromptViewChanged, this, ch);
    }
    emit navigationChanged();
    emit changed();
}

void ChatComposerState::setIsShowingImageResult(bool on)
{
    if (m_imageResult == on)
        return;
    m_imageResult = on;
    emit changed();
}

bool ChatComposerState::generating() const
{
    return m_vm && m_vm->isGenerating(m_vm->currentChatSession());
}

bool ChatComposerState::editorLocked() const
{
    // Without navigation there is no tab that could lock the editor, so it stays usable.
    if (!m_nav)
        return false;
    using T = NavigationState::SideBarType;
    const T tab = m_nav->selectedTab();
    return m_nav->onExplorePloqs() || m_nav->trendingTools() || tab == T::AIImageGenerator || tab == T::AIBusinessName
        || tab == T::PasswordGenerator;
}

bool ChatComposerState::hasPendingAttachment() const
{
    return m_vm && (!m_vm->selectedFileURL().isEmpty() || !m_vm->selectedPlantFileURL().isEmpty());
}

bool ChatComposerState::attachDisabled() const
{
    if (!m_vm)
        return true;
    const ModelCapabilities caps = m_vm->selectedCapabilities();
    // Attachments and web search exclude each other: the switch being on blocks attaching here,
    // and a pending attachment blocks the switch in webSearchDisabled(). One supported kind, image
    // or PDF, is enough to keep attach available.
    return m_vm->isWebSearchEnabled() || (!caps.image && !caps.pdf);
}

bool ChatComposerState::webSearchDisabled() const
{
    if (!m_vm)
        return true;
    return hasPendingAttachment() || !m_vm->selectedCapabilities().webSearch;
}

bool ChatComposerState::sendDisabled() const
{
    if (!m_vm)
        return true;
    // Blank text disables the button only while idle. During generation the same button means
    // stop, so it must work with an empty field.
    return !generating() && m_vm->inputFieldText().trimmed().isEmpty();
}

bool ChatComposerState::isChatSurfaceFrontmost() const
{
    if (m_imageResult)
        return false;
    // With no navigation set, nothing is known to cover the chat, so it counts as in front.
    if (!m_nav)
        return true;
    return m_nav->selectedTab() == NavigationState::SideBarType::None && !m_nav->onExplorePloqs()
        && !m_nav->trendingTools() && !m_nav->isShowingToolPromptView();
}

QString ChatComposerState::attachmentToolTipText() const
{
    if (!m_vm)
        return QString();
    const ModelCapabilities caps = m_vm->selectedCapabilities();
    // The model's limits are tested before the web-search switch, since turning web search off
    // would not help a model that takes no attachments.
    if (!caps.image && !caps.pdf)
        return QStringLiteral("Attachments are unavailable for this model");
    if (m_vm->isWebSearchEnabled())
        return QStringLiteral("Remove web search to enable attachment");
    return QStringLiteral("Add Photos and Files");
}

QString ChatComposerState::webSearchToolTipText() const
{
    if (!m_vm)
        return QString();
    if (!m_vm->selectedCapabilities().webSearch)
        return QStringLiteral("Web search is unavailable for this model");
    if (hasPendingAttachment())
        return QStringLiteral("Remove attachment to enable web search");
    return QStringLiteral("Search the web");
}

QString ChatComposerState::sendToolTipText() const
{
    return generating() ? QStringLiteral("Stop") : QStringLiteral("Send");
}

bool ChatComposerState::isActiveUploadFile() const
{
    return m_vm && m_vm->isActiveUploadFile();
}

void ChatComposerState::setIsActiveUploadFile(bool on)
{
    if (m_vm)
        m_vm->setIsActiveUploadFile(on);
}

void ChatComposerState::submit()
{
    // Emitted without any check, even while generating or with no view model, so the listener
    // decides whether to send. A directly connected listener finishes before the active look is
    // cleared.
    emit sendRequested();
    setIsActiveUploadFile(false);
}

void ChatComposerState::sendOrStop()
{
    if (!m_vm)
        return;
    // Stopping returns early, so one press never both stops an answer and sends the text waiting
    // in the field.
    if (generating()) {
        m_vm->stopGenerating(m_vm->currentChatSession());
        return;
    }
    emit sendRequested();
    setIsActiveUploadFile(false);
}

void ChatComposerState::attach()
{
    if (!m_vm || attachDisabled())
        return;
    setIsActiveUploadFile(!isActiveUploadFile());
    // The timer is bound to this object, so the delayed call is dropped if the object is destroyed
    // within the 500 ms.
    if (m_vm->selectedFileURL().isEmpty())
        QTimer::singleShot(PanelDelayMs, this, &ChatComposerState::openPanel);
    else
        openPanel();
}

void ChatComposerState::openPanel()
{
    // Checked again because the view model may have been unset or destroyed during the delay.
    if (!m_vm)
        return;
    // The panel is modal and returns before we reset the active look; a file
    // that cannot be read keeps it, as the engine runs no completion then.
    m_vm->openFinderPanel();
    setIsActiveUploadFile(false);
}

void ChatComposerState::toggleWebSearch()
{
    if (!m_vm)
        return;
    // A model without web search gets the switch forced off instead of flipped, which also clears
    // an "on" left from another model.
    if (m_vm->selectedCapabilities().webSearch)
        m_vm->setWebSearchEnabled(!m_vm->isWebSearchEnabled());
    else
        m_vm->setWebSearchEnabled(false);
}

void ChatComposerState::clearInput()
{
    if (m_vm)
        m_vm->setInputFieldText(QString());
}

void ChatComposerState::removeFileAttachment(bool clearsUploadState)
{
    if (!m_vm)
        return;
    m_vm->clearFileAttachment();
    if (clearsUploadState)
        setIsActiveUploadFile(false);
}

void ChatComposerState::removeDroppedImage()
{
    if (!m_vm)
        return;
    // Both attachment slots are emptied, so the caller need not know which one holds the image.
    m_vm->clearFileAttachment();
    m_vm->clearPlantAttachment();
    setIsActiveUploadFile(false);
}

bool ChatComposerState::drop(const QList<QUrl> &urls)
{
    return m_vm && m_vm->handleOnDrop(urls);
}
