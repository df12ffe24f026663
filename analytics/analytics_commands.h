// The commands that turn other features' signals into analytics events (bound by
// AnalyticsModule, each after the feature's own commands of that signal):
//   GameplayLoadedSignal(level)  -> GameStartAnalyticsCommand   "GameStart" (not to "orrin")
//   GameplayWonSignal(win)       -> GameEndAnalyticsCommand     "GameEnd"
//   TabShowingSignal(tab)        -> TabChangeAnalyticsCommand   "TabChange" (not to "orrin"),
//                                   only when the tab differs from the one shown before
//   WindowShownSignal(window)    -> one command per window class: "RaterWindowShow",
//                                   "DailyBonusWindowShow", "SettingsWindowShow",
//                                   "NoHintsWindowShow"
//   DailyBonusClaimSignal(day)   -> DailyBonusClaimAnalyticsCommand "DailyBonusClaim"
//   NotificationClickedSignal    -> NotificationClickedAnalyticsEvent (a command, despite its
//                                   name) "NotificationClick"
//   DeepLinkInitializedSignal    -> DeepLinkInitializedAnalyticsCommand: the user property
//                                   "UA_Source", then "DeepLinkInit"
//   DeepLinkCalledSignal         -> DeepLinkCallbackAnalyticsCommand "DeepLinkCLick"
//   AdTryShowSignal(placement)   -> AdTryShowAnalyticsCommand "AdTryShow"
//   AdShownSignal(show)          -> AdShownAnalyticsCommand "AdShow"
//   AdCompleteSignal(result)     -> AdCompleteAnalyticsCommand "AdComplete"
//   ShowBackToGameSignal         -> BackToGameAnalyticsCommand "BackToGameShow" with the tab shown
//   CrossPromoTryShowSignal, CrossPromoShowSignal, CrossPromoClickSignal -> "CrossPromoTryShow",
//                                   "CrossPromoShow" (neither to "orrin"), "CrossPromoClick"
// and the mediator that logs "UrlButtonClick" for every URL button.
#pragma once

#include <string>
#include "analytics/analytics_command.h"

#include "economy/ad_signals.h"
#include "economy/economy_model.h"
#include "engagement/cross_promo_signals.h"
#include "engagement/deep_links_signals.h"
#include "engagement/local_notifications_signals.h"
#include "framework/injection_container.h"
#include "framework/tab_model.h"
#include "framework/tab_signals.h"
#include "framework/url_utils.h"
#include "framework/varn_button_mediator.h"
#include "progression/gameplay_signals.h"
#include "screens/audio_settings_model.h"
#include "screens/back_to_game_model.h"
#include "screens/daily_bonus_window.h"
#include "screens/no_hints_window.h"
#include "screens/rater_window.h"
#include "screens/settings_window.h"

namespace VarnFramework::Analytics {

// The back end the events of the game's own statistics stay away from.
inline constexpr const char* ENGINE_SERVICE = "orrin";

class GameStartAnalyticsCommand final : public AnalyticsCommand {
  public:
    void Execute() override;

  private:
    Context::Inject<Gameplay::Level> level{this};
    Context::Inject<Economy::EconomyModel> economyModel{this};
    Context::Inject<Audio::AudioSettingsModel> audioSettings{this};
};

class GameEndAnalyticsCommand final : public AnalyticsCommand {
  public:
    void Execute() override;

  private:
    Context::Inject<Gameplay::GameplayWinData> winData{this};
    Context::Inject<Economy::EconomyModel> economyModel{this};
    Context::Inject<Audio::AudioSettingsModel> audioSettings{this};
};

class TabChangeAnalyticsCommand final : public AnalyticsCommand {
  public:
    void Execute() override;

  private:
    Context::Inject<Tabs::TabType> tab{this};
};

class SettingsWindowAnalyticsCommand final
    : public WindowAnalyticsCommand<Settings::SettingsWindow> {
  protected:
    void LogWindowEvent(Settings::SettingsWindow&) override;

  private:
    Context::Inject<Context::InjectionContainer> injectionBinder{this};
};

class RaterWindowShowAnalyticsCommand final : public WindowAnalyticsCommand<Rater::RaterWindow> {
  protected:
    void LogWindowEvent(Rater::RaterWindow&) override {
        Log(AnalyticsEvent::Create("RaterWindowShow"));
    }
};

class BackToGameAnalyticsCommand final : public AnalyticsCommand {
  public:
    void Execute() override;

  private:
    Context::Inject<Tabs::TabModel> tabModel{this};
};

class NotificationClickedAnalyticsEvent final : public AnalyticsCommand {
  public:
    void Execute() override {
        Log(AnalyticsEvent::Create("NotificationClick")
                .Parameter("id", click->id())
                .Parameter("time", click->time()));
    }

  private:
    Context::Inject<LocalNotifications::NotificationClickedData> click{this};
};

// Sets the property first, so that the engine's back end already carries it on this event.
class DeepLinkInitializedAnalyticsCommand final : public AnalyticsCommand {
  public:
    void Execute() override {
        analyticsService->SetUserProperty("UA_Source", *installOrigin);
        Log(AnalyticsEvent::Create("DeepLinkInit").Parameter("installOrigin", *installOrigin));
    }

  private:
    Context::Inject<std::string> installOrigin{this};
};

class DeepLinkCallbackAnalyticsCommand final : public AnalyticsCommand {
  public:
    void Execute() override {
        Log(AnalyticsEvent::Create("DeepLinkCLick").Parameter("origin", *origin));
    }

  private:
    Context::Inject<std::string> origin{this};
};

class AdTryShowAnalyticsCommand final : public AnalyticsCommand {
  public:
    void Execute() override {
        Log(AnalyticsEvent::Create("AdTryShow")
                .Parameter("placement", Ads::PlacementName(*placement)));
    }

  private:
    Context::Inject<Ads::AdPlacement> placement{this};
};

class AdShownAnalyticsCommand final : public AnalyticsCommand {
  public:
    void Execute() override {
        Log(AnalyticsEvent::Create("AdShow")
                .Parameter("placement", Ads::PlacementName(show->placement))
                .Parameter("provider", show->provider));
    }

  private:
    Context::Inject<Ads::AdShowData> show{this};
};

class AdCompleteAnalyticsCommand final : public AnalyticsCommand {
  public:
    void Execute() override {
        Log(AnalyticsEvent::Create("AdComplete")
                .Parameter("placement", Ads::PlacementName(result->placement))
                .Parameter("provider", result->provider)
                .Parameter("result", Ads::ResultName(result->result)));
    }

  private:
    Context::Inject<Ads::AdResultData> result{this};
};

class CrossPromoTryShowAnalyticsCommand final : public AnalyticsCommand {
  public:
    void Execute() override {
        Log(AnalyticsEvent::Create("CrossPromoTryShow")
                .Parameter("placement", CrossPromo::PlacementName(*placement))
                .DontLogTo(ENGINE_SERVICE));
    }

  private:
    Context::Inject<CrossPromo::CrossPromoPlacement> placement{this};
};

// "CrossPromoShow" and "CrossPromoClick": the placement and the game it shows.
AnalyticsEvent CrossPromoEvent(std::string name, const CrossPromo::CrossPromoEventData& data);

class CrossPromoShowAnalyticsCommand final : public AnalyticsCommand {
  public:
    void Execute() override {
        Log(std::move(CrossPromoEvent("CrossPromoShow", *data).DontLogTo(ENGINE_SERVICE)));
    }

  private:
    Context::Inject<CrossPromo::CrossPromoEventData> data{this};
};

class CrossPromoClickAnalyticsCommand final : public AnalyticsCommand {
  public:
    void Execute() override { Log(CrossPromoEvent("CrossPromoClick", *data)); }

  private:
    Context::Inject<CrossPromo::CrossPromoEventData> data{this};
};

class DailyBonusWindowAnalyticsCommand final
    : public WindowAnalyticsCommand<DailyBonus::DailyBonusWindow> {
  protected:
    void LogWindowEvent(DailyBonus::DailyBonusWindow& shown) override {
        Log(AnalyticsEvent::Create("DailyBonusWindowShow").Parameter("day", shown.Day()));
    }
};

class DailyBonusClaimAnalyticsCommand final : public AnalyticsCommand {
  public:
    void Execute() override {
        Log(AnalyticsEvent::Create("DailyBonusClaim").Parameter("day", *day));
    }

  private:
    Context::Inject<int> day{this};
};

class NoHintsWindowShowAnalyticsCommand final
    : public WindowAnalyticsCommand<NoHints::NoHintsWindow> {
  protected:
    void LogWindowEvent(NoHints::NoHintsWindow&) override;

  private:
    // Made for every window shown: the level lifecycle is asked for only on this window's.
    Context::Inject<Context::InjectionContainer> injectionBinder{this};
};

class UrlButtonMediator final : public VarnButtonMediator<Utils::UrlButton> {
  protected:
    void OnClick() override;

  private:
    Context::Inject<IAnalyticsService> analyticsService{this};
};

}  // namespace VarnFramework::Analytics
