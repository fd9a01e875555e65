/*
 * Works out what the composer's buttons may do and which tool tip they show, from state held by
 * the chat engine, the model catalog and the navigation state. Changes in any of them are
 * funnelled into one changed() signal, after which the bound properties are computed afresh; only
 * the hover flags are kept here. Actions check the same rules as the buttons, then write to the
 * engine or leave as signals for the owner. The three services are held as guarded pointers, so
 * each can be missing or go away during the object's life.
 */
#include "toolcomposerstate.h"

#include "chat/home/homescreenviewmodel.h"
#include "engine/chat/remotemodelcatalog.h"
#include "engine/session/attachments.h"
#include "navigation/navigationstate.h"

#include <QTimer>

ToolComposerState::ToolComposerState(HomeScreenViewModel *vm, RemoteModelCatalog *catalog, NavigationState *navigation,
                                     QObject *parent)
    : QObject(parent)
    , m_vm(vm)
    , m_catalog(catalog)
    , m_navigation(navigation)
{
    if (m_vm) {
        // The rules depend on each other, for example a new file also disables web search, so each
        // of these signals refreshes all properties. The braced list needs signals of one
        // identical signature.
        for (auto signal : {&HomeScreenViewModel::inputFieldTextChanged, &HomeScreenViewModel::selectedFileURLChanged,
                            &HomeScreenViewModel::isWebSearchEnabledChanged, &HomeScreenViewModel::selectedPlanChanged})
            connect(m_vm, signal, this, &ToolComposerState::changed);
    }
    if (m_catalog)
        connect(m_catalog, &RemoteModelCatalog::modelsChanged, this, &ToolComposerState::changed);
    if (m_navigation)
        connect(m_navigation, &NavigationState::isActiveUploadFileChanged, this, &ToolComposerState::changed);
    // Every hover change hands the current tip name to the dwell timer, including an empty one
    // when no button is hovered.
    connect(this, &ToolComposerState::hoverChanged, this, [this] { m_dwell.setHovered(hoveredToolTip()); });
    connect(&m_dwell, &ToolTipDwell::visibleChanged, this, &ToolComposerState::visibleToolTipChanged);
}

HomeScreenViewModel *ToolComposerState::homeScreenVM() const
{
    return m_vm;
}

bool ToolComposerState::allowsWebSearch() const
{
    // The plan's text is looked up in the catalog to get the model id. Without a catalog the id is
    // empty, matches neither model, and web search counts as allowed.
    const QString plan = m_vm ? m_vm->selectedPlanText() : QString();
    const QString id = m_catalog ? m_catalog->modelId(plan) : QString();
    return id != u"gemini-2.5-flash" && id != u"gemini-2.5-pro";
}

bool ToolComposerState::attachDisabled() const
{
    return !m_vm || m_vm->isWebSearchEnabled();
}

bool ToolComposerState::webSearchDisabled() const
{
    // The counterpart of attachDisabled(): a file blocks web search here, and web search blocks
    // attaching there.
    return !m_vm || hasFile() || !allowsWebSearch();
}

bool ToolComposerState::sendDisabled() const
{
    // Untrimmed: a text of spaces enables the button.
    return !m_vm || m_vm->inputFieldText().isEmpty();
}

bool ToolComposerState::hasFile() const
{
    return m_vm && !m_vm->selectedFileURL().isEmpty();
}

QString ToolComposerState::attachmentToolTipText() const
{
    return m_vm && m_vm->isWebSearchEnabled() ? QStringLiteral("Remove web search to enable attachment")
                                              : QStringLiteral("Add Photos and Files");
}

QString ToolComposerState::webSearchToolTipText() const
{
    // The model is tested first because removing the file would not help there: with both a file
    // and such a model, the tip names the model.
    if (!allowsWebSearch())
        return QStringLiteral("Web search is unavailable for this model");
    if (!hasFile())
        return QStringLiteral("Search the web");
    return QStringLiteral("Remove attachment to enable web search");
}

bool ToolComposerState::isActiveUploadFile() const
{
    return m_navigation && m_navigation->isActiveUploadFile();
}

QString ToolComposerState::hoveredToolTip() const
{
    // The flags can overlap, since hoverSend() clears neither of the others; the order here
    // decides, with the attachment first.
    if (m_hoverFile)
        return QStringLiteral("attachment");
    if (m_hoverWeb)
        return QStringLiteral("webSearch");
    if (m_hoverSend)
        return QStringLiteral("send");
    return QString();
}

void ToolComposerState::hoverAttachment(bool inside)
{
    m_hoverFile = inside;
    if (inside)
        m_hoverWeb = false;
    emit hoverChanged();
}

void ToolComposerState::hoverWebSearch(bool inside)
{
    m_hoverWeb = inside;
    // Without this, an attachment flag that is still set would win in hoveredToolTip() and keep
    // its tip on show.
    if (inside)
        m_hoverFile = false;
    emit hoverChanged();
}

void ToolComposerState::hoverSend(bool inside)
{
    m_hoverSend = inside;
    emit hoverChanged();
}

void ToolComposerState::attach()
{
    if (attachDisabled())
        return;
    setActiveUploadFile(!isActiveUploadFile());
    // The delayed call is tied to this object and is dropped if the object is destroyed first.
    QTimer::singleShot(PanelDelayMs, this, &ToolComposerState::openPanel);
}

void ToolComposerState::openPanel()
{
    // Checked again because the engine may have gone during the delay since attach().
    if (!m_vm)
        return;
    // The panel is modal: it has closed when the call returns, whatever became of the file.
    m_vm->attachments()->openFinderPanel({});
    setActiveUploadFile(false);
}

void ToolComposerState::toggleWebSearch()
{
    // This also covers a missing engine, so m_vm can be used below without a test of its own.
    if (webSearchDisabled())
        return;
    m_vm->setWebSearchEnabled(!m_vm->isWebSearchEnabled());
}

void ToolComposerState::clearInput()
{
    if (m_vm)
        m_vm->setInputFieldText(QString());
}

void ToolComposerState::removeFile()
{
    if (m_vm)
        m_vm->clearFileAttachment();
}

void ToolComposerState::removePlantPhoto()
{
    if (m_vm)
        m_vm->clearPlantAttachment();
}

void ToolComposerState::send()
{
    if (sendDisabled())
        return;
    // The order matters: the owner closes the page on the first signal and starts the send on the
    // second.
    emit backRequested();
    emit submitRequested();
}

void ToolComposerState::submit()
{
    // Unlike send(), this does not look at the text, so the signal also goes out when the input is
    // empty.
    emit submitRequested();
}

void ToolComposerState::setActiveUploadFile(bool on)
{
    if (m_navigation)
        m_navigation->setIsActiveUploadFile(on);
}
