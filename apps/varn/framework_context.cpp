/*
 * Assembles the application context and carries out the first steps of a run. AddModules chooses
 * the clock, binds it and adds the feature modules; MapBindings adds the one mediator binding that
 * belongs to the context itself. InitializeContext then uses the injected models and signals to
 * set up the engine, load a level and open the start-up windows. The static fields startLevel,
 * startMessage and startDate steer this from outside and must be set before the context starts.
 */
#include "apps/varn/framework_context.h"

#include <utility>

#include "analytics/analytics_module.h"
#include "apps/varn/desktop_keys.h"
#include "core/log.h"
#include "economy/ads_module.h"
#include "economy/economy_module.h"
#include "engagement/cross_promo_module.h"
#include "engagement/deep_links_module.h"
#include "engagement/local_notifications_module.h"
#include "framework/config_module.h"
#include "framework/message_window.h"
#include "framework/tab_module.h"
#include "framework/window_module.h"
#include "localization/localization_module.h"
#include "platform/audio/clip_synth.h"
#include "platform/engine/engine.h"
#include "progression/ftue_module.h"
#include "progression/level_packs_module.h"
#include "progression/varn_api_init.h"
#include "screens/async_loader.h"
#include "screens/audio_module.h"
#include "screens/back_to_game_module.h"
#include "screens/daily_bonus_module.h"
#include "screens/daily_module.h"
#include "screens/gameplay_module.h"
#include "screens/level_pack_locked.h"
#include "screens/level_pack_screens_module.h"
#include "screens/marketplace_module.h"
#include "screens/no_hints_module.h"
#include "screens/quit_module.h"
#include "screens/rater_module.h"
#include "screens/result_mediators.h"
#include "screens/settings_module.h"

namespace varn {

void FrameworkContextInitializer::InitializeContext() {
    auto appStart = VarnFramework::Analytics::AnalyticsEvent::Create("AppStart");
    analyticsService->LogEvent(appStart);
    platform::Engine& engine = platform::Engine::Current();
    engine.time().SetTargetFrameRate(TARGET_FRAME_RATE);
    engine.tweens().SetCapacity(TWEEN_CAPACITY, SEQUENCE_CAPACITY);
    VarnFramework::Gameplay::InitVarnApi(*injectionBinder);
    tabModel->ShowTab(VarnFramework::Tabs::TabType::Gameplay, false);
    // A level asked for at the start goes before the player's current one, which is looked up only
    // if none was given.
    const std::optional<VarnFramework::Gameplay::Level> level =
        startLevel.level ? startLevel.level : levelPacksModel->CurrentLevel();
    // `none` wins over any level, even one set in startLevel. If it is false and there is no level
    // either, nothing is loaded.
    if (startLevel.none)
        gameplayModel->LoadOutsideLevel();
    else if (level)
        loadGameplay->Dispatch(*level);
    OfferDailyBonus();
    // The exchange empties the static field as the message is taken, so starting the context again
    // in the same process does not show it twice. startLevel is not cleared and would apply again.
    if (const std::optional<StartMessage> message = std::exchange(startMessage, std::nullopt)) {
        VarnFramework::Windows::MessageWindowConstructor words(message->title, message->text);
        windowFactory->CreateWindow<VarnFramework::Windows::MessageWindow>(words).Show();
    }
    audioPlayerModel->PlayMusic(platform::MUSIC_CLIP, 1);
}

void FrameworkContextInitializer::OfferDailyBonus() {
    using namespace VarnFramework::DailyBonus;
    // Two separate tests: a bonus may be due today while no reward is left to give. Only when both
    // pass is the window made.
    if (!dailyBonusModel->IsAvailable())
        return;
    if (!dailyBonusModel->GetReward()) {
        Log("[DailyBonus] Every remaining reward is a skin owned already; no window is shown.");
        return;
    }
    // The window is created now, but its showing is put off by half a second.
    windowFactory->CreateWindow<DailyBonusWindow, DailyBonusWindowConstructor>().Show(
        DAILY_BONUS_DELAY);
}

void FrameworkContext::AddModules() {
    // startDate is read once, here; changing it later does not move a clock that already exists.
    if (startDate)
        clock = std::make_unique<platform::ShiftedClock>(*startDate);
    else
        clock = std::make_unique<platform::SystemClock>();
    // IClock is an interface, so the container refers to the object this context owns. The pointer
    // must not be reset or replaced while modules can still ask for the time.
    Container().BindValue<platform::IClock>(*clock);
    Add<VarnFramework::Config::ConfigModule>();
    Add<VarnFramework::Localization::LocalizationModule>();
    Add<VarnFramework::Windows::WindowModule>();
    Add<VarnFramework::LevelPacks::LevelPacksModule>();
    Add<VarnFramework::Gameplay::GameplayModule>();
    Add<VarnFramework::Tabs::TabModule>();
    Add<VarnFramework::Result::ResultModule>();
    Add<VarnFramework::AsyncLoader::AsyncLoaderModule>();
    Add<VarnFramework::Economy::EconomyModule>();
    Add<VarnFramework::Settings::SettingsModule>();
    Add<VarnFramework::LevelPacks::LevelPackScreensModule>();
    Add<VarnFramework::LevelPacks::LevelPackLockedModule>();
    Add<VarnFramework::NoHints::NoHintsModule>();
    Add<VarnFramework::BackToGame::BackToGameModule>();
    Add<VarnFramework::DailyBonus::DailyBonusModule>();
    Add<VarnFramework::Quit::QuitModule>();
    Add<VarnFramework::LocalNotifications::LocalNotificationsModule>();
    Add<VarnFramework::DeepLinks::DeepLinksModule>();
    Add<VarnFramework::Rater::RaterModule>();
    Add<VarnFramework::Marketplace::MarketplaceModule>();
    Add<VarnFramework::FTUE::FTUEModule>();
    Add<VarnFramework::Daily::DailyModule>();
    Add<VarnFramework::CrossPromo::CrossPromoModule>();
    Add<VarnFramework::Ads::AdsModule>();
    Add<VarnFramework::Audio::AudioModule>();
    Add<VarnFramework::Analytics::AnalyticsModule>();
}

void FrameworkContext::MapBindings() {
    // Pairs the view component with its mediator here, since the desktop keys belong to no feature
    // module.
    Mediators().Bind<DesktopKeys>().To<DesktopKeysMediator>();
}

}  // namespace varn
