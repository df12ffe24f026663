#include "board/color_config.h"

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

const std::filesystem::path SKINS = std::filesystem::path(VARN_SOURCE_CONTENT_DIR) / "skins";

// The smallest CIEDE2000 distance between the two colours under normal vision and each
// dichromacy, and the vision it is found under.
std::pair<double, const char*> Closest(platform::Color a, platform::Color b) {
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
    EXPECT_EQ(container.colorConfigs[0].name, "default");
    EXPECT_TRUE(std::any_of(container.colorConfigs.begin(), container.colorConfigs.end(),
                            [](const ColorConfig& c) { return c.name == "starpack"; }));
}

// Paths must stay apart for players with the common colour-vision deficiencies too, and stand off
// the empty tiles. Most levels use no more than the first eight colours, so those keep the wider
// margin; lightness is what survives every dichromacy.
TEST(ShippedSkins, PathColoursStayDistinctForColourBlindPlayers) {
    constexpr size_t COMMON = 8;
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
                EXPECT_GE(distance, j < COMMON ? COMMON_MIN : ANY_MIN)
                    << "colours " << i + 1 << " and " << j + 1 << " under " << vision;
            }
        }
    }
}

TEST(ParseColor, ReadsBothFormsAndNamesBadText) {
    const platform::Color c = ParseColor("#FF8000");
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_NEAR(c.g, 128 / 255.0, 1e-6);
    EXPECT_FLOAT_EQ(c.a, 1);
    EXPECT_NEAR(ParseColor("#00000080").a, 128 / 255.0, 1e-6);
    for (const char* bad : {"FF8000", "#FF80", "#GG8000", "#FF800000FF"})
        EXPECT_THAT([&] { ParseColor(bad); },
                    testing::ThrowsMessage<std::invalid_argument>(HasSubstr(bad)));
}

class SkinFolder : public ::testing::Test {
  protected:
    void Write(const char* name, const char* text) { std::ofstream(folder / name) << text; }
    std::string ReadError() {
        try {
            ReadColorConfigContainer(folder);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no error";
    }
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
         "b.json: particles[0].count: expected a number"},
        {"{", "b.json: "},
    };
    for (const Case& c : cases) {
        Write("b.json", c.text);
        EXPECT_THAT(ReadError(), HasSubstr(c.message)) << c.text;
    }
}

TEST_F(SkinFolder, AnEmptyFolderIsAnError) {
    EXPECT_THAT(ReadError(), HasSubstr("holds no colour scheme"));
}

TEST(ColorConfigProvider, ChoosesTheBridgeSkinOrARandomOne) {
    const ColorConfigContainer container = ReadColorConfigContainer(SKINS);
    platform::TestFrames frames;
    VarnApi::currentSkin = "starpack";
    const auto& named =
        frames.scenes.CreateGameObject("P").AddComponent<ColorConfigProvider>(container);
    EXPECT_EQ(named.GetColorConfig().name, "starpack");
    EXPECT_EQ(ColorConfigProvider::GetColorConfig(frames.scenes).name, "starpack");

    VarnApi::currentSkin = "no such skin";
    const auto& random =
        frames.scenes.CreateGameObject("Q").AddComponent<ColorConfigProvider>(container);
    EXPECT_GE(random.index, 0);
    EXPECT_LT(random.index, static_cast<int>(container.colorConfigs.size()));
    VarnApi::currentSkin.clear();
}

TEST(ColorConfig, ValuesPastTheSchemeWrapAround) {
    ColorConfig config;
    config.tileDedicatedColors = {ParseColor("#110000"), ParseColor("#220000")};
    EXPECT_EQ(config.ColorOf(1), config.tileDedicatedColors[0]);
    EXPECT_EQ(config.ColorOf(3), config.tileDedicatedColors[0]);
    EXPECT_EQ(config.ColorOf(4), config.tileDedicatedColors[1]);
}

}  // namespace
