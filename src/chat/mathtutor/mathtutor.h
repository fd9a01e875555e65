#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

class HomeScreenViewModel;
class MathTutorPromptModel;

Q_MOC_INCLUDE("chat/home/homescreenviewmodel.h")
Q_MOC_INCLUDE("chat/mathtutor/mathtutorprompts.h")

// The math-tutor surface's own rules: a chosen prompt fills the editor in
// the chosen language; the rows are revealed one after the other each time
// the list comes on screen; and its web-search button, which unlike the chat
// bar's ignores a pending plant photo.
class MathTutor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        HomeScreenViewModel *homeScreenVM READ homeScreenVM WRITE setHomeScreenVM NOTIFY homeScreenVMChanged FINAL)
    // The "selectedLanguage" the prompts are looked up in.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged FINAL)
    Q_PROPERTY(bool webSearchDisabled READ webSearchDisabled NOTIFY webSearchDisabledChanged FINAL)
    // The twelve prompts, each row knowing this tutor.
    Q_PROPERTY(MathTutorPromptModel *prompts READ prompts CONSTANT FINAL)
    // The short text of the row under the pointer, "" when none.
    Q_PROPERTY(QString hoveredTutor READ hoveredTutor WRITE setHoveredTutor NOTIFY hoveredTutorChanged FINAL)
    // Bumped whenever a row is revealed or the reveal starts over.
    Q_PROPERTY(int revealRevision READ revealRevision NOTIFY revealRevisionChanged FINAL)

public:
    static constexpr int RevealStepMs = 100;

    explicit MathTutor(QObject *parent = nullptr);

    HomeScreenViewModel *homeScreenVM() const { return m_vm; }
    void setHomeScreenVM(HomeScreenViewModel *vm);
    QString language() const { return m_language; }
    void setLanguage(const QString &language);
    bool webSearchDisabled() const;
    int revealRevision() const { return m_revealRevision; }
    MathTutorPromptModel *prompts() const { return m_prompts; }
    QString hoveredTutor() const { return m_hoveredTutor; }
    void setHoveredTutor(const QString &shortText);
    // The pointer left the row of `shortText` (another row may hold it).
    Q_INVOKABLE void leaveRow(const QString &shortText);

    // A tap on row `row`: its long prompt, localised, replaces the editor's
    // text. Nothing is sent; attachments and web search stay as they are.
    Q_INVOKABLE void choose(int row);
    // The list came on screen: every row hides, then row i shows i x 0.1 s
    // later. Jobs of an earlier showing still run.
    Q_INVOKABLE void startReveal();
    Q_INVOKABLE bool isRevealed(int row) const { return m_visibleIndices.contains(row); }

signals:
    void homeScreenVMChanged();
    void languageChanged();
    void webSearchDisabledChanged();
    void revealRevisionChanged();
    void hoveredTutorChanged();

private:
    void reveal(int row);

    QPointer<HomeScreenViewModel> m_vm;
    QList<QMetaObject::Connection> m_vmConnections;
    QString m_language = QStringLiteral("en");
    QSet<int> m_visibleIndices;
    MathTutorPromptModel *m_prompts;
    QString m_hoveredTutor;
    int m_revealRevision = 0;
};
