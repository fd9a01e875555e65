#pragma once

#include "writing/documents/docpromptcatalogmodel.h"
#include "writing/run/writingtoolviewmodel.h"

#include "engine/store/chatsession.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

// The document generator: a catalogue of ready requests, the request text and
// the streamed document, generated with fixed instructions and the chat's
// chosen model. Each successful run is stored in a document session. GUI thread only.
class AIDocGeneratorViewModel : public WritingToolViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application shell")

    Q_PROPERTY(DocPromptCatalogModel *categories READ categoryModel CONSTANT FINAL)
    Q_PROPERTY(QString inputGenerateDocPrompt READ inputGenerateDocPrompt WRITE setInputGenerateDocPrompt NOTIFY
                   inputGenerateDocPromptChanged FINAL)
    Q_PROPERTY(QString generatedDoc READ generatedDoc WRITE setGeneratedDoc NOTIFY generatedDocChanged FINAL)
    // Display name of the chosen model; "" while none is chosen. The chat's model picker writes it too.
    Q_PROPERTY(QString selectedPlan READ selectedPlanText WRITE setSelectedPlanText NOTIFY selectedPlanChanged FINAL)
    Q_PROPERTY(bool isGenerating READ isGenerating NOTIFY isGeneratingChanged FINAL)
    // A run waits for its first text.
    Q_PROPERTY(bool isGeneratingLoader READ isGeneratingLoader NOTIFY isGeneratingLoaderChanged FINAL)
    // The session the download buttons save: the shown session while the shown
    // document is its stored run; null while a run streams, after a failed run
    // and while nothing stored is shown.
    Q_PROPERTY(ChatSession *downloadableSession READ downloadableSession NOTIFY downloadableSessionChanged FINAL)

public:
    static const QString Instructions;
    static inline const QString CatalogueResource = QStringLiteral(":/ploq/data/AIDocPrompts.json");

    // `cataloguePath`: the prompt catalogue to read (the bundled one by default).
    explicit AIDocGeneratorViewModel(const ToolServices &services, QObject *parent = nullptr,
                                     const QString &cataloguePath = CatalogueResource);

    const QList<AIDocPromptsModel> &categories() const { return m_categories.categories(); }
    DocPromptCatalogModel *categoryModel() { return &m_categories; }
    QString inputGenerateDocPrompt() const { return m_inputGenerateDocPrompt; }
    void setInputGenerateDocPrompt(const QString &text);
    QString generatedDoc() const { return m_generatedDoc; }
    // The history empties it when it drops the shown session.
    void setGeneratedDoc(const QString &text);
    std::optional<QString> selectedPlan() const { return m_selectedPlan; }
    void setSelectedPlan(const std::optional<QString> &plan);
    QString selectedPlanText() const { return m_selectedPlan.value_or(QString()); }
    void setSelectedPlanText(const QString &plan)
    {
        setSelectedPlan(plan.isEmpty() ? std::nullopt : std::optional(plan));
    }
    bool isGenerating() const { return m_isGenerating; }
    bool isGeneratingLoader() const { return m_isGeneratingLoader; }
    ChatSession *downloadableSession() const { return m_downloadableSession; }

    // Called when a run starts / after a run has been stored, until the next reset.
    void setOnGenerationStarted(std::function<void()> callback) { m_onGenerationStarted = std::move(callback); }
    void setOnGenerationCompleted(std::function<void(ChatSession *)> callback)
    {
        m_onGenerationCompleted = std::move(callback);
    }
    // For screens: installs callbacks that emit generationStarted() and generationCompleted().
    Q_INVOKABLE void installGenerationCallbacks();

    // Reads the catalogue; a missing file keeps the list silently, a broken
    // one keeps it with a console line.
    void loadPrompts(const QString &path);
    Q_INVOKABLE void resetDocGeneratedData();
    // Stops the running run and the title request; the document so far and
    // the shown session stay, and nothing is stored.
    Q_INVOKABLE void cancelGeneration();
    // Starts a run, unless one is running.
    Q_INVOKABLE void sendPromptAIDocGenerator();
    // Shows a stored document session again.
    Q_INVOKABLE void loadSessionMessages(ChatSession *chatSession) override;
    bool canGenerate() const override;

signals:
    void inputGenerateDocPromptChanged();
    void generatedDocChanged();
    void selectedPlanChanged();
    void isGeneratingChanged();
    void isGeneratingLoaderChanged();
    void downloadableSessionChanged();
    void generationStarted();
    void generationCompleted(ChatSession *session);

private:
    void startRun() override;
    void clearShownRun() override;
    void currentSessionReplaced() override;
    void setIsGenerating(bool on);
    void setIsGeneratingLoader(bool on);
    void setShownRunStored(bool stored);
    void updateDownloadable();
    void onSucceeded(ChatSession *session, const QString &question, const QString &answer);

    DocPromptCatalogModel m_categories;
    QString m_inputGenerateDocPrompt;
    QString m_generatedDoc;
    std::optional<QString> m_selectedPlan;
    bool m_isGenerating = false;
    bool m_isGeneratingLoader = false;
    std::function<void()> m_onGenerationStarted;
    std::function<void(ChatSession *)> m_onGenerationCompleted;
    bool m_shownRunStored = false; // the shown document is the stored last run of the shown session
    QPointer<ChatSession> m_downloadableSession;
};
