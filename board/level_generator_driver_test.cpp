/*
 * Checks two board components on a headless platform whose frames and seconds pass when the test
 * steps them. The frame on which the search finds its level and the caption's alpha after its fade
 * can so be checked without waiting for real time.
 */
#include "board/level_generator_driver.h"

#include <gtest/gtest.h>

#include <regex>

#include "board/gameplay_tutorial_text.h"
#include "core/log_capture.h"
#include "platform/headless/headless_driver.h"
#include "platform/scene/game_object.h"

namespace {

// The search's own log line says how many attempts it made; with one attempt at the start and
// one per frame after, the find comes that many frames, less one, after the start.
TEST(LevelGeneratorDriver, SearchesOneAttemptPerFrame) {
    platform::HeadlessDriver headless;
    auto sets = LoadLevelGeneratorParameterSets(DefaultParameterSetFolder());
    auto& driver = headless.scenes()
                       .CreateGameObject("Generator")
                       .AddComponent<LevelGeneratorDriver>(sets, [] { return int64_t{5}; });
    int found = 0;
    std::int64_t foundAt = -1;
    const auto token = LevelGeneratorWrapper::LevelGenerationComplete.Add([&](LevelModel&, int) {
        ++found;
        foundAt = headless.frameCount();
    });
    // A level whose search needs more than one attempt.
    int iterations = 0;
    // Tries level numbers until one takes at least two attempts: with a single one the frame
    // difference is 0 and shows nothing about the pace.
    for (int32_t number = 0; number < 50 && iterations < 2; ++number) {
        LogCapture capture;
        found = 0;
        const std::int64_t start = headless.frameCount();
        driver.GenerateLevel(number, 0);
        while (driver.IsSearching())
            headless.StepFrames(1);
        ASSERT_EQ(found, 1);
        std::smatch match;
        for (const auto& [level, line] : capture.Lines()) {
            static const std::regex pattern("Iteration count: ([0-9]+)");
            if (std::regex_search(line, match, pattern))
                iterations = std::stoi(match[1]);
        }
        ASSERT_GT(iterations, 0);
        // With 3 attempts the first runs inside GenerateLevel and the others on the next two
        // frames, so the difference is 2.
        EXPECT_EQ(foundAt - start, iterations - 1) << "level number " << number;
    }
    EXPECT_GE(iterations, 2);
    // The callback is static, while the lambda refers to this test's locals.
    LevelGeneratorWrapper::LevelGenerationComplete.Remove(token);
}

TEST(GameplayTutorialText, FadesInToThreeQuartersAndHidesAtOnce) {
    platform::HeadlessDriver headless;
    platform::GameObject& object = headless.scenes().CreateGameObject("Caption");
    auto& caption = object.AddComponent<GameplayTutorialText>();
    caption.text = &object.AddComponent<platform::Text>();
    // Starts transparent and inactive, so that both checks after Show depend on what Show does.
    caption.text->color = caption.text->color.WithAlpha(0);
    object.SetActive(false);
    caption.Show();
    EXPECT_TRUE(object.activeSelf());
    headless.StepSeconds(0.3);
    EXPECT_NEAR(caption.text->color.a, 0.75f, 1e-4f);
    caption.Hide();
    // No frame has passed since Hide, so the end of the fade cannot be what hides it.
    EXPECT_FALSE(object.activeSelf());
}

}  // namespace
