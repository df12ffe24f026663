// The game waiting for the player makes no heap allocation of its own: a board at rest, its tips
// pulsing, steps and draws frame after frame without one. This program replaces the global
// operator new (bench/allocation_counter.cpp), so it counts every allocation made through it, by
// the game's code and the standard library's alike; SDL's own C allocations are not counted.
#include <gtest/gtest.h>

#include "apps/varn/assembled_game.h"
#include "apps/varn/test_data_folder.h"
#include "bench/allocation_counter.h"

namespace varn {
namespace {

TEST(IdleFrame, ABoardWaitingForThePlayerAllocatesNothingFrameAfterFrame) {
    TestDataFolder data;
    // 1-4, past the tutorial's hand, in a small picture: the drawing paths are the same at any
    // size, and the frames are cheap.
    AssembledGame game({180, 320}, {0, 3}, Consent::Given);
    ASSERT_NE(game.game.Rules(), nullptr) << "the board did not start";
    // Past the start's one-off events: the loading veil's last fade comes 3 s after the load.
    game.game.StepSeconds(3.5);

    const long before = AllocationCount();
    game.game.StepFrames(30);
    EXPECT_EQ(AllocationCount() - before, 0) << "allocations in 30 idle frames";

    // The count sees the game's own work: restarting the level builds its board anew.
    const long beforeRestart = AllocationCount();
    game.game.PressKey("r");
    game.game.StepFrames(2);
    EXPECT_GT(AllocationCount() - beforeRestart, 0);
}

}  // namespace
}  // namespace varn
