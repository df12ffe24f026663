// Advert requests in a running context: the promotion window, the rating prompt and the advert in
// the order each placement allows, the request on a regained focus, the loading overlay, and the
// music held back during an advert without touching the stored switch (read from the store).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "economy/ads_model.h"
#include "economy/ads_module.h"
#include "engagement/test_promo_world.h"
#include "platform/audio/audio_system.h"
#include "screens/async_loader.h"
#include "screens/audio_module.h"
#include "screens/rater_module.h"
#include "screens/rater_window.h"

namespace VarnFramework::Ads {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using World = CrossPromo::PromoWorld<Rater::RaterModule, AsyncLoader::AsyncLoaderModule, AdsModule,
                                     Audio::AudioModule>;

// A provider with nothing loaded, bound over the ads module's own.
struct UnfilledProvider final : IAdsProviderService {
    void Init() override {}
    bool IsAdReady(AdPlacement) override { return false; }
    bool TryShowAd(AdPlacement) override { return false; }
    std::string ProviderID() const override { return "unfilled"; }
};
// A provider whose advert plays until the test ends it.
struct PlayingProvider final : IAdsProviderService {
    void Init() override {}
    bool IsAdReady(AdPlacement) override { return true; }
    bool TryShowAd(AdPlacement) override { return true; }
    std::string ProviderID() const override { return "playing"; }
    void End(AdResult result) { OnAdComplete({AdPlacement::Hints, result, ProviderID()}); }
};
template <class Provider>
struct ProviderModule final : Context::ContextModule {
    void MapBindings() override { injectionBinder->BindValue<IAdsProviderService>(provider); }
    static inline Provider provider;
};

template <class T>
Windows::WindowTemplate Plain(const char* name) {
    return Windows::MakeWindowTemplate<T>(name, [](platform::GameObject& window) {
        window.AddComponent<platform::RectTransform>().sizeDelta = {600, 400};
        window.AddComponent<platform::CanvasGroup>();
        window.AddComponent<T>();
    });
}

// What a request led to, as the test reads it from the scene and the signals.
template <class W>
struct Journal {
    explicit Journal(W& world) : world(world) {
        world.template Get<AdTryShowSignal>().AddListener(
            [this](AdPlacement p) { events.push_back("try " + PlacementName(p)); });
        world.template Get<AdShownSignal>().AddListener(
            [this](const AdShowData& d) { events.push_back("shown " + d.provider); });
        world.template Get<AdCompleteSignal>().AddListener([this](const AdResultData& d) {
            events.push_back("complete " + PlacementName(d.placement) + " " + ResultName(d.result) +
                             " " + d.provider);
        });
    }
    std::vector<std::string> Windows() const {
        std::vector<std::string> names;
        for (Windows::Window* window : world.template Get<Windows::WindowModel>().Windows())
            names.push_back(window->ClassName());
        return names;
    }
    W& world;
    std::vector<std::string> events;
};

std::string RaterAsset(int maxTryCount) {
    return R"({"class":"RaterConfig","googlePlayBundleID":"games.varn","maxTryCount":)" +
           std::to_string(maxTryCount) + R"(,"minLevelsCompleted":0})";
}
const char* ADS_ASSET =
    R"({"class":"AdsProviderConfig","placements":[{"placement":1,"androidID":"hints"}]})";

class AdsTest : public ::testing::Test {
  protected:
    std::vector<Windows::WindowTemplate> Templates() {
        return {Plain<Rater::RaterWindow>("RaterWindow"),
                Plain<AsyncLoader::AsyncLoaderWindow>("AsyncLoaderWindow")};
    }
    platform::AudioSystem audio{platform::AudioDriver::Dummy};
};

// Each case in a world of its own: a promoted game whose pictures come from the loopback server
// (or none), and a rating prompt that may still be offered (or not).
TEST_F(AdsTest, EachPlacementShowsTheFirstThingItsChainAllows) {
    const struct {
        AdPlacement placement;
        bool promotion;
        bool rater;
        std::vector<std::string> windows;
        std::vector<std::string> events;
    } cases[] = {
        {AdPlacement::Level, true, true, {"CrossPromoWindow"}, {}},
        {AdPlacement::Level, false, true, {"RaterWindow"}, {}},
        {AdPlacement::Level, false, false, {}, {}},
        {AdPlacement::Focus, true, true, {"CrossPromoWindow"}, {}},
        {AdPlacement::Focus, false, true, {}, {}},
        {AdPlacement::Hints,
         true,
         true,
         {},
         {"try Hints", "shown null", "complete Hints Finished null"}},
    };
    for (const auto& c : cases) {
        const std::string what = PlacementName(c.placement) + (c.promotion ? " promotion" : "") +
                                 (c.rater ? " rater" : "");
        World world{{{"cross_promo.json", "{}"},
                     {"rater.json", RaterAsset(c.rater ? 3 : 0)},
                     {"ads.json", ADS_ASSET}}};
        std::ofstream(world.content.Path() / "config" / "cross_promo.json")
            << World::CrossPromoAsset(c.promotion ? "[" + world.Game("a") + "]" : "[]");
        world.Start(Templates());
        auto& promo = world.Get<CrossPromo::CrossPromoModel>();
        if (c.promotion) {
            ASSERT_TRUE(world.StepUntil([&] {
                return promo.CanShow(CrossPromo::CrossPromoPlacement::Interstitial);
            })) << what;
        }
        Journal journal(world);
        world.template Get<TryShowAdSignal>().Dispatch(c.placement);
        world.world.Step(2);
        EXPECT_EQ(journal.Windows(), c.windows) << what;
        EXPECT_EQ(journal.events, c.events) << what;
    }
}

TEST_F(AdsTest, ARewardedAdvertHoldsTheLoadingOverlayUntilItCompletes) {
    World world{{{"ads.json", ADS_ASSET}}};
    world.Start(Templates());
    Journal journal(world);
    world.Get<TryShowAdSignal>().Dispatch(AdPlacement::Hints);
    EXPECT_THAT(journal.Windows(), ElementsAre("AsyncLoaderWindow"));
    EXPECT_THAT(journal.events, ElementsAre("try Hints", "shown null"));
    world.world.Step();
    EXPECT_THAT(journal.events.back(), "complete Hints Finished null");
    EXPECT_THAT(journal.Windows(), IsEmpty());
}

// The check before the attempt ignores fill, so the attempt is announced; but nothing is shown.
TEST_F(AdsTest, AHintsRequestWithNoAdvertLoadedIsAnnouncedAndShowsNothing) {
    CrossPromo::PromoWorld<Rater::RaterModule, AsyncLoader::AsyncLoaderModule, AdsModule,
                           ProviderModule<UnfilledProvider>, Audio::AudioModule>
        world{{{"ads.json", ADS_ASSET}}};
    world.Start(Templates());
    Journal journal(world);
    EXPECT_FALSE(world.Get<IAdsModel>().CanShow(AdPlacement::Hints, false));
    world.Get<TryShowAdSignal>().Dispatch(AdPlacement::Hints);
    world.world.Step(2);
    EXPECT_THAT(journal.events, ElementsAre("try Hints"));
    EXPECT_THAT(journal.Windows(), IsEmpty());
}

TEST_F(AdsTest, RegainingFocusOffersThePromotionWindow) {
    World world{{{"cross_promo.json", "{}"}, {"ads.json", ADS_ASSET}}};
    std::ofstream(world.content.Path() / "config" / "cross_promo.json")
        << World::CrossPromoAsset("[" + world.Game("a") + "]");
    world.Start(Templates());
    auto& promo = world.Get<CrossPromo::CrossPromoModel>();
    ASSERT_TRUE(world.StepUntil(
        [&] { return promo.CanShow(CrossPromo::CrossPromoPlacement::Interstitial); }));
    Journal journal(world);
    world.world.scenes.SendApplicationFocus(false);
    world.world.Step();
    EXPECT_THAT(journal.Windows(), IsEmpty()) << "losing focus asks for nothing";
    world.world.scenes.SendApplicationFocus(true);
    world.world.Step();
    EXPECT_THAT(journal.Windows(), ElementsAre("CrossPromoWindow"));
}

// With music on, an advert leaves the effects and silences the music; its end brings the music
// back. With music off it stays off. The stored switch never changes.
TEST_F(AdsTest, TheMusicIsHeldBackDuringAnAdvertAndTheStoredSwitchStays) {
    using Playing = ProviderModule<PlayingProvider>;
    for (bool music : {true, false}) {
        CrossPromo::PromoWorld<Rater::RaterModule, AsyncLoader::AsyncLoaderModule, AdsModule,
                               Playing, Audio::AudioModule>
            world{{{"ads.json", ADS_ASSET}}};
        world.preferences.store.SetInt("VarnFramework.Audio.MusicEnabled", music ? 1 : 0);
        world.Start(Templates());
        world.Get<TryShowAdSignal>().Dispatch(AdPlacement::Hints);
        world.world.Step(30);
        EXPECT_EQ(audio.GetMixer().Current(), (platform::MixerSnapshot{.effects = 1, .music = 0}))
            << "music " << music << ", during the advert";
        Playing::provider.End(AdResult::Skipped);
        world.world.Step(30);
        EXPECT_EQ(audio.GetMixer().Current(),
                  (platform::MixerSnapshot{.effects = 1, .music = music ? 1.0f : 0.0f}))
            << "music " << music << ", after the advert";
        EXPECT_EQ(world.preferences.store.GetInt("VarnFramework.Audio.MusicEnabled", -1),
                  music ? 1 : 0);
    }
}

// The overlay's 3 s safety net (180 frames) belongs to its own overlay: once that overlay has gone,
// however it went, the net neither raises the hide again nor takes down an overlay shown later.
TEST_F(AdsTest, TheLoadingOverlaysSafetyNetGoesWithItsOverlay) {
    using Playing = ProviderModule<PlayingProvider>;
    struct Case {
        const char* name;
        bool advert;      // shown for an advert and closed by its end, else by the load's signals
        int hideAt;       // the frame its hide comes, or -1
        int showAgainAt;  // the frame the next load shows an overlay, or -1
        std::vector<std::pair<int, std::size_t>> overlaysAt;  // frame, overlays on screen
        int hideSignals;  // hides raised in all, the test's own included
    };
    const Case cases[] = {
        {"left alone", false, -1, -1, {{170, 1}, {190, 0}}, 1},
        {"hidden by its load", false, 30, -1, {{20, 1}, {40, 0}}, 1},
        {"closed by the advert", true, 30, -1, {{20, 1}, {40, 0}}, 0},
        {"the next load's overlay", false, 30, 150, {{160, 1}, {200, 1}, {320, 1}, {340, 0}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrossPromo::PromoWorld<Rater::RaterModule, AsyncLoader::AsyncLoaderModule, AdsModule,
                               Playing, Audio::AudioModule>
            world{{{"ads.json", ADS_ASSET}}};
        world.Start(Templates());
        Journal journal(world);
        int hides = 0;
        world.template Get<Gameplay::HideAsyncLoaderSignal>().AddListener([&] { ++hides; });
        auto& show = world.template Get<Gameplay::ShowAsyncLoaderSignal>();
        for (int frame = 0; frame <= 400; ++frame) {
            if (frame == 0 && c.advert)
                world.Get<TryShowAdSignal>().Dispatch(AdPlacement::Hints);
            if ((frame == 0 && !c.advert) || frame == c.showAgainAt)
                show.Dispatch();
            if (frame == c.hideAt && c.advert)
                Playing::provider.End(AdResult::Finished);
            if (frame == c.hideAt && !c.advert)
                world.template Get<Gameplay::HideAsyncLoaderSignal>().Dispatch();
            for (const auto& [at, overlays] : c.overlaysAt) {
                if (frame == at) {
                    EXPECT_EQ(journal.Windows().size(), overlays) << "frame " << frame;
                }
            }
            world.world.Step();
        }
        EXPECT_EQ(hides, c.hideSignals);
    }
}

}  // namespace
}  // namespace VarnFramework::Ads
