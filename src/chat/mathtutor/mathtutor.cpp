/*
 * Holds the tutor's state and writes chosen prompts into the chat view model; without one,
 * choosing does nothing and web search counts as disabled. Rows appear as timers add their numbers
 * to a set, and a revision counter tells views when to ask isRevealed again.
 */
#include "mathtutor.h"

#include "chat/home/homescreenviewmodel.h"
#include "common/localization.h"
#include "mathtutorprompts.h"

#include <QTimer>

MathTutor::MathTutor(QObject *parent)
    : QObject(parent)
    , m_prompts(new MathTutorPromptModel(this, this))
{
}

void MathTutor::setHoveredTutor(const QString &shortText)
{
    if (m_hoveredTutor == shortText)
        return;
    m_hoveredTutor = shortText;
    emit hoveredTutorChanged();
}

void MathTutor::leaveRow(const QString &shortText)
{
    // If the pointer has already entered row B when the leave from row A arrives, the texts differ
    // and B stays hovered.
    if (m_hoveredTutor == shortText)
        setHoveredTutor(QString());
}

void MathTutor::setHomeScreenVM(HomeScreenViewModel *vm)
{
    if (m_vm == vm)
        return;
    for (const auto &c : std::as_const(m_vmConnections))
        disconnect(c);
    m_vmConnections.clear();
    m_vm = vm;
    if (vm) {
        m_vmConnections << connect(vm, &HomeScreenViewModel::selectedFileURLChanged, this,
                                   &MathTutor::webSearchDisabledChanged)
                        << connect(vm, &HomeScreenViewModel::selectedCapabilitiesChanged, this,
                                   &MathTutor::webSearchDisabledChanged);
    }
    emit homeScreenVMChanged();
    emit webSearchDisabledChanged();
}

void MathTutor::setLanguage(const QString &language)
{
    if (m_language == language)
        return;
    m_language = language;
    emit languageChanged();
}

bool MathTutor::webSearchDisabled() const
{
    if (!m_vm)
        return true;
    return !m_vm->selectedFileURL().isEmpty() || !m_vm->selectedCapabilities().webSearch;
}

void MathTutor::choose(int row)
{
    const auto &prompts = MathTutorPromptModel::prompts();
    if (!m_vm || row < 0 || row >= prompts.size())
        return;
    m_vm->setInputFieldText(ploq::localized(QString::fromUtf8(prompts.at(row).longText), m_language));
}

void MathTutor::startReveal()
{
    m_visibleIndices.clear();
    ++m_revealRevision;
    emit revealRevisionChanged();
    const int count = int(MathTutorPromptModel::prompts().size());
    // Row 0 waits 0 ms but still runs from the event loop, and row 3 follows after 300 ms. Using
    // this as context cancels the calls if the tutor is destroyed.
    for (int i = 0; i < count; ++i)
        QTimer::singleShot(i * RevealStepMs, this, [this, i] { reveal(i); });
}

void MathTutor::reveal(int row)
{
    // A timer from an earlier showing may have revealed the row already, and then no second change
    // is announced.
    if (m_visibleIndices.contains(row))
        return;
    m_visibleIndices.insert(row);
    ++m_revealRevision;
    emit revealRevisionChanged();
}
