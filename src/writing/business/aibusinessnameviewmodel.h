#pragma once

#include "writing/run/writingtoolviewmodel.h"

#include "engine/store/chatsession.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The business-name generator: a form (industry, tone, length, audience,
// keywords) from which each run builds its instructions; the answer is the
// name. Every successful run is stored with the form it was started with, so
// reopening the session restores the form. GUI thread only.
class AIBusinessNameViewModel : public WritingToolViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application shell")

    Q_PROPERTY(QString generatedName READ generatedName WRITE setGeneratedName NOTIFY generatedNameChanged FINAL)
    Q_PROPERTY(bool isGenerating READ isGenerating NOTIFY isGeneratingChanged FINAL)
    Q_PROPERTY(QString businessType READ businessType WRITE setBusinessType NOTIFY businessTypeChanged FINAL)
    Q_PROPERTY(QString keywordsText READ keywordsText WRITE setKeywordsText NOTIFY keywordsTextChanged FINAL)
    Q_PROPERTY(QString selectedTextLength READ selectedTextLength WRITE setSelectedTextLength NOTIFY
                   selectedTextLengthChanged FINAL)
    Q_PROPERTY(QString selectedTone READ selectedTone WRITE setSelectedTone NOTIFY selectedToneChanged FINAL)
    Q_PROPERTY(QString selectedTarget READ selectedTarget WRITE setSelectedTarget NOTIFY selectedTargetChanged FINAL)
    // Display name of the chosen model; "" while none is chosen.
    Q_PROPERTY(QString selectedPlan READ selectedPlanText WRITE setSelectedPlanText NOTIFY selectedPlanChanged FINAL)

public:
    static inline const QString DefaultLength = QStringLiteral("Short");
    static inline const QString DefaultTone = QStringLiteral("Professional");
    static inline const QString DefaultTarget = QStringLiteral("Families");

    // The form values a run's instructions are built from.
    struct Form
    {
        QString businessType;
        QString tone;
        QString length;
        QString target;
        QString keywords;
    };

    explicit AIBusinessNameViewModel(const ToolServices &services, QObject *parent = nullptr);

    // The run's instructions for `form`.
    static QString instructions(const Form &form);
    Form form() const;

    QString generatedName() const { return m_generatedName; }
    void setGeneratedName(const QString &text);
    bool isGenerating() const { return m_isGenerating; }
    QString businessType() const { return m_businessType; }
    void setBusinessType(const QString &text);
    QString keywordsText() const { return m_keywordsText; }
    void setKeywordsText(const QString &text);
    QString selectedTextLength() const { return m_selectedTextLength; }
    void setSelectedTextLength(const QString &text);
    QString selectedTone() const { return m_selectedTone; }
    void setSelectedTone(const QString &text);
    QString selectedTarget() const { return m_selectedTarget; }
    void setSelectedTarget(const QString &text);
    std::optional<QString> selectedPlan() const { return m_selectedPlan; }
    void setSelectedPlan(const std::optional<QString> &plan);
    QString selectedPlanText() const { return m_selectedPlan.value_or(QString()); }
    void setSelectedPlanText(const QString &plan)
    {
        setSelectedPlan(plan.isEmpty() ? std::nullopt : std::optional(plan));
    }

    // Clears the form and stops a running run; the name and the shown session
    // are left to the caller.
    Q_INVOKABLE void resetBusinessData();
    // Starts a run, unless one is running.
    Q_INVOKABLE void generateName();
    // Stops the running run and the title request; the name and the shown
    // session stay.
    Q_INVOKABLE void cancelGeneration();
    // Shows a stored business session again: its last run and its form.
    Q_INVOKABLE void loadSessionMessages(ChatSession *chatSession) override;
    bool canGenerate() const override;

signals:
    void generatedNameChanged();
    void isGeneratingChanged();
    void businessTypeChanged();
    void keywordsTextChanged();
    void selectedTextLengthChanged();
    void selectedToneChanged();
    void selectedTargetChanged();
    void selectedPlanChanged();

private:
    void startRun() override { generateName(); }
    void clearOnBack() override { setGeneratedName(QString()); }
    void clearShownRun() override;
    void setIsGenerating(bool on);
    void onSucceeded(ChatSession *session, const QString &question, const QString &answer);

    QString m_generatedName;
    bool m_isGenerating = false;
    QString m_businessType;
    QString m_keywordsText;
    QString m_selectedTextLength = DefaultLength;
    QString m_selectedTone = DefaultTone;
    QString m_selectedTarget = DefaultTarget;
    std::optional<QString> m_selectedPlan;
    Form m_runForm; // the form the running run was started with
};
