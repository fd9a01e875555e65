/*
 * Routes the sidebar's requests to the view model of the writing tool they concern. The setters
 * register the view models and announce real changes through one shared signal. Most requests pick
 * their target by the Tool value and do nothing when that view model is unset or destroyed,
 * whereas stopGenerating finds its target by the session being written. Nothing about a run is
 * stored here; the view models hold that state.
 */
#include "writingtoolhooks.h"

WritingToolHooks::WritingToolHooks(QObject *parent)
    : SidebarToolHooks(parent)
{
}

// The view model stays owned by others. When it is destroyed, the pointer becomes null by itself,
// without toolsChanged. The other setters work the same way.
void WritingToolHooks::setHumanizer(AIHumanizerViewModel *vm)
{
    if (m_humanizer == vm)
        return;
    m_humanizer = vm;
    emit toolsChanged();
}

void WritingToolHooks::setBusinessName(AIBusinessNameViewModel *vm)
{
    if (m_businessName == vm)
        return;
    m_businessName = vm;
    emit toolsChanged();
}

void WritingToolHooks::setDocGenerator(AIDocGeneratorViewModel *vm)
{
    if (m_docGenerator == vm)
        return;
    m_docGenerator = vm;
    emit toolsChanged();
}

// Null also stands for a tool that is not set, so a caller cannot tell that from a view model that
// returns null.
ChatSession *WritingToolHooks::currentChatSession(Tool tool) const
{
    switch (tool) {
    case Tool::Humanizer:
        return m_humanizer ? m_humanizer->currentChatSession() : nullptr;
    case Tool::BusinessName:
        return m_businessName ? m_businessName->currentChatSession() : nullptr;
    case Tool::DocGenerator:
        return m_docGenerator ? m_docGenerator->currentChatSession() : nullptr;
    }
    // Reached only by a value outside the cases above. As the switch has no default label,
    // compilers can warn when Tool gains an enumerator that is not handled.
    return nullptr;
}

// Passes on the pointer alone; filling the tool with the session's messages is a separate request,
// loadSessionMessages.
void WritingToolHooks::setCurrentChatSession(Tool tool, ChatSession *session)
{
    switch (tool) {
    case Tool::Humanizer:
        if (m_humanizer)
            m_humanizer->setCurrentChatSession(session);
        break;
    case Tool::BusinessName:
        if (m_businessName)
            m_businessName->setCurrentChatSession(session);
        break;
    case Tool::DocGenerator:
        if (m_docGenerator)
            m_docGenerator->setCurrentChatSession(session);
        break;
    }
}

void WritingToolHooks::loadSessionMessages(Tool tool, ChatSession *session)
{
    switch (tool) {
    case Tool::Humanizer:
        if (m_humanizer)
            m_humanizer->loadSessionMessages(session);
        break;
    case Tool::BusinessName:
        if (m_businessName)
            m_businessName->loadSessionMessages(session);
        break;
    case Tool::DocGenerator:
        if (m_docGenerator)
            m_docGenerator->loadSessionMessages(session);
        break;
    }
}

// The three view models name their resets differently; this hides the difference from the sidebar.
void WritingToolHooks::resetData(Tool tool)
{
    switch (tool) {
    case Tool::Humanizer:
        if (m_humanizer)
            m_humanizer->resetHumanizeData();
        break;
    case Tool::BusinessName:
        if (m_businessName)
            m_businessName->resetBusinessData();
        break;
    case Tool::DocGenerator:
        if (m_docGenerator)
            m_docGenerator->resetDocGeneratedData();
        break;
    }
}

// Sets only the result text to empty, through the view model's ordinary setter; the view model's
// own reset is left to resetData.
void WritingToolHooks::clearOutput(Tool tool)
{
    switch (tool) {
    case Tool::Humanizer:
        if (m_humanizer)
            m_humanizer->setHumanizedText(QString());
        break;
    case Tool::BusinessName:
        if (m_businessName)
            m_businessName->setGeneratedName(QString());
        break;
    case Tool::DocGenerator:
        if (m_docGenerator)
            m_docGenerator->setGeneratedDoc(QString());
        break;
    }
}

// Cancels whatever session the run writes into, unlike stopGenerating, which asks for a match
// first.
void WritingToolHooks::cancelBusinessGeneration()
{
    if (m_businessName)
        m_businessName->cancelGeneration();
}

void WritingToolHooks::stopGenerating(ChatSession *session)
{
    // Only the tool whose run writes into `session` stops; the others stream on.
    if (!session)
        return;
    // The checks are independent rather than an else chain, so each tool that writes into the
    // session is stopped. The image generator is not asked.
    if (m_humanizer && m_humanizer->runner().isGeneratingInto(session))
        m_humanizer->cancelGeneration();
    if (m_businessName && m_businessName->runner().isGeneratingInto(session))
        m_businessName->cancelGeneration();
    if (m_docGenerator && m_docGenerator->runner().isGeneratingInto(session))
        m_docGenerator->cancelGeneration();
}
