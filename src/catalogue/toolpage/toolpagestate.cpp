/*
 * Holds the tool on show and reveals its chips with one single-shot timer each, all tied to a
 * throwaway object whose deletion cancels the steps still waiting.
 */
#include "toolpagestate.h"

#include <QTimer>

ToolPageState::ToolPageState(QObject *parent)
    : QObject(parent)
    , m_prompts(new PromptListModel(this))
{
}

void ToolPageState::setTool(const Tool &tool)
{
    // Steps left from the previous tool would otherwise raise the count for the new one's chips.
    delete m_revealRun;
    m_tool = tool;
    m_prompts->setPrompts(tool.prompts);
    setRevealed(0);
    setHoveredPrompt(QString());
    emit toolChanged();
}

void ToolPageState::setHoveredPrompt(const QString &text)
{
    if (m_hoveredPrompt == text)
        return;
    m_hoveredPrompt = text;
    emit hoveredPromptChanged();
}

void ToolPageState::startReveal()
{
    delete m_revealRun;
    m_revealRun = new QObject(this);
    setRevealed(0);
    // Three prompts set the count to 1, 2 and 3 after 0, 100 and 200 ms. qMax keeps it from
    // falling if steps run out of order.
    for (int i = 0; i < m_tool.prompts.size(); ++i)
        QTimer::singleShot(i * RevealStepMs, m_revealRun.data(), [this, i] { setRevealed(qMax(m_revealed, i + 1)); });
}

void ToolPageState::choosePrompt(int index)
{
    if (index < 0 || index >= m_tool.prompts.size())
        return;
    emit promptChosen(m_tool.prompts.at(index).longText);
}

void ToolPageState::back()
{
    emit backRequested();
}

void ToolPageState::setRevealed(int count)
{
    if (m_revealed == count)
        return;
    m_revealed = count;
    emit revealedCountChanged();
}
