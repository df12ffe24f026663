#include "board/audio_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/varn_api.h"
#include "platform/scene/test_frames.h"

namespace {

using ::testing::ElementsAre;

class AudioControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        VarnApi::InitAudio({.playSfx = [this](std::string_view clip, float, float) {
            played.push_back(std::string(clip) + "@" + std::to_string(frames.time.frameCount()));
            // The length returned here sets how long single undos stay silent.
            return clip == "ChainUndo" ? 0.5f : 0.1f;
        }});
        frames.scenes.CreateGameObject("Audio").AddComponent<AudioController>();
        frames.Step();
    }
    // The callback captures the fixture, so it is taken out before the fixture goes.
    void TearDown() override { VarnApi::InitAudio({}); }
    void StepFrames(int count) {
        for (int i = 0; i < count; ++i)
            frames.Step();
    }

    std::vector<std::string> played;
    platform::TestFrames frames;
};

// Entry and exit of one teleport fill a frame or two apart and sound once.
TEST_F(AudioControllerTest, TeleportSoundsAtMostOnceIn0_2Seconds) {
    AudioController::PlayTeleportSound();  // frame 1, 0 s
    StepFrames(6);
    AudioController::PlayTeleportSound();  // 0.1 s: locked
    StepFrames(9);
    AudioController::PlayTeleportSound();  // 0.25 s: free again
    EXPECT_THAT(played, ElementsAre("Teleport@1", "Teleport@16"));
}

TEST_F(AudioControllerTest, SingleUndoIsSilentWhileTheChainUndoSounds) {
    AudioController::PlayChainUndoSound();  // lasts 0.5 s
    AudioController::PlaySingleUndoSound();
    // Frame 30 is about 0.48 s in, still silent; two frames later, about 0.52 s have passed and
    // the undo sounds.
    StepFrames(29);
    AudioController::PlaySingleUndoSound();
    StepFrames(2);
    AudioController::PlaySingleUndoSound();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0], "ChainUndo@1");
    EXPECT_THAT(played[1], testing::MatchesRegex("Undo[0-2]@32"));
}

// Uses no fixture, so this test creates no controller for the calls to act on.
TEST(AudioControllerWithoutScene, StaticCallsDoNothing) {
    int calls = 0;
    VarnApi::InitAudio({.playSfx = [&](auto, float, float) {
        ++calls;
        return 0.0f;
    }});
    AudioController::PlayMoveSound();
    AudioController::PlayWinSound();
    EXPECT_EQ(calls, 0);
    VarnApi::InitAudio({});
}

}  // namespace
