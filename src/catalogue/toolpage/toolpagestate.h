#pragma once

#include "catalogue/model/cataloguemodels.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The tool page of one catalogue tool: the tool shown, its chips and their
// reveal one after another. Choosing a chip and going back are passed on to
// the owner, which holds the window's navigation and the chat input.
class ToolPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the catalogue")
    Q_PROPERTY(QString name READ name NOTIFY toolChanged FINAL)
    Q_PROPERTY(QString description READ description NOTIFY toolChanged FINAL)
    Q_PROPERTY(QString icon READ icon NOTIFY toolChanged FINAL)
    Q_PROPERTY(PromptListModel *prompts READ prompts CONSTANT FINAL)
    // Chips 0 .. revealedCount - 1 are revealed.
    Q_PROPERTY(int revealedCount READ revealedCount NOTIFY revealedCountChanged FINAL)
    // The catalogue's (untranslated) short text of the chip under the pointer;
    // every chip with that text is highlighted.
    Q_PROPERTY(QString hoveredPrompt READ hoveredPrompt WRITE setHoveredPrompt NOTIFY hoveredPromptChanged FINAL)

public:
    static constexpr int RevealStepMs = 100;

    explicit ToolPageState(QObject *parent = nullptr);

    void setTool(const Tool &tool);
    const Tool &tool() const { return m_tool; }
    QString name() const { return m_tool.name; }
    QString description() const { return m_tool.description; }
    QString icon() const { return m_tool.icon; }
    PromptListModel *prompts() const { return m_prompts; }
    int revealedCount() const { return m_revealed; }
    QString hoveredPrompt() const { return m_hoveredPrompt; }
    void setHoveredPrompt(const QString &text);

    // The chip list appeared: every chip hides, then chip i shows
    // i * RevealStepMs later. A second call starts over.
    Q_INVOKABLE void startReveal();
    // A chip was clicked: passes on its long prompt.
    Q_INVOKABLE void choosePrompt(int index);
    Q_INVOKABLE void back();

signals:
    void toolChanged();
    void revealedCountChanged();
    void hoveredPromptChanged();
    // The chip's long prompt, untranslated.
    void promptChosen(const QString &longText);
    void backRequested();

private:
    void setRevealed(int count);

    Tool m_tool;
    PromptListModel *m_prompts;
    int m_revealed = 0;
    QString m_hoveredPrompt;
    // Parent of the pending reveal steps; replaced to cancel them.
    QPointer<QObject> m_revealRun;
};
