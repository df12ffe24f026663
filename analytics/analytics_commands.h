// The commands that turn other features' signals into analytics events (bound by
// AnalyticsModule, each after the feature's own commands of that signal):
//   GameplayLoadedSignal(level)  -> GameStartAnalyticsCommand   "GameStart" (not to "orrin")
//   GameplayWonSignal(win)       -> GameEndAnalyticsCommand     "GameEnd"
//   TabShowingSignal(tab)        -> TabChangeAnalyticsCommand   "TabChange" (not to "orrin"),
//                                   only when the tab differs from the one shown before
//   WindowShownSignal(window)    -> one command per window class: "SettingsWindowShow",
//                                   "RaterWindowShow"
//   NotificationClickedSignal    -> NotificationClickedAnalyticsEvent (a command, despite its
//                                   name) "NotificationClick"
// and the mediator that logs "UrlButtonClick" for every URL button.
#pragma once

#include "analytics/analytics_command.h"
#include "economy/economy_model.h"
#include "engagement/local_notifications_signals.h"
#include "framework/injection_container.h"
#include "framework/tab_signals.h"
#include "framework/url_utils.h"
#include "framework/varn_button_mediator.h"
#include "progression/gameplay_signals.h"
#include "screens/audio_settings_model.h"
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

class UrlButtonMediator final : public VarnButtonMediator<Utils::UrlButton> {
  protected:
    void OnClick() override;

  private:
    Context::Inject<IAnalyticsService> analyticsService{this};
};

}  // namespace VarnFramework::Analytics
