/*
 * Pins down how the command line of a scripted run is parsed: the defaults, a full set of options
 * in mixed order, and the message given for each kind of bad argument. A last test checks that the
 * script argument, not headless mode alone, marks a scripted run.
 */
#include "apps/varn/script/scripted_play.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace varn {
namespace {

using ::testing::HasSubstr;

TEST(ParseScriptedPlayOptions, ReadsTheScriptedCommandLine) {
    const ScriptedPlayOptions defaults = ParseScriptedPlayOptions({"--headless", "--script", "-"});
    EXPECT_EQ(defaults.script, "-");
    EXPECT_EQ(defaults.report, "");
    EXPECT_EQ(defaults.size.width, 1080);
    EXPECT_EQ(defaults.size.height, 1920);
    EXPECT_EQ(defaults.level, ScriptedGame::Level(0, 0));

    const ScriptedPlayOptions all =
        ParseScriptedPlayOptions({"--script", "a.script", "--report", "out/r.json", "--size",
                                  "540x960", "--headless", "--level", "star-12"});
    EXPECT_EQ(all.script, "a.script");
    EXPECT_EQ(all.report, "out/r.json");
    EXPECT_EQ(all.size.width, 540);
    EXPECT_EQ(all.size.height, 960);
    // Level numbers are typed from 1 but held from 0, so "star-12" ends in 11; the word "star"
    // becomes 666 in the first place.
    EXPECT_EQ(all.level, ScriptedGame::Level(666, 11));

    // A random level is no level at all, which keeps it apart from the default Level(0, 0).
    EXPECT_EQ(ParseScriptedPlayOptions({"--headless", "--script", "-", "--random"}).level,
              std::nullopt);
}

TEST(ParseScriptedPlayOptions, NamesTheArgumentAtFault) {
    // Each message is only a part that the error must contain. A size splits at its "x", so
    // "0x960" is width 0 and height 960, not a hexadecimal number.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--script", "-"}, "--script runs headless only: add --headless"},
        {{"--headless", "--script"}, "--script needs a value"},
        {{"--headless", "--script", "-", "--size", "0x960"},
         "--size width must be a whole number from 1 to 8192, got '0'"},
        {{"--headless", "--script", "-", "--size", "1080x9000"}, "--size height"},
        {{"--headless", "--script", "-", "--size", "1080"}, "--size must be WIDTHxHEIGHT"},
        {{"--headless", "--script", "-", "--size", "-5x10"}, "got '-5'"},
        {{"--headless", "--script", "-", "--level", "3"},
         "--level must name a level like 1-1 or star-3, got '3'"},
        {{"--headless", "--script", "-", "--level", "0-1"}, "got '0-1'"},
        {{"--headless", "--script", "-", "--level", "1-1", "--random"},
         "--level and --random exclude each other"},
        {{"--headless", "--script", "-", "--frames", "3"},
         "unknown argument '--frames' for a scripted run"},
    };
    for (const auto& [args, message] : cases) {
        try {
            ParseScriptedPlayOptions(args);
            // Reached only when the arguments were accepted. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << message << ": accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
    }
}

TEST(IsScriptedPlay, LooksForTheScriptArgument) {
    EXPECT_TRUE(IsScriptedPlay({"--headless", "--script", "x"}));
    EXPECT_FALSE(IsScriptedPlay({"--headless", "--frames", "3"}));
}

}  // namespace
}  // namespace varn
