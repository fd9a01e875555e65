/*
 * Connects the explore screen, the tool page and the composer to the window's navigation state and
 * the chat engine. Choosing a card fills the tool page and raises a navigation flag, and the page
 * counts as open only while that flag is up and a tool has been chosen. Signals from the page and
 * the composer come back here, where they lower the flag, fill the chat input or end in
 * sendRequested. The navigation, engine and settings services may be null, in which case the steps
 * that need them are skipped or use a default.
 */
#include "toolcatalogueviewmodel.h"

#include "catalogue/model/dataloader.h"
#include "chat/home/homescreenviewmodel.h"
#include "common/localization.h"
#include "common/settings.h"
#include "navigation/navigationstate.h"

#include <QLoggingCategory>
#include <cmath>

Q_LOGGING_CATEGORY(lcCatalogue, PLOQ_APP_ID ".ToolCatalogue")

ToolCatalogueViewModel::ToolCatalogueViewModel(const Services &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_categories(new CategoryListModel(this))
    , m_toolPage(new ToolPageState(this))
    , m_composer(new ToolComposerState(services.engine, services.models, services.navigation, this))
    , m_trending(new TrendingToolsModel(this))
    , m_plant(new PlantUploadState(services.engine, services.navigation, this))
{
    const QString path = services.catalogPath.isEmpty() ? DataLoader::resourcePath() : services.catalogPath;
    // A failed load is not fatal: it is logged, the category model keeps its initial state, and
    // everything below is still connected.
    if (const auto data = DataLoader::loadToolsData(path))
        m_categories->setData(*data);
    else
        qCWarning(lcCatalogue) << "no tool catalogue; the explore screen stays empty";

    // Starting a running single-shot timer restarts it, so several requests within the delay end
    // in one scroll. The flag is lowered only after the signal has gone out, so a request stays
    // pending until then.
    m_scrollTimer.setSingleShot(true);
    m_scrollTimer.setInterval(ScrollToEndDelayMs);
    connect(&m_scrollTimer, &QTimer::timeout, this, [this] {
        emit scrollToEndRequested();
        if (m_services.navigation)
            m_services.navigation->setShouldScrollToBottomExplore(false);
    });

    connect(m_toolPage, &ToolPageState::backRequested, this, &ToolCatalogueViewModel::closeToolPage);
    connect(m_toolPage, &ToolPageState::promptChosen, this, [this](const QString &longText) {
        // The chip passes its prompt translated, and the window translates it
        // once more: a translation without an entry of its own stays as it is.
        if (m_services.engine)
            m_services.engine->setInputFieldText(ploq::localized(ploq::localized(longText, language()), language()));
    });
    connect(m_composer, &ToolComposerState::backRequested, this, &ToolCatalogueViewModel::closeToolPage);
    connect(m_composer, &ToolComposerState::submitRequested, this, &ToolCatalogueViewModel::submit);

    // The navigation state can change from elsewhere too, so its signals are followed instead of
    // relying on the calls made here.
    if (NavigationState *navigation = m_services.navigation) {
        connect(navigation, &NavigationState::shouldScrollToBottomExploreChanged, this,
                &ToolCatalogueViewModel::onScrollRequestChanged);
        connect(navigation, &NavigationState::isShowingToolPromptViewChanged, this,
                &ToolCatalogueViewModel::isToolPromptPresentedChanged);
    }
}

bool ToolCatalogueViewModel::isToolPromptPresented() const
{
    // The navigation flag alone is not enough: if it goes up before a card was chosen, there is no
    // tool to show and this stays false.
    return m_hasTool && m_services.navigation && m_services.navigation->isShowingToolPromptView();
}

int ToolCatalogueViewModel::gridColumns(qreal width)
{
    // Five columns need a width of 22 + 5 * 254 = 1292. A width of 1300 gives floor(5.03) = 5,
    // while 800 gives 3 and is raised to 4, as is a zero or negative width.
    const double n = std::floor((double(width) - 22.0) / 254.0);
    return n > 4.0 ? int(n) : 4;
}

void ToolCatalogueViewModel::chooseTool(int category, int tool)
{
    const Tool *chosen = m_categories->toolAt(category, tool);
    if (!chosen || !m_services.navigation)
        return;
    // The page is filled before the flag goes up, so it never opens with the previous tool.
    m_toolPage->setTool(*chosen);
    m_hasTool = true;
    m_services.navigation->setIsShowingToolPromptView(true);
    // Emitted here as well because m_hasTool is part of the property: with the flag already up,
    // the first choice changes the value through m_hasTool alone.
    emit isToolPromptPresentedChanged();
}

void ToolCatalogueViewModel::chooseTrending(int row)
{
    if (row < 0 || row >= m_trending->tools().size())
        return;
    emit trendingToolChosen(m_trending->tools().at(row).title);
}

void ToolCatalogueViewModel::exploreAppeared()
{
    // A flag that is already up when the screen appears brings no change signal, so it is checked
    // by hand. If the timer is running, the delay starts again.
    onScrollRequestChanged();
}

QString ToolCatalogueViewModel::language() const
{
    return m_services.settings ? m_services.settings->selectedLanguage() : QStringLiteral("en");
}

void ToolCatalogueViewModel::onScrollRequestChanged()
{
    if (m_services.navigation && m_services.navigation->shouldScrollToBottomExplore())
        m_scrollTimer.start();
}

void ToolCatalogueViewModel::closeToolPage()
{
    if (m_services.navigation)
        m_services.navigation->setIsShowingToolPromptView(false);
}

void ToolCatalogueViewModel::submit()
{
    // The window leaves the page and the explore screen before sendRequested, so its receivers
    // find the navigation already settled. Without a navigation state the signal still goes out.
    if (NavigationState *navigation = m_services.navigation) {
        navigation->setIsShowingToolPromptView(false);
        navigation->setOnExplorePloqs(false);
        navigation->setPreviousPanel(NavigationState::SidePanel::None);
    }
    emit sendRequested();
}
