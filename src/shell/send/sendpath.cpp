/*
 * Carries the composer's text from a submit to the engine. The submit entry tests the network,
 * trims the text and writes it back to the input field, then calls the send step, which can still
 * decline when the current session is generating. The send step builds the question and picks the
 * engine call and system prompt from the pending attachment. Neither step reports to its caller
 * whether a turn was started.
 */
#include "sendpath.h"

#include "chat/home/homescreenviewmodel.h"
#include "navigation/navigationstate.h"

#include <QFile>
#include <QUuid>

namespace {
QString promptResource(const char *name)
{
    QFile file(QStringLiteral(":/ploq/prompts/") + QLatin1StringView(name));
    // The prompts are bundled as resources, so a failed open ends the process instead of sending a
    // turn without its instructions.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The bundled system prompt %s is missing", name);
    return QString::fromUtf8(file.readAll());
}

bool isWhiteSpaceOrNewline(QChar c)
{
    // QChar::isSpace covers the Unicode white-space set, line and paragraph
    // separators included; NEL (U+0085) is a line break too.
    return c.isSpace() || c == QChar(0x85);
}
}

SendPath::SendPath(HomeScreenViewModel *engine, NavigationState *navigation, ConnectivityTest isConnected,
                   QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_navigation(navigation)
    , m_isConnected(std::move(isConnected))
{
}

QString SendPath::fileAnalysisPrompt()
{
    // Read on first use and kept for the life of the process; the other two prompts work the same
    // way.
    static const QString text = promptResource("fileanalysis.txt");
    return text;
}

QString SendPath::plantAnalysisPrompt()
{
    static const QString text = promptResource("plantanalysis.txt");
    return text;
}

QString SendPath::plainChatPrompt()
{
    static const QString text = promptResource("plainchat.txt");
    return text;
}

QString SendPath::trimmed(const QString &text)
{
    // For " hi\n" start stops at 1 and end at 3, giving the two characters "hi". Text of white
    // space only leaves start equal to end, so the result is empty.
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isWhiteSpaceOrNewline(text.at(start)))
        ++start;
    while (end > start && isWhiteSpaceOrNewline(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

void SendPath::onSubmitEnterButton()
{
    if (!m_engine || !m_navigation)
        return;
    // Without a connectivity test set, sending goes ahead as if connected.
    if (m_isConnected && !m_isConnected()) {
        m_navigation->setInternetLostAlert(true);
        return;
    }
    const QString text = trimmed(m_engine->inputFieldText());
    if (text.isEmpty())
        return;
    m_engine->setInputFieldText(text);
    onSendButtonAction(text);
    // The chat leaves the math tutor whether or not the turn was taken.
    if (m_navigation->isShownMathTutor())
        m_navigation->setIsShownMathTutor(false);
}

void SendPath::onSendButtonAction(const std::optional<QString> &promptText)
{
    if (!m_engine)
        return;
    if (m_engine->isGenerating(m_engine->currentChatSession()))
        return;
    // A given text wins even when it is blank: the send then stops below and does not fall back to
    // the composer.
    const QString text = trimmed(promptText.value_or(m_engine->inputFieldText()));
    if (text.isEmpty())
        return;

    QueryAnswerModel question;
    question.id = QUuid::createUuid();
    question.question = text;
    question.createdAt = QDateTime::currentDateTime();

    // A pending file takes precedence over a pending plant picture when both are set.
    if (!m_engine->selectedFileURL().isEmpty())
        m_engine->sendPromptAPIGemini(question, fileAnalysisPrompt());
    else if (!m_engine->selectedPlantFileURL().isEmpty())
        m_engine->sendPromptAPIPlantAnalyze(question, plantAnalysisPrompt());
    else
        m_engine->sendPromptAPIGemini(question, plainChatPrompt());
}
