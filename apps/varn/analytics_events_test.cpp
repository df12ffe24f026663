// Every analytics event the game's signals and buttons log, as the running game logs them: each
// row does one thing a player or a feature does, and names the events that must follow, with
// their parameters, typed kinds and the back ends they stay away from.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analytics/analytics_data_helper.h"
#include "analytics/analytics_model.h"
#include "apps/varn/framework_context.h"
#include "apps/varn/test_data_folder.h"
#include "apps/varn/test_game_run.h"
#include "economy/ad_signals.h"
#include "engagement/cross_promo_signals.h"
#include "engagement/deep_links_signals.h"
#include "engagement/local_notifications_signals.h"
#include "framework/tab_signals.h"
#include "framework/url_utils.h"
#include "framework/window_factory.h"
#include "progression/gameplay_signals.h"
#include "screens/daily_bonus_window.h"
#include "screens/no_hints_window.h"
#include "screens/rater_window.h"
#include "screens/settings_window.h"

namespace varn {
namespace {

using namespace VarnFramework;
using Analytics::AnalyticsEvent;

// A back end that writes each event down as one line: the name, each parameter as
// name=value:kind, and each back end it is kept from as !id.
class RecordingService final : public Analytics::IAnalyticsService {
  public:
    // The parts keep their order, so a line can be compared as text: an event with packID 0 that
    // is kept from orrin reads "Name packID=0:int !orrin". Exclusions are written down, not acted
    // on.
    void LogEvent(AnalyticsEvent& event) override {
        std::string line = event.EventName();
        for (const auto& [name, value] : event.Parameters())
            line += " " + name + "=" + Analytics::ParameterText(value) + ":" +
                    std::string(Analytics::ParameterTypeName(value));
        for (const std::string& id : event.ExcludedServices())
            line += " !" + id;
        events.push_back(line);
    }
    // Properties go into the same list as events, which lets a row check that a property is set
    // before the event that follows it.
    void SetUserProperty(const std::string& name, const std::string& value) override {
        events.push_back("property " + name + "=" + value);
    }
    // Differs from the ID that the table's events exclude, so those events still reach the
    // recorder.
    std::string ServiceID() const override { return "recorder"; }

    std::vector<std::string> events;
};

// Reports success without opening anything, so pressing a link button in a test starts no browser.
struct NoOpener final : platform::IUrlOpener {
    bool Open(std::string_view) override { return true; }
};

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The events are the whole list expected after act, in order.
struct EventCase {
    const char* name;
    std::function<void(Context::InjectionContainer&, platform::HeadlessDriver&)> act;
    std::vector<std::string> events;
};

// Hands the running game's window factory to the callback, then lets half a second of game time
// pass so that the window can appear and log before the row goes on.
void ShowWindow(platform::HeadlessDriver& driver, auto show) {
    show(*driver.FindObjectOfType<Windows::WindowFactory>());
    driver.StepSeconds(0.5);
}

// The actions are generic lambdas stored in std::function. Because the container's type is
// deduced, calls such as GetInstance need the word template in front of them.
const EventCase CASES[] = {
    {"ALevelLoadedAfterTheResultsRestartButton",
     [](auto& container, auto&) {
         // The source is shared static state, not part of the signal, so it has to be set before
         // the dispatch that logs it.
         Analytics::AnalyticsDataHelper::gameStartSource =
             Analytics::GameStartSource::ResultRestart;
         container.template GetInstance<Gameplay::GameplayLoadedSignal>().Dispatch({0, 2});
     },
     {"GameStart source=ResultRestart:string packID=0:int levelID=2:int skin=default:string "
      "music=True:bool sfx=True:bool !orrin"}},
    {"ALevelWon",
     [](auto& container, auto&) {
         // The event lists totalStars before stars, the other way round from the signal's fields;
         // the comparison is by text, so that order counts.
         container.template GetInstance<Gameplay::GameplayWonSignal>().Dispatch(
             {.packID = 0, .levelID = 1, .stars = 2, .totalStars = 3, .starLevelWinData = {}});
     },
     {"GameEnd packID=0:int levelID=1:int totalStars=3:int stars=2:int skin=default:string "
      "music=True:bool sfx=True:bool"}},
    {"TheSameTabTwiceThenAnother",
     [](auto& container, auto&) {
         // The second showing of the marketplace logs another banner attempt but no TabChange,
         // since the tab is the same as before. The third shows that the next change starts from
         // Marketplace, the tab last shown.
         auto& showing = container.template GetInstance<Tabs::TabShowingSignal>();
         showing.Dispatch(Tabs::TabType::Marketplace);
         showing.Dispatch(Tabs::TabType::Marketplace);
         showing.Dispatch(Tabs::TabType::LevelPacks);
     },
     // The marketplace's promotion banner looks for a game each time its tab starts showing.
     {"CrossPromoTryShow placement=Market:string !orrin",
      "TabChange from=Gameplay:string to=Marketplace:string !orrin",
      "CrossPromoTryShow placement=Market:string !orrin",
      "TabChange from=Marketplace:string to=LevelPacks:string !orrin"}},
    {"TheBackToGamePromptAfterLeavingTheBoard",
     [](auto& container, auto& driver) {
         // Asks for a change of tab instead of announcing one, so the game itself has to switch
         // before the event is logged.
         container.template GetInstance<Tabs::ShowTabSignal>().Dispatch(Tabs::TabType::LevelPacks);
         driver.StepSeconds(4);  // the prompt comes a few seconds after the board is left
     },
     {"TabChange from=Gameplay:string to=LevelPacks:string !orrin",
      "BackToGameShow tab=LevelPacks:string"}},
    {"TheSettingsWindowShown",
     [](auto&, auto& driver) {
         ShowWindow(driver, [](auto& factory) {
             factory.template CreateWindow<Settings::SettingsWindow>().Show(0);
         });
     },
     // The window's promotion banner looks for a game as it comes.
     {"CrossPromoTryShow placement=Settings:string !orrin",
      "SettingsWindowShow tab=Gameplay:string"}},
    {"TheRaterWindowShown",
     [](auto&, auto& driver) {
         ShowWindow(driver, [](auto& factory) {
             factory.template CreateWindow<Rater::RaterWindow>().Show(0);
         });
     },
     {"RaterWindowShow"}},
    {"TheDailyBonusShownAndClaimed",
     [](auto& container, auto& driver) {
         ShowWindow(driver, [](auto& factory) {
             // The window's constructor sets the day it shows; this one shows day 4.
             auto shown = factory.template CreateWindow<DailyBonus::DailyBonusWindow>();
             // The data is set between creation and Show, so the day in the event is 4 whatever
             // the date of the test run.
             shown.Instance()->SetData(4, 7, nullptr, platform::Color::white());
             shown.Show(0);
         });
         // The claim is sent as a signal with the same day, without pressing the window's button.
         container.template GetInstance<DailyBonus::DailyBonusClaimSignal>().Dispatch(4);
     },
     {"DailyBonusWindowShow day=4:int", "DailyBonusClaim day=4:int"}},
    {"TheNoHintsWindowShown",
     [](auto&, auto& driver) {
         ShowWindow(driver, [](auto& factory) {
             factory.template CreateWindow<NoHints::NoHintsWindow>().Show(0);
         });
     },
     {"NoHintsWindowShow packID=0:int levelID=0:int"}},
    {"TheNoHintsWindowsWayToTheMarketplace",
     [](auto&, auto& driver) {
         ShowWindow(driver, [](auto& factory) {
             factory.template CreateWindow<NoHints::NoHintsWindow>().Show(0);
         });
         // The button can be found once the window is up, so the steps in ShowWindow must come
         // first. The click is made on the button itself, which tests the whole way from the press
         // to the change of tab.
         driver.template FindObjectOfType<NoHints::GoToMarketButton>()->OnPointerClick({});
     },
     // The marketplace's promotion looks for a game as its tab starts showing (a listener, so
     // before the tab's command).
     {"NoHintsWindowShow packID=0:int levelID=0:int", "GoToMarketClick packID=0:int levelID=0:int",
      "CrossPromoTryShow placement=Market:string !orrin",
      "TabChange from=Gameplay:string to=Marketplace:string !orrin"}},
    {"TheGameOpenedFromANotification",
     [](auto& container, auto&) {
         // The first number is the notification's ID and the second its time, as the expected line
         // shows.
         container.template GetInstance<LocalNotifications::NotificationClickedSignal>().Dispatch(
             {3, 7});
     },
     {"NotificationClick id=3:int time=7:int"}},
    {"TheInstallOriginKnown",
     [](auto& container, auto&) {
         container.template GetInstance<DeepLinks::DeepLinkInitializedSignal>().Dispatch(
             std::string("summer"));
     },
     // The recorder follows the engine's back end, which has added the property by then.
     {"property UA_Source=summer",
      "DeepLinkInit installOrigin=summer:string UA_Source=summer:string"}},
    {"ADeepLinkOpened",
     [](auto& container, auto&) {
         container.template GetInstance<DeepLinks::DeepLinkCalledSignal>().Dispatch(
             std::string("newsletter"));
     },
     {"DeepLinkCLick origin=newsletter:string"}},
    {"AnAdvertForAHint",
     [](auto& container, auto&) {
         // The three stages of one advert, sent by hand. The first event has no provider; the
         // later two take it from the signal, and the last adds the result.
         container.template GetInstance<Ads::AdTryShowSignal>().Dispatch(Ads::AdPlacement::Hints);
         container.template GetInstance<Ads::AdShownSignal>().Dispatch(
             {Ads::AdPlacement::Hints, "appodeal"});
         container.template GetInstance<Ads::AdCompleteSignal>().Dispatch(
             {Ads::AdPlacement::Hints, Ads::AdResult::Skipped, "appodeal"});
     },
     {"AdTryShow placement=Hints:string", "AdShow placement=Hints:string provider=appodeal:string",
      "AdComplete placement=Hints:string provider=appodeal:string result=Skipped:string"}},
    {"APromotionTriedShownAndClicked",
     [](auto& container, auto&) {
         using namespace CrossPromo;
         container.template GetInstance<CrossPromoTryShowSignal>().Dispatch(
             CrossPromoPlacement::Result);
         // One value serves both signals, so the two events must report the same game and image.
         // They differ in their back ends: the showing is kept from orrin, the click is not.
         const CrossPromoEventData shown{CrossPromoPlacement::Result, "Orbit", "https://x.y/o.png"};
         container.template GetInstance<CrossPromoShowSignal>().Dispatch(shown);
         container.template GetInstance<CrossPromoClickSignal>().Dispatch(shown);
     },
     {"CrossPromoTryShow placement=Result:string !orrin",
      "CrossPromoShow placement=Result:string gameName=Orbit:string "
      "imageUrl=https://x.y/o.png:string !orrin",
      "CrossPromoClick placement=Result:string gameName=Orbit:string "
      "imageUrl=https://x.y/o.png:string"}},
    {"AUrlButtonPressed",
     [](auto&, auto& driver) {
         // Builds a button from nothing instead of using one from the game's screens. A frame
         // passes before the click, so that the new object has been through an update.
         auto& object = driver.scenes().CreateGameObject("Link");
         object.template AddComponent<platform::RectTransform>();
         auto& button = object.template AddComponent<Utils::UrlButton>();
         button.url = "https://varn.games/news";
         driver.StepFrames(1);
         button.OnPointerClick({});
     },
     {"UrlButtonClick url=https://varn.games/news:string"}},
};

// The data folder is a member, so it is made before the test's body runs and outlives the game
// that the body starts.
class AnalyticsEventsTest : public ::testing::TestWithParam<EventCase> {
  protected:
    TestDataFolder data;
};

TEST_P(AnalyticsEventsTest, EachActionLogsItsEventsExactly) {
    NoOpener opener;
    // Installed before the game starts and taken away after it has ended, so the game has no
    // chance to use an opener that is already gone.
    Utils::SetGameUrlOpener(&opener);
    {
        // The inner block ends the game's life before the opener is reset below.
        GameRun run({}, true);
        auto& container =
            run.driver.FindObjectOfType<FrameworkContextView>()->GetContext()->Container();
        auto recorder = std::make_unique<RecordingService>();
        // The reference is taken before the pointer is moved away. From then on the model owns the
        // recorder, and the reference holds as long as the model keeps it.
        RecordingService& recorded = *recorder;
        // The cast relies on the container binding the service interface to the AnalyticsModel,
        // which passes events on to the back ends added to it.
        static_cast<Analytics::AnalyticsModel&>(
            container.GetInstance<Analytics::IAnalyticsService>())
            .AddService(std::move(recorder));
        run.driver.StepSeconds(1);  // the start-up's own events are past
        // Without this, events from the start-up would stand in front of the row's own and the
        // exact comparison would fail.
        recorded.events.clear();

        GetParam().act(container, run.driver);
        // Compares the whole list, so a missing event, an extra one or a changed order fails the
        // row just as a wrong parameter does.
        EXPECT_EQ(recorded.events, GetParam().events);
    }
    Utils::SetGameUrlOpener(nullptr);
}

// Names each test after its row, so a failure shows the action and not just an index.
INSTANTIATE_TEST_SUITE_P(Table, AnalyticsEventsTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varn
