#include "toolrun.h"

#include "common/httpclient.h"
#include "common/logging.h"
#include "engine/chat/answerstreamreader.h"
#include "engine/store/chatsession.h"

ToolRun::ToolRun(textpath::Sender sender, PostRequestGemini request, ChatSession *session, QObject *parent)
    : QObject(parent)
    , m_sender(std::move(sender))
    , m_request(std::move(request))
    , m_question(m_request.prompt)
    , m_session(session)
{
}

ToolRun::~ToolRun()
{
    // Going away with its view model: the stream must not report into freed objects.
    if (m_call) {
        m_call->disconnect(this);
        if (m_reader)
            m_call->disconnect(m_reader);
        m_call->cancel();
    }
}

void ToolRun::start()
{
    // Sealing a large request takes a while; it must not hold up the window.
    m_sender.sealing = textpath::Sealing::OnPool;
    m_sender.isCancelled = [this] { return m_cancelled; };
    textpath::sealAndPost(this, std::exchange(m_sender, {}), std::exchange(m_request, {}),
                          [this](const textpath::Sent &sent) { handleSent(sent); });
}

void ToolRun::handleSent(const textpath::Sent &sent)
{
    if (sent.result == textpath::Sent::Result::Cancelled)
        return;
    if (sent.result == textpath::Sent::Result::SetupFailed) {
        ploq::consoleLine(QStringLiteral("Request setup error: ") + sent.setupError);
        emit failed();
        deleteLater();
        return;
    }
    m_call = sent.call;

    m_reader = new AnswerStreamReader(this);
    m_reader->attach(m_call);
    connect(m_reader, &AnswerStreamReader::answerUpdated, this, &ToolRun::answerUpdated);
    connect(m_reader, &AnswerStreamReader::completed, this, [this](const QString &answer) {
        emit succeeded(answer);
        deleteLater();
    });
    connect(m_reader, &AnswerStreamReader::failed, this, [this] {
        emit failed();
        deleteLater();
    });
}

void ToolRun::cancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    if (m_reader)
        m_reader->disconnect(this);
    if (m_call) {
        // Detached first: the cancel's own completion is not a failure to report.
        if (m_reader)
            m_call->disconnect(m_reader);
        m_call->cancel();
    }
    deleteLater();
}
