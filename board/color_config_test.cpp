#include "board/color_config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>

#include "board/varn_api.h"
#include "core/test_folder.h"
#include "platform/scene/test_frames.h"

namespace {

using ::testing::HasSubstr;

const std::filesystem::path SKINS = std::filesystem::path(VARN_SOURCE_CONTENT_DIR) / "skins";

// Colour-vision simulation after Machado, Oliveira and Fernandes (2009), full severity, applied in
// linear RGB; distances are CIE76 in L*a*b*.
using Rgb = std::array<double, 3>;
using Matrix = std::array<Rgb, 3>;
const std::array<Matrix, 4> VISIONS = {{
    {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {{{0.152286, 1.052583, -0.204868},
      {0.114503, 0.786281, 0.099216},
      {-0.003882, -0.048116, 1.051998}}},  // protanopia
    {{{0.367322, 0.860646, -0.227968},
      {0.280085, 0.672501, 0.047413},
      {-0.011820, 0.042940, 0.968881}}},  // deuteranopia
    {{{1.255528, -0.076749, -0.178779},
      {-0.078411, 0.930809, 0.147602},
      {0.004733, 0.691367, 0.303900}}},  // tritanopia
}};

double Linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Rgb Lab(platform::Color color, const Matrix& vision) {
    const Rgb in = {Linear(color.r), Linear(color.g), Linear(color.b)};
    Rgb rgb;
    for (int i = 0; i < 3; ++i)
        rgb[i] = std::clamp(vision[i][0] * in[0] + vision[i][1] * in[1] + vision[i][2] * in[2], 0.0,
                            1.0);
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The smallest distance between the two colours under any of the four visions.
double Distance(platform::Color a, platform::Color b) {
    double smallest = 1e9;
    for (const Matrix& vision : VISIONS) {
        const Rgb la = Lab(a, vision), lb = Lab(b, vision);
        smallest = std::min(smallest, std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]));
    }
    return smallest;
}

TEST(ShippedSkins, DefaultPlusStarPackPlusFourMore) {
    const ColorConfigContainer container = ReadColorConfigContainer(SKINS);
    ASSERT_GE(container.colorConfigs.size(), 6u);
    EXPECT_EQ(container.colorConfigs[0].name, "classic");
    EXPECT_TRUE(std::any_of(container.colorConfigs.begin(), container.colorConfigs.end(),
                            [](const ColorConfig& c) { return c.name == "starpack"; }));
}

// Paths must stay apart for players with the common colour-vision deficiencies too, and stand off
// the empty tiles and the background.
TEST(ShippedSkins, PathColoursStayDistinctForColourBlindPlayers) {
    constexpr double MIN_DISTANCE = 15;
    for (const ColorConfig& config : ReadColorConfigContainer(SKINS).colorConfigs) {
        SCOPED_TRACE(config.name);
        const auto& colors = config.tileDedicatedColors;
        EXPECT_GE(colors.size(), 10u);
        for (size_t i = 0; i < colors.size(); ++i) {
            EXPECT_GE(Distance(colors[i], config.tileForegroundColor), MIN_DISTANCE)
                << "colour " << i;
            for (size_t j = i + 1; j < colors.size(); ++j)
                EXPECT_GE(Distance(colors[i], colors[j]), MIN_DISTANCE) << i << " and " << j;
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
