#pragma once

#include "design/tooltips/tooltipdwell.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class HomeScreenViewModel;
class NavigationState;
class RemoteModelCatalog;

Q_MOC_INCLUDE("chat/home/homescreenviewmodel.h")

// The rules of the tool page's composer. Text, attachments and the web-search
// switch are the chat engine's, so the chat input bar shows the same; web
// search and a file exclude each other, and two models have no web search.
// Tool-tip texts are translation keys.
class ToolComposerState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the catalogue")
    Q_PROPERTY(HomeScreenViewModel *homeScreenVM READ homeScreenVM CONSTANT FINAL)
    Q_PROPERTY(bool allowsWebSearch READ allowsWebSearch NOTIFY changed FINAL)
    Q_PROPERTY(bool attachDisabled READ attachDisabled NOTIFY changed FINAL)
    Q_PROPERTY(bool webSearchDisabled READ webSearchDisabled NOTIFY changed FINAL)
    Q_PROPERTY(bool sendDisabled READ sendDisabled NOTIFY changed FINAL)
    Q_PROPERTY(bool hasFile READ hasFile NOTIFY changed FINAL)
    Q_PROPERTY(QString attachmentToolTipText READ attachmentToolTipText NOTIFY changed FINAL)
    Q_PROPERTY(QString webSearchToolTipText READ webSearchToolTipText NOTIFY changed FINAL)
    // The attachment button's active look: from the press until the panel closes.
    Q_PROPERTY(bool isActiveUploadFile READ isActiveUploadFile NOTIFY changed FINAL)
    Q_PROPERTY(bool onHoverFileUpload READ onHoverFileUpload NOTIFY hoverChanged FINAL)
    Q_PROPERTY(bool onHoverWebSearch READ onHoverWebSearch NOTIFY hoverChanged FINAL)
    Q_PROPERTY(bool onHoverSendQueryButton READ onHoverSendQueryButton NOTIFY hoverChanged FINAL)
    // "attachment", "webSearch", "send" or "" for the control under the pointer,
    // and the tip on show, which follows it after the 0.3 s dwell.
    Q_PROPERTY(QString hoveredToolTip READ hoveredToolTip NOTIFY hoverChanged FINAL)
    Q_PROPERTY(QString visibleToolTip READ visibleToolTip NOTIFY visibleToolTipChanged FINAL)

public:
    static constexpr int PanelDelayMs = 500;

    ToolComposerState(HomeScreenViewModel *vm, RemoteModelCatalog *catalog, NavigationState *navigation,
                      QObject *parent = nullptr);

    HomeScreenViewModel *homeScreenVM() const;
    bool allowsWebSearch() const;
    bool attachDisabled() const;
    bool webSearchDisabled() const;
    bool sendDisabled() const;
    bool hasFile() const;
    QString attachmentToolTipText() const;
    QString webSearchToolTipText() const;
    bool isActiveUploadFile() const;
    bool onHoverFileUpload() const { return m_hoverFile; }
    bool onHoverWebSearch() const { return m_hoverWeb; }
    bool onHoverSendQueryButton() const { return m_hoverSend; }
    QString hoveredToolTip() const;
    QString visibleToolTip() const { return m_dwell.visible(); }

    Q_INVOKABLE void hoverAttachment(bool inside);
    Q_INVOKABLE void hoverWebSearch(bool inside);
    Q_INVOKABLE void hoverSend(bool inside);
    // Toggles the active look and opens the file panel half a second later;
    // every press schedules its own panel.
    Q_INVOKABLE void attach();
    Q_INVOKABLE void toggleWebSearch();
    Q_INVOKABLE void clearInput();
    Q_INVOKABLE void removeFile();
    Q_INVOKABLE void removePlantPhoto();
    // The send button: leaves the page, then sends.
    Q_INVOKABLE void send();
    // Return in the editor: sends.
    Q_INVOKABLE void submit();

signals:
    void changed();
    void hoverChanged();
    void visibleToolTipChanged();
    void backRequested();
    void submitRequested();

private:
    void openPanel();
    void setActiveUploadFile(bool on);

    QPointer<HomeScreenViewModel> m_vm;
    QPointer<RemoteModelCatalog> m_catalog;
    QPointer<NavigationState> m_navigation;
    ToolTipDwell m_dwell;
    bool m_hoverFile = false;
    bool m_hoverWeb = false;
    bool m_hoverSend = false;
};
