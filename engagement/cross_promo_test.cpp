// The promotion in a running context fed from a loopback server: when the promotion window may
// show, which game a placement draws, what a click does and what is stored (read from the store
// itself).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "engagement/cross_promo_model.h"
#include "engagement/test_promo_world.h"
#include "framework/url_utils.h"
#include "framework/window_model.h"
#include "generation/random_source.h"

namespace VarnFramework::CrossPromo {
namespace {

using namespace std::chrono;
using World = PromoWorld<>;

// Takes the place of the real link opener: it keeps each address for the test to compare and
// reports success, so no link leaves the test.
struct RecordingOpener final : platform::IUrlOpener {
    bool Open(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

// The world is made once, with its server, and the asset written before the context starts.
class PromoWorldTest : public ::testing::Test {
  protected:
    // Writes the real asset over the empty one the world was made with, starts the context and
    // waits for the pictures. The wait ends only after at least one download, so a list without
    // pictures to load never meets its condition; such cases need a world of their own.
    void Start(const std::string& games, int minLevels = 0, int randomMode = 0,
               const std::string& placements = "[0,1,2,3]") {
        std::ofstream(world.content.Path() / "config" / "cross_promo.json")
            << World::CrossPromoAsset(games, minLevels, randomMode, placements);
        world.Start(templates);
        // Pending() is also 0 before the first download is asked for, hence the second condition.
        world.StepUntil([&] { return Pending() == 0 && Asked() > 0; });
        world.world.Step(2);
    }
    int Asked() { return Count("[Utils] Downloading texture"); }
    // Downloads still under way, worked out from the log: each one asked for ends in a saved line
    // or an error line. Two asked, one saved and one failed give 2 - 1 - 1 = 0.
    int Pending() {
        return Asked() - Count("[Utils] Saving downloaded texture") -
               Count("[Utils] Error downloading image");
    }
    // Counts the log lines that begin with the given text. The waiting in Start rests on the exact
    // wording of these messages, so rewording them where they are logged breaks it.
    int Count(const std::string& start) {
        int count = 0;
        for (const LogLine& line : world.log.Lines())
            count += line.message.starts_with(start);
        return count;
    }
    CrossPromoModel& Model() { return world.Get<CrossPromoModel>(); }
    std::string Game(const std::string& name, float weight = 1) { return world.Game(name, weight); }
    std::string SavedText() {
        world.world.Step(61);  // saves are written a second after they are asked for
        return world.Stored("CrossPromo.Save");
    }

    World world{{{"cross_promo.json", "{}"}}};
    std::vector<Windows::WindowTemplate> templates;
};

// Walks the promotion window through its conditions in turn: too few levels, enough levels, the
// same day again, the next day. The two pictures differ in size so that the test can tell which
// one the view took.
TEST_F(PromoWorldTest, TheWindowWaitsForEnoughLevelsAndShowsOnceADay) {
    world.server.Serve("/a/big.png", TestPng(30, 40));
    world.server.Serve("/a/banner.png", TestPng(20, 5));
    Start("[" + Game("a") + "]", 3);
    world.CompleteLevels(2);
    EXPECT_FALSE(Model().CanShow(CrossPromoPlacement::Interstitial));
    EXPECT_TRUE(Model().CanShow(CrossPromoPlacement::Market)) << "banners need no levels";
    // The refused call must not count as today's showing, or the successful one further down would
    // be refused as well.
    EXPECT_FALSE(Model().TryShowInterstitial());

    world.CompleteLevels(3);
    ASSERT_TRUE(Model().TryShowInterstitial());
    // The window needs some frames before its view exists and has been given a game.
    world.world.Step(30);
    CrossPromoPlacementView* view = world.Find<CrossPromoPlacementView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->Data());
    EXPECT_EQ(view->Data()->gameName, "a");
    EXPECT_EQ(view->image->sprite.size, (platform::PixelSize{30, 40})) << "the window's picture";
    EXPECT_EQ(SavedText(), R"({"clickedGameNames":[],"showDay":60})");

    world.Get<Windows::WindowModel>().Hide();
    world.clock.Advance(hours{11});  // 23:00 the same day
    EXPECT_FALSE(Model().TryShowInterstitial());
    // The clock started at noon: 11 hours led to 23:00, still day 60, and this hour reaches
    // midnight, so the stored day 60 no longer matches and day 61 is saved.
    world.clock.Advance(hours{1});
    EXPECT_TRUE(Model().TryShowInterstitial());
    EXPECT_EQ(SavedText(), R"({"clickedGameNames":[],"showDay":61})");
}

TEST_F(PromoWorldTest, APlacementMissingFromTheEnabledListNeverGetsTheWindow) {
    // No levels are required and the game is ready, so the list without 0 is the one reason left
    // for refusing the window. The Settings check then shows that the other placements are
    // untouched.
    Start("[" + Game("a") + "]", 0, 0, "[1,2,3]");
    EXPECT_FALSE(Model().TryShowInterstitial());
    EXPECT_TRUE(Model().CanShow(CrossPromoPlacement::Settings));
}

TEST_F(PromoWorldTest, SameForAllKeepsItsGameUntilItIsClicked) {
    SeedRandom(11);
    // The random mode is left at 0, which keeps one game for all placements. With three games of
    // equal weight, twenty equal answers in a row would hardly come from separate draws.
    Start("[" + Game("a") + "," + Game("b") + "," + Game("c") + "]");
    const std::string first = Model().GetData()->gameName;
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(Model().GetData()->gameName, first);
    // The click makes the kept name unusable, so the next call draws from the two games left and
    // can never return the first.
    Model().SetClicked(*Model().GetData());
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(Model().GetData()->gameName, first);
    // The day stays 0 because neither asking for a game nor clicking one counts as showing the
    // window.
    EXPECT_EQ(SavedText(), R"({"clickedGameNames":[")" + first + R"("],"showDay":0})");
}

TEST_F(PromoWorldTest, RandomPerPlacementDrawsByWeightAndNeverAWeightOfZero) {
    // A fixed seed makes the draws the same on every run, so the bounds below cannot fail now and
    // then.
    SeedRandom(5);
    Start("[" + Game("light", 1) + "," + Game("heavy", 3) + "," + Game("none", 0) + "]", 0, 1);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 400; ++i)
        ++drawn[Model().GetData()->gameName];
    EXPECT_EQ(drawn.count("none"), 0u);
    // Weights 1 and 3 share 400 draws as about 100 and 300. The bounds of 50 and of twice the
    // light count leave room for chance, yet an even split of 200 and 200 would fail the second.
    EXPECT_GT(drawn["light"], 50);
    EXPECT_GT(drawn["heavy"], 2 * drawn["light"]);
}

// The window's picture clicked: the link opens, the click is announced, the game is stored as
// clicked and, being the only one, nothing is offered any more.
TEST_F(PromoWorldTest, AClickOpensTheLinkAndTheGameIsNeverOfferedAgain) {
    RecordingOpener opener;
    Utils::SetGameUrlOpener(&opener);
    std::vector<std::string> clicks;
    Start("[" + Game("a") + "]");
    world.Get<CrossPromoClickSignal>().AddListener([&](const CrossPromoEventData& click) {
        clicks.push_back(PlacementName(click.placement) + " " + click.gameName + " " +
                         click.imageUrl);
    });
    ASSERT_TRUE(Model().TryShowInterstitial());
    world.world.Step(30);
    // The click goes straight to the view; its mediator then announces it, opens the link and
    // marks the game.
    world.Find<CrossPromoPlacementView>()->OnPointerClick({});
    Utils::SetGameUrlOpener(nullptr);
    EXPECT_THAT(opener.opened, ::testing::ElementsAre("https://example.com/a"));
    EXPECT_THAT(clicks, ::testing::ElementsAre("Interstitial a " + world.server.Url("/a/big.png")));
    // The click was made in the window, yet the banner is refused too: a click counts for the
    // game, not for the placement.
    EXPECT_FALSE(Model().CanShow(CrossPromoPlacement::Market));
    EXPECT_EQ(SavedText(), R"({"clickedGameNames":["a"],"showDay":60})");
}

TEST_F(PromoWorldTest, AClickedGamesPicturesAreNotLoadedOnTheNextStart) {
    // The save has to be in the store before the context starts, since Init decides then which
    // pictures to load.
    world.preferences.store.SetString("CrossPromo.Save",
                                      R"({"clickedGameNames":["a"],"showDay":0})");
    Start("[" + Game("a") + "," + Game("b") + "]");
    EXPECT_EQ(world.server.Requests("/a/big.png"), 0);
    // The one request for b shows that loading did run, so the 0 for a means it was left out and
    // not that nothing was asked for yet.
    EXPECT_EQ(world.server.Requests("/b/big.png"), 1);
    EXPECT_EQ(Model().GetData()->gameName, "b");
}

// A remote change of the list loads the new game's pictures.
TEST_F(PromoWorldTest, ANewListFromTheRemoteConfigurationLoadsItsPictures) {
    Start("[" + Game("a") + "]");
    // The new list no longer holds a, so nothing can be shown until both pictures of b have come.
    world.Get<CrossPromoConfig>().ApplyJson(R"({"datas":[)" + Game("b") + "]}");
    // Checked before the world takes another step.
    EXPECT_FALSE(Model().CanShow(CrossPromoPlacement::Market)) << "b's pictures are not here yet";
    ASSERT_TRUE(world.StepUntil([&] { return Model().CanShow(CrossPromoPlacement::Market); }));
    EXPECT_EQ(Model().GetData()->gameName, "b");
}

// The marketplace's banner announces itself and draws again each time its tab starts showing,
// and hides while nothing can be shown.
TEST_F(PromoWorldTest, TheMarketBannerRefreshesWhenItsTabShows) {
    Start("[" + Game("a") + "]");
    std::vector<std::string> announced;
    world.Get<CrossPromoTryShowSignal>().AddListener(
        [&](CrossPromoPlacement placement) { announced.push_back(PlacementName(placement)); });
    platform::GameObject& object = world.world.scenes.CreateGameObject("Banner");
    object.SetActive(false);  // comes to life once set up, as a scene's object does
    object.AddComponent<platform::RectTransform>();
    auto& banner = object.AddComponent<MarketCrossPromoPlacementView>();
    banner.placement = CrossPromoPlacement::Market;
    banner.image = &object.AddComponent<platform::Image>();
    // Activating the object brings the view to life, and its mediator registers.
    object.SetActive(true);
    world.world.Step();
    EXPECT_THAT(announced, ::testing::IsEmpty()) << "registering alone announces nothing";
    // Registering refreshes without announcing, so the banner has its game before any tab signal.
    ASSERT_TRUE(banner.Data());
    EXPECT_EQ(banner.image->sprite.size, (platform::PixelSize{10, 20}));

    auto& tabShowing = world.Get<Tabs::TabShowingSignal>();
    // Another tab must neither announce nor refresh.
    tabShowing.Dispatch(Tabs::TabType::Gameplay);
    EXPECT_THAT(announced, ::testing::IsEmpty());
    // The game is marked through the model, which does not touch the view: the banner stays as it
    // is until the marketplace tab's signal refreshes it. That signal announces the placement
    // first, even though nothing is left to show.
    Model().SetClicked(*banner.Data());
    tabShowing.Dispatch(Tabs::TabType::Marketplace);
    EXPECT_THAT(announced, ::testing::ElementsAre("Market"));
    EXPECT_FALSE(object.activeSelf()) << "nothing left to promote";
}

// A game shows only when both its pictures came, it has weight and is not clicked. Each case
// runs in a world of its own.
TEST(CrossPromoReadiness, OnlyReadyGamesOfSomeWeightAreOffered) {
    const struct {
        const char* what;
        // A function, not a text, because the picture addresses contain the address of the server
        // in that case's world.
        std::string (*games)(World&);
        // The answer expected alike from CanShow, TryShowInterstitial and GetData.
        bool canShow;
    } cases[] = {
        {"no games", [](World&) -> std::string { return "[]"; }, false},
        {"a banner that fails",
         [](World& w) -> std::string {
             return R"([{"gameName":"x","url":"https://example.com","weight":1,
                        "interstitial":{"imageUrl":")" +
                    w.server.Url("/x/big.png") + R"("},"banner":{"imageUrl":")" +
                    w.server.Url("/missing.png") + R"("}}])";
         },
         false},
        {"only a weight of 0", [](World& w) { return "[" + w.Game("zero", 0) + "]"; }, false},
        {"one of some weight",
         [](World& w) { return "[" + w.Game("zero", 0) + "," + w.Game("b", 0.5f) + "]"; }, true},
    };
    for (const auto& [what, games, canShow] : cases) {
        World world{{{"cross_promo.json", "{}"}}};
        std::ofstream(world.content.Path() / "config" / "cross_promo.json")
            << World::CrossPromoAsset(games(world));
        world.Start();
        CrossPromoModel& model = world.Get<CrossPromoModel>();
        // Long enough for the loopback to answer every picture.
        world.StepUntil([&] { return model.CanShow(CrossPromoPlacement::Market); }, 120);
        // Where nothing may be shown, the wait above runs to its limit, so a refusal here is not
        // merely a picture still on its way.
        EXPECT_EQ(model.CanShow(CrossPromoPlacement::Market), canShow) << what;
        // In a new world no window has been shown today, so the answer hangs on the games alone.
        EXPECT_EQ(model.TryShowInterstitial(), canShow) << what;
        EXPECT_EQ(model.GetData() != nullptr, canShow) << what;
    }
}

}  // namespace
}  // namespace VarnFramework::CrossPromo
