/*
 * Builds the events whose commands need more than a few lines, from the data of the dispatched
 * signal, injected models or the container. A command chains parameters onto a fresh event and
 * passes it to Log, which hands it to the analytics service. What must outlast a single dispatch,
 * such as the start source and the previous tab, sits in AnalyticsDataHelper.
 */
#include "analytics/analytics_commands.h"

#include "analytics/analytics_data_helper.h"
#include "framework/tab_model.h"
#include "progression/gameplay_model.h"

namespace VarnFramework::Analytics {

void GameStartAnalyticsCommand::Execute() {
    Log(AnalyticsEvent::Create("GameStart")
            .Parameter("source", GameStartSourceName(AnalyticsDataHelper::gameStartSource))
            .Parameter("packID", level->first())
            .Parameter("levelID", level->second())
            .Parameter("skin", economyModel->ActiveSkin())
            .Parameter("music", audioSettings->MusicEnabled())
            .Parameter("sfx", audioSettings->SfxEnabled())
            .DontLogTo(ENGINE_SERVICE));
}

void GameEndAnalyticsCommand::Execute() {
    Log(AnalyticsEvent::Create("GameEnd")
            .Parameter("packID", winData->packID)
            .Parameter("levelID", winData->levelID)
            .Parameter("totalStars", winData->totalStars)
            .Parameter("stars", winData->stars)
            .Parameter("skin", economyModel->ActiveSkin())
            .Parameter("music", audioSettings->MusicEnabled())
            .Parameter("sfx", audioSettings->SfxEnabled()));
}

void TabChangeAnalyticsCommand::Execute() {
    const Tabs::TabType from = AnalyticsDataHelper::previousTab;
    // Stored before the comparison, so the next dispatch starts from this tab whether or not an
    // event is logged. After a reset the previous tab is Gameplay: showing Gameplay first logs
    // nothing, and another tab after it logs from=Gameplay.
    AnalyticsDataHelper::previousTab = *tab;
    if (*tab == from)
        return;
    Log(AnalyticsEvent::Create("TabChange")
            .Parameter("from", Tabs::TabTypeName(from))
            .Parameter("to", Tabs::TabTypeName(*tab))
            .DontLogTo(ENGINE_SERVICE));
}

void SettingsWindowAnalyticsCommand::LogWindowEvent(Settings::SettingsWindow&) {
    auto shown = AnalyticsEvent::Create("SettingsWindowShow");
    // A context without tabs (one screen) has no current tab to name.
    if (injectionBinder->HasBinding<Tabs::TabModel>())
        shown.Parameter(
            "tab", Tabs::TabTypeName(injectionBinder->GetInstance<Tabs::TabModel>().currentTab));
    Log(std::move(shown));
}

void BackToGameAnalyticsCommand::Execute() {
    Log(AnalyticsEvent::Create("BackToGameShow")
            .Parameter("tab", Tabs::TabTypeName(tabModel->currentTab)));
}

// Shared by the show and click commands so that both carry the same parameters. Parameter returns
// a reference into the temporary event, so the return by value is needed: it copies the event
// before the temporary is destroyed.
AnalyticsEvent CrossPromoEvent(std::string name, const CrossPromo::CrossPromoEventData& data) {
    return AnalyticsEvent::Create(std::move(name))
        .Parameter("placement", CrossPromo::PlacementName(data.placement))
        .Parameter("gameName", data.gameName)
        .Parameter("imageUrl", data.imageUrl);
}

void NoHintsWindowShowAnalyticsCommand::LogWindowEvent(NoHints::NoHintsWindow&) {
    const Gameplay::Level& level =
        injectionBinder->GetInstance<Gameplay::GameplayModel>().CurrentLevel();
    Log(AnalyticsEvent::Create("NoHintsWindowShow")
            .Parameter("packID", level.first())
            .Parameter("levelID", level.second()));
}

void UrlButtonMediator::OnClick() {
    // Plain auto makes a copy of the event; auto& would refer to a temporary that is gone after
    // this statement. LogEvent takes a non-const reference, hence the named variable.
    auto click = AnalyticsEvent::Create("UrlButtonClick").Parameter("url", view->Url());
    analyticsService->LogEvent(click);
}

}  // namespace VarnFramework::Analytics
