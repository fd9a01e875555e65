#pragma once

#include "navigation/navigationstate.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class HomeScreenViewModel;

Q_MOC_INCLUDE("chat/home/homescreenviewmodel.h")

// The rules of the chat input bar: when the editor is locked, when attach,
// web search and send are disabled, the tool-tip texts (translation keys),
// and the bar's actions. Text, attachments and the web-search switch live in
// the chat engine; sending goes to the window's send path.
class ChatComposerState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        HomeScreenViewModel *homeScreenVM READ homeScreenVM WRITE setHomeScreenVM NOTIFY homeScreenVMChanged FINAL)
    Q_PROPERTY(NavigationState *navigation READ navigation WRITE setNavigation NOTIFY navigationChanged FINAL)
    // An image result covers the chat pane (not a navigation field).
    Q_PROPERTY(bool isShowingImageResult READ isShowingImageResult WRITE setIsShowingImageResult NOTIFY changed FINAL)
    Q_PROPERTY(bool generating READ generating NOTIFY changed FINAL)
    Q_PROPERTY(bool editorLocked READ editorLocked NOTIFY changed FINAL)
    Q_PROPERTY(bool hasPendingAttachment READ hasPendingAttachment NOTIFY changed FINAL)
    Q_PROPERTY(bool attachDisabled READ attachDisabled NOTIFY changed FINAL)
    Q_PROPERTY(bool webSearchDisabled READ webSearchDisabled NOTIFY changed FINAL)
    Q_PROPERTY(bool sendDisabled READ sendDisabled NOTIFY changed FINAL)
    Q_PROPERTY(bool isChatSurfaceFrontmost READ isChatSurfaceFrontmost NOTIFY changed FINAL)
    Q_PROPERTY(QString attachmentToolTipText READ attachmentToolTipText NOTIFY changed FINAL)
    Q_PROPERTY(QString webSearchToolTipText READ webSearchToolTipText NOTIFY changed FINAL)
    Q_PROPERTY(QString sendToolTipText READ sendToolTipText NOTIFY changed FINAL)
    // The attach button's active look: from the tap until the panel closes.
    Q_PROPERTY(bool isActiveUploadFile READ isActiveUploadFile WRITE setIsActiveUploadFile NOTIFY changed FINAL)

public:
    static constexpr int PanelDelayMs = 500;

    explicit ChatComposerState(QObject *parent = nullptr);

    HomeScreenViewModel *homeScreenVM() const { return m_vm; }
    void setHomeScreenVM(HomeScreenViewModel *vm);
    NavigationState *navigation() const { return m_nav; }
    void setNavigation(NavigationState *nav);
    bool isShowingImageResult() const { return m_imageResult; }
    void setIsShowingImageResult(bool on);

    bool generating() const;
    bool editorLocked() const;
    bool hasPendingAttachment() const;
    bool attachDisabled() const;
    bool webSearchDisabled() const;
    bool sendDisabled() const;
    bool isChatSurfaceFrontmost() const;
    QString attachmentToolTipText() const;
    QString webSearchToolTipText() const;
    QString sendToolTipText() const;
    bool isActiveUploadFile() const;
    void setIsActiveUploadFile(bool on);

    // Return in the editor: the send path (which ignores what it must), and
    // the attach button loses its active look. Never stops an answer.
    Q_INVOKABLE void submit();
    // The send/stop button.
    Q_INVOKABLE void sendOrStop();
    // Attach: active look at once, the file panel now when a file is attached
    // already, else half a second later.
    Q_INVOKABLE void attach();
    Q_INVOKABLE void toggleWebSearch();
    Q_INVOKABLE void clearInput();
    Q_INVOKABLE void removeFileAttachment(bool clearsUploadState);
    Q_INVOKABLE void removeDroppedImage();
    // Files dropped on the window.
    Q_INVOKABLE bool drop(const QList<QUrl> &urls);

signals:
    void homeScreenVMChanged();
    void navigationChanged();
    void changed();
    void sendRequested();

private:
    void openPanel();

    QPointer<HomeScreenViewModel> m_vm;
    QPointer<NavigationState> m_nav;
    QList<QMetaObject::Connection> m_vmConnections;
    QList<QMetaObject::Connection> m_navConnections;
    bool m_imageResult = false;
};
