/*
 * Runs the economy model against real preferences, with the skin command and a recorder bound to
 * its signal in place of the real level restart. Each model test builds an EconomyStart, whose
 * Model call makes the model and so triggers the first skin announcement. The board's static state
 * and the recorder's list are shared between tests, so the fixture resets them. The last test
 * stands apart and checks the shipped catalogue against the skin folder.
 */
#include "economy/economy_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "board/varn_api.h"
#include "economy/set_varn_api_current_skin_command.h"
#include "framework/config_loader.h"
#include "framework/preferences.h"
#include "framework/signal_command_map.h"
#include "framework/test_world.h"

namespace VarnFramework::Economy {
namespace {

using testing::ElementsAre;

// Stands for the level restart the economy module chains after the skin command: it notes the
// skin the board has been given by the time the level would restart.
std::vector<std::string> restartsInSkin;
class RecordRestartCommand final : public Context::VarnCommand {
  public:
    void Execute() override { restartsInSkin.push_back(VarnApi::currentSkin); }
};

// One start of the game over a store that outlives it.
class EconomyStart {
  public:
    EconomyStart() {
        // Two skins suffice: the default one and another to change to.
        config.skinItems = {{"default", "default"}, {"ocean", "ocean"}};
        container.BindValue(container);
        container.BindValue(config);
        container.Bind<EconomyModel>();
        // Bound before Model is first called, so the announcement made at start reaches both
        // commands. The skin command goes first, otherwise the recorder would note the previous
        // skin.
        commands.Bind<ActiveSkinChangedSignal>()
            .To<SetVarnApiCurrentSkinCommand>()
            .To<RecordRestartCommand>();
    }
    EconomyModel& Model() { return container.GetInstance<EconomyModel>(); }

    // Members are destroyed in reverse order, so the command map goes before the container it
    // refers to, and the container before the config bound into it.
    TestWorld world;
    EconomyConfig config;
    Context::InjectionContainer container;
    Context::SignalCommandMap commands{container};
};

class EconomyModelTest : public testing::Test {
  protected:
    void SetUp() override {
        restartsInSkin.clear();
        // An ordinary level, so the board takes the player's active skin and not the star pack's.
        VarnApi::currentLevel = {0, 0};
        VarnApi::currentSkin.clear();
    }
    void TearDown() override { VarnApi::currentLevel = {-1, -1}; }
    std::string Stored(const std::string& key) { return Storage::Preferences().GetString(key); }

    // Belongs to the fixture and so outlives each EconomyStart in a test, which lets a second
    // start find what the first one stored.
    Storage::ScopedPreferences preferences;
};

TEST_F(EconomyModelTest, AFreshInstallHoldsOneHintAndIsStoredAtOnce) {
    {
        // The inner scope ends the first start before the second begins, as a restart of the game
        // would.
        EconomyStart first;
        EXPECT_EQ(first.Model().NumHints(), 1);
        // Not a second later: a crash right after the first start keeps the hint.
        EXPECT_EQ(Stored("Economy.Save"), R"({"hints":1,"skinItems":[],"activeSkin":"default"})");
        // The fallback of -1 tells a flag that was never written from one stored as 0.
        EXPECT_EQ(Storage::Preferences().GetInt("Economy.IsNew", -1), 0);
    }
    EconomyStart second;
    EXPECT_EQ(second.Model().NumHints(), 1) << "only the first start grants a hint";
}

// The balance goes 1, 0, refused at 0, then 3 and 4; the refresh count goes 1, 1, 2, 3.
TEST_F(EconomyModelTest, HintsAreSpentOneAtATimeAndNeverBelowZero) {
    EconomyStart start;
    EconomyModel& model = start.Model();
    int refreshes = 0;
    model.OnHintsRefresh.Add([&] { ++refreshes; });
    EXPECT_TRUE(model.TryUseHint());
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(model.TryUseHint());
    EXPECT_EQ(model.NumHints(), 0);
    EXPECT_EQ(refreshes, 1) << "a refused hint raises nothing";
    model.AddHints(3);
    model.AddHint();
    EXPECT_EQ(model.NumHints(), 4);
    EXPECT_EQ(refreshes, 3);
    // Save leaves the write pending, so the world has to run on before the stored text is
    // compared.
    start.world.Step(65);
    EXPECT_EQ(Stored("Economy.Save"), R"({"hints":4,"skinItems":[],"activeSkin":"default"})");
}

TEST_F(EconomyModelTest, TheStoredSkinReachesTheBoardAtStartAndEachChangeRestartsInIt) {
    // Only the save is seeded, not the first-start flag, so this start still grants its hint; the
    // test looks at the skin alone.
    Storage::Preferences().SetString("Economy.Save", R"({"hints":2,"activeSkin":"ocean"})");
    EconomyStart start;
    EconomyModel& model = start.Model();
    EXPECT_EQ(VarnApi::currentSkin, "ocean");
    int skinRefreshes = 0;
    model.OnSkinsRefresh.Add([&] { ++skinRefreshes; });
    model.SetActiveSkin("ocean");
    EXPECT_EQ(skinRefreshes, 0) << "the active skin again changes nothing";
    model.SetActiveSkin("default");
    EXPECT_EQ(skinRefreshes, 1);
    EXPECT_EQ(model.ActiveSkin(), "default");
    // The first entry comes from the announcement at start and the second from the change;
    // choosing "ocean" again added none.
    EXPECT_THAT(restartsInSkin, ElementsAre("ocean", "default"));
}

TEST_F(EconomyModelTest, StarPackLevelsAreDrawnInTheStarPackSkinWhateverIsChosen) {
    EconomyStart start;
    EconomyModel& model = start.Model();
    // Pack 666 is the star pack, so the board gets "starpack" although the model stores "ocean".
    VarnApi::currentLevel = {666, 2};
    model.SetActiveSkin("ocean");
    EXPECT_EQ(VarnApi::currentSkin, "starpack");
    VarnApi::currentLevel = {1, 0};
    // Has to differ from the stored "ocean": choosing the same skin would return early and leave
    // the board in "starpack".
    model.SetActiveSkin("default");
    EXPECT_EQ(VarnApi::currentSkin, "default");
}

TEST_F(EconomyModelTest, CatalogueSkinsAreOwnedAndUnknownOnesCannotBeUnlocked) {
    EconomyStart start;
    EconomyModel& model = start.Model();
    EXPECT_TRUE(model.IsSkinUnlocked("default"));
    EXPECT_TRUE(model.IsSkinUnlocked("ocean"));
    EXPECT_FALSE(model.IsSkinUnlocked("gold"));
    EXPECT_FALSE(model.TryUnlockSkin("gold"));
    // The catalogue already makes "ocean" owned, but it is not recorded yet, so the first call
    // succeeds and the second is refused.
    EXPECT_TRUE(model.TryUnlockSkin("ocean"));
    EXPECT_FALSE(model.TryUnlockSkin("ocean")) << "recorded already";
}

// The shipped catalogue lists only skins that content/skins has, the default among them, and
// not the star pack's, which no player chooses.
TEST(ShippedEconomyConfig, ListsTheChoosableSkinsOfTheSkinFolder) {
    Config::ConfigLoader loader;
    loader.SetFolder(std::filesystem::path(VARN_SOURCE_CONTENT_DIR) / "config");
    loader.Register<EconomyConfig>();
    const auto assets = loader.Load();
    const EconomyConfig* config = nullptr;
    // Keeps the first asset that is an EconomyConfig and passes over the others.
    for (const auto& asset : assets)
        config = config ? config : dynamic_cast<const EconomyConfig*>(asset.get());
    ASSERT_NE(config, nullptr);
    std::vector<std::string> skinNames;
    // Skins are matched by the "name" inside each file, not by the file's own name.
    for (const auto& file : std::filesystem::directory_iterator(
             std::filesystem::path(VARN_SOURCE_CONTENT_DIR) / "skins"))
        skinNames.push_back(nlohmann::json::parse(std::ifstream(file.path())).at("name"));
    // Asserted rather than expected, since the next check reads element 0.
    ASSERT_FALSE(config->SkinItems().empty());
    EXPECT_EQ(config->SkinItems()[0].id, "default");
    for (const SkinShopItem& item : config->SkinItems()) {
        EXPECT_THAT(skinNames, testing::Contains(item.id));
        EXPECT_NE(item.id, "starpack");
    }
    EXPECT_EQ(config->GetSkinItem("nope"), nullptr);
}

}  // namespace
}  // namespace VarnFramework::Economy
