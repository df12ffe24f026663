// The Appodeal provider over a fake of the SDK, and the stand-by provider: what is asked of the
// SDK, the exact event lines, and how closes become completions at the end of a frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "core/log_capture.h"
#include "economy/appodeal_ads_provider_service.h"
#include "framework/test_world.h"

namespace VarnFramework::Ads {
namespace {

using ::testing::ElementsAre;

// Records every call; says an ad type is loaded and showable when the test says so.
struct FakeAppodealSdk final : IAppodealSdk {
    void disableNetwork(const std::string& network) override {
        // Calls are kept as text in one list, so a test can check their order and their arguments
        // together.
        calls.push_back("disable " + network);
    }
    void disableLocationPermissionCheck() override { calls.push_back("no location check"); }
    void disableWriteExternalStoragePermissionCheck() override {
        calls.push_back("no storage check");
    }
    void initialize(const std::string& appKey, int adTypes) override {
        calls.push_back("initialize " + appKey + " " + std::to_string(adTypes));
    }
    // Registration is kept out of `calls`; the stored pointer lets a test raise events as the SDK
    // would.
    void setInterstitialCallbacks(IInterstitialAdListener* listener) override {
        interstitial = listener;
    }
    void setRewardedVideoCallbacks(IRewardedVideoAdListener* listener) override {
        rewarded = listener;
    }
    // The type is compared whole, not as a bit mask, so one kind of advert at a time is loaded.
    // The initial 0 equals neither kind, which means nothing is loaded.
    bool isLoaded(int adType) override { return adType == loadedType; }
    // Both the type and the name must match, so a test can have an advert loaded and still not
    // showable for a given placement.
    bool canShow(int adType, const std::string& placement) override {
        return adType == loadedType && placement == showablePlacement;
    }
    bool show(int adType, const std::string& placement) override {
        calls.push_back("show " + std::to_string(adType) + " " + placement);
        return true;
    }

    std::vector<std::string> calls;
    IInterstitialAdListener* interstitial = nullptr;
    IRewardedVideoAdListener* rewarded = nullptr;
    int loadedType = 0;
    std::string showablePlacement;
};

// A provider that has been through Init with two configured placements, its completions gathered
// in `completed`. Member order matters: the provider holds references to the SDK and both
// configurations, so they are declared before it and destroyed after it. The world comes first, so
// it is still there when the provider's destructor stops its routine.
class AppodealTest : public ::testing::Test {
  protected:
    AppodealTest() {
        // The provider already exists here. Filling the configurations now still works because it
        // holds them by reference and first reads them in Init.
        providerConfig.androidAppID = "app-key";
        providerConfig.placements = {{AdPlacement::Hints, "hints-video", "ios-hints"},
                                     {AdPlacement::Level, "level-inter", "ios-level"}};
        appodealConfig.disabledNetworks = {"vungle", "mraid"};
        provider.OnAdComplete = [this](const AdResultData& result) { completed.push_back(result); };
        provider.Init();
        // Drops what Init recorded, so the tests see only the calls they cause themselves.
        sdk.calls.clear();
    }
    // A rewarded video ready for the hints placement, shown.
    void ShowRewarded() {
        sdk.loadedType = APPODEAL_REWARDED_VIDEO;
        sdk.showablePlacement = "hints-video";
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(provider.TryShowAd(AdPlacement::Hints));
    }

    TestWorld world;
    LogCapture log;
    FakeAppodealSdk sdk;
    AdsProviderConfig providerConfig;
    AppodealConfig appodealConfig;
    AppodealAdsProviderService provider{sdk, providerConfig, appodealConfig};
    std::vector<AdResultData> completed;
};

// Builds its own provider instead of using the fixture, which clears the calls of Init that are
// checked here.
TEST(AppodealInit, SwitchesOffTheNetworksThenInitializesForBothAdTypes) {
    TestWorld world;
    LogCapture log;
    FakeAppodealSdk sdk;
    AdsProviderConfig providerConfig;
    providerConfig.androidAppID = "app-key";
    AppodealConfig appodealConfig;
    appodealConfig.disabledNetworks = {"vungle", "mraid"};
    AppodealAdsProviderService provider{sdk, providerConfig, appodealConfig};
    provider.Init();
    // The list must match in full and in order: networks and permission checks are switched off
    // before initialize. The mask is 3 | 128 = 131.
    EXPECT_THAT(sdk.calls, ElementsAre("disable vungle", "disable mraid", "no location check",
                                       "no storage check", "initialize app-key 131"));
    EXPECT_NE(sdk.rewarded, nullptr);
    EXPECT_NE(sdk.interstitial, nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Plain, "[AppodealAdsProviderService] disabling network: vungle"));
    EXPECT_EQ(provider.ProviderID(), "Appodeal");
}

TEST_F(AppodealTest, ShowsOnlyWhatTheSdkHasLoadedForThePlacementsName) {
    // Nothing is loaded yet, so the configured name alone is not enough.
    EXPECT_FALSE(provider.IsAdReady(AdPlacement::Hints));
    sdk.loadedType = APPODEAL_REWARDED_VIDEO;
    sdk.showablePlacement = "level-inter";
    EXPECT_FALSE(provider.TryShowAd(AdPlacement::Hints)) << "loaded, but not for that name";
    sdk.showablePlacement = "hints-video";
    // The rewarded type, 128, is loaded, while Level asks for the interstitial type, 3.
    EXPECT_FALSE(provider.TryShowAd(AdPlacement::Level)) << "an interstitial is not loaded";
    EXPECT_TRUE(provider.TryShowAd(AdPlacement::Hints));
    // One entry proves that the refused attempts above never reached show.
    EXPECT_THAT(sdk.calls, ElementsAre("show 128 hints-video"));
}

TEST_F(AppodealTest, APlacementMissingFromTheConfigurationIsReportedOnceAndShowsNothing) {
    // An interstitial is loaded, so the refusal comes from the missing configuration entry and not
    // from a lack of adverts.
    sdk.loadedType = APPODEAL_INTERSTITIAL;
    EXPECT_FALSE(provider.TryShowAd(AdPlacement::Focus));
    EXPECT_FALSE(provider.IsAdReady(AdPlacement::Focus));
    EXPECT_TRUE(sdk.calls.empty());
    int errors = 0;
    // The comparison adds 1 for each error line that names the placement. Two lookups were made
    // above, and one line is expected.
    for (const LogLine& line : log.Lines())
        errors += line.level == LogLevel::Error && line.message.find("Focus") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

// Each close becomes one completion at the end of the frame, never before it.
TEST_F(AppodealTest, AClosedAdvertCompletesAtTheEndOfTheFrame) {
    // Each row gives a way to close the advert, the result it must produce and its log line. The
    // lambdas capture nothing, so they convert to plain function pointers.
    const struct {
        const char* what;
        void (*close)(FakeAppodealSdk&);
        AdResult result;
        const char* line;
    } cases[] = {
        {"watched to the end", [](FakeAppodealSdk& s) { s.rewarded->onRewardedVideoClosed(true); },
         AdResult::Finished, "[AppodealAdsProviderService] onRewardedVideoClosed. Finished: True"},
        {"closed early", [](FakeAppodealSdk& s) { s.rewarded->onRewardedVideoClosed(false); },
         AdResult::Skipped, "[AppodealAdsProviderService] onRewardedVideoClosed. Finished: False"},
        {"an interstitial closed",
         [](FakeAppodealSdk& s) { s.interstitial->onInterstitialClosed(); }, AdResult::Finished,
         "[AppodealAdsProviderService] onInterstitialClosed"},
    };
    for (const auto& [what, close, result, line] : cases) {
        completed.clear();
        // A rewarded video is shown in every row, the interstitial one included. A completion
        // carries the last placement shown, which is why Hints is expected throughout.
        ShowRewarded();
        close(sdk);
        // The close has only set flags so far; the routine has not reached the end of a frame.
        EXPECT_TRUE(completed.empty()) << what;
        world.Step();
        ASSERT_EQ(completed.size(), 1u) << what;
        EXPECT_EQ(completed[0].placement, AdPlacement::Hints) << what;
        EXPECT_EQ(completed[0].result, result) << what;
        EXPECT_EQ(completed[0].provider, "Appodeal") << what;
        EXPECT_TRUE(log.Contains(LogLevel::Plain, line)) << what;
        // Three more frames without a close would reveal a flag that was left raised.
        world.Step(3);
        EXPECT_EQ(completed.size(), 1u) << what << ": the flags are cleared";
    }
}

TEST_F(AppodealTest, TwoClosesInOneFrameGiveOneCompletion) {
    ShowRewarded();
    sdk.rewarded->onRewardedVideoClosed(true);
    sdk.interstitial->onInterstitialClosed();
    // The first frame takes the single flag that both closes raised; the second shows that nothing
    // was queued behind it.
    world.Step(2);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(AppodealTest, ACloseFromTheSdksOwnThreadReachesTheGameOnTheMainLoop) {
    ShowRewarded();
    // join makes the callback finish before the checks, so the test does not depend on thread
    // timing. The empty list after it shows that the callback itself does not call the game.
    std::thread([this] { sdk.rewarded->onRewardedVideoClosed(false); }).join();
    EXPECT_TRUE(completed.empty());
    world.Step();
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].result, AdResult::Skipped);
}

// Raises the events that are not closes, then lets frames pass to show that none of them leads to
// a completion.
TEST_F(AppodealTest, EveryOtherEventLogsItsLineOnly) {
    const struct {
        void (*raise)(FakeAppodealSdk&);
        const char* line;
    } cases[] = {
        {[](FakeAppodealSdk& s) { s.rewarded->onRewardedVideoFinished(1, "hint"); },
         "onRewardedVideoFinished"},
        {[](FakeAppodealSdk& s) { s.rewarded->onRewardedVideoLoaded(false); },
         "onRewardedVideoLoaded"},
        {[](FakeAppodealSdk& s) { s.rewarded->onRewardedVideoFailedToLoad(); },
         "onRewardedVideoFailedToLoad"},
        {[](FakeAppodealSdk& s) { s.rewarded->onRewardedVideoShown(); }, "onRewardedVideoShown"},
        {[](FakeAppodealSdk& s) { s.rewarded->onRewardedVideoExpired(); },
         "onRewardedVideoExpired"},
        {[](FakeAppodealSdk& s) { s.interstitial->onInterstitialLoaded(true); },
         "OnInterstitialLoaded"},
        {[](FakeAppodealSdk& s) { s.interstitial->onInterstitialFailedToLoad(); },
         "onInterstitialFailedToLoad"},
        {[](FakeAppodealSdk& s) { s.interstitial->onInterstitialShown(); }, "onInterstitialShown"},
        {[](FakeAppodealSdk& s) { s.interstitial->onInterstitialClicked(); },
         "onInterstitialClicked"},
        {[](FakeAppodealSdk& s) { s.interstitial->onInterstitialExpired(); },
         "onInterstitialExpired"},
    };
    for (const auto& [raise, line] : cases) {
        // Clearing before each event lets the check demand exactly one line, so an extra line
        // fails too.
        log.Clear();
        raise(sdk);
        EXPECT_THAT(log.Lines(),
                    ElementsAre(LogLine{LogLevel::Plain,
                                        std::string("[AppodealAdsProviderService] ") + line}));
    }
    // The routine gets two frames in which to find a flag; none of the events above may have
    // raised one.
    world.Step(2);
    EXPECT_TRUE(completed.empty());
}

// The stand-by provider needs neither an SDK nor Init here, yet it keeps the same timing: the
// result arrives at the end of the frame, not inside TryShowAd.
TEST(NullAdsProvider, AnAdvertCompletesAsFinishedAtTheEndOfTheFrame) {
    TestWorld world;
    LogCapture log;
    NullAdsProviderService provider;
    std::optional<AdResultData> completed;
    provider.OnAdComplete = [&](const AdResultData& result) { completed = result; };
    EXPECT_TRUE(provider.IsAdReady(AdPlacement::Hints));
    EXPECT_TRUE(provider.TryShowAd(AdPlacement::Hints));
    EXPECT_TRUE(log.Contains(LogLevel::Plain, "[Ads] Fake ad shown. Placement: Hints."));
    // A caller may therefore finish its own work after TryShowAd before the completion arrives.
    EXPECT_FALSE(completed);
    world.Step();
    ASSERT_TRUE(completed);
    EXPECT_EQ(completed->placement, AdPlacement::Hints);
    EXPECT_EQ(completed->result, AdResult::Finished);
    EXPECT_EQ(completed->provider, "null");
}

}  // namespace
}  // namespace VarnFramework::Ads
