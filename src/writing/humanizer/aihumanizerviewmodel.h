#pragma once

#include "writing/run/writingtoolviewmodel.h"

#include "engine/store/chatsession.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

// The humanizer: rewrites the user's text to sound natural, with fixed
// instructions. Each successful run is stored in a humanizer session. GUI thread only.
class AIHumanizerViewModel : public WritingToolViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application shell")

    Q_PROPERTY(QString inputTextHumanizer READ inputTextHumanizer WRITE setInputTextHumanizer NOTIFY
                   inputTextHumanizerChanged FINAL)
    Q_PROPERTY(QString humanizedText READ humanizedText WRITE setHumanizedText NOTIFY humanizedTextChanged FINAL)
    Q_PROPERTY(bool isGeneratingResponse READ isGeneratingResponse NOTIFY isGeneratingResponseChanged FINAL)
    // A run waits for its first text.
    Q_PROPERTY(bool isGeneratingLoader READ isGeneratingLoader NOTIFY isGeneratingLoaderChanged FINAL)
    // Display name of the chosen model; "" while none is chosen.
    Q_PROPERTY(QString selectedPlan READ selectedPlanText WRITE setSelectedPlanText NOTIFY selectedPlanChanged FINAL)
    Q_PROPERTY(QStringList humanizerExamplePrompts READ humanizerExamplePrompts CONSTANT FINAL)

public:
    static const QString Instructions;
    static const QStringList ExamplePrompts;

    explicit AIHumanizerViewModel(const ToolServices &services, QObject *parent = nullptr);

    QString inputTextHumanizer() const { return m_inputTextHumanizer; }
    void setInputTextHumanizer(const QString &text);
    QString humanizedText() const { return m_humanizedText; }
    // The history empties it when it drops the shown session.
    void setHumanizedText(const QString &text);
    bool isGeneratingResponse() const { return m_isGeneratingResponse; }
    bool isGeneratingLoader() const { return m_isGeneratingLoader; }
    std::optional<QString> selectedPlan() const { return m_selectedPlan; }
    void setSelectedPlan(const std::optional<QString> &plan);
    QString selectedPlanText() const { return m_selectedPlan.value_or(QString()); }
    void setSelectedPlanText(const QString &plan)
    {
        setSelectedPlan(plan.isEmpty() ? std::nullopt : std::optional(plan));
    }
    QStringList humanizerExamplePrompts() const { return ExamplePrompts; }

    // Called when a run starts, until the next reset.
    void setOnGenerationStarted(std::function<void()> callback) { m_onGenerationStarted = std::move(callback); }
    // For screens: installs a start callback that emits generationStarted().
    Q_INVOKABLE void installGenerationCallbacks();

    Q_INVOKABLE void resetHumanizeData();
    // Stops the running run and the title request; both texts and the shown
    // session stay.
    Q_INVOKABLE void cancelGeneration();
    // Starts a run, unless one is running or the input is blank.
    Q_INVOKABLE void sendHumanizerPrompt();
    // Shows a stored humanizer session again; the input and the result follow
    // one event-loop turn later.
    Q_INVOKABLE void loadSessionMessages(ChatSession *chatSession) override;

signals:
    void inputTextHumanizerChanged();
    void humanizedTextChanged();
    void isGeneratingResponseChanged();
    void isGeneratingLoaderChanged();
    void selectedPlanChanged();
    void generationStarted();

private:
    void startRun() override;
    void setIsGeneratingResponse(bool on);
    void setIsGeneratingLoader(bool on);
    void onSucceeded(ChatSession *session, const QString &question, const QString &answer);

    QString m_inputTextHumanizer;
    QString m_humanizedText;
    bool m_isGeneratingResponse = false;
    bool m_isGeneratingLoader = false;
    std::optional<QString> m_selectedPlan;
    std::function<void()> m_onGenerationStarted;
};
