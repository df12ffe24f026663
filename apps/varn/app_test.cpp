#include "apps/varn/app.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "apps/varn/game_preferences.h"
#include "apps/varn/test_data_folder.h"
#include "framework/preferences.h"
#include "framework/scene_behaviours.h"
#include "platform/text/font_library.h"

namespace varn {
namespace {

TEST(ParseAppOptions, ReadsTheCommandLine) {
    const AppOptions headless = ParseAppOptions({"--headless", "--screenshot", "shot.png", "--size",
                                                 "360x640", "--safe-area", "0,90,0,40"});
    EXPECT_TRUE(headless.headless);
    EXPECT_EQ(headless.screenshot, "shot.png");
    EXPECT_EQ(headless.size, (platform::PixelSize{360, 640}));
    EXPECT_EQ(headless.safeArea, (platform::ScreenInsets{0, 40, 0, 90}));

    const AppOptions window = ParseAppOptions({"--frames", "30"});
    EXPECT_FALSE(window.headless);
    EXPECT_EQ(window.frames, 30);
    EXPECT_EQ(ParseAppOptions({}).frames, std::nullopt);
    EXPECT_EQ(ParseAppOptions({}).size, (platform::PixelSize{540, 960}));
    EXPECT_FALSE(ParseAppOptions({}).colorSymbols);
    EXPECT_TRUE(ParseAppOptions({"--color-symbols"}).colorSymbols);
    EXPECT_EQ(ParseAppOptions({"--notification", "503"}).notification, 503);
    EXPECT_EQ(ParseAppOptions({}).notification, std::nullopt);
}

// The desktop opens varn:// links with the game, the link as the last argument.
TEST(ParseAppOptions, TakesOneLinkTheDesktopOpenedTheGameWith) {
    EXPECT_EQ(ParseAppOptions({"varn://open?origin=test"}).link, "varn://open?origin=test");
    EXPECT_EQ(ParseAppOptions({"--headless", "VARN://open"}).link, "VARN://open");
    EXPECT_EQ(ParseAppOptions({}).link, "");
    EXPECT_TRUE(ParseAppOptions({"--version"}).version);
}

// --daily takes an optional date: a following option or link is not one.
TEST(ParseAppOptions, DailyTakesAnOptionalDate) {
    const AppOptions dated = ParseAppOptions({"--daily", "2027-01-01", "--headless"});
    EXPECT_TRUE(dated.daily);
    ASSERT_TRUE(dated.dailyDate);
    EXPECT_EQ(FormatDailyDate(*dated.dailyDate), "2027-01-01");
    EXPECT_TRUE(dated.headless);
    const AppOptions today = ParseAppOptions({"--daily", "--headless", "varn://open"});
    EXPECT_TRUE(today.daily);
    EXPECT_FALSE(today.dailyDate);
    EXPECT_EQ(today.link, "varn://open");
    EXPECT_FALSE(ParseAppOptions({}).daily);
}

// --date is a local time: the device's calendar shows exactly what was given.
TEST(ParseAppOptions, DateIsALocalTime) {
    const AppOptions morning = ParseAppOptions({"--date", "2027-02-09T07:45"});
    ASSERT_TRUE(morning.date);
    const platform::LocalTime local = platform::ToLocalTime(*morning.date);
    EXPECT_EQ(local.year, 2027);
    EXPECT_EQ(local.dayOfYear, 40);
    EXPECT_EQ(local.hour, 7);
    EXPECT_EQ(local.minute, 45);
    const AppOptions day = ParseAppOptions({"--date", "2028-12-31"});
    ASSERT_TRUE(day.date);
    EXPECT_EQ(platform::ToLocalTime(*day.date).dayOfYear, 366);  // a leap year
    EXPECT_EQ(platform::ToLocalTime(*day.date).hour, 0);
    EXPECT_FALSE(ParseAppOptions({}).date);
}

TEST(ParseAppOptions, EditorTakesAnOptionalNameAndAGrid) {
    const AppOptions named = ParseAppOptions({"--editor", "cross-3", "--grid", "7x8", "--force"});
    EXPECT_TRUE(named.editor);
    EXPECT_EQ(named.editorLevel, "cross-3");
    EXPECT_EQ(named.editorGrid, (VarnFramework::Utils::Math::Point2D{7, 8}));
    EXPECT_TRUE(named.force);
    EXPECT_EQ(named.size, EDITOR_SIZE);
    const AppOptions unnamed = ParseAppOptions({"--editor", "--headless"});
    EXPECT_EQ(unnamed.editorLevel, "");
    EXPECT_EQ(unnamed.editorGrid, (VarnFramework::Utils::Math::Point2D{5, 9}));
    EXPECT_FALSE(unnamed.force);
    EXPECT_EQ(ParseAppOptions({"--editor", "--headless", "--script", "x.script"}).size,
              EDITOR_SIZE);
}

TEST(ParseAppOptions, NamesWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames must be a whole number of at least 1, got '0'"},
        {{"--frames", "12x"}, "--frames must be a whole number of at least 1, got '12x'"},
        {{"--size", "540"}, "--size must be WIDTHxHEIGHT, got '540'"},
        {{"--size", "0x960"}, "--size width must be a whole number of at least 1, got '0'"},
        {{"--safe-area", "1,2,3"}, "--safe-area must be LEFT,TOP,RIGHT,BOTTOM pixels, got '1,2,3'"},
        {{"--safe-area", "0,-5,0,0"},
         "--safe-area margins must be a whole number of at least 0, got '-5'"},
        {{"--fullscreen"}, "unknown argument '--fullscreen'"},
        {{"https://example.org/"}, "unknown argument 'https://example.org/'"},
        {{"varn:"}, "unknown argument 'varn:'"},
        {{"varn://a", "varn://b"}, "only one varn:// link at a time"},
        {{"--daily", "2026-02-30"},
         "--daily: expected a calendar date as YYYY-MM-DD, got '2026-02-30'"},
        {{"--notification", "-3"}, "--notification must be a whole number of at least 0, got '-3'"},
        {{"--notification", "5x"}, "--notification must be a whole number of at least 0, got '5x'"},
        {{"--daily", "24.12.2026"},
         "--daily: expected a calendar date as YYYY-MM-DD, got '24.12.2026'"},
        {{"--daily", "--random"}, "--daily cannot be used with --level or --random"},
        {{"--date"}, "--date needs a value"},
        {{"--date", "2026-02-30"},
         "--date: expected a local date as YYYY-MM-DD or YYYY-MM-DDTHH:MM, got '2026-02-30'"},
        {{"--date", "2026-12-24T24:00"},
         "--date: expected a local date as YYYY-MM-DD or YYYY-MM-DDTHH:MM, got '2026-12-24T24:00'"},
        {{"--date", "2026-12-24 10:00"},
         "--date: expected a local date as YYYY-MM-DD or YYYY-MM-DDTHH:MM, got '2026-12-24 10:00'"},
        {{"--date", "2026-12-24T9:30"},
         "--date: expected a local date as YYYY-MM-DD or YYYY-MM-DDTHH:MM, got '2026-12-24T9:30'"},
        {{"--level", "1-1", "--daily"}, "--daily cannot be used with --level or --random"},
        {{"varn://" + std::string(MAX_LINK_LENGTH, 'x')},
         "the varn:// link is longer than 4096 characters"},
        {{"--editor", "../x"},
         "--editor: a level name is 1 to 64 letters, digits, '-' and '_' (it becomes the "
         "record's file name), got '../x'"},
        {{"--editor", "a/b"},
         "--editor: a level name is 1 to 64 letters, digits, '-' and '_' (it becomes the "
         "record's file name), got 'a/b'"},
        {{"--editor", "--grid", "65x9"}, "--grid sides must be at most 64 cells, got '65x9'"},
        {{"--editor", "--grid", "5"}, "--grid must be COLUMNSxROWS, got '5'"},
        {{"--grid", "5x5"}, "--grid and --force go with --editor"},
        {{"--editor", "--level", "1-1"},
         "--editor cannot be used with --level, --random, --daily or --replay"},
        {{"--replay", "a.json", "--random"},
         "--replay cannot be used with --level, --random or --daily"},
    };
    for (const Case& c : cases) {
        try {
            ParseAppOptions(c.args);
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// A level the catalogue lacks ends the run before any window: here no window could open at all,
// so the message would be about the video driver if one were tried first.
TEST(RunApp, RefusesAnUnknownLevelBeforeOpeningAWindow) {
    TestDataFolder data;
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    EXPECT_EQ(RunApp(ParseAppOptions({"--level", "99-1", "--frames", "1"})), 1);
    unsetenv("SDL_VIDEODRIVER");
    std::ifstream file(data.Path() / "varn.log");
    const std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("--level 99-1: the level catalogue has no such level"), std::string::npos)
        << log;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
    Uint32 value = 0;
    std::memcpy(&value, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
    SDL_Color c;
    SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// The headless run as a test drives it: thirty frames on the virtual clock and the screenshot,
// on a notched screen. The title moves below the notch.
TEST(RunApp, HeadlessRunSavesTheLastFrame) {
    const TestDataFolder data;
    AppOptions options;
    options.headless = true;
    options.frames = 30;
    options.screenshot = VARN_TEST_OUTPUT_DIR "/varn_notched.png";
    options.safeArea = {0, 40, 0, 120};
    ASSERT_EQ(RunApp(options), 0);
    Surface file(IMG_Load(options.screenshot.c_str()), SDL_FreeSurface);
    ASSERT_TRUE(file) << IMG_GetError();
    Surface shot(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);
    const SDL_Color corner = PixelAt(shot.get(), 5, 5);
    EXPECT_EQ((std::array<int, 3>{corner.r, corner.g, corner.b}),
              (std::array<int, 3>{0x1c, 0x20, 0x30}));
    // The title's white letters lie below the 120-pixel notch, none above it.
    int inkInNotch = 0, inkBelow = 0;
    for (int y = 0; y < 260; ++y) {
        for (int x = 150; x < 390; ++x) {
            const bool white =
                PixelAt(shot.get(), x, y).r > 200 && PixelAt(shot.get(), x, y).b > 200;
            (y < 120 ? inkInNotch : inkBelow) += white;
        }
    }
    EXPECT_EQ(inkInNotch, 0);
    EXPECT_GT(inkBelow, 500);
}

// Where the picture has areas of one colour: the bounds, in pixels, of every run of at least 8
// pixels along a row within 2 of it in each channel (so that the soft edges of other shapes do not
// count), or an empty box when there is none.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom excluded
    bool Empty() const { return right <= left || bottom <= top; }
    bool Overlaps(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

bool Near(SDL_Color c, std::array<int, 3> rgb) {
    return std::abs(c.r - rgb[0]) <= 2 && std::abs(c.g - rgb[1]) <= 2 &&
           std::abs(c.b - rgb[2]) <= 2;
}

Box ColourBox(SDL_Surface* s, std::array<int, 3> rgb) {
    constexpr int MIN_RUN = 8;
    Box box{s->w, s->h, 0, 0};
    for (int y = 0; y < s->h; ++y) {
        int run = 0;
        for (int x = 0; x < s->w; ++x) {
            run = Near(PixelAt(s, x, y), rgb) ? run + 1 : 0;
            if (run >= MIN_RUN) {
                box = {std::min(box.left, x + 1 - MIN_RUN), std::min(box.top, y),
                       std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
            }
        }
    }
    return box.Empty() ? Box{} : box;
}

// The band of rows from the top of the picture's first pixel of `rgb` down to the first row
// without one: the stars row under the level's name, which the board's own marks never touch.
Box TopBand(SDL_Surface* s, std::array<int, 3> rgb) {
    Box band;
    bool started = false;
    for (int y = 0; y < s->h; ++y) {
        bool found = false;
        for (int x = 0; x < s->w && !found; ++x)
            found = Near(PixelAt(s, x, y), rgb);
        if (found && !started) {
            started = true;
            band = {0, y, s->w, y + 1};
        } else if (found) {
            band.bottom = y + 1;
        } else if (started) {
            break;
        }
    }
    return band;
}

// The board, small or tall, on a tall and a squat window: its tiles are drawn wholly between the
// stars row and the buttons, and centred across the screen. Tiles are found in the picture by
// their colour, the buttons where the report says they are drawn.
TEST(RunApp, TheBoardLiesClearOfTheHud) {
    constexpr std::array<int, 3> TILE{43, 49, 67}, STAR_OUTLINE{89, 96, 122};
    struct Case {
        const char* level;
        const char* size;
    } cases[] = {{"1-2", "540x960"}, {"6-19", "540x960"}, {"1-2", "620x840"}, {"6-19", "620x840"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " at " + c.size);
        const TestDataFolder data;
        const std::string base = std::string(VARN_TEST_OUTPUT_DIR "/hud_") + c.level + "_" + c.size;
        const std::string script = base + ".script", shot = base + ".png", report = base + ".json";
        // The tap accepts the consent screen of a first run.
        std::ofstream(script) << "tap 0.5 0.82\nseconds 1\nscreenshot " << shot << "\n";
        // A game of its own each time: one process draws one game's board.
        const std::string command = std::string(VARN_BINARY " --headless --script '") + script +
                                    "' --report '" + report + "' --size " + c.size + " --level " +
                                    c.level + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;

        Surface file(IMG_Load(shot.c_str()), SDL_FreeSurface);
        ASSERT_TRUE(file) << IMG_GetError();
        Surface picture(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0),
                        SDL_FreeSurface);
        const Box tiles = ColourBox(picture.get(), TILE);
        ASSERT_GT(tiles.bottom - tiles.top, picture->h / 4) << "no board drawn";

        const nlohmann::json buttons = nlohmann::json::parse(std::ifstream(report))["buttons"];
        ASSERT_FALSE(buttons.empty());
        bool restart = false;
        for (const nlohmann::json& button : buttons) {
            const std::string name = button["name"];
            const auto& r = button["rect"];
            const float w = static_cast<float>(picture->w), h = static_cast<float>(picture->h);
            const Box drawn{static_cast<int>(r[0].get<float>() * w),
                            static_cast<int>(r[1].get<float>() * h),
                            static_cast<int>((r[0].get<float>() + r[2].get<float>()) * w),
                            static_cast<int>((r[1].get<float>() + r[3].get<float>()) * h)};
            EXPECT_FALSE(tiles.Overlaps(drawn))
                << name << " at y " << drawn.top << ".." << drawn.bottom << " over tiles at y "
                << tiles.top << ".." << tiles.bottom;
            restart = restart || name == "RestartButton";
        }
        EXPECT_TRUE(restart);

        const Box stars = TopBand(picture.get(), STAR_OUTLINE);
        if (!stars.Empty()) {
            EXPECT_LE(stars.bottom, tiles.top) << "stars row over the board";
        }
        EXPECT_NEAR(tiles.left, picture->w - tiles.right, 3) << "board off centre";
    }
}

// One headless game of its own (one process draws one game's board) of level 1-1, for a player
// who accepted the consent screen and is past the three tutorial levels (so the tab bar shows),
// with `stored` values in the store besides: the script after a second of play; the last frame,
// the report and the log it leaves.
struct PlayedRun {
    Surface picture{nullptr, SDL_FreeSurface};
    nlohmann::json report;
    std::string log;
};

PlayedRun PlayLevelOneOne(const std::string& name, const std::string& script,
                          const std::string& options = "",
                          const std::map<std::string, std::string>& stored = {},
                          const std::map<std::string, int>& storedInts = {}) {
    const TestDataFolder data;
    {
        const GamePreferences preferences;
        VarnFramework::Storage::Preferences().SetInt(VarnFramework::loading::CONSENT_KEY, 1);
        VarnFramework::Storage::Preferences().SetString(
            "LevelPacks.Save", R"({"packs":[{"levels":[{"stars":0},{"stars":0},{"stars":0}]}]})");
        for (const auto& [key, value] : stored)
            VarnFramework::Storage::Preferences().SetString(key, value);
        for (const auto& [key, value] : storedInts)
            VarnFramework::Storage::Preferences().SetInt(key, value);
    }
    const std::string base = std::string(VARN_TEST_OUTPUT_DIR "/") + name;
    const std::string file = base + ".script", shot = base + ".png", report = base + ".json";
    std::ofstream(file) << "seconds 1\n" << script << "screenshot " << shot << "\n";
    const std::string command = std::string(VARN_BINARY " --headless --script '") + file +
                                "' --report '" + report + "' --size 540x960 --level 1-1 " +
                                options + " >/dev/null 2>&1";
    PlayedRun run;
    if (std::system(command.c_str()) != 0) {
        ADD_FAILURE() << command;
        return run;
    }
    Surface loaded(IMG_Load(shot.c_str()), SDL_FreeSurface);
    if (!loaded) {
        ADD_FAILURE() << IMG_GetError();
        return run;
    }
    run.picture.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    run.report = nlohmann::json::parse(std::ifstream(report));
    std::ifstream log(data.Path() / "varn.log");
    run.log.assign(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
    return run;
}

// A window dragged narrower and taller, or wider and squatter, while a level is shown: the play
// screen fills the new window, the board is drawn whole and centred above the tab bar, the tab bar
// spans the bottom edge in one colour, and a drag from where the tip is drawn moves the tip.
TEST(RunApp, AResizedWindowLaysOutAnewAndTheBoardStillTakesDrags) {
    constexpr std::array<int, 3> TILE{43, 49, 67}, TIP{255, 51, 10};
    struct Case {
        const char* size;
        bool drag;
    } cases[] = {{"300x900", true}, {"800x700", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string resize = std::string("resize ") + c.size + "\nseconds 0.5\n";
        const PlayedRun shown = PlayLevelOneOne(std::string("resized_") + c.size, resize);
        ASSERT_TRUE(shown.picture);
        SDL_Surface* picture = shown.picture.get();
        const std::string size = std::to_string(picture->w) + "x" + std::to_string(picture->h);
        ASSERT_EQ(size, c.size);

        // The tab bar: its three toggles side by side across the whole bottom edge, drawn in
        // one colour from edge to edge.
        float barTop = 1, left = 1, right = 0;
        for (const nlohmann::json& button : shown.report["buttons"]) {
            if (button["name"].get<std::string>().rfind("TabToggle:", 0) != 0)
                continue;
            const auto& r = button["rect"];
            barTop = std::min(barTop, r[1].get<float>());
            left = std::min(left, r[0].get<float>());
            right = std::max(right, r[0].get<float>() + r[2].get<float>());
            EXPECT_NEAR(r[1].get<float>() + r[3].get<float>(), 1, 0.01f);
        }
        EXPECT_NEAR(left, 0, 0.01f);
        EXPECT_NEAR(right, 1, 0.01f);
        const int barY = picture->h - 3;
        const SDL_Color barLeft = PixelAt(picture, 2, barY);
        const SDL_Color barRight = PixelAt(picture, picture->w - 3, barY);
        EXPECT_TRUE(Near(barLeft, {barRight.r, barRight.g, barRight.b}))
            << "bar at the left edge " << int(barLeft.r) << "," << int(barLeft.g) << ","
            << int(barLeft.b) << ", at the right edge " << int(barRight.r) << "," << int(barRight.g)
            << "," << int(barRight.b);

        // The board: whole, centred across, above the tab bar.
        const Box tiles = ColourBox(picture, TILE);
        ASSERT_FALSE(tiles.Empty()) << "no board drawn";
        EXPECT_GT(tiles.left, 0);
        EXPECT_LT(tiles.right, picture->w);
        EXPECT_GT(tiles.top, 0);
        EXPECT_LT(tiles.bottom, static_cast<int>(barTop * static_cast<float>(picture->h)));
        EXPECT_NEAR(tiles.left, picture->w - tiles.right, 3) << "board off centre";
        if (!c.drag)
            continue;

        // The tip's cell from the report, its place from the drawn grid of tiles.
        int columns = 0, rows = 0;
        for (const nlohmann::json& tile : shown.report["tiles"]) {
            columns = std::max(columns, tile["cell"][0].get<int>() + 1);
            rows = std::max(rows, tile["cell"][1].get<int>() + 1);
        }
        ASSERT_GT(columns, 0);
        const nlohmann::json tip = shown.report["tips"][0]["cell"];
        const float pitch = static_cast<float>(tiles.right - tiles.left) / columns;
        const float x = static_cast<float>(tiles.left) + (tip[0].get<float>() + 0.5f) * pitch;
        const float y = static_cast<float>(tiles.bottom) - (tip[1].get<float>() + 0.5f) * pitch;
        // The disc's lower half: the hint's arrow reaches into its upper half.
        const SDL_Color disc =
            PixelAt(picture, static_cast<int>(x), static_cast<int>(y + pitch * 0.2f));
        ASSERT_TRUE(Near(disc, TIP)) << "no tip drawn at " << x << "," << y;
        const float w = static_cast<float>(picture->w), h = static_cast<float>(picture->h);
        std::ostringstream drag;
        drag << resize << "drag " << x / w << " " << y / h << " " << x / w << " " << (y - pitch) / h
             << "\nseconds 0.5\n";
        const PlayedRun dragged =
            PlayLevelOneOne(std::string("resized_drag_") + c.size, drag.str());
        ASSERT_TRUE(dragged.picture);
        const nlohmann::json moved = dragged.report["tips"][0]["cell"];
        EXPECT_EQ(moved, (nlohmann::json{tip[0], tip[1].get<int>() + 1}))
            << "the tip at " << tip << " was dragged from where it is drawn";
    }
}

// Level 1-1 played with a remote value for the skins in the remote configuration's fetch cache,
// fetched just now, so the game applies it a frame after start-up without a network.
PlayedRun PlayWithRemoteSkinValue(const std::string& name, const std::string& script,
                                  const std::string& value) {
    const std::string now = std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                                               std::chrono::system_clock::now().time_since_epoch())
                                               .count());
    const std::map<std::string, std::string> stored = {
        {"RemoteConfig.Fetched", nlohmann::json{{"ColorConfigContainer", value}}.dump()},
        {"RemoteConfig.FetchTime", now}};
    setenv("VARN_REMOTE_CONFIG_URL", "http://127.0.0.1:9/remote", 1);
    PlayedRun run = PlayLevelOneOne(name, script, "", stored);
    unsetenv("VARN_REMOTE_CONFIG_URL");
    return run;
}

// The remote configuration recolours a skin while level 1-1 is shown (the answer comes from the
// fetch cache, so it arrives a frame after start-up without a network): the board drawn after a
// restart takes the new tip and background colours. A value that does not fit is refused with a
// warning naming the member, and the restarted board keeps the shipped colours.
TEST(RunApp, ARemoteSkinValueColoursTheNextBoardAndABrokenOneIsRefused) {
    constexpr std::array<int, 3> SHIPPED_TIP{255, 51, 10}, REMOTE_TIP{16, 224, 160},
        REMOTE_BACKGROUND{58, 16, 16};
    struct Case {
        const char* name;
        const char* value;
        std::array<int, 3> tip, otherTip;
        const char* logged;
    } cases[] = {
        {"remote_skin",
         R"({"colorConfigs": [{"name": "default", "tileDedicatedColors": ["#10E0A0"],
             "backgroundColor": "#3A1010", "backgroundSprite": {"pattern": "none"}}]})",
         REMOTE_TIP, SHIPPED_TIP, "[Config] Json applied to config: ColorConfigContainer."},
        {"remote_skin_broken",
         R"({"colorConfigs": [{"name": "default", "tileDedicatedColors": ["#10E0A0", "green"],
             "backgroundColor": "#3A1010"}]})",
         SHIPPED_TIP, REMOTE_TIP, "colorConfigs[0].tileDedicatedColors[1]: \"green\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlayedRun run =
            PlayWithRemoteSkinValue(c.name, "press RestartButton\nseconds 1\n", c.value);
        ASSERT_TRUE(run.picture);
        EXPECT_FALSE(ColourBox(run.picture.get(), c.tip).Empty()) << "no tip drawn in its colour";
        EXPECT_TRUE(ColourBox(run.picture.get(), c.otherTip).Empty());
        EXPECT_NE(run.log.find(c.logged), std::string::npos) << run.log;
        const SDL_Color background = PixelAt(run.picture.get(), 3, run.picture->h * 5 / 8);
        EXPECT_EQ(Near(background, REMOTE_BACKGROUND), c.tip == REMOTE_TIP);
    }
}

// On a screen with a notch above and a home indicator's band below, the tab bar stands on the
// band and fills it with its colour; the level's name and the board lie between the notch and
// the bar, the play screen's buttons above the bar. The report gives the buttons' rectangles, the
// picture the rest.
TEST(RunApp, TheTabBarAndThePlayScreenKeepClearOfTheUnsafeMargins) {
    constexpr std::array<int, 3> TILE{43, 49, 67};
    constexpr int TOP = 80, BOTTOM = 60;  // pixels of the 540 x 960 screen
    const PlayedRun run =
        PlayLevelOneOne("unsafe_margins", "seconds 0.5\n",
                        "--safe-area 0," + std::to_string(TOP) + ",0," + std::to_string(BOTTOM));
    ASSERT_TRUE(run.picture);
    SDL_Surface* picture = run.picture.get();
    const float h = static_cast<float>(picture->h);
    float barTop = h;
    for (const nlohmann::json& button : run.report["buttons"]) {
        const std::string name = button["name"];
        const auto& r = button["rect"];
        const float top = r[1].get<float>() * h, bottom = top + r[3].get<float>() * h;
        if (name.rfind("TabToggle:", 0) == 0) {
            EXPECT_NEAR(bottom, h - BOTTOM, 1) << name;
            barTop = std::min(barTop, top);
        }
    }
    ASSERT_LT(barTop, h - BOTTOM) << "no tab bar";
    for (const nlohmann::json& button : run.report["buttons"]) {
        const std::string name = button["name"];
        const auto& r = button["rect"];
        if (name.rfind("TabToggle:", 0) != 0) {
            EXPECT_LE((r[1].get<float>() + r[3].get<float>()) * h, barTop + 1) << name;
        }
    }
    // The band below the bar in the bar's own colour, edge to edge.
    const SDL_Color bar = PixelAt(picture, 4, static_cast<int>(h) - BOTTOM - 4);
    for (int x : {4, picture->w / 2, picture->w - 5}) {
        const SDL_Color band = PixelAt(picture, x, picture->h - BOTTOM / 2);
        EXPECT_TRUE(Near(band, {bar.r, bar.g, bar.b}))
            << "band at x " << x << ": " << int(band.r) << "," << int(band.g) << "," << int(band.b)
            << ", bar " << int(bar.r) << "," << int(bar.g) << "," << int(bar.b);
    }
    const Box tiles = ColourBox(picture, TILE);
    ASSERT_FALSE(tiles.Empty()) << "no board drawn";
    EXPECT_GE(tiles.top, TOP);
    EXPECT_LE(tiles.bottom, barTop);
    // The level's white name: below the notch, none of it above.
    int inkInNotch = 0, inkBelow = 0;
    for (int y = 0; y < TOP + 150; ++y) {
        for (int x = 0; x < picture->w; ++x) {
            const SDL_Color c = PixelAt(picture, x, y);
            (y < TOP ? inkInNotch : inkBelow) += c.r > 200 && c.g > 200 && c.b > 200;
        }
    }
    EXPECT_EQ(inkInNotch, 0);
    EXPECT_GT(inkBelow, 200);
}

// The drawn rectangle of each button the report names (the first of a name), in pixels.
std::map<std::string, Box> ButtonBoxes(const PlayedRun& run) {
    const float w = static_cast<float>(run.picture->w), h = static_cast<float>(run.picture->h);
    std::map<std::string, Box> boxes;
    for (const nlohmann::json& button : run.report["buttons"]) {
        const auto& r = button["rect"];
        const float x = r[0].get<float>() * w, y = r[1].get<float>() * h;
        boxes.try_emplace(button["name"].get<std::string>(),
                          Box{static_cast<int>(x), static_cast<int>(y),
                              static_cast<int>(x + r[2].get<float>() * w),
                              static_cast<int>(y + r[3].get<float>() * h)});
    }
    return boxes;
}

int MiddleX(const Box& box) {
    return (box.left + box.right) / 2;
}

// Read right to left, the home screen stands mirrored with an open pack: the packs tab right of
// the shop tab, the settings gear left of the daily card and the collected stars' gold star on
// the right, the pack panel's close button in its top left corner; so do the marketplace's
// skins. Read left to right, all as before. Buttons are found where the report says they are drawn,
// the star in the picture.
TEST(RunApp, ReadRightToLeftTheTabsTheTopRowAndThePackPanelStandMirrored) {
    constexpr std::array<int, 3> GOLD{0xf5, 0xb8, 0x2e};
    for (const std::string language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        const bool mirrored = language == "ar";
        const PlayedRun run = PlayLevelOneOne(
            "mirrored_" + language,
            "press TabToggle:LevelPacks\nseconds 0.8\npress LevelPackButton:0\nseconds 0.8\n",
            "--lang " + language);
        ASSERT_TRUE(run.picture);
        std::map<std::string, Box> at = ButtonBoxes(run);
        for (const char* name :
             {"TabToggle:LevelPacks", "TabToggle:Gameplay", "TabToggle:Marketplace",
              "SettingsButton", "DailyCard", "CloseLevelPackButton"})
            ASSERT_TRUE(at.contains(name)) << name;
        const int middle = run.picture->w / 2;
        EXPECT_EQ(MiddleX(at["TabToggle:LevelPacks"]) > MiddleX(at["TabToggle:Marketplace"]),
                  mirrored);
        EXPECT_NEAR(MiddleX(at["TabToggle:Gameplay"]), middle, 2);
        EXPECT_EQ(MiddleX(at["SettingsButton"]) < MiddleX(at["DailyCard"]), mirrored);
        EXPECT_EQ(MiddleX(at["CloseLevelPackButton"]) < middle, mirrored);
        // The gold star of the collected stars, in the row of the daily card.
        long goldX = 0, golden = 0;
        for (int y = 0; y < at["DailyCard"].bottom; ++y) {
            for (int x = 0; x < run.picture->w; ++x) {
                if (Near(PixelAt(run.picture.get(), x, y), GOLD)) {
                    goldX += x;
                    ++golden;
                }
            }
        }
        ASSERT_GT(golden, 100) << "no star drawn in the top row";
        EXPECT_EQ(goldX / golden > middle, mirrored);

        // The marketplace: the first skin of the catalogue on the top right, read right to left.
        const PlayedRun market =
            PlayLevelOneOne("mirrored_market_" + language,
                            "press TabToggle:Marketplace\nseconds 0.8\n", "--lang " + language);
        ASSERT_TRUE(market.picture);
        at = ButtonBoxes(market);
        ASSERT_TRUE(at.contains("SkinShopItemButton:default"));
        ASSERT_TRUE(at.contains("SkinShopItemButton:ocean"));
        EXPECT_EQ(MiddleX(at["SkinShopItemButton:default"]) > middle, mirrored);
        EXPECT_EQ(
            MiddleX(at["SkinShopItemButton:default"]) > MiddleX(at["SkinShopItemButton:ocean"]),
            mirrored);
    }
}

// On a notched screen, a short and a tall one, the side screens keep everything they draw but
// their background below the notch: the band under it is of one colour from edge to edge, every
// button is drawn below it, and the screen's white title (and on the home screen the stars' count)
// just below it. Buttons are found where
// the report says they are drawn, the rest in the picture.
TEST(RunApp, TheSideScreensKeepTheirTopRowsAndTitlesBelowTheNotch) {
    struct Case {
        const char* size;
        int top, bottom;  // pixels
    } cases[] = {{"540x960", 80, 0}, {"540x1170", 150, 50}};
    for (const Case& c : cases) {
        for (const char* tab : {"LevelPacks", "Marketplace"}) {
            SCOPED_TRACE(std::string(c.size) + " " + tab);
            const PlayedRun run =
                PlayLevelOneOne(std::string("notched_") + tab + "_" + c.size,
                                std::string("press TabToggle:") + tab + "\nseconds 0.8\n",
                                std::string("--size ") + c.size + " --safe-area 0," +
                                    std::to_string(c.top) + ",0," + std::to_string(c.bottom));
            ASSERT_TRUE(run.picture);
            SDL_Surface* picture = run.picture.get();
            const SDL_Color band = PixelAt(picture, 0, 0);
            int otherInBand = 0;
            for (int y = 0; y < c.top; ++y) {
                for (int x = 0; x < picture->w; ++x)
                    otherInBand += !Near(PixelAt(picture, x, y), {band.r, band.g, band.b});
            }
            EXPECT_EQ(otherInBand, 0);
            const std::map<std::string, Box> at = ButtonBoxes(run);
            ASSERT_GT(at.size(), 3u) << "no buttons but the tab bar's";
            // The pack cards scroll under the list's clipped top, which the band shows clear.
            for (const auto& [name, box] : at) {
                if (!name.starts_with("LevelPackButton:")) {
                    EXPECT_GE(box.top, c.top) << name;
                }
            }
            int titleInk = 0;
            for (int y = c.top; y < c.top + 200; ++y) {
                for (int x = 0; x < picture->w; ++x) {
                    const SDL_Color p = PixelAt(picture, x, y);
                    titleInk += p.r > 200 && p.g > 200 && p.b > 200;
                }
            }
            EXPECT_GT(titleInk, 200) << "no title below the notch";
        }
    }
}

// On a notched screen the open pack's panel reaches up to the top row: its close button is drawn
// over the settings gear, so a press where it is drawn closes the panel (press fails the run when
// something else covers the button's centre).
TEST(RunApp, OnANotchedScreenTheOpenPacksCloseButtonStaysOnTop) {
    const PlayedRun run = PlayLevelOneOne("notched_pack_closed",
                                          "press TabToggle:LevelPacks\nseconds 0.8\n"
                                          "press LevelPackButton:0\nseconds 0.8\n"
                                          "press CloseLevelPackButton\nseconds 0.8\n",
                                          "--safe-area 0,80,0,40");
    ASSERT_TRUE(run.picture);
    const std::map<std::string, Box> at = ButtonBoxes(run);
    EXPECT_FALSE(at.contains("CloseLevelPackButton")) << "the panel is still open";
    EXPECT_TRUE(at.contains("LevelPackButton:0"));
}

// Read right to left, the economy's windows stand mirrored: the daily bonus's day just claimed is
// lit at the right end of its row of days, and the no-hints window's advert button stands left of
// its marketplace button. Read left to right, as before. Buttons are found where the report says
// they are drawn, the lit day in the picture (the accent colour above the claim button).
TEST(RunApp, ReadRightToLeftTheEconomyWindowsStandMirrored) {
    constexpr std::array<int, 3> ACCENT{0x2e, 0xc4, 0xb6};
    const std::map<std::string, std::string> noHints = {
        {"Economy.Save", R"({"hints":0,"skinItems":[],"activeSkin":"default"})"}};
    for (const std::string language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        const bool mirrored = language == "ar";
        const PlayedRun daily =
            PlayLevelOneOne("daily_bonus_" + language, "seconds 1\n", "--lang " + language, noHints,
                            {{"DailyBonus.DayOfYear", 1}, {"Economy.IsNew", 0}});
        ASSERT_TRUE(daily.picture);
        std::map<std::string, Box> at = ButtonBoxes(daily);
        ASSERT_TRUE(at.contains("ClaimDailyBonusButton")) << "no daily bonus window";
        long litX = 0, lit = 0;
        for (int y = 0; y < at["ClaimDailyBonusButton"].top; ++y) {
            for (int x = 0; x < daily.picture->w; ++x) {
                if (Near(PixelAt(daily.picture.get(), x, y), ACCENT)) {
                    litX += x;
                    ++lit;
                }
            }
        }
        ASSERT_GT(lit, 50) << "no day lit";
        const int middle = daily.picture->w / 2;
        // The row of days is wider than half the screen: its ends lie well off the middle.
        EXPECT_EQ(litX / lit > middle + 60, mirrored);
        EXPECT_EQ(litX / lit < middle - 60, !mirrored);

        const PlayedRun none =
            PlayLevelOneOne("no_hints_" + language, "press HintsButton\nseconds 0.8\n",
                            "--level 1-4 --lang " + language, noHints, {{"Economy.IsNew", 0}});
        ASSERT_TRUE(none.picture);
        at = ButtonBoxes(none);
        ASSERT_TRUE(at.contains("WatchAdButton")) << "no no-hints window";
        ASSERT_TRUE(at.contains("GoToMarketButton"));
        EXPECT_EQ(MiddleX(at["WatchAdButton"]) < MiddleX(at["GoToMarketButton"]), mirrored);
    }
}

// The play screen's buttons: on a tutorial level, which has no hints button, the restart button
// stands alone in the middle; on a later level the two stand side by side, as far either side of
// the middle. Buttons are found where the report says they are drawn.
TEST(RunApp, TheRestartButtonStandsInTheMiddleWhenTheHintsButtonIsAway) {
    struct Case {
        const char* level;
        bool hints;
    } cases[] = {{"1-1", false}, {"1-4", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const PlayedRun run = PlayLevelOneOne(std::string("play_buttons_") + c.level, "",
                                              std::string("--level ") + c.level);
        ASSERT_TRUE(run.picture);
        std::map<std::string, Box> at = ButtonBoxes(run);
        ASSERT_TRUE(at.contains("RestartButton"));
        ASSERT_EQ(at.contains("HintsButton"), c.hints);
        const int middle = run.picture->w / 2;
        if (!c.hints) {
            EXPECT_NEAR(MiddleX(at["RestartButton"]), middle, 2);
            continue;
        }
        EXPECT_LT(at["RestartButton"].right, middle);
        EXPECT_GT(at["HintsButton"].left, middle);
        EXPECT_NEAR(middle - MiddleX(at["RestartButton"]), MiddleX(at["HintsButton"]) - middle, 2);
    }
}

// The pixels inside `box` for which `match` holds.
template <class Match>
int CountIn(SDL_Surface* picture, const Box& box, Match match) {
    int count = 0;
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, picture->h); ++y)
        for (int x = std::max(box.left, 0); x < std::min(box.right, picture->w); ++x)
            count += match(PixelAt(picture, x, y));
    return count;
}

// The marketplace's pictures show the skins as the board will draw them: a remote value that
// gives the default skin a dark red background under opaque yellow dots (it arrives a frame after
// start-up, from the fetch cache) shows in the default skin's card, drawn where the report says
// the card is, and in no other card; a value that does not fit leaves the shipped colours.
TEST(RunApp, TheMarketplacePicturesShowARemoteSkinValueWithItsPattern) {
    constexpr std::array<int, 3> REMOTE_BACKGROUND{58, 16, 16}, SHIPPED_BACKGROUND{28, 31, 43};
    // The dots, small on the card, blend into the red: yellow, or halfway to the red.
    const auto yellowish = [](SDL_Color c) { return c.r > 100 && c.g > 100 && c.b < 60; };
    struct Case {
        const char* name;
        const char* value;
        bool applied;
    } cases[] = {
        {"market_remote_skin",
         R"({"colorConfigs": [{"name": "default", "backgroundColor": "#3A1010",
             "backgroundSprite": {"pattern": "dots", "color": "#FFFF00FF"}}]})",
         true},
        {"market_remote_skin_broken",
         R"({"colorConfigs": [{"name": "default", "backgroundColor": "#3A1010",
             "backgroundSprite": {"pattern": "plaid", "color": "#FFFF00FF"}}]})",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlayedRun run =
            PlayWithRemoteSkinValue(c.name, "press TabToggle:Marketplace\nseconds 0.8\n", c.value);
        ASSERT_TRUE(run.picture);
        std::map<std::string, Box> at = ButtonBoxes(run);
        ASSERT_TRUE(at.contains("SkinShopItemButton:default"));
        ASSERT_TRUE(at.contains("SkinShopItemButton:ocean"));
        SDL_Surface* picture = run.picture.get();
        const auto remote = [&](SDL_Color p) { return Near(p, REMOTE_BACKGROUND); };
        const auto shipped = [&](SDL_Color p) { return Near(p, SHIPPED_BACKGROUND); };
        const Box& chosen = at["SkinShopItemButton:default"];
        const Box& other = at["SkinShopItemButton:ocean"];
        EXPECT_EQ(CountIn(picture, chosen, remote) > 100, c.applied);
        EXPECT_EQ(CountIn(picture, chosen, yellowish) > 10, c.applied) << "the pattern's dots";
        EXPECT_EQ(CountIn(picture, chosen, shipped) > 100, !c.applied);
        EXPECT_EQ(CountIn(picture, other, remote), 0);
        EXPECT_EQ(CountIn(picture, other, yellowish), 0);
    }
}

// With a home indicator's band below, the pack list ends on the tab bar's drawn top: its lowest
// card (at rest, the list scrolled to its end) ends above the bar and close to it; so does the
// back-to-game banner that comes three seconds after leaving the board.
TEST(RunApp, WithABottomMarginThePackListAndTheBannerStandOnTheRaisedTabBar) {
    constexpr int BOTTOM = 60;  // pixels of the 540 x 960 screen
    const PlayedRun run =
        PlayLevelOneOne("packs_bottom_margin", "press TabToggle:LevelPacks\nseconds 3.5\n",
                        "--safe-area 0,0,0," + std::to_string(BOTTOM));
    ASSERT_TRUE(run.picture);
    std::map<std::string, Box> at = ButtonBoxes(run);
    int barTop = run.picture->h, lowest = 0;
    for (const auto& [name, box] : at) {
        if (name.starts_with("TabToggle:"))
            barTop = std::min(barTop, box.top);
        if (name.starts_with("LevelPackButton:"))
            lowest = std::max(lowest, box.bottom);
    }
    ASSERT_LT(barTop, run.picture->h - BOTTOM) << "no tab bar";
    ASSERT_GT(lowest, 0) << "no pack card";
    EXPECT_LE(lowest, barTop);
    EXPECT_GT(lowest, barTop - 40) << "the list stops short of the bar";
    ASSERT_TRUE(at.contains("BackToGameButton")) << "no back-to-game banner";
    EXPECT_LE(at["BackToGameButton"].bottom, barTop);
    EXPECT_GT(at["BackToGameButton"].bottom, barTop - 40);
}

// The consent screen's privacy link, drawn at its full size on the reference screen (its font's
// pixel size is its canvas size there): every row of its glyphs reaches the picture, the lowest
// strokes of Arabic letters below the font's descent too. The rows are counted in the picture,
// inside the link's drawn rectangle, and in the font library's own drawing of the link's text.
TEST(RunApp, TheConsentLinkIsDrawnWithEveryRowOfItsGlyphs) {
    constexpr std::array<int, 3> BACKGROUND{0x1c, 0x20, 0x30};
    constexpr int LINK_FONT_SIZE = 56;
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        const TestDataFolder data;  // a first run: the consent screen
        const std::string base = std::string(VARN_TEST_OUTPUT_DIR "/consent_") + language;
        const std::string script = base + ".script", shot = base + ".png", report = base + ".json";
        std::ofstream(script) << "frames 10\nscreenshot " << shot << "\n";
        const std::string command = std::string(VARN_BINARY " --headless --script '") + script +
                                    "' --report '" + report + "' --size 1080x1920 --lang " +
                                    language + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        Surface file(IMG_Load(shot.c_str()), SDL_FreeSurface);
        ASSERT_TRUE(file) << IMG_GetError();
        Surface picture(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0),
                        SDL_FreeSurface);
        const nlohmann::json shown = nlohmann::json::parse(std::ifstream(report));
        // The link is the lower of the two buttons and the last text.
        ASSERT_EQ(shown["buttons"].size(), 2u);
        const auto& r = shown["buttons"][1]["rect"];
        const float w = static_cast<float>(picture->w), h = static_cast<float>(picture->h);
        const int left = static_cast<int>(r[0].get<float>() * w);
        const int right = static_cast<int>((r[0].get<float>() + r[2].get<float>()) * w);
        const int top = static_cast<int>(r[1].get<float>() * h);
        const int bottom = static_cast<int>((r[1].get<float>() + r[3].get<float>()) * h);
        std::string text = shown["texts"].back();
        if (text.ends_with('\n'))
            text.pop_back();

        // Rows holding ink at more than half strength: in the picture, over the background.
        int pictureRows = 0;
        for (int y = std::max(0, top - 40); y < std::min(picture->h, bottom + 40); ++y) {
            bool ink = false;
            for (int x = left; x < right && !ink; ++x) {
                const SDL_Color c = PixelAt(picture.get(), x, y);
                ink = std::abs(c.r - BACKGROUND[0]) + std::abs(c.g - BACKGROUND[1]) +
                          std::abs(c.b - BACKGROUND[2]) >
                      160;
            }
            pictureRows += ink;
        }
        platform::FontLibrary fonts;
        Surface alone(TTF_RenderUTF8_Blended(fonts.Get(platform::FontStyle::Bold, LINK_FONT_SIZE),
                                             text.c_str(), {255, 255, 255, 255}),
                      SDL_FreeSurface);
        ASSERT_TRUE(alone) << text;
        int fontRows = 0;
        for (int y = 0; y < alone->h; ++y) {
            bool ink = false;
            for (int x = 0; x < alone->w && !ink; ++x)
                ink = PixelAt(alone.get(), x, y).a > 128;
            fontRows += ink;
        }
        ASSERT_GT(fontRows, 20);
        EXPECT_NEAR(pictureRows, fontRows, 1) << text;
    }
}

TEST(RunApp, AnUnwritableScreenshotFailsTheRun) {
    // /dev/full takes the file but not its bytes, as a full disk does.
    for (const char* file : {"/no/such/folder/shot.png", "/dev/full"}) {
        const TestDataFolder data;
        AppOptions options;
        options.headless = true;
        options.screenshot = file;
        EXPECT_EQ(RunApp(options), 1) << file;
    }
}

}  // namespace
}  // namespace varn
