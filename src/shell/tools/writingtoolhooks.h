/*
 * Connects the tools' view models to the sidebar's hook interface, so the history panel can act on
 * a tool knowing only its Tool value. The view models are assigned through the properties, in any
 * order, and the overrides forward to whichever are present. The image generator takes a smaller
 * part: it has no case in the forwarding calls and is only asked whether it is generating.
 */
#pragma once

#include "history/panel/sidebartoolhooks.h"

#include "imagegen/viewmodel/aiimagenerationviewmodel.h"
#include "writing/business/aibusinessnameviewmodel.h"
#include "writing/documents/aidocgeneratorviewmodel.h"
#include "writing/humanizer/aihumanizerviewmodel.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The sidebar's view of the three writing tools: it forwards what the history
// asks (the shown run, reopening a stored run, resets, stopping a stream into a
// session about to be deleted) to the tools' view models. A tool left unset is
// skipped.
class WritingToolHooks : public SidebarToolHooks
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AIHumanizerViewModel *humanizer READ humanizer WRITE setHumanizer NOTIFY toolsChanged FINAL)
    Q_PROPERTY(AIBusinessNameViewModel *businessName READ businessName WRITE setBusinessName NOTIFY toolsChanged FINAL)
    Q_PROPERTY(AIDocGeneratorViewModel *docGenerator READ docGenerator WRITE setDocGenerator NOTIFY toolsChanged FINAL)
    Q_PROPERTY(
        AIImagenerationViewModel *imageGenerator READ imageGenerator WRITE setImageGenerator NOTIFY toolsChanged FINAL)

public:
    explicit WritingToolHooks(QObject *parent = nullptr);

    AIHumanizerViewModel *humanizer() const { return m_humanizer; }
    void setHumanizer(AIHumanizerViewModel *vm);
    AIBusinessNameViewModel *businessName() const { return m_businessName; }
    void setBusinessName(AIBusinessNameViewModel *vm);
    AIDocGeneratorViewModel *docGenerator() const { return m_docGenerator; }
    void setDocGenerator(AIDocGeneratorViewModel *vm);

    // The overrides that take a Tool can be called before its view model is assigned; they then
    // return null or do nothing.
    ChatSession *currentChatSession(Tool tool) const override;
    void setCurrentChatSession(Tool tool, ChatSession *session) override;
    void loadSessionMessages(Tool tool, ChatSession *session) override;
    void resetData(Tool tool) override;
    void clearOutput(Tool tool) override;
    void cancelBusinessGeneration() override;
    // A null session is ignored.
    void stopGenerating(ChatSession *session) override;
    AIImagenerationViewModel *imageGenerator() const { return m_imageGenerator; }
    void setImageGenerator(AIImagenerationViewModel *vm)
    {
        if (vm == m_imageGenerator)
            return;
        m_imageGenerator = vm;
        emit toolsChanged();
    }
    // False as well when no image generator is set or it has been destroyed.
    bool isImageGenerating() const override { return m_imageGenerator && m_imageGenerator->isGenerating(); }

signals:
    // Shared by all four properties, so replacing one view model makes bindings on the others
    // evaluate again too.
    void toolsChanged();

private:
    // None of the view models is owned. Each pointer turns null when its object is destroyed, so
    // code that uses one has to test it on every call.
    QPointer<AIHumanizerViewModel> m_humanizer;
    QPointer<AIBusinessNameViewModel> m_businessName;
    QPointer<AIDocGeneratorViewModel> m_docGenerator;
    QPointer<AIImagenerationViewModel> m_imageGenerator;
};
