/*
 * Checks the bridge's reports, sound and safe area. VarnApi's state is static and outlives each
 * test, so the tests put back empty values when they finish.
 */
#include "board/varn_api.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/screen.h"

namespace {

TEST(VarnApi, ReportsReachTheFrameworkOnlyAfterInit) {
    std::vector<int> seen;
    VarnApi::Init({});
    VarnApi::GameplayWon(1, 2);  // no hook: nothing happens
    VarnApi::Init({.starsChanged =
                       [&](int s, int t) {
                           // Each report is logged flat as three numbers, with 1 for stars and 2
                           // for a win, so the expected list also checks the order of calls.
                           seen.insert(seen.end(), {1, s, t});
                       },
                   .gameplayWon =
                       [&](int s, int t) {
                           seen.insert(seen.end(), {2, s, t});
                       }});
    VarnApi::StarsChanged(1, 3);
    VarnApi::GameplayWon();
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 3, 2, 0, 0}));
    // The hooks capture the local `seen` by reference and must not outlive it.
    VarnApi::Init({});
}

// The sound is handed over on its own: the lifecycle's Init neither gives nor takes it.
TEST(VarnApi, EffectsPlayOnlyWhileTheFrameworkLendsItsSound) {
    EXPECT_EQ(VarnApi::PlaySfx("Win"), 0);
    std::string played;
    VarnApi::InitAudio({.playSfx =
                            [&](std::string_view clip, float volume, float delay) {
                                played = std::string(clip) + " " + std::to_string(volume) + " " +
                                         std::to_string(delay);
                                return 0.5f;
                            },
                        .sfxGroup = platform::AudioGroup::Music});
    // Handing over the hooks again in between must leave the sound in place.
    VarnApi::Init({});
    EXPECT_EQ(VarnApi::PlaySfx("Win", 0.5f, 0.25f), 0.5f);
    // std::to_string prints six decimals, and 0.5 and 0.25 are exact in binary, so the text
    // comparison is stable.
    EXPECT_EQ(played, "Win 0.500000 0.250000");
    EXPECT_EQ(VarnApi::SFXGroup(), platform::AudioGroup::Music);
    // An empty audio also brings the group back from Music to its default, Effects.
    VarnApi::InitAudio({});
    EXPECT_EQ(VarnApi::PlaySfx("Win"), 0);
    EXPECT_EQ(VarnApi::SFXGroup(), platform::AudioGroup::Effects);
}

TEST(VarnApi, SafeAreaIsTheWholeScreenUntilOneIsStored) {
    platform::Screen::SetSize({720, 1280});
    // An empty rectangle counts as none stored, so the screen size set above shows through.
    VarnApi::SetSafeArea({});
    EXPECT_EQ(VarnApi::SafeArea(), (platform::RectF{0, 0, 720, 1280}));
    VarnApi::SetSafeArea({0, 100, 720, 1000});
    EXPECT_EQ(VarnApi::SafeArea(), (platform::RectF{0, 100, 720, 1000}));
    VarnApi::SetSafeArea({});
}

}  // namespace
