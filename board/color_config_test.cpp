/*
 * Exercises the colour schemes from the colour text up to the scheme a scene shows. The shipped
 * skins are read from the real content folder and held to colour-distance limits, while broken
 * files and overrides are fed in as short JSON texts whose error messages must name the member at
 * fault. Both fixtures turn a thrown error into a string, so one table loop can check many cases.
 * The provider tests set the bridge's static skin and container before adding the component,
 * because the choice is made as it awakes, and put them back at the end so that later tests start
 * clean.
 */
#include "board/color_config.h"
#include "board/color_config_provider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <utility>

#include "board/color_vision.h"
#include "board/varn_api.h"
#include "core/test_folder.h"
#include "platform/scene/test_frames.h"

namespace {

using ::testing::HasSubstr;

// The real content, not a fixture, so editing a skin file can fail the tests that read it.
const std::filesystem::path SKINS = std::filesystem::path(VARN_SOURCE_CONTENT_DIR) / "skins";

// The smallest CIEDE2000 distance between the two colours under normal vision and each
// dichromacy, and the vision it is found under.
std::pair<double, const char*> Closest(platform::Color a, platform::Color b) {
    // Starts far above any real colour difference, so the first vision replaces it and the empty
    // name is not what a failure message prints.
    std::pair<double, const char*> closest = {1e9, ""};
    for (ColorVision::Vision vision : ColorVision::VISIONS) {
        const double distance = ColorVision::Difference(a, b, vision);
        if (distance < closest.first)
            closest = {distance, ColorVision::VisionName(vision)};
    }
    return closest;
}

TEST(ShippedSkins, DefaultPlusStarPackPlusFourMore) {
    const ColorConfigContainer container = ReadColorConfigContainer(SKINS);
    ASSERT_GE(container.colorConfigs.size(), 6u);
    // The container keeps file-name order, so the file that holds "default" must sort before the
    // other skins.
    EXPECT_EQ(container.colorConfigs[0].name, "default");
    EXPECT_TRUE(std::any_of(container.colorConfigs.begin(), container.colorConfigs.end(),
                            [](const ColorConfig& c) { return c.name == "starpack"; }));
}

// Paths must stay apart for players with the common colour-vision deficiencies too, and stand off
// the empty tiles. Most levels use no more than the first eight colours, so those keep the wider
// margin; lightness is what survives every dichromacy.
TEST(ShippedSkins, PathColoursStayDistinctForColourBlindPlayers) {
    constexpr size_t COMMON = 8;
    // CIEDE2000 distances, each required under the vision where the pair lies closest, not on
    // average.
    constexpr double COMMON_MIN = 10, ANY_MIN = 6, FOREGROUND_MIN = 10;
    for (const ColorConfig& config : ReadColorConfigContainer(SKINS).colorConfigs) {
        SCOPED_TRACE(config.name);
        const auto& colors = config.tileDedicatedColors;
        EXPECT_GE(colors.size(), 10u);
        for (size_t i = 0; i < colors.size(); ++i) {
            const auto [toForeground, vision] = Closest(colors[i], config.tileForegroundColor);
            EXPECT_GE(toForeground, FOREGROUND_MIN) << "colour " << i + 1 << " under " << vision;
            for (size_t j = i + 1; j < colors.size(); ++j) {
                const auto [distance, vision] = Closest(colors[i], colors[j]);
                // Since i < j, testing j alone tells whether both colours are among the first
                // eight. Colours 7 and 8 (j = 7) need a distance of 10, colours 8 and 9 (j = 8)
                // only 6.
                EXPECT_GE(distance, j < COMMON ? COMMON_MIN : ANY_MIN)
                    << "colours " << i + 1 << " and " << j + 1 << " under " << vision;
            }
        }
    }
}

TEST(ParseColor, ReadsBothFormsAndNamesBadText) {
    const platform::Color c = ParseColor("#FF8000");
    EXPECT_FLOAT_EQ(c.r, 1);
    // Hex 80 is 128, so the channel is 128 / 255, about 0.502; the tolerance absorbs float
    // rounding.
    EXPECT_NEAR(c.g, 128 / 255.0, 1e-6);
    EXPECT_FLOAT_EQ(c.a, 1);
    EXPECT_NEAR(ParseColor("#00000080").a, 128 / 255.0, 1e-6);
    // In turn: no hash sign, four digits, a letter that is not hexadecimal, and ten digits. The
    // message must quote the whole text, so that a bad entry can be found in a long list.
    for (const char* bad : {"FF8000", "#FF80", "#GG8000", "#FF800000FF"})
        EXPECT_THAT([&] { ParseColor(bad); },
                    testing::ThrowsMessage<std::invalid_argument>(HasSubstr(bad)));
}

class SkinFolder : public ::testing::Test {
  protected:
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // reader opens the file. Opening truncates, so a second call with the same name replaces the
    // first text.
    void Write(const char* name, const char* text) { std::ofstream(folder / name) << text; }
    std::string ReadError() {
        try {
            ReadColorConfigContainer(folder);
        } catch (const std::runtime_error& error) {
            // Only std::runtime_error is caught. ParseColor's std::invalid_argument is a
            // logic_error, so if the reader let it through without adding file and field, it would
            // escape here and fail the test.
            return error.what();
        }
        return "no error";
    }
    // Must stay declared before `folder`, which is initialised from its path.
    const TestFolder temp;
    const std::filesystem::path folder = temp.Path();
};

TEST_F(SkinFolder, BrokenSchemesAreNamedByFileAndField) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {R"({"tileDedicatedColors": ["#000000"]})", "b.json: name:"},
        {R"({"name": "x", "tileDedicatedColors": []})", "b.json: tileDedicatedColors:"},
        {R"({"name": "x", "tileDedicatedColors": ["#000000", "red"]})",
         "b.json: tileDedicatedColors[1]: \"red\""},
        {R"({"name": "x", "tileDedicatedColors": ["#000000"], "backgroundColor": "#000000"})",
         "b.json: tileForegroundColor: missing"},
        {R"({"name": "x", "tileDedicatedColors": ["#000000"], "tileForegroundColor": "#000000",
            "backgroundColor": "#000000", "particles": [{"count": "many"}]})",
         "b.json: particles[0].count: expected a whole number"},
        {"{", "b.json: "},
    };
    // Each case overwrites b.json, so the folder holds one scheme at a time. The unfinished JSON
    // checks just the file prefix, as the rest of the message is not fixed by this test.
    for (const Case& c : cases) {
        Write("b.json", c.text);
        EXPECT_THAT(ReadError(), HasSubstr(c.message)) << c.text;
    }
}

TEST_F(SkinFolder, AnEmptyFolderIsAnError) {
    // Nothing has been written, and an empty container must not come back: the provider could
    // choose no scheme from it.
    EXPECT_THAT(ReadError(), HasSubstr("holds no colour scheme"));
}

TEST(ColorConfigProvider, ChoosesTheBridgeSkinOrARandomOne) {
    const ColorConfigContainer container = ReadColorConfigContainer(SKINS);
    // Declared after the container, so the scene and its provider are destroyed first; the
    // provider keeps a pointer to the container.
    platform::TestFrames frames;
    VarnApi::currentSkin = "starpack";
    const auto& named =
        frames.scenes.CreateGameObject("P").AddComponent<ColorConfigProvider>(container);
    EXPECT_EQ(named.GetColorConfig().name, "starpack");
    // Looked up while the scene holds a single provider; once the second is added below, the
    // lookup could find either.
    EXPECT_EQ(ColorConfigProvider::GetColorConfig(frames.scenes).name, "starpack");

    VarnApi::currentSkin = "no such skin";
    const auto& random =
        frames.scenes.CreateGameObject("Q").AddComponent<ColorConfigProvider>(container);
    // The pick is random, so only its range can be checked.
    EXPECT_GE(random.index, 0);
    EXPECT_LT(random.index, static_cast<int>(container.colorConfigs.size()));
    VarnApi::currentSkin.clear();
}

TEST(ColorConfig, ValuesPastTheSchemeWrapAround) {
    ColorConfig config;
    config.tileDedicatedColors = {ParseColor("#110000"), ParseColor("#220000")};
    EXPECT_EQ(config.ColorOf(1), config.tileDedicatedColors[0]);
    // With two colours, value 3 lands on element (3 - 1) % 2 = 0 and value 4 on (4 - 1) % 2 = 1.
    EXPECT_EQ(config.ColorOf(3), config.tileDedicatedColors[0]);
    EXPECT_EQ(config.ColorOf(4), config.tileDedicatedColors[1]);
}

TEST(FormatColor, WritesWhatParseColorReads) {
    struct Case {
        platform::Color color;
        const char* text;
    };
    // Full alpha is dropped from the text, any other alpha is written out. Transparent black
    // therefore keeps all eight digits; shortened to six it would read back opaque.
    const Case cases[] = {
        {{1, 0, 0, 1}, "#FF0000"},
        {{0x2B / 255.0f, 0x31 / 255.0f, 0x43 / 255.0f, 1}, "#2B3143"},
        {{1, 1, 1, 0x10 / 255.0f}, "#FFFFFF10"},
        {{0, 0, 0, 0}, "#00000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatColor(c.color), c.text);
        EXPECT_EQ(ParseColor(c.text), c.color) << c.text;
    }
}

TEST(ColorConfigContainer, TheShippedSchemesComeBackWhole) {
    const ColorConfigContainer shipped = ReadColorConfigContainer(SKINS);
    // Starts empty, so every scheme takes the path for an unknown name and must be complete. A
    // required member lost in writing throws, and an optional one shows up in the comparison.
    ColorConfigContainer readBack;
    ApplyColorConfigOverride(WriteColorConfigContainer(shipped), readBack);
    EXPECT_EQ(readBack, shipped);
}

class ColorConfigOverride : public ::testing::Test {
  protected:
    ColorConfigOverride() {
        ColorConfig one;
        one.name = "one";
        one.tileDedicatedColors = {ParseColor("#110000"), ParseColor("#220000")};
        one.tileForegroundColor = ParseColor("#333333");
        one.backgroundColor = ParseColor("#444444");
        // Pattern and colour both differ from the defaults, so a test can tell a kept sprite from
        // a reset one.
        one.backgroundSprite = {platform::BackgroundPattern::Dots, ParseColor("#FFFFFF10")};
        container.colorConfigs = {one};
    }
    void Apply(const char* text) {
        // Malformed JSON throws the library's own parse error, which is not a std::runtime_error,
        // so a typing slip in a case escapes Error instead of passing for an override error.
        ApplyColorConfigOverride(nlohmann::ordered_json::parse(text), container);
    }
    std::string Error(const char* text) {
        try {
            Apply(text);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no error";
    }
    ColorConfigContainer container;
};

TEST_F(ColorConfigOverride, ChangesTheNamedMembersOfTheNamedSchemeOnly) {
    Apply(R"({"colorConfigs": [{"name": "one", "tileForegroundColor": "#0000FF",
                                "backgroundSprite": {"pattern": "waves"}}]})");
    // Still one scheme: a known name is changed in place, not appended.
    ASSERT_EQ(container.colorConfigs.size(), 1u);
    const ColorConfig& one = container.colorConfigs[0];
    EXPECT_EQ(one.tileForegroundColor, ParseColor("#0000FF"));
    EXPECT_EQ(one.backgroundSprite.pattern, platform::BackgroundPattern::Waves);
    // A sprite object given whole: its colour not named, so back to plain white.
    EXPECT_EQ(one.backgroundSprite.color, platform::Color::white());
    EXPECT_EQ(one.backgroundColor, ParseColor("#444444"));
    EXPECT_EQ(one.tileDedicatedColors, (std::vector{ParseColor("#110000"), ParseColor("#220000")}));
}

TEST_F(ColorConfigOverride, AnUnknownNameAddsACompleteScheme) {
    Apply(R"({"colorConfigs": [{"name": "two", "tileDedicatedColors": ["#00FF00"],
              "tileForegroundColor": "#101010", "backgroundColor": "#000000"}]})");
    // Stops the test here if nothing was added, since the lines below index the second element.
    ASSERT_EQ(container.colorConfigs.size(), 2u);
    EXPECT_EQ(container.colorConfigs[1].name, "two");
    EXPECT_EQ(container.colorConfigs[1].ColorOf(1), ParseColor("#00FF00"));
    EXPECT_EQ(container.colorConfigs[1].backgroundSprite.pattern,
              platform::BackgroundPattern::None);
}

TEST_F(ColorConfigOverride, ABrokenOverrideNamesTheMemberAtFault) {
    struct Case {
        const char* text;
        const char* message;
    };
    // In the last case the interval of 0.001 s is shorter than a frame, so bursts count at 60 a
    // second: 100 x 60 x 10 s = 60000, not the 1000000 the bare interval would give. The counts
    // 2.5 and 1e12 and the size 1e300 are valid JSON numbers that an int or a float cannot hold as
    // given.
    const Case cases[] = {
        {R"([])", "expected an object"},
        {R"({"colorConfigs": {"name": "one"}})", "colorConfigs: expected a list"},
        {R"({"colorConfigs": [{"tileForegroundColor": "#000000"}]})", "colorConfigs[0].name:"},
        {R"({"colorConfigs": [{"name": "one", "tileDedicatedColors": ["#000000", "blue"]}]})",
         "colorConfigs[0].tileDedicatedColors[1]: \"blue\""},
        {R"({"colorConfigs": [{"name": "one", "tileDedicatedColors": []}]})",
         "colorConfigs[0].tileDedicatedColors: expected a non-empty list"},
        {R"({"colorConfigs": [{"name": "one"}, {"name": "two", "tileDedicatedColors": ["#000000"]}]})",
         "colorConfigs[1].tileForegroundColor: missing"},
        {R"({"colorConfigs": [{"name": "one", "backgroundSprite": {"pattern": "plaid"}}]})",
         "colorConfigs[0].backgroundSprite.pattern: expected one of \"none\", \"dots\""},
        {R"({"colorConfigs": [{"name": "one", "backgroundSprite": "dots"}]})",
         "colorConfigs[0].backgroundSprite: expected an object"},
        {R"({"colorConfigs": [{"name": "one", "particles": [{"lifetime": "long"}]}]})",
         "colorConfigs[0].particles[0].lifetime: expected a number"},
        {R"({"colorConfigs": [{"name": "one", "particles": [{"count": 2.5}]}]})",
         "colorConfigs[0].particles[0].count: expected a whole number from 0 to 1000"},
        {R"({"colorConfigs": [{"name": "one", "particles": [{"count": 1e12}]}]})",
         "colorConfigs[0].particles[0].count: expected a whole number"},
        {R"({"colorConfigs": [{"name": "one", "particles": [{"sizeStart": 1e300}]}]})",
         "colorConfigs[0].particles[0].sizeStart: expected a number"},
        {R"({"colorConfigs": [{"name": "one", "particles": [{"lifetime": -1}]}]})",
         "colorConfigs[0].particles[0]: lifetime and repeatEvery cannot be negative"},
        // 100 a burst, a burst a frame, each living 10 s: 60 000 alive at once.
        {R"({"colorConfigs": [{"name": "one", "particles":
              [{"count": 100, "lifetime": 10, "repeatEvery": 0.001}]}]})",
         "colorConfigs[0].particles[0]: would keep 60000 particles alive at once"},
    };
    // All cases share one container, which a failed override may leave half changed, so a case
    // must not rely on what an earlier one left behind.
    for (const Case& c : cases)
        EXPECT_THAT(Error(c.text), HasSubstr(c.message)) << c.text;
}

// The framework's schemes win over the board's own; a change to them after the choice (a remote
// value while a board is shown) leaves the scene's colours as they were.
TEST(ColorConfigProvider, TakesTheBridgeSchemesAndKeepsItsCopyWhenTheyChange) {
    const ColorConfigContainer own = ReadColorConfigContainer(SKINS);
    ColorConfigContainer framework;
    framework.colorConfigs.push_back(own.colorConfigs[0]);
    framework.colorConfigs[0].name = "ocean";
    // A single green, so the colour alone shows whether the framework's scheme was taken.
    framework.colorConfigs[0].tileDedicatedColors = {ParseColor("#00FF00")};
    platform::TestFrames frames;
    VarnApi::colorConfigContainer = &framework;
    VarnApi::currentSkin = "ocean";
    const auto& provider =
        frames.scenes.CreateGameObject("P").AddComponent<ColorConfigProvider>(own);
    EXPECT_EQ(provider.GetColorConfig().ColorOf(1), ParseColor("#00FF00"));

    // Overwrites the very container the provider still points to. A provider that held a reference
    // into it would now show other colours; its copy stays green.
    framework.colorConfigs = own.colorConfigs;
    EXPECT_EQ(provider.GetColorConfig().ColorOf(1), ParseColor("#00FF00"));
    // The bridge must let go of `framework` before this local is destroyed, or later tests would
    // follow a dangling pointer.
    VarnApi::colorConfigContainer = nullptr;
    VarnApi::currentSkin.clear();
}
}  // namespace
