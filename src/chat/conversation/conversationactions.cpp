/*
 * Carries out the actions of conversation rows and answers questions about the shown chat, working
 * through the view model and its row list. Watched signals of both lead to bump(), which raises
 * the revision and refreshes the cached id of the last row. Rows are addressed by id text and
 * looked up at the time of the call. Resending an edited question borrows the composer's own
 * input: it saves the draft, fills in the old turn, emits sendRequested and puts the draft back,
 * so the listener must do its work before that emit returns.
 */
#include "conversationactions.h"

#include "chat/home/homescreenviewmodel.h"
#include "engine/session/attachments.h"
#include "engine/store/chatsession.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QUuid>

namespace {
// Returns a copy of the row, or nothing when the id is not in the list. The copy stays usable in
// editAndResend() even if sending changes the list.
std::optional<QueryAnswerModel> rowById(HomeScreenViewModel *vm, const QString &rowId)
{
    QueryAnswerListModel *rows = vm->queryAnswer();
    const int index = rows->indexOf(QUuid::fromString(rowId));
    if (index < 0)
        return std::nullopt;
    return rows->at(index);
}

bool present(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

// The pending attachment of the composer, to put back after a resend.
struct PendingSnapshot
{
    QUrl fileUrl;
    QString imageBase64;
    QString fileBase64;
    QUrl plantUrl;
    QString plantBase64;

    // The values are copied out, so they survive the clear calls made before the resend.
    static PendingSnapshot take(const Attachments *a)
    {
        return {a->selectedFileURL(), a->selectedImageBase64(), a->selectedFileBase64(), a->selectedPlantFileURL(),
                a->selectedPlantImageBase64()};
    }
    void restore(Attachments *a) const
    {
        a->setSelectedFileURL(fileUrl);
        a->setSelectedImageBase64(imageBase64);
        a->setSelectedFileBase64(fileBase64);
        a->setSelectedPlantFileURL(plantUrl);
        a->setSelectedPlantImageBase64(plantBase64);
    }
};
} // namespace

ConversationActions::ConversationActions(QObject *parent)
    : QObject(parent)
{
}

void ConversationActions::setHomeScreenVM(HomeScreenViewModel *vm)
{
    if (m_vm == vm)
        return;
    // A replaced view model that is still alive must no longer raise the revision.
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_vm = vm;
    if (vm) {
        const auto b = [this] { bump(); };
        m_connections << connect(vm, &HomeScreenViewModel::isGeneratingResponseChanged, this, b)
                      << connect(vm, &HomeScreenViewModel::activeGeneratingSessionIDChanged, this, b)
                      << connect(vm, &HomeScreenViewModel::isAnyResponseGeneratingChanged, this, b)
                      << connect(vm, &HomeScreenViewModel::ongoingTasksChanged, this, b)
                      << connect(vm, &HomeScreenViewModel::currentChatSessionChanged, this, b)
                      << connect(vm, &HomeScreenViewModel::speechActiveRowIDChanged, this, b)
                      << connect(vm, &HomeScreenViewModel::isSpeakingResponseChanged, this, b)
                      << connect(vm->queryAnswer(), &QueryAnswerListModel::countChanged, this, b)
                      << connect(vm->queryAnswer(), &QAbstractItemModel::modelReset, this, b);
    }
    emit homeScreenVMChanged();
    bump();
}

void ConversationActions::setNetworkConnected(bool on)
{
    if (m_networkConnected == on)
        return;
    m_networkConnected = on;
    emit networkConnectedChanged();
}

void ConversationActions::bump()
{
    ++m_revision;
    QString last;
    if (m_vm && m_vm->queryAnswer()->count() > 0) {
        const QueryAnswerListModel *rows = m_vm->queryAnswer();
        last = rows->at(rows->count() - 1).id.toString(QUuid::WithoutBraces);
    }
    const bool lastChanged = last != m_lastMessageID;
    // The id is stored before either signal goes out, so a handler reading lastMessageID sees the
    // new value. Reloading the same rows raises the revision, say from 7 to 8, but leaves the id
    // equal and sends no second signal.
    m_lastMessageID = last;
    emit revisionChanged();
    if (lastChanged)
        emit lastMessageIDChanged();
}

bool ConversationActions::hasActiveConversation() const
{
    if (!m_vm)
        return false;
    if (m_vm->queryAnswer()->count() > 0)
        return true;
    ChatSession *session = m_vm->currentChatSession();
    if (m_vm->isGenerating(session))
        return true;
    // A session counts only if it is usable and has messages, and its usability is tested before
    // the messages are asked for.
    return session && session->isUsable() && session->hasMessages();
}

bool ConversationActions::exportBusy() const
{
    return m_vm && m_vm->ownsActiveGeneration(m_vm->currentChatSession());
}

bool ConversationActions::isChatEmpty() const
{
    if (!m_vm)
        return true;
    ChatSession *session = m_vm->currentChatSession();
    // Not the plain opposite of hasActiveConversation(): an idle session with no rows and no
    // messages makes both false, because a session being present is enough to be non-empty here.
    return m_vm->queryAnswer()->count() == 0 && !session && !m_vm->isGenerating(session);
}

bool ConversationActions::copyAnswer(const QString &rowId)
{
    if (!m_vm)
        return false;
    const auto row = rowById(m_vm, rowId);
    if (!row || !present(row->response))
        return false;
    QGuiApplication::clipboard()->setText(*row->response);
    return true;
}

void ConversationActions::copyQuestion(const QString &question)
{
    QGuiApplication::clipboard()->setText(question);
}

void ConversationActions::regenerate(const QString &rowId)
{
    if (!m_vm)
        return;
    // Offline, only the alert is raised and the existing answer is left alone.
    if (!m_networkConnected) {
        emit internetLostAlertRequested();
        return;
    }
    m_vm->regeneratePrompt(rowId, QString());
}

void ConversationActions::editAndResend(const QString &rowId, const QString &prompt)
{
    if (!m_vm || m_vm->isGenerating(m_vm->currentChatSession()))
        return;
    const auto row = rowById(m_vm, rowId);
    Attachments *attachments = m_vm->attachments();

    // What the user was composing stays theirs; only this turn's text and
    // attachment go through the send path.
    const QString draft = m_vm->inputFieldText();
    const PendingSnapshot pending = PendingSnapshot::take(attachments);
    // Taken before the send because a higher row count is the only sign of acceptance used below.
    const int rowsBefore = m_vm->queryAnswer()->count();

    m_vm->setInputFieldText(prompt);
    // The user's own pending files must go first, or they would be sent along with the edited
    // question.
    m_vm->clearFileAttachment();
    m_vm->clearPlantAttachment();
    // At most one attachment is put back, in the order PDF, image, plant. The stored name is
    // wrapped in a local URL only when present. If the row is no longer found, the prompt goes out
    // without an attachment.
    if (row) {
        if (present(row->pdfBase64)) {
            attachments->setSelectedFileBase64(*row->pdfBase64);
            if (present(row->pdfFileName))
                attachments->setSelectedFileURL(QUrl::fromLocalFile(*row->pdfFileName));
        } else if (present(row->imageBase64)) {
            attachments->setSelectedImageBase64(*row->imageBase64);
            if (present(row->imageName))
                attachments->setSelectedFileURL(QUrl::fromLocalFile(*row->imageName));
        } else if (present(row->plantImageBase64)) {
            attachments->setSelectedPlantImageBase64(*row->plantImageBase64);
            if (present(row->plantImageName))
                attachments->setSelectedPlantFileURL(QUrl::fromLocalFile(*row->plantImageName));
        }
    }

    // Tested again after the input was swapped. If an answer is now running nothing is emitted,
    // the count stays the same and the turn is treated as refused.
    if (!m_vm->isGenerating(m_vm->currentChatSession()))
        emit sendRequested();

    // With 4 rows before, 5 now means accepted and 4 means refused. This needs a direct connection
    // to sendRequested; a queued listener would run only after the draft is back.
    const bool accepted = m_vm->queryAnswer()->count() > rowsBefore;
    if (!accepted) {
        // A refused send leaves this turn's attachment pending: drop it.
        m_vm->clearFileAttachment();
        m_vm->clearPlantAttachment();
    }
    // Runs on both outcomes and after the clearing above, which would otherwise wipe the
    // attachment the user had pending.
    pending.restore(attachments);
    m_vm->setInputFieldText(draft);
}

void ConversationActions::deleteTurn(const QString &rowId)
{
    if (m_vm)
        m_vm->deleteQueryAnswer(rowId);
}

void ConversationActions::toggleSpeech(const QString &rowId, const QString &response, const QString &language)
{
    // An answer of only whitespace is ignored, so the speech call receives trimmed text with
    // content.
    const QString text = response.trimmed();
    if (!m_vm || text.isEmpty())
        return;
    m_vm->toggleSpeech(rowId, text, speechLanguageCode(language));
}

bool ConversationActions::isCurrentlyGenerating(const QString &rowId, bool responseEmpty, bool hasResponse) const
{
    if (!m_vm || !m_vm->isAnyResponseGenerating())
        return false;
    ChatSession *session = m_vm->currentChatSession();
    const std::optional<QUuid> sessionId = session ? session->safeID() : std::nullopt;
    if (!sessionId)
        return false;
    const bool isLast = lastMessageID() == rowId;
    const std::optional<QUuid> active = m_vm->activeGeneratingSessionID();
    // In the session being answered, the last row counts, and so does an earlier row whose
    // response exists but is still empty. If the active id is missing or differs, only the last
    // row can count, and only while isGeneratingResponse() is true.
    if (active && *active == *sessionId)
        return isLast || (hasResponse && responseEmpty);
    return m_vm->isGeneratingResponse() && isLast;
}

QString ConversationActions::exportFileName() const
{
    ChatSession *session = m_vm ? m_vm->currentChatSession() : nullptr;
    const QString title = session ? session->firstTitleText() : QString();
    return title.isEmpty() ? QStringLiteral("Chat") : title;
}

QString ConversationActions::speechLanguageCode(const QString &language)
{
    static const QHash<QString, QString> codes {
        {QStringLiteral("en"), QStringLiteral("en-US")}, {QStringLiteral("ar"), QStringLiteral("ar-SA")},
        {QStringLiteral("de"), QStringLiteral("de-DE")}, {QStringLiteral("es"), QStringLiteral("es-ES")},
        {QStringLiteral("fr"), QStringLiteral("fr-FR")}, {QStringLiteral("hi"), QStringLiteral("hi-IN")},
        {QStringLiteral("it"), QStringLiteral("it-IT")}, {QStringLiteral("ja"), QStringLiteral("ja-JP")},
        {QStringLiteral("ko"), QStringLiteral("ko-KR")}, {QStringLiteral("pt"), QStringLiteral("pt-PT")},
        {QStringLiteral("ru"), QStringLiteral("ru-RU")}, {QStringLiteral("tr"), QStringLiteral("tr-TR")},
        {QStringLiteral("zh"), QStringLiteral("zh-CN")},
    };
    // Only the lookup is lower-cased: "EN" gives "en-US", while "pt-BR" is not a key and comes
    // back unchanged.
    return codes.value(language.toLower(), language);
}
