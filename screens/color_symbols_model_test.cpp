/*
 * Checks the colour-symbols setting against the real board bridge and a scoped preference store.
 * The fixture counts the board's change events, and each test builds its own model, calls Init as
 * a start of the game would, then compares three things: the model's answer, the board's state and
 * the stored value. The board state and the command-line flag are static, so the fixture resets
 * them around each test.
 */
#include "screens/color_symbols_model.h"

#include <gtest/gtest.h>

#include <optional>

#include "board/varn_api.h"
#include "framework/preferences.h"

namespace VarnFramework::Settings {
namespace {

constexpr const char* KEY = "Accessibility.ColorSymbols";

class ColorSymbolsSetting : public ::testing::Test {
  protected:
    void SetUp() override {
        // Reset before the listener is added, so this call cannot add to boardChanges.
        VarnApi::SetColorSymbols(false);
        boardChanges = 0;
        token = VarnApi::ColorSymbolsChanged.Add([this] { ++boardChanges; });
    }
    // The listener captures this fixture, so it is removed before the fixture goes and before the
    // board is reset.
    void TearDown() override {
        VarnApi::ColorSymbolsChanged.Remove(token);
        VarnApi::SetColorSymbols(false);
        ColorSymbolsModel::onForThisRun = false;
    }
    // What is stored under the key, none when nothing is.
    std::optional<int> Stored() const {
        // Keeps "never stored" apart from a stored 0, which GetInt alone would not show.
        if (!preferences.store.Has(KEY))
            return std::nullopt;
        return preferences.store.GetInt(KEY);
    }

    Storage::ScopedPreferences preferences;
    int boardChanges = 0;
    CallbackToken token;
};

TEST_F(ColorSymbolsSetting, StartsFromTheStoredSwitchOrTheCommandLine) {
    struct Case {
        std::optional<int> stored;
        bool commandLine;
        bool shown;
    };
    const Case cases[] = {
        {std::nullopt, false, false},  // a new player: off
        {std::nullopt, true, true},
        {0, false, false},
        {0, true, true},
        {1, false, true},
        {1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "stored " << c.stored.value_or(-1) << ", command line " << c.commandLine);
        preferences.store.Delete(KEY);
        if (c.stored)
            preferences.store.SetInt(KEY, *c.stored);
        // Starting from off, a board that shows symbols below can only have got them from Init.
        VarnApi::SetColorSymbols(false);
        ColorSymbolsModel::onForThisRun = c.commandLine;
        ColorSymbolsModel model;
        model.Init();
        EXPECT_EQ(model.Enabled(), c.shown);
        EXPECT_EQ(VarnApi::ColorSymbols(), c.shown);
        EXPECT_EQ(Stored(), c.stored) << "starting stores nothing";
    }
}

TEST_F(ColorSymbolsSetting, ToggleStoresAndTellsTheBoardAndTheSwitch) {
    ColorSymbolsModel model;
    int refreshes = 0;
    model.OnRefresh.Add([&refreshes] { ++refreshes; });
    model.Init();
    model.Toggle();
    EXPECT_EQ(Stored(), 1);
    EXPECT_TRUE(VarnApi::ColorSymbols());
    // Init handed over "off" to a board that was already off, so the one change counted is the
    // toggle's.
    EXPECT_EQ(boardChanges, 1);
    EXPECT_EQ(refreshes, 1);
    model.Toggle();
    EXPECT_EQ(Stored(), 0);
    EXPECT_FALSE(VarnApi::ColorSymbols());
    EXPECT_EQ(boardChanges, 2);
    EXPECT_EQ(refreshes, 2);
}

// On for the run from the command line: switching off in the settings turns them off and stores
// off, and they stay off.
TEST_F(ColorSymbolsSetting, SwitchingOffARunThatStartedWithThemOnStaysOff) {
    ColorSymbolsModel::onForThisRun = true;
    ColorSymbolsModel model;
    model.Init();
    ASSERT_TRUE(VarnApi::ColorSymbols());
    // Nothing is stored yet; Enabled() is true through the flag alone, so the toggle stores 0 and
    // clears the flag. Were the flag kept, Enabled() would still answer true.
    model.Toggle();
    EXPECT_FALSE(model.Enabled());
    EXPECT_FALSE(VarnApi::ColorSymbols());
    EXPECT_EQ(Stored(), 0);
}

}  // namespace
}  // namespace VarnFramework::Settings
