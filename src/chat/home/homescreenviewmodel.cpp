/*
 * Runs the chat screen: it holds the shown conversation, its rows and the input, and starts each
 * chat turn. startTurn() is the main path: it finds or creates the session, stores a question with
 * an empty answer, builds the request and hands it to a ChatTurn. Attachments, read-aloud, titles,
 * summaries, stored-session edits and the end of a response sit in helper objects, to which many
 * methods just forward. Helper signals are connected to signals of this class, so QML needs to
 * watch only this object. The running state per session lives in m_generation, apart from the
 * session on screen.
 */
#include "homescreenviewmodel.h"

#include "engine/chat/chatturn.h"
#include "engine/chat/historybuilder.h"
#include "engine/chat/remotemodelcatalog.h"
#include "engine/chat/requestsizeguard.h"

#include "common/appevents.h"
#include "common/httpclient.h"
#include "common/serviceslot.h"
#include "common/settings.h"
#include "engine/session/attachments.h"
#include "engine/session/filepanels.h"
#include "engine/session/readaloud.h"
#include "engine/session/rollingsummary.h"
#include "engine/session/speechengine.h"
#include "engine/session/titlegenerator.h"
#include "engine/store/chatrecord.h"
#include "engine/store/objectcontext.h"
#include "engine/store/recordops.h"

#include <QLoggingCategory>
#include <QSet>

Q_LOGGING_CATEGORY(lcChatEngine, PLOQ_APP_ID ".ChatEngine")

namespace {
// Keeps "none" apart from "empty": a null string becomes no value, while an empty but non-null one
// stays a present text.
std::optional<QString> optionalText(const QString &text)
{
    return text.isNull() ? std::nullopt : std::optional<QString>(text);
}
}

// m_ending and m_editor receive `this` before the body below has created the attachment, speech,
// title and summary helpers, so their constructors must not call back into methods that use those.
HomeScreenViewModel::HomeScreenViewModel(const Services &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_ending(*this)
    , m_editor(services.context, this)
{
    // These four services are used unchecked throughout the class. The assertion is gone in
    // release builds, so the caller has to supply them.
    Q_ASSERT(services.context && services.http && services.settings && services.catalog);
    if (!m_services.filePanels)
        ploq::missingService("FilePanels");
    m_attachments = new Attachments(m_services.filePanels, m_services.settings, this);
    // Without a speech service the Qt one is created here.
    m_readAloud = new ReadAloud(m_services.speech ? m_services.speech : new QtSpeechEngine(), this);
    connectAttachments();

    // Titles and summaries ask with the model chosen when they are sent.
    const auto modelId = [this] { return currentModelId(); };
    const auto waitForModels
        = [this](QObject *context, std::function<void()> then) { whenModelsLoaded(context, std::move(then)); };
    m_titles = new TitleGenerator(m_services.http, m_services.settings, m_services.context, this);
    m_titles->setModelIdProvider(modelId);
    m_titles->setModelListWait(waitForModels);
    connect(m_titles, &TitleGenerator::titleStored, this, [this](ChatSession *session, const QString &title) {
        // A title can arrive after the user has moved to another chat; only the one for the shown
        // conversation may change the heading.
        if (session == m_currentChatSession)
            setTitle(title);
    });
    m_summarizer = new RollingSummarizer(m_services.http, m_services.settings, m_services.context, this);
    m_summarizer->setModelIdProvider(modelId);
    m_summarizer->setModelListWait(waitForModels);
    connect(m_readAloud, &ReadAloud::speechActiveRowIDChanged, this, &HomeScreenViewModel::speechActiveRowIDChanged);
    connect(m_readAloud, &ReadAloud::isSpeakingResponseChanged, this, &HomeScreenViewModel::isSpeakingResponseChanged);
    connect(m_readAloud, &ReadAloud::speechEngineMissingAlertChanged, this,
            &HomeScreenViewModel::speechEngineMissingAlertChanged);

    connect(&m_generation, &GenerationState::isGeneratingResponseChanged, this,
            &HomeScreenViewModel::isGeneratingResponseChanged);
    connect(&m_generation, &GenerationState::activeGeneratingSessionIDChanged, this,
            &HomeScreenViewModel::activeGeneratingSessionIDChanged);
    connect(&m_generation, &GenerationState::ongoingTasksChanged, this, &HomeScreenViewModel::ongoingTasksChanged);
    connect(&m_generation, &GenerationState::isAnyResponseGeneratingChanged, this,
            &HomeScreenViewModel::isAnyResponseGeneratingChanged);
    connect(m_services.settings, &Settings::valueChanged, this, [this](const QString &key) {
        // The signal covers every setting, so the key is checked to keep other changes from
        // refreshing the language.
        if (key == Settings::SelectedLanguage)
            emit languageChanged();
    });

    RemoteModelCatalog *catalog = m_services.catalog;
    catalog->watchNetwork();
    catalog->loadIfNeeded();
    // Only fills a gap: a plan that is already set stays. The field is written directly, so
    // neither of setSelectedPlan()'s signals goes out here.
    if (!m_selectedPlan) {
        if (const auto first = catalog->defaultModel())
            m_selectedPlan = first->displayName;
    }
    // The capabilities are looked up through the catalogue's id for the plan, so a new model list
    // can change them while the plan stays the same.
    connect(catalog, &RemoteModelCatalog::modelsChanged, this, &HomeScreenViewModel::selectedCapabilitiesChanged);

    // The events service is optional; without it merged chats do not trigger a reload.
    if (m_services.events) {
        connect(m_services.events, &AppEvents::chatsDidMergeFromCloud, this,
                &HomeScreenViewModel::reloadOpenChatAfterMerge);
    }
}

HomeScreenViewModel::~HomeScreenViewModel() = default;

void HomeScreenViewModel::connectAttachments()
{
    Attachments *a = m_attachments;
    connect(a, &Attachments::selectedFileURLChanged, this, &HomeScreenViewModel::selectedFileURLChanged);
    connect(a, &Attachments::selectedImageBase64Changed, this, &HomeScreenViewModel::selectedImageBase64Changed);
    connect(a, &Attachments::selectedFileBase64Changed, this, &HomeScreenViewModel::selectedFileBase64Changed);
    connect(a, &Attachments::selectedPlantFileURLChanged, this, &HomeScreenViewModel::selectedPlantFileURLChanged);
    connect(a, &Attachments::selectedPlantImageBase64Changed, this,
            &HomeScreenViewModel::selectedPlantImageBase64Changed);
    connect(a, &Attachments::didSelectImageChanged, this, &HomeScreenViewModel::didSelectImageChanged);
    connect(a, &Attachments::droppedImageChanged, this, &HomeScreenViewModel::droppedImageChanged);
    connect(a, &Attachments::invalidPlantImageTypeErrorChanged, this,
            &HomeScreenViewModel::invalidPlantImageTypeErrorChanged);
    connect(a, &Attachments::fileErrorAlertChanged, this, &HomeScreenViewModel::fileErrorAlertChanged);
    connect(a, &Attachments::protectedPDFAlertChanged, this, &HomeScreenViewModel::protectedPDFAlertChanged);
    // A plant photo brings its own question, which replaces whatever is in the input field. Web
    // search goes off to match startTurn(), which never asks for it in a plant turn.
    connect(a, &Attachments::plantPhotoAttached, this, [this](const QString &question) {
        setInputFieldText(question);
        setWebSearchEnabled(false);
    });
}

// --- Simple state ---

void HomeScreenViewModel::setInputFieldText(const QString &text)
{
    if (m_inputFieldText == text)
        return;
    m_inputFieldText = text;
    emit inputFieldTextChanged();
}

void HomeScreenViewModel::setExceedsFileLimitErrorAlert(bool on)
{
    if (m_exceedsFileLimitErrorAlert == on)
        return;
    m_exceedsFileLimitErrorAlert = on;
    emit exceedsFileLimitErrorAlertChanged();
}

void HomeScreenViewModel::setIsActiveUploadFile(bool on)
{
    if (m_isActiveUploadFile == on)
        return;
    m_isActiveUploadFile = on;
    emit isActiveUploadFileChanged();
}

QUrl HomeScreenViewModel::selectedFileURL() const
{
    return m_attachments->selectedFileURL();
}
QString HomeScreenViewModel::selectedImageBase64() const
{
    return m_attachments->selectedImageBase64();
}
QString HomeScreenViewModel::selectedFileBase64() const
{
    return m_attachments->selectedFileBase64();
}
QUrl HomeScreenViewModel::selectedPlantFileURL() const
{
    return m_attachments->selectedPlantFileURL();
}
QString HomeScreenViewModel::selectedPlantImageBase64() const
{
    return m_attachments->selectedPlantImageBase64();
}
bool HomeScreenViewModel::didSelectImage() const
{
    return m_attachments->didSelectImage();
}
void HomeScreenViewModel::setDidSelectImage(bool on)
{
    m_attachments->setDidSelectImage(on);
}
QImage HomeScreenViewModel::droppedImage() const
{
    return m_attachments->droppedImage();
}
QUrl HomeScreenViewModel::droppedImageURL() const
{
    return m_attachments->droppedImageURL();
}
bool HomeScreenViewModel::invalidPlantImageTypeError() const
{
    return m_attachments->invalidPlantImageTypeError();
}
bool HomeScreenViewModel::fileErrorAlert() const
{
    return m_attachments->fileErrorAlert();
}
void HomeScreenViewModel::setFileErrorAlert(bool on)
{
    m_attachments->setFileErrorAlert(on);
}
bool HomeScreenViewModel::protectedPDFAlert() const
{
    return m_attachments->protectedPDFAlert();
}
void HomeScreenViewModel::setProtectedPDFAlert(bool on)
{
    m_attachments->setProtectedPDFAlert(on);
}

void HomeScreenViewModel::setCurrentChatSession(ChatSession *session)
{
    if (m_currentChatSession == session)
        return;
    m_currentChatSession = session;
    emit currentChatSessionChanged();
}

// Separate from the current session: selecting one here neither loads its messages nor changes
// what is on screen.
void HomeScreenViewModel::setSelectedSession(ChatSession *session)
{
    if (m_selectedSession == session)
        return;
    m_selectedSession = session;
    emit selectedSessionChanged();
}

void HomeScreenViewModel::setEditingSession(ChatSession *session)
{
    if (m_editingSession == session)
        return;
    m_editingSession = session;
    emit editingSessionChanged();
}

void HomeScreenViewModel::setWebSearchEnabled(bool on)
{
    if (m_isWebSearchEnabled == on)
        return;
    m_isWebSearchEnabled = on;
    emit isWebSearchEnabledChanged();
}

void HomeScreenViewModel::setSelectedPlan(const std::optional<QString> &plan)
{
    if (m_selectedPlan == plan)
        return;
    m_selectedPlan = plan;
    emit selectedPlanChanged();
    // The capabilities have no stored value of their own; they are derived from the plan, so their
    // signal has to go out with it.
    emit selectedCapabilitiesChanged();
}

QUuid HomeScreenViewModel::speechActiveRowID() const
{
    return m_readAloud->speechActiveRowID();
}

QString HomeScreenViewModel::speechActiveRowIDText() const
{
    const QUuid id = speechActiveRowID();
    // The null id would otherwise read as a string of zeros; an empty text lets QML test for
    // "nothing is spoken".
    return id.isNull() ? QString() : id.toString(QUuid::WithoutBraces);
}

bool HomeScreenViewModel::isSpeakingResponse() const
{
    return m_readAloud->isSpeakingResponse();
}

QString HomeScreenViewModel::activeGeneratingSessionIDText() const
{
    const auto id = activeGeneratingSessionID();
    return id ? id->toString(QUuid::WithoutBraces) : QString();
}

QVariantList HomeScreenViewModel::ongoingTaskSessionIds() const
{
    QVariantList ids;
    // Each key is a session id, written without braces like the other id texts handed to QML.
    for (auto it = m_generation.ongoingTasks().cbegin(); it != m_generation.ongoingTasks().cend(); ++it)
        ids.append(it.key().toString(QUuid::WithoutBraces));
    return ids;
}

void HomeScreenViewModel::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged();
}

QString HomeScreenViewModel::language() const
{
    return m_services.settings->selectedLanguage();
}

ModelCapabilities HomeScreenViewModel::selectedCapabilities() const
{
    // Goes from the plan's display name to a model id and from there to the capabilities, on every
    // call and without a cache.
    return ModelCapabilities::forModelId(m_services.catalog->modelId(selectedPlanText()));
}

// --- A chat turn ---

PendingAttachment HomeScreenViewModel::pendingAttachment() const
{
    PendingAttachment p;
    p.fileURL = m_attachments->selectedFileURL();
    p.imageBase64 = optionalText(m_attachments->selectedImageBase64());
    p.fileBase64 = optionalText(m_attachments->selectedFileBase64());
    p.plantFileURL = m_attachments->selectedPlantFileURL();
    p.plantImageBase64 = optionalText(m_attachments->selectedPlantImageBase64());
    return p;
}

void HomeScreenViewModel::sendPromptAPIGemini(const QueryAnswerModel &prompt, const QString &systemPrompt)
{
    startTurn(prompt, systemPrompt, TurnKind::Chat);
}

void HomeScreenViewModel::sendPromptAPIPlantAnalyze(const QueryAnswerModel &prompt, const QString &systemPrompt)
{
    startTurn(prompt, systemPrompt, TurnKind::Plant);
}

void HomeScreenViewModel::sendPromptAPIGemini(const QString &question, const QString &systemPrompt)
{
    // A text-only prompt gets a fresh id here; that id then identifies the row for the rest of the
    // turn.
    QueryAnswerModel row;
    row.id = QUuid::createUuid();
    row.question = question;
    sendPromptAPIGemini(row, systemPrompt);
}

void HomeScreenViewModel::sendPromptAPIPlantAnalyze(const QString &question, const QString &systemPrompt)
{
    QueryAnswerModel row;
    row.id = QUuid::createUuid();
    row.question = question;
    sendPromptAPIPlantAnalyze(row, systemPrompt);
}

// Shared by chat and plant turns. The order matters: the attachment is read before it is cleared,
// the records are added before the history is built, and the turn is listed before it starts.
void HomeScreenViewModel::startTurn(const QueryAnswerModel &prompt, const QString &systemPrompt, TurnKind kind)
{
    const bool plant = kind == TurnKind::Plant;
    ObjectContext *ctx = m_services.context;

    // 1. The shown conversation, or a new one.
    ChatSession *session
        = m_currentChatSession && m_currentChatSession->isUsable() ? m_currentChatSession.data() : nullptr;
    // Covers both no open chat and one whose stored object can no longer be used; either way the
    // turn gets a session of its own.
    if (!session) {
        session = ctx->insertSession();
        session->setId(QUuid::createUuid());
        session->setCreatedAt(QDateTime::currentDateTime());
        session->setFirstTitle(QStringLiteral("New Chat"));
        ctx->saveOrLog(plant ? QStringLiteral("HomeScreenViewModel:939") : QStringLiteral("HomeScreenViewModel:673"));
        setCurrentChatSession(session);
    }
    // 2.
    const std::optional<QUuid> sessionId = session->safeID();
    if (!sessionId) {
        // regeneratePrompt() has already switched the flag on, so leaving without this line would
        // keep the screen in its generating state.
        m_generation.setGeneratingResponse(false);
        return;
    }
    // 3.
    m_generation.setActive(session, *sessionId);

    // 4.-5. The row with the pending attachment.
    const PendingAttachment pending = pendingAttachment();
    const QueryAnswerModel row
        = plant ? TurnBuilder::completePlantRow(prompt, pending) : TurnBuilder::completeChatRow(prompt, pending);
    m_rows.append(row);
    m_generation.setGeneratingResponse(true);
    setInputFieldText(QString());
    // A plant turn leaves a chosen chat file in place, while the plant attachment is cleared after
    // either kind.
    if (!plant)
        m_attachments->clearFileAttachment();
    m_attachments->clearPlantAttachment();

    // 6.-8. The question and its empty answer, saved after this returns.
    // An answer is stamped 0.1 s after its question; a question asked sooner
    // than that after the previous one still goes after its answer.
    QDateTime now = QDateTime::currentDateTime();
    // The records need no particular order: `now` only grows, so after the loop it lies past each
    // of them. With an earlier answer at 0.100 s and a new question at 0.050 s, the question moves
    // to 0.101 s.
    for (ChatRecord *record : session->messages()) {
        if (record->createdAt() >= now)
            now = record->createdAt().addMSecs(1);
    }
    ChatRecord *question = TurnBuilder::insertQuestionRecord(ctx, row, plant, now);
    ChatRecord *answer = TurnBuilder::insertAnswerRecord(ctx, now);
    session->addToMessages(question);
    session->addToMessages(answer);
    // Ties the still empty answer record to the session's running state, under the same id that
    // setActive() was given.
    m_generation.setAssistantRecord(*sessionId, answer);
    const QString saveLabel
        = plant ? QStringLiteral("HomeScreenViewModel:990") : QStringLiteral("HomeScreenViewModel:735");
    // Queued on the context, so the save waits for the event loop and is dropped if the context is
    // destroyed first. The label is copied into the lambda because this function has returned by
    // then.
    QMetaObject::invokeMethod(
        ctx, [ctx, saveLabel] { ctx->saveOrLog(saveLabel); }, Qt::QueuedConnection);

    // 9. The title request leaves before the turn's own request.
    generateTitleIfNeeded(session, prompt.question);

    // 10.-12. The request with the conversation's context, within the size limit.
    PostRequestGemini request;
    request.prompt = prompt.question;
    request.systemPrompt = systemPrompt;
    request.model = currentModelId();
    // A plant turn ignores the web search switch, even if it was turned on again after the photo
    // was attached.
    request.isWebSearchEnabled = plant ? false : m_isWebSearchEnabled;

    // Two views of the same session: the history uses only the records not yet summarized, since
    // the summary is passed along separately below, while the attachment is looked up among all
    // records.
    const QList<ChatRecord *> sorted = recordops::sortedRecords(session);
    const QList<ChatRecord *> unsummarized = recordops::unsummarizedRecords(session);
    const QList<GeminiChatHistoryItem> history = HistoryBuilder::buildChatHistory(unsummarized, row.id);
    // A plant turn has no file part, hence the nullopt in its place.
    const HistoryBuilder::ResolvedAttachment attachment = plant
        ? HistoryBuilder::resolveAttachment(row.plantImageBase64, std::nullopt, sorted, row.id)
        : HistoryBuilder::resolveAttachment(row.imageBase64, row.pdfBase64, sorted, row.id);
    // An empty text is no attachment: it is left out of the request.
    request.image = TurnBuilder::presentOrNone(attachment.image);
    request.file = TurnBuilder::presentOrNone(attachment.file);
    // Comes last because it takes the finished request together with the summary and the history;
    // the request is moved away right after.
    RequestSizeGuard::apply(request, session->safeSummaryText().trimmed(), history);

    // 13. The send task runs after this returns.
    auto *turn = new ChatTurn(this, session, *sessionId, row.id, answer, std::move(request), this);
    // Listed before start() so that cancelPendingTurn() can find the turn from its first moment.
    m_turns.insert(*sessionId, turn);
    turn->start();
}

QString HomeScreenViewModel::currentModelId() const
{
    return m_services.catalog->modelId(selectedPlanText());
}

void HomeScreenViewModel::whenModelsLoaded(QObject *context, std::function<void()> then)
{
    m_services.catalog->whenLoaded(context, std::move(then));
}

// Asks an old question again as a new turn. The old attachments are put back into the selection
// first, because startTurn() reads them from there and not from the row. It goes out as a chat
// turn, also when the old row held a plant image.
void HomeScreenViewModel::regeneratePrompt(const QueryAnswerModel &old, const QString &systemPrompt)
{
    m_generation.setGeneratingResponse(true);
    const QueryAnswerModel row = TurnBuilder::regeneratedRow(old, m_isWebSearchEnabled);
    const PendingAttachment restored = TurnBuilder::restoredAttachment(old, m_attachments->selectedPlantFileURL());
    // A missing attachment becomes a null string, which optionalText() turns back into "none" when
    // the turn starts. Setting it also removes whatever the user had selected since.
    m_attachments->setSelectedImageBase64(restored.imageBase64.value_or(QString()));
    m_attachments->setSelectedFileBase64(restored.fileBase64.value_or(QString()));
    m_attachments->setSelectedPlantImageBase64(restored.plantImageBase64.value_or(QString()));
    m_attachments->setSelectedFileURL(restored.fileURL);
    sendPromptAPIGemini(row, systemPrompt);
}

void HomeScreenViewModel::regeneratePrompt(const QString &rowId, const QString &systemPrompt)
{
    const int at = m_rows.indexOf(QUuid::fromString(rowId));
    // An id that matches no row is ignored, and the generating flag is not touched.
    if (at >= 0)
        regeneratePrompt(m_rows.at(at), systemPrompt);
}

void HomeScreenViewModel::generateTitleIfNeeded(ChatSession *session, const QString &question)
{
    m_titles->generateTitleIfNeeded(question, session);
}

void HomeScreenViewModel::summarizeIfNeeded(ChatSession *session)
{
    m_summarizer->summarizeIfNeeded(session);
}

void HomeScreenViewModel::cancelTitleRequest()
{
    m_titles->cancel();
}

// take() removes the entry in any case, but only a turn that is not yet registered is cancelled
// here. The QPointer covers a turn that has already been deleted.
void HomeScreenViewModel::cancelPendingTurn(const QUuid &sessionId)
{
    const QPointer<ChatTurn> turn = m_turns.take(sessionId);
    if (turn && !turn->isRegistered())
        turn->cancel();
}

void HomeScreenViewModel::restoreQuestionText(const QString &question)
{
    // Text typed in the meantime wins over the restored question.
    if (m_inputFieldText.isEmpty())
        setInputFieldText(question);
}

void HomeScreenViewModel::reportSendFailure()
{
    setSendFailedAlert(true);
}

void HomeScreenViewModel::setSendFailedAlert(bool on)
{
    if (m_sendFailedAlert == on)
        return;
    m_sendFailedAlert = on;
    emit sendFailedAlertChanged();
}

bool HomeScreenViewModel::speechEngineMissingAlert() const
{
    return m_readAloud->speechEngineMissingAlert();
}

void HomeScreenViewModel::setSpeechEngineMissingAlert(bool on)
{
    m_readAloud->setSpeechEngineMissingAlert(on);
}

void HomeScreenViewModel::finishCompletedResponse(ChatSession *session, const QUuid &promptID, ChatRecord *answer,
                                                  const QString &fullAnswer)
{
    m_ending.finishCompletedResponse(session, promptID, answer, fullAnswer);
}

void HomeScreenViewModel::cleanupFailedResponse(ChatSession *session, const QUuid &promptID, ChatRecord *answer)
{
    m_ending.cleanupFailedResponse(session, promptID, answer);
}

// --- Generation state ---

void HomeScreenViewModel::stopGenerating(ChatSession *session)
{
    m_ending.stopGenerating(session);
}

void HomeScreenViewModel::stopAnyGeneratingResponse()
{
    // Stops the conversation whose turn started last, else the one on screen.
    m_generation.purgeInvalidGeneratingSession();
    ChatSession *session = m_generation.generatingChatSession();
    stopGenerating(session ? session : m_currentChatSession.data());
}

// Leaves the shown chat for an empty one: the title request and the speech stop, then rows and
// title are cleared. A running generation is not stopped here; the next prompt creates its own
// session because the current one is null.
void HomeScreenViewModel::resetForNewChat()
{
    cancelTitleRequest();
    setCurrentChatSession(nullptr);
    m_readAloud->stopSpeaking();
    m_rows.clear();
    setTitle(QString());
}

// Lighter than resetForNewChat(): a title request and read-aloud carry on.
void HomeScreenViewModel::clearShownChat()
{
    setCurrentChatSession(nullptr);
    m_rows.clear();
    setTitle(QString());
}

// --- Stored sessions ---

void HomeScreenViewModel::setRows(const QList<QueryAnswerModel> &rows)
{
    // Rows whose stored answer did not reach its end carry the mark.
    QSet<QUuid> cutOff;
    if (ChatSession *session = currentChatSession(); session && session->isUsable()) {
        const QList<ChatRecord *> sorted = recordops::sortedRecords(session);
        // Starts at 1 because the mark goes to the record before the answer. With question,
        // answer, question, answer and the last one cut off, i = 3 marks the question at index 2.
        // This relies on each question sorting directly before its answer.
        for (qsizetype i = 1; i < sorted.size(); ++i) {
            if (sorted.at(i)->isCutOff() && sorted.at(i)->senderTypeText() == QLatin1String("assistant")) {
                if (const std::optional<QUuid> question = sorted.at(i - 1)->safeID())
                    cutOff.insert(*question);
            }
        }
    }
    m_rows.setRows(rows);
    m_rows.setCutOff(cutOff);
}

void HomeScreenViewModel::loadSessionMessages(ChatSession *chatSession)
{
    m_editor.loadSessionMessages(chatSession);
}

void HomeScreenViewModel::renameUserSession(ChatSession *session, const QString &newName)
{
    m_editor.renameUserSession(session, newName);
}

void HomeScreenViewModel::deleteUserSession(ChatSession *session)
{
    m_editor.deleteUserSession(session);
}

void HomeScreenViewModel::deleteSessions(const QList<ChatSession *> &sessions)
{
    m_editor.deleteSessions(sessions);
}

void HomeScreenViewModel::deleteSessions(const QVariantList &sessions)
{
    QList<ChatSession *> list;
    for (const QVariant &v : sessions) {
        // Entries that are null or not a ChatSession are skipped; the rest are still passed on.
        if (auto *session = qobject_cast<ChatSession *>(v.value<QObject *>()))
            list.append(session);
    }
    deleteSessions(list);
}

void HomeScreenViewModel::deleteQueryAnswer(const QUuid &messageID)
{
    m_editor.deleteQueryAnswer(messageID);
}

void HomeScreenViewModel::deleteQueryAnswer(const QString &messageID)
{
    // The text may come with or without braces; one that is no UUID becomes the null id.
    deleteQueryAnswer(QUuid::fromString(messageID));
}

void HomeScreenViewModel::renamePrompt(const QUuid &messageID, const QString &newPrompt)
{
    m_editor.renamePrompt(messageID, newPrompt);
}

void HomeScreenViewModel::renamePrompt(const QString &messageID, const QString &newPrompt)
{
    renamePrompt(QUuid::fromString(messageID), newPrompt);
}

// Changes only the row on screen; the stored record is not touched here.
void HomeScreenViewModel::setRowQuestion(const QUuid &id, const QString &question)
{
    m_rows.setQuestion(m_rows.indexOf(id), question);
}

void HomeScreenViewModel::reloadOpenChatAfterMerge()
{
    ChatSession *session = m_currentChatSession;
    // A session that is generating is left alone, so the rows of the running turn are not rebuilt
    // under it. Only the open chat matters; other merged chats are read when they are loaded.
    if (!session || !session->isUsable() || m_generation.isGenerating(session))
        return;
    // The context keeps one object per row with its unsaved changes merged in,
    // so rebuilding the rows shows the merged state.
    loadSessionMessages(session);
}

// --- Attachments ---

void HomeScreenViewModel::clearFileAttachment()
{
    m_attachments->clearFileAttachment();
}
void HomeScreenViewModel::clearPlantAttachment()
{
    m_attachments->clearPlantAttachment();
}
void HomeScreenViewModel::clearAttachments()
{
    m_attachments->clearAttachments();
}
void HomeScreenViewModel::openFinderPanel()
{
    m_attachments->openFinderPanel();
}
void HomeScreenViewModel::openFinderPanelForPlants()
{
    m_attachments->openFinderPanelForPlants();
}
bool HomeScreenViewModel::handleOnDrop(const QList<QUrl> &urls)
{
    return m_attachments->handleOnDrop(urls);
}
void HomeScreenViewModel::resetInvalidPlantImageTypeError()
{
    m_attachments->resetInvalidPlantImageTypeError();
}

// --- Read-aloud ---

void HomeScreenViewModel::toggleSpeech(const QString &rowId, const QString &text, const QString &languageCode)
{
    // QML passes row ids as text, so they are parsed here; the helper compares ids and not
    // strings, which makes braces or letter case irrelevant.
    m_readAloud->toggleSpeech(QUuid::fromString(rowId), text, languageCode);
}

bool HomeScreenViewModel::isSpeaking(const QString &rowId) const
{
    return m_readAloud->isSpeaking(QUuid::fromString(rowId));
}

void HomeScreenViewModel::stopSpeechIfNeeded(const QString &rowId)
{
    stopSpeechIfNeeded(QUuid::fromString(rowId));
}

void HomeScreenViewModel::stopSpeechIfNeeded(const QUuid &rowId)
{
    m_readAloud->stopSpeechIfNeeded(rowId);
}

void HomeScreenViewModel::stopSpeaking()
{
    m_readAloud->stopSpeaking();
}
