#include "board/varn_api.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/render/screen.h"

namespace {

TEST(VarnApi, ReportsReachTheFrameworkOnlyAfterInit) {
    std::vector<int> seen;
    VarnApi::Init({});
    VarnApi::GameplayWon(1, 2);  // no hook: nothing happens
    EXPECT_EQ(VarnApi::PlaySfx("Win"), 0);
    VarnApi::Init({.starsChanged =
                       [&](int s, int t) {
                           seen.insert(seen.end(), {1, s, t});
                       },
                   .gameplayWon =
                       [&](int s, int t) {
                           seen.insert(seen.end(), {2, s, t});
                       },
                   .playSfx = [](std::string_view, float, float) { return 0.5f; }});
    VarnApi::StarsChanged(1, 3);
    VarnApi::GameplayWon();
    EXPECT_EQ(VarnApi::PlaySfx("Win"), 0.5f);
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 3, 2, 0, 0}));
    VarnApi::Init({});
}

TEST(VarnApi, SafeAreaIsTheWholeScreenUntilOneIsStored) {
    platform::Screen::SetSize({720, 1280});
    VarnApi::SetSafeArea({});
    EXPECT_EQ(VarnApi::SafeArea(), (platform::RectF{0, 0, 720, 1280}));
    VarnApi::SetSafeArea({0, 100, 720, 1000});
    EXPECT_EQ(VarnApi::SafeArea(), (platform::RectF{0, 100, 720, 1000}));
    VarnApi::SetSafeArea({});
}

}  // namespace
