// The game's command line for scripted play: --script, --report and what goes with them.
#include <gtest/gtest.h>

#include "apps/varn/app_options.h"

namespace varn {
namespace {

// The first command line gives the minimum and so pins the defaults, with frames left unset rather
// than zero. The second sets everything.
TEST(ScriptOptions, AScriptPlaysHeadlessOnAPhoneSizedScreen) {
    const AppOptions plain = ParseAppOptions({"--headless", "--script", "-"});
    EXPECT_EQ(plain.script, "-");
    EXPECT_EQ(plain.report, "");
    EXPECT_EQ(plain.size, (platform::PixelSize{1080, 1920}));
    EXPECT_EQ(plain.frames, std::nullopt);

    // Puts --script before --headless, so the check that they go together cannot depend on their
    // order.
    const AppOptions all =
        ParseAppOptions({"--size", "540x960", "--script", "play.script", "--headless", "--report",
                         "out/r.json", "--level", "star-3"});
    EXPECT_EQ(all.script, "play.script");
    EXPECT_EQ(all.report, "out/r.json");
    EXPECT_EQ(all.size, (platform::PixelSize{540, 960}));
    // The 3 in "star-3" comes out as 2, one lower.
    EXPECT_EQ(all.level, LevelUtils::Level(666, 2));
}

// Each case pairs a command line with the exact message it must raise.
TEST(ScriptOptions, NamesWhatDoesNotGoTogether) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--script", "-"}, "--script runs headless only: add --headless"},
        {{"--headless", "--report", "r.json"}, "--report goes with --script"},
        {{"--headless", "--script", "-", "--frames", "3"},
         "--frames and --screenshot do not go with --script: use the script's own commands"},
        {{"--headless", "--script", "-", "--screenshot", "a.png"},
         "--frames and --screenshot do not go with --script: use the script's own commands"},
        {{"--headless", "--script"}, "--script needs a value"},
        {{"--size", "1080x9000"}, "--size sides must be at most 8192 pixels, got '1080x9000'"},
    };
    for (const auto& [args, message] : cases) {
        try {
            ParseAppOptions(args);
            // Reached only if parsing did not throw. It does not end the test, so the remaining
            // cases still run.
            ADD_FAILURE() << message;
        } catch (const std::invalid_argument& e) {
            // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
            EXPECT_STREQ(e.what(), message);
        }
    }
}

}  // namespace
}  // namespace varn
