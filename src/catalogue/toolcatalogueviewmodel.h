#pragma once

#include "catalogue/model/cataloguemodels.h"
#include "catalogue/plant/plantuploadstate.h"
#include "catalogue/toolpage/toolcomposerstate.h"
#include "catalogue/toolpage/toolpagestate.h"
#include "catalogue/trending/trendingtoolsmodel.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class HomeScreenViewModel;
class NavigationState;
class RemoteModelCatalog;
class Settings;

// The tool catalogue of one window: the explore screen's sections, the tool
// page with its composer, the trending cards and the plant photo sheet. The
// catalogue file is read once, when this is made. It moves the window only
// through the navigation state; the send itself is the window's.
class ToolCatalogueViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the root view")
    Q_PROPERTY(CategoryListModel *categories READ categories CONSTANT FINAL)
    Q_PROPERTY(ToolPageState *toolPage READ toolPage CONSTANT FINAL)
    Q_PROPERTY(ToolComposerState *composer READ composer CONSTANT FINAL)
    Q_PROPERTY(TrendingToolsModel *trending READ trending CONSTANT FINAL)
    Q_PROPERTY(PlantUploadState *plantUpload READ plantUpload CONSTANT FINAL)
    // The tool page is open over the explore screen.
    Q_PROPERTY(bool isToolPromptPresented READ isToolPromptPresented NOTIFY isToolPromptPresentedChanged FINAL)

public:
    static constexpr int ScrollToEndDelayMs = 300;

    struct Services
    {
        NavigationState *navigation = nullptr;
        HomeScreenViewModel *engine = nullptr;
        RemoteModelCatalog *models = nullptr;
        const Settings *settings = nullptr;
        QString catalogPath; // empty: the bundled catalogue
    };

    explicit ToolCatalogueViewModel(const Services &services, QObject *parent = nullptr);

    CategoryListModel *categories() const { return m_categories; }
    ToolPageState *toolPage() const { return m_toolPage; }
    ToolComposerState *composer() const { return m_composer; }
    TrendingToolsModel *trending() const { return m_trending; }
    PlantUploadState *plantUpload() const { return m_plant; }
    bool isToolPromptPresented() const;

    // Grid columns for a width: max(4, floor((width - 22) / 254)).
    Q_INVOKABLE static int gridColumns(qreal width);

    // A card of the explore screen: opens its tool page.
    Q_INVOKABLE void chooseTool(int category, int tool);
    // A trending card: the window opens the tool screen of that title.
    Q_INVOKABLE void chooseTrending(int row);
    // The explore screen appeared: a pending request to show its end is served.
    Q_INVOKABLE void exploreAppeared();

signals:
    void isToolPromptPresentedChanged();
    // Scroll the explore screen to its end now (0.3 s after the request).
    void scrollToEndRequested();
    // Hand the chat input to the window's send entry.
    void sendRequested();
    // A trending card's untranslated title.
    void trendingToolChosen(const QString &title);

private:
    QString language() const;
    void onScrollRequestChanged();
    void closeToolPage();
    void submit();

    Services m_services;
    CategoryListModel *m_categories;
    ToolPageState *m_toolPage;
    ToolComposerState *m_composer;
    TrendingToolsModel *m_trending;
    PlantUploadState *m_plant;
    bool m_hasTool = false;
    QTimer m_scrollTimer;
};
