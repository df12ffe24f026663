/*
 * Wires analytics into the game: it binds the service, ties each command to its signal and adds
 * the back ends. All of this happens in MapBindings, in an order that matters, because adding the
 * back ends fetches the service through the binding made a few lines earlier. The collector's
 * address is checked first, and without a usable one only the engine's back end is added.
 */
#include "analytics/analytics_module.h"

#include "analytics/analytics_commands.h"
#include "analytics/analytics_data_helper.h"
#include "analytics/analytics_model.h"
#include "analytics/engine_analytics_service.h"
#include "analytics/http_analytics_service.h"
#include "core/content_folder.h"
#include "core/log.h"
#include "framework/app_settings.h"
#include "framework/config_loader.h"
#include "framework/window_signals.h"
#include "platform/storage/data_folder.h"

namespace VarnFramework::Analytics {

namespace {

// The collector's address from the app's settings; empty, with a line saying why, for none.
std::string CollectorUrl(const std::filesystem::path& configFolder) {
    const std::string url =
        Config::LoadAppSettings(configFolder / "app_settings.json").analyticsUrl;
    if (url.empty()) {
        Log("[Analytics] No analytics collector is set; events stay on the device.");
    } else if (!Config::IsFetchableUrl(url)) {
        // The message leaves the address itself out, since it may carry a token that should not
        // end up in a log.
        LogWarning(
            "[Analytics] The analytics collector's address is not an http or https address; "
            "events stay on the device.");
        // An unusable address gives the same empty result as a missing one, so the caller needs a
        // single test.
        return {};
    }
    return url;
}

}  // namespace

void AnalyticsModule::MapBindings() {
    // The helper's values are static and outlive a context, so without this a second context in
    // one process would begin with the last tab and start source of the first.
    AnalyticsDataHelper::Reset();  // a new context is a new launch
    injectionBinder->Bind<IAnalyticsService, AnalyticsModel>();
    BindSignalToCommand<Gameplay::GameplayLoadedSignal, GameStartAnalyticsCommand>();
    BindSignalToCommand<Gameplay::GameplayWonSignal, GameEndAnalyticsCommand>();
    BindSignalToCommand<Tabs::TabShowingSignal, TabChangeAnalyticsCommand>();
    // This signal has four commands, and all of them run for every window shown. Each compares the
    // window's exact class with its own, so at most one logs; a window of another class logs
    // nothing.
    BindSignalToCommand<Windows::WindowShownSignal, RaterWindowShowAnalyticsCommand>();
    BindSignalToCommand<Windows::WindowShownSignal, DailyBonusWindowAnalyticsCommand>();
    BindSignalToCommand<Windows::WindowShownSignal, SettingsWindowAnalyticsCommand>();
    BindSignalToCommand<Windows::WindowShownSignal, NoHintsWindowShowAnalyticsCommand>();
    BindSignalToCommand<BackToGame::ShowBackToGameSignal, BackToGameAnalyticsCommand>();
    BindSignalToCommand<DailyBonus::DailyBonusClaimSignal, DailyBonusClaimAnalyticsCommand>();
    BindSignalToCommand<LocalNotifications::NotificationClickedSignal,
                        NotificationClickedAnalyticsEvent>();
    BindSignalToCommand<DeepLinks::DeepLinkInitializedSignal,
                        DeepLinkInitializedAnalyticsCommand>();
    BindSignalToCommand<DeepLinks::DeepLinkCalledSignal, DeepLinkCallbackAnalyticsCommand>();
    BindSignalToCommand<Ads::AdTryShowSignal, AdTryShowAnalyticsCommand>();
    BindSignalToCommand<Ads::AdShownSignal, AdShownAnalyticsCommand>();
    BindSignalToCommand<Ads::AdCompleteSignal, AdCompleteAnalyticsCommand>();
    BindSignalToCommand<CrossPromo::CrossPromoTryShowSignal, CrossPromoTryShowAnalyticsCommand>();
    BindSignalToCommand<CrossPromo::CrossPromoShowSignal, CrossPromoShowAnalyticsCommand>();
    BindSignalToCommand<CrossPromo::CrossPromoClickSignal, CrossPromoClickAnalyticsCommand>();
    mediationBinder->Bind<Utils::UrlButton>().To<UrlButtonMediator>();
    // Has to follow the IAnalyticsService binding above, which it resolves.
    AddBackEnds();
}

// While mapping rather than initializing: other modules' initialization logs events too (a
// notification that opened the game is reported while its module initializes), and an event
// logged before any back end is in place would reach none.
void AnalyticsModule::AddBackEnds() {
    // The cast is unchecked and holds only while MapBindings binds the interface to
    // AnalyticsModel; change both together. It is needed because AddService is not part of the
    // interface.
    auto& model = static_cast<AnalyticsModel&>(GetInstance<IAnalyticsService>());
    // The loader's folder wins when a ConfigLoader is bound, so its module has to map its bindings
    // before this one; otherwise the config folder in the game's content is used.
    const std::filesystem::path configFolder = injectionBinder->HasBinding<Config::ConfigLoader>()
                                                   ? GetInstance<Config::ConfigLoader>().Folder()
                                                   : ContentFolder() / "config";
    // The address is moved into the settings only after the empty check has passed, and it is not
    // used again afterwards.
    if (std::string url = CollectorUrl(configFolder); !url.empty())
        model.AddService(std::make_unique<HttpAnalyticsService>(
            HttpAnalyticsSettings{.url = std::move(url),
                                  .outbox = platform::DataFolder() / "analytics_outbox.jsonl"},
            clock));
    model.AddService(std::make_unique<EngineAnalyticsService>(
        platform::DataFolder() / "analytics.jsonl", clock));
}

}  // namespace VarnFramework::Analytics
