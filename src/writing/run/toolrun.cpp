#include "toolrun.h"

#include "common/httpclient.h"
#include "common/logging.h"
#include "engine/chat/answerstreamreader.h"
#include "engine/crypto/payloadcrypto.h"
#include "engine/store/chatsession.h"

#include <QFutureWatcher>
#include <QNetworkRequest>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

ToolRun::ToolRun(const Target &target, PostRequestGemini request, ChatSession *session, QObject *parent)
    : QObject(parent)
    , m_target(target)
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
    using Sealed = std::shared_ptr<SealResult>;
    auto *watcher = new QFutureWatcher<Sealed>(this);
    connect(watcher, &QFutureWatcher<Sealed>::finished, this, [this, watcher] {
        watcher->deleteLater();
        const Sealed sealed = watcher->result();
        if (m_cancelled)
            return;
        if (!sealed->ok()) {
            ploq::consoleLine(QStringLiteral("Request setup error: ") + sealed->error().message);
            emit failed();
            deleteLater();
            return;
        }
        post(sealed->envelope().toJsonBytes());
    });
    watcher->setFuture(QtConcurrent::run([request = m_request, key = m_target.publicKey]() -> Sealed {
        return std::make_shared<SealResult>(PayloadCrypto::encrypt(request, key));
    }));
    m_request = {};
}

void ToolRun::post(const QByteArray &body)
{
    QNetworkRequest request {QUrl(m_target.url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    m_call = m_target.http->postStream(request, body, m_target.idleTimeoutMs);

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
