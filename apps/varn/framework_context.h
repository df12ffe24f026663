// The game's application context: its feature modules in their fixed order and its start-up
// steps, and the component of the main scene that owns it.
//
// The order, which mapping and initializing both follow (configuration first, analytics last):
//  1 Config, 2 Window, 3 LevelPacks, 4 Gameplay, 5 UI, 6 Tab, 7 Result, 8 AsyncLoader,
//  9 Economy, 10 Marketplace, 11 Settings, 12 LevelPackLocked, 13 NoHints, 14 BackToGame,
//  15 DailyBonus, 16 QuitGame, 17 FTUE, 18 CrossPromo, 19 LocalNotifications, 20 DeepLinks,
//  21 Rater, 22 Localization, 23 Ads, 24 Audio, 25 Analytics.
// The engine's audio system must exist before the context starts (the audio module binds it).
// Each feature adds its module at its place when it arrives, and its start-up step with it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/analytics_service.h"
#include "economy/daily_bonus_model.h"
#include "framework/injection_container.h"
#include "framework/tab_model.h"
#include "framework/varn_context.h"
#include "framework/varn_context_view.h"
#include "framework/window_factory.h"
#include "platform/device/clock.h"
#include "progression/gameplay_model.h"
#include "progression/gameplay_signals.h"
#include "progression/level_packs_model.h"
#include "screens/audio_player_model.h"

namespace varn {

// What the start loads instead of the player's current level: a designer's level (--level, locked
// or not; it unlocks nothing), or a level outside the catalogue (--random, --daily).
struct StartLevel {
    std::optional<VarnFramework::Gameplay::Level> level;
    bool none = false;
};

class FrameworkContextInitializer final : public VarnFramework::Context::IContextInitializer {
  public:
    static constexpr int TARGET_FRAME_RATE = 60;
    static constexpr int TWEEN_CAPACITY = 500;
    static constexpr int SEQUENCE_CAPACITY = 150;

    // Set by the app before the main scene loads.
    static inline StartLevel startLevel;
    // A message window (title and text keys of the language files) the start shows the player
    // once, such as why the record the run was to play back is refused.
    struct StartMessage {
        std::string title, text;
    };
    static inline std::optional<StartMessage> startMessage;

    // Logs "AppStart", asks for 60 frames per second, reserves the tweening capacity, hands the
    // container to the bridge, shows the gameplay screen without a slide, loads the current level,
    // opens the daily bonus window DAILY_BONUS_DELAY later when a bonus is due (and a reward is
    // left to give: none when every remaining one is a skin owned already, which is logged),
    // shows the start message if there is one and starts the music.
    void InitializeContext() override;

    // After the first level is asked for: the daily bonus window, when a bonus is due.
    static constexpr float DAILY_BONUS_DELAY = 0.5f;

  private:
    void OfferDailyBonus();

    VarnFramework::Context::Inject<VarnFramework::Context::InjectionContainer> injectionBinder{
        this};
    VarnFramework::Context::Inject<VarnFramework::LevelPacks::LevelPacksModel> levelPacksModel{
        this};
    VarnFramework::Context::Inject<VarnFramework::Gameplay::LoadGameplaySignal> loadGameplay{this};
    VarnFramework::Context::Inject<VarnFramework::Gameplay::GameplayModel> gameplayModel{this};
    VarnFramework::Context::Inject<VarnFramework::Analytics::IAnalyticsService> analyticsService{
        this};
    VarnFramework::Context::Inject<VarnFramework::Tabs::TabModel> tabModel{this};
    VarnFramework::Context::Inject<VarnFramework::Audio::AudioPlayerModel> audioPlayerModel{this};
    VarnFramework::Context::Inject<VarnFramework::DailyBonus::DailyBonusModel> dailyBonusModel{
        this};
    VarnFramework::Context::Inject<VarnFramework::Windows::WindowFactory> windowFactory{this};
};

// The device's clock is bound before any module maps its bindings, so every feature that asks
// what day it is asks the same clock: the system clock, or one started at `startDate`.
class FrameworkContext final
    : public VarnFramework::Context::VarnContext<FrameworkContextInitializer> {
  public:
    // Set by the app before the main scene loads (varn --date).
    static inline std::optional<platform::WallTime> startDate;

  protected:
    void AddModules() override;
    // The desktop keys (desktop_keys.h), which a phone has not.
    void MapBindings() override;

  private:
    std::unique_ptr<platform::IClock> clock;
};

class FrameworkContextView final : public VarnFramework::VarnContextView<FrameworkContext> {};

}  // namespace varn
