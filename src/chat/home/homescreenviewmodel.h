/*
 * Declares the object the QML chat pane binds to. Values either live in fields here or are read
 * from m_generation, m_rows and the helper objects, while changes are announced by the signals the
 * properties name. The two host interfaces are inherited privately, so turns and the session
 * editor can call back into this object while other code cannot use it as a host. Turn code and
 * the pane work on the same generation state and the same rows, because both are handed out by
 * reference or address and not copied.
 */
#pragma once

#include "engine/chat/generationstate.h"
#include "engine/chat/modelcapabilities.h"
#include "engine/chat/queryanswerlistmodel.h"
#include "engine/chat/turnbuilder.h"
#include "engine/chat/turnending.h"
#include "engine/chat/turnhost.h"

#include "engine/session/sessioneditor.h"
#include "engine/store/chatsession.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Forward declarations are enough for types used here just through pointers. GenerationState,
// QueryAnswerListModel, TurnEnding and SessionEditor are held by value, so their full headers have
// to be included above.
class AppEvents;
class Attachments;
class ChatTurn;
class FilePanels;
class HttpClient;
class ObjectContext;
class ReadAloud;
class RollingSummarizer;
class TitleGenerator;
class RemoteModelCatalog;
class Settings;
class SpeechEngine;

// The app-wide chat engine: everything the chat pane shows and everything the
// engine keeps between two user actions. A facade over the turn, its ending,
// the generation state, the attachments and read-aloud. GUI thread only.
class HomeScreenViewModel : public QObject, private TurnHost, private SessionEditorHost
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application shell")

    Q_PROPERTY(QString inputFieldText READ inputFieldText WRITE setInputFieldText NOTIFY inputFieldTextChanged FINAL)
    Q_PROPERTY(bool isGeneratingResponse READ isGeneratingResponse NOTIFY isGeneratingResponseChanged FINAL)
    Q_PROPERTY(QString exceedLimitErrorMessage READ exceedLimitErrorMessage CONSTANT FINAL)
    Q_PROPERTY(bool exceedsFileLimitErrorAlert READ exceedsFileLimitErrorAlert WRITE setExceedsFileLimitErrorAlert
                   NOTIFY exceedsFileLimitErrorAlertChanged FINAL)
    Q_PROPERTY(QUrl selectedFileURL READ selectedFileURL NOTIFY selectedFileURLChanged FINAL)
    Q_PROPERTY(QString selectedImageBase64 READ selectedImageBase64 NOTIFY selectedImageBase64Changed FINAL)
    Q_PROPERTY(QString selectedFileBase64 READ selectedFileBase64 NOTIFY selectedFileBase64Changed FINAL)
    Q_PROPERTY(bool isActiveUploadFile READ isActiveUploadFile WRITE setIsActiveUploadFile NOTIFY
                   isActiveUploadFileChanged FINAL)
    Q_PROPERTY(QUrl selectedPlantFileURL READ selectedPlantFileURL NOTIFY selectedPlantFileURLChanged FINAL)
    Q_PROPERTY(
        QString selectedPlantImageBase64 READ selectedPlantImageBase64 NOTIFY selectedPlantImageBase64Changed FINAL)
    Q_PROPERTY(bool didSelectImage READ didSelectImage WRITE setDidSelectImage NOTIFY didSelectImageChanged FINAL)
    Q_PROPERTY(QImage droppedImage READ droppedImage NOTIFY droppedImageChanged FINAL)
    Q_PROPERTY(QUrl droppedImageURL READ droppedImageURL NOTIFY droppedImageChanged FINAL)
    Q_PROPERTY(
        bool invalidPlantImageTypeError READ invalidPlantImageTypeError NOTIFY invalidPlantImageTypeErrorChanged FINAL)
    Q_PROPERTY(QueryAnswerListModel *queryAnswer READ queryAnswer CONSTANT FINAL)
    Q_PROPERTY(ChatSession *currentChatSession READ currentChatSession WRITE setCurrentChatSession NOTIFY
                   currentChatSessionChanged FINAL)
    Q_PROPERTY(
        ChatSession *selectedSession READ selectedSession WRITE setSelectedSession NOTIFY selectedSessionChanged FINAL)
    Q_PROPERTY(
        ChatSession *editingSession READ editingSession WRITE setEditingSession NOTIFY editingSessionChanged FINAL)
    Q_PROPERTY(bool isWebSearchEnabled READ isWebSearchEnabled WRITE setWebSearchEnabled NOTIFY
                   isWebSearchEnabledChanged FINAL)
    Q_PROPERTY(bool fileErrorAlert READ fileErrorAlert WRITE setFileErrorAlert NOTIFY fileErrorAlertChanged FINAL)
    Q_PROPERTY(
        bool protectedPDFAlert READ protectedPDFAlert WRITE setProtectedPDFAlert NOTIFY protectedPDFAlertChanged FINAL)
    // A question could not be sent (no answer arrived); its text is back in the input field.
    Q_PROPERTY(bool sendFailedAlert READ sendFailedAlert WRITE setSendFailedAlert NOTIFY sendFailedAlertChanged FINAL)
    // Reading aloud found no speech engine (told once per run).
    Q_PROPERTY(bool speechEngineMissingAlert READ speechEngineMissingAlert WRITE setSpeechEngineMissingAlert NOTIFY
                   speechEngineMissingAlertChanged FINAL)
    // Display name of the chosen model; "" while none is chosen.
    Q_PROPERTY(QString selectedPlan READ selectedPlanText WRITE setSelectedPlanText NOTIFY selectedPlanChanged FINAL)
    Q_PROPERTY(QString speechActiveRowID READ speechActiveRowIDText NOTIFY speechActiveRowIDChanged FINAL)
    Q_PROPERTY(bool isSpeakingResponse READ isSpeakingResponse NOTIFY isSpeakingResponseChanged FINAL)
    Q_PROPERTY(QString activeGeneratingSessionID READ activeGeneratingSessionIDText NOTIFY
                   activeGeneratingSessionIDChanged FINAL)
    // Ids of the conversations whose answer is streaming.
    Q_PROPERTY(QVariantList ongoingTasks READ ongoingTaskSessionIds NOTIFY ongoingTasksChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged FINAL)
    Q_PROPERTY(QString language READ language NOTIFY languageChanged FINAL)
    Q_PROPERTY(bool isAnyResponseGenerating READ isAnyResponseGenerating NOTIFY isAnyResponseGeneratingChanged FINAL)
    Q_PROPERTY(
        ModelCapabilities selectedCapabilities READ selectedCapabilities NOTIFY selectedCapabilitiesChanged FINAL)

public:
    // Everything the engine works with; all must outlive it.
    struct Services
    {
        // The pointers default to null, so a Services value can be filled in field by field, and a
        // field left out stays null instead of holding garbage.
        ObjectContext *context = nullptr;
        HttpClient *http = nullptr;
        Settings *settings = nullptr;
        AppEvents *events = nullptr;
        RemoteModelCatalog *catalog = nullptr;
        FilePanels *filePanels = nullptr;
        SpeechEngine *speech = nullptr; // owned by the engine when it has no parent
    };

    // A streamed answer that stays silent this long ends as failed.
    static constexpr int DefaultStreamIdleTimeoutMs = 60000;

    explicit HomeScreenViewModel(const Services &services, QObject *parent = nullptr);
    ~HomeScreenViewModel() override;

    // --- Observable state ---
    QString inputFieldText() const { return m_inputFieldText; }
    // This replaces the whole text and does not append to it. MathTutor::choose uses it to put a
    // prompt into the editor without sending it.
    void setInputFieldText(const QString &text);
    // The value lives in m_generation and not in a field here, so isGeneratingResponseChanged has
    // to be emitted whenever it changes there, or QML bindings keep the old value.
    bool isGeneratingResponse() const { return m_generation.isGeneratingResponse(); }
    QString exceedLimitErrorMessage() const { return m_exceedLimitErrorMessage; }
    bool exceedsFileLimitErrorAlert() const { return m_exceedsFileLimitErrorAlert; }
    void setExceedsFileLimitErrorAlert(bool on);
    // An empty URL means that no file is pending. MathTutor::webSearchDisabled relies on this and
    // blocks web search as soon as the URL is not empty.
    QUrl selectedFileURL() const;
    QString selectedImageBase64() const;
    QString selectedFileBase64() const;
    bool isActiveUploadFile() const { return m_isActiveUploadFile; }
    // ModelChoiceRules::checkCapabilities switches this off when the chosen model takes neither
    // images nor PDFs.
    void setIsActiveUploadFile(bool on);
    // The plant photo is kept apart from the ordinary file, with its own URL, its own data and its
    // own clear method. A caller that wants nothing pending has to clear both.
    QUrl selectedPlantFileURL() const;
    QString selectedPlantImageBase64() const;
    bool didSelectImage() const;
    void setDidSelectImage(bool on);
    QImage droppedImage() const;
    QUrl droppedImageURL() const;
    bool invalidPlantImageTypeError() const;
    // This is the address of a member and stays the same for the life of this object, which is why
    // the property can be CONSTANT. Views learn about changed rows from the model itself.
    QueryAnswerListModel *queryAnswer() { return &m_rows; }
    // The field is a QPointer, so this returns null when no session is open and also once the
    // session object has been destroyed. Callers have to check the result before using it.
    ChatSession *currentChatSession() const override { return m_currentChatSession; }
    // QML writes the property through this setter and the host interface calls the same method, so
    // both routes share one place for the change and its signal.
    void setCurrentChatSession(ChatSession *session) override;
    ChatSession *selectedSession() const override { return m_selectedSession; }
    void setSelectedSession(ChatSession *session) override;
    ChatSession *editingSession() const { return m_editingSession; }
    void setEditingSession(ChatSession *session);
    bool isWebSearchEnabled() const { return m_isWebSearchEnabled; }
    // ModelChoiceRules::checkCapabilities calls this with false after a plan change to a model
    // without web search, even if it is off already, so a call with an unchanged value is normal.
    void setWebSearchEnabled(bool on);
    bool fileErrorAlert() const;
    void setFileErrorAlert(bool on);
    bool protectedPDFAlert() const;
    void setProtectedPDFAlert(bool on);
    bool sendFailedAlert() const { return m_sendFailedAlert; }
    void setSendFailedAlert(bool on);
    bool speechEngineMissingAlert() const;
    void setSpeechEngineMissingAlert(bool on);
    // nullopt means that no model is chosen, and ModelChoiceRules::fillChoice tests for exactly
    // that before it picks a model.
    std::optional<QString> selectedPlan() const { return m_selectedPlan; }
    // The new plan has to be stored before selectedPlanChanged is emitted.
    // ModelChoiceRules::checkCapabilities runs on that signal and reads selectedCapabilities
    // straight away, so with a late store it would judge the previous model.
    void setSelectedPlan(const std::optional<QString> &plan);
    // QML has no std::optional, so the missing choice is shown to it as an empty string.
    QString selectedPlanText() const { return m_selectedPlan.value_or(QString()); }
    void setSelectedPlanText(const QString &plan)
    {
        // This is the reverse of selectedPlanText: "" becomes nullopt, while any other text is
        // passed on as the name. Without it an empty string would count as a choice, and
        // fillChoice would never replace it.
        setSelectedPlan(plan.isEmpty() ? std::nullopt : std::optional(plan));
    }
    QUuid speechActiveRowID() const;
    // The text form exists for QML, where the speech methods take row ids as strings as well, so
    // the two can be compared directly.
    QString speechActiveRowIDText() const;
    bool isSpeakingResponse() const;
    // The optional keeps "no conversation is generating" apart from a real id. QML gets the text
    // form below.
    std::optional<QUuid> activeGeneratingSessionID() const { return m_generation.activeGeneratingSessionID(); }
    QString activeGeneratingSessionIDText() const;
    QVariantList ongoingTaskSessionIds() const;
    QString title() const { return m_title; }
    QString language() const;
    bool isAnyResponseGenerating() const { return m_generation.isAnyResponseGenerating(); }
    // Returned by value, so a caller holds a snapshot. After a plan change it has to be read
    // again, as the copy does not follow the new model.
    ModelCapabilities selectedCapabilities() const;

    ObjectContext *context() const override { return m_services.context; }
    // A mutable reference to the state that running turns use through generation(). A change made
    // through it affects them and the bound properties at once.
    GenerationState &generationState() { return m_generation; }
    Attachments *attachments() const { return m_attachments; }
    ReadAloud *readAloud() const { return m_readAloud; }
    TitleGenerator *titleGenerator() const { return m_titles; }
    RollingSummarizer *summarizer() const { return m_summarizer; }
    // For tests: a shorter silence limit for streamed answers.
    void setStreamIdleTimeoutMs(int ms) { m_streamIdleTimeoutMs = ms; }

    // --- A chat turn ---
    // Starts a turn for `prompt` with the pending attachment.
    void sendPromptAPIGemini(const QueryAnswerModel &prompt, const QString &systemPrompt);
    // Starts a plant-photo turn with the pending plant photo.
    void sendPromptAPIPlantAnalyze(const QueryAnswerModel &prompt, const QString &systemPrompt);
    // Asks the question of a shown row again as a new turn.
    void regeneratePrompt(const QueryAnswerModel &row, const QString &systemPrompt);
    // QML forms: a new row for `question`; a shown row by its id.
    Q_INVOKABLE void sendPromptAPIGemini(const QString &question, const QString &systemPrompt);
    // The string overloads serve QML, which passes plain text and row ids. C++ callers that
    // already have a QueryAnswerModel use the overloads above.
    Q_INVOKABLE void sendPromptAPIPlantAnalyze(const QString &question, const QString &systemPrompt);
    Q_INVOKABLE void regeneratePrompt(const QString &rowId, const QString &systemPrompt);

    // --- Generation state ---
    Q_INVOKABLE bool isGenerating(ChatSession *session) const { return m_generation.isGenerating(session); }
    // The const overload fulfils the host interface, and the invokable one takes the pointer type
    // QML passes. Both ask m_generation, so their answers cannot differ.
    bool isGenerating(const ChatSession *session) const override { return m_generation.isGenerating(session); }
    Q_INVOKABLE bool ownsActiveGeneration(ChatSession *session) const
    {
        return m_generation.ownsActiveGeneration(session);
    }
    // QML and the host interface share this entry. It is about one given session, whereas
    // stopAnyGeneratingResponse takes none and so does not depend on which chat is shown.
    Q_INVOKABLE void stopGenerating(ChatSession *session) override;
    Q_INVOKABLE void stopAnyGeneratingResponse();
    Q_INVOKABLE void resetForNewChat() override;
    // Shows an empty chat: no current session, no rows, no title. Unlike
    // resetForNewChat it lets a pending title request finish for its session.
    Q_INVOKABLE void clearShownChat();
    void purgeInvalidGeneratingSession() { m_generation.purgeInvalidGeneratingSession(); }
    void pruneStaleGenerationState() { m_generation.pruneStaleGenerationState(); }

    // --- Stored sessions ---
    Q_INVOKABLE void loadSessionMessages(ChatSession *chatSession) override;
    Q_INVOKABLE void renameUserSession(ChatSession *session, const QString &newName);
    Q_INVOKABLE void deleteUserSession(ChatSession *session);
    // Taking a list of typed pointers, this is the C++ form. QML cannot build such a list from a
    // JavaScript array as simply, hence the QVariantList overload below.
    void deleteSessions(const QList<ChatSession *> &sessions);
    // QML form: a list of sessions.
    Q_INVOKABLE void deleteSessions(const QVariantList &sessions);
    // The row's id is its stored question's id.
    void deleteQueryAnswer(const QUuid &messageID);
    // Here the id arrives as text because QML rows carry it that way. It has to name a stored
    // question and not an answer.
    Q_INVOKABLE void deleteQueryAnswer(const QString &messageID);
    void renamePrompt(const QUuid &messageID, const QString &newPrompt);
    Q_INVOKABLE void renamePrompt(const QString &messageID, const QString &newPrompt);

    // --- Attachments ---
    Q_INVOKABLE void clearFileAttachment();
    // checkCapabilities calls this and clearFileAttachment without first looking whether anything
    // is pending, so both have to cope with nothing being attached.
    Q_INVOKABLE void clearPlantAttachment();
    Q_INVOKABLE void clearAttachments();
    Q_INVOKABLE void openFinderPanel();
    Q_INVOKABLE void openFinderPanelForPlants();
    Q_INVOKABLE bool handleOnDrop(const QList<QUrl> &urls);
    Q_INVOKABLE void resetInvalidPlantImageTypeError();

    // --- Read-aloud ---
    Q_INVOKABLE void toggleSpeech(const QString &rowId, const QString &text, const QString &languageCode);
    Q_INVOKABLE bool isSpeaking(const QString &rowId) const;
    Q_INVOKABLE void stopSpeechIfNeeded(const QString &rowId);
    // The overload with a QUuid is the one the host interface calls. The string overload above
    // serves QML rows.
    void stopSpeechIfNeeded(const QUuid &rowId) override;
    Q_INVOKABLE void stopSpeaking();

signals:
    // The signals carry no values, so a listener reads the property again. The new value therefore
    // has to be in place before the signal is emitted.
    void inputFieldTextChanged();
    void isGeneratingResponseChanged();
    void exceedsFileLimitErrorAlertChanged();
    void selectedFileURLChanged();
    void selectedImageBase64Changed();
    void selectedFileBase64Changed();
    void isActiveUploadFileChanged();
    void selectedPlantFileURLChanged();
    void selectedPlantImageBase64Changed();
    void didSelectImageChanged();
    // One signal serves both droppedImage and droppedImageURL, so both have to be up to date
    // before it is emitted. Otherwise a binding could pair a new image with an old URL.
    void droppedImageChanged();
    void invalidPlantImageTypeErrorChanged();
    void currentChatSessionChanged();
    void selectedSessionChanged();
    void editingSessionChanged();
    void isWebSearchEnabledChanged();
    void fileErrorAlertChanged();
    void protectedPDFAlertChanged();
    void sendFailedAlertChanged();
    void speechEngineMissingAlertChanged();
    void selectedPlanChanged();
    void speechActiveRowIDChanged();
    void isSpeakingResponseChanged();
    void activeGeneratingSessionIDChanged();
    void ongoingTasksChanged();
    void titleChanged();
    void languageChanged();
    void isAnyResponseGeneratingChanged();
    void selectedCapabilitiesChanged();

private:
    // The kind tells startTurn whether the prompt belongs to an ordinary chat turn or to a
    // plant-photo turn, so the two can share one private entry.
    enum class TurnKind { Chat, Plant };
    void startTurn(const QueryAnswerModel &prompt, const QString &systemPrompt, TurnKind kind);
    PendingAttachment pendingAttachment() const;

    // SessionEditorHost
    bool isPairedWithActiveGeneration(ChatRecord *question, ChatSession *session) const override
    {
        return m_generation.isPairedWithActiveGeneration(question, session);
    }
    // This writes to the same m_generation that isGeneratingResponse() reads. There is no second
    // flag here that could drift from it.
    void setIsGeneratingResponse(bool on) override { m_generation.setGeneratingResponse(on); }
    void setTitle(const QString &title) override;
    void setRows(const QList<QueryAnswerModel> &rows) override;
    // Rows are addressed by id because an index would point to a different row once rows above it
    // have been added or removed.
    void removeRows(const QUuid &id) override { m_rows.removeAll(id); }
    void setRowQuestion(const QUuid &id, const QString &question) override;
    void reloadOpenChatAfterMerge();
    void connectAttachments();

    // TurnHost
    QObject *hostObject() override { return this; }
    HttpClient *httpClient() const override { return m_services.http; }
    Settings *settings() const override { return m_services.settings; }
    GenerationState &generation() override { return m_generation; }
    // This is the very model that queryAnswer() gives to QML, so a row changed during a turn is
    // the row on screen. No copying back is needed.
    QueryAnswerListModel &rows() override { return m_rows; }
    int streamIdleTimeoutMs() const override { return m_streamIdleTimeoutMs; }
    QString currentModelId() const override;
    // The callback is taken by value, so it can be kept after this call returns if the models are
    // not there yet. Whatever it captures has to stay valid until then.
    void whenModelsLoaded(QObject *context, std::function<void()> then) override;
    void summarizeIfNeeded(ChatSession *session) override;
    void cancelTitleRequest() override;
    // The session is named by its id, which is also the key of m_turns, so a turn can be looked up
    // without a live session pointer.
    void cancelPendingTurn(const QUuid &sessionId) override;
    void restoreQuestionText(const QString &question) override;
    // Raising the alert and giving the question back are separate calls. A send that failed needs
    // this one and restoreQuestionText, since the alert tells the user that the text is in the
    // input field again.
    void reportSendFailure() override;
    void finishCompletedResponse(ChatSession *session, const QUuid &promptID, ChatRecord *answer,
                                 const QString &fullAnswer) override;
    // This is the counterpart of finishCompletedResponse for a turn that did not succeed. It takes
    // no answer text, since there is no full answer to hand over.
    void cleanupFailedResponse(ChatSession *session, const QUuid &promptID, ChatRecord *answer) override;
    void generateTitleIfNeeded(ChatSession *session, const QString &question);

    // Members are initialised in the order of declaration and destroyed in reverse. The services,
    // the generation state and the rows thus exist before m_ending and m_editor are built and
    // outlast them, so keep this order.
    Services m_services;
    GenerationState m_generation;
    QueryAnswerListModel m_rows;
    TurnEnding m_ending;
    SessionEditor m_editor;
    // These helpers start as null and their accessors return the raw pointer, so nothing may use
    // them before the constructor has set them.
    Attachments *m_attachments = nullptr;
    ReadAloud *m_readAloud = nullptr;
    TitleGenerator *m_titles = nullptr;
    RollingSummarizer *m_summarizer = nullptr;

    QString m_inputFieldText;
    // The limit appears here just as words in a message. If the permitted file size changes, this
    // text has to be changed with it.
    const QString m_exceedLimitErrorMessage = QStringLiteral("The selected file exceeds the 10MB limit.");
    bool m_exceedsFileLimitErrorAlert = false;
    bool m_isActiveUploadFile = false;
    // QPointer turns null when the session object is destroyed, so a deleted session leaves no
    // dangling pointer. The three fields are independent, and one can be null while the others are
    // set.
    QPointer<ChatSession> m_currentChatSession;
    QPointer<ChatSession> m_selectedSession;
    QPointer<ChatSession> m_editingSession;
    bool m_isWebSearchEnabled = false;
    bool m_sendFailedAlert = false;
    std::optional<QString> m_selectedPlan;
    QString m_title;
    // Starts at 60000 ms, which is one minute, and can be replaced by setStreamIdleTimeoutMs.
    int m_streamIdleTimeoutMs = DefaultStreamIdleTimeoutMs;
    // The latest turn of each conversation, until its send task has run.
    QHash<QUuid, QPointer<ChatTurn>> m_turns;
};
