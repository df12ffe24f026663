/*
 * Checks how configuration assets are loaded, chosen and overwritten. Most tests write JSON assets
 * and a manifest into a temporary folder and read them through a loader that knows PackConfig and
 * SkinConfig. ModelFixture joins such a loader to a recording remote service in a container, so
 * that one list shows service calls and change signals in their order. The ApplyJson tests work on
 * a config object directly, without a folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/log_capture.h"
#include "core/test_folder.h"
#include "framework/abstract_config.h"
#include "framework/config_loader.h"
#include "framework/config_model.h"
#include "framework/test_world.h"

namespace VarnFramework::Config {
namespace {

using ::testing::ElementsAre;

class PackConfig : public Config<PackConfig> {
  public:
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("count", count);
    }
    std::string name = "default";
    int count = 1;
};

class SkinConfig : public Config<SkinConfig> {
  public:
    template <class V>
    void Fields(V& v) {
        v("name", name);
    }
    std::string name;
};

// A config folder of its own for each test.
class ConfigFolder {
  public:
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be read straight afterwards.
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(path / name) << text;
    }
    // The manifest lists the files in the order given.
    void WriteAssets(const std::vector<std::pair<std::string, std::string>>& assets) const {
        // The loader takes the assets in the order of this array, which the tests of how an asset
        // is chosen depend on.
        nlohmann::ordered_json manifest = nlohmann::ordered_json::array();
        for (const auto& [name, text] : assets) {
            Write(name, text);
            manifest.push_back(name);
        }
        Write("manifest.json", manifest.dump());
    }

    TestFolder temp;
    // Refers into temp, so it must stay declared after it.
    const std::filesystem::path& path = temp.Path();
};

// Both classes are registered before anything loads, since an asset whose class the loader does
// not know is left out with an error.
ConfigLoader LoaderFor(const ConfigFolder& folder) {
    ConfigLoader loader;
    loader.Register<PackConfig>();
    loader.Register<SkinConfig>();
    loader.SetFolder(folder.path);
    return loader;
}

// Records what the model asks of it.
class RecordingRemoteService final : public IRemoteConfigService {
  public:
    void Init() override { calls.push_back("Init"); }
    void TryApplyRemote(AbstractConfig* config) override {
        calls.push_back("Try " + config->ConfigID());
    }
    std::vector<std::string> calls;
};

// The container is declared last and so destroyed first, while the service and the loader it
// refers to still exist.
struct ModelFixture {
    explicit ModelFixture(const ConfigFolder& folder) : loader(LoaderFor(folder)) {
        container.BindValue<IRemoteConfigService>(remote);
        container.BindValue(loader);
        container.Bind<ConfigChangedSignal>();
        container.Bind<ConfigModel>();
        // Signals go into the same list as the service's calls, so a test can check that a signal
        // came after them. Listening starts here, before a test calls Init, so the signal from
        // Init is recorded too.
        container.GetInstance<ConfigChangedSignal>().AddListener(
            [this] { remote.calls.push_back("changed"); });
    }
    ConfigModel& Model() { return container.GetInstance<ConfigModel>(); }

    RecordingRemoteService remote;
    ConfigLoader loader;
    Context::InjectionContainer container;
};

// Asset("SkinConfig", true, "skin") gives
// {"class":"SkinConfig","isPlaceholder":true,"name":"skin"}. The arguments are pasted in
// unescaped, so they must not contain quotes or backslashes.
std::string Asset(const std::string& className, bool placeholder, const std::string& name) {
    return R"({"class":")" + className + R"(","isPlaceholder":)" +
           (placeholder ? "true" : "false") + R"(,"name":")" + name + R"("})";
}

TEST(ConfigModelTest, TheFirstNonPlaceholderAssetOfAClassIsChosenOrElseTheLastPlaceholder) {
    struct Case {
        std::vector<bool> placeholders;  // of the assets of one class, in load order
        std::string chosen;
    };
    // With {true, false, true}, asset0 is passed over as a placeholder, asset1 is taken, and the
    // placeholder after it changes nothing. With {true, true, true} no real asset turns up, so the
    // last one, asset2, is used.
    const Case cases[] = {
        {{true, false}, "asset1"}, {{false, false}, "asset0"},      {{true, true, true}, "asset2"},
        {{false, true}, "asset0"}, {{true, false, true}, "asset1"},
    };
    for (const Case& c : cases) {
        ConfigFolder folder;
        std::vector<std::pair<std::string, std::string>> assets;
        for (size_t i = 0; i < c.placeholders.size(); ++i) {
            const std::string name = "asset" + std::to_string(i);
            assets.emplace_back(name + ".json", Asset("PackConfig", c.placeholders[i], name));
        }
        // A second class with just a placeholder shows that the choice is made for each class
        // separately, which gives two chosen configs however many assets PackConfig has.
        assets.emplace_back("skin.json", Asset("SkinConfig", true, "skin"));
        folder.WriteAssets(assets);
        ModelFixture fixture(folder);
        fixture.Model().Init();
        // Must be an ASSERT, because the next line dereferences the pointer.
        ASSERT_NE(fixture.Model().GetConfig<PackConfig>(), nullptr);
        EXPECT_EQ(fixture.Model().GetConfig<PackConfig>()->name, c.chosen);
        EXPECT_EQ(fixture.Model().GetConfig<SkinConfig>()->name, "skin");
        EXPECT_EQ(fixture.Model().GetAllConfigs().size(), 2u);
    }
}

TEST(ConfigModelTest, RemoteAssetsGetTheirActiveValuesAtInitBeforeTheChangeSignal) {
    ConfigFolder folder;
    folder.WriteAssets({
        {"a.json", R"({"class":"PackConfig","isRemote":true,"configID":"packs"})"},
        {"b.json", R"({"class":"SkinConfig"})"},
        {"c.json", R"({"class":"PackConfig","isRemote":true})"},  // not chosen, still tried
    });
    ModelFixture fixture(folder);
    fixture.Model().Init();
    // b.json is not marked isRemote and is not tried. c.json sets no configID, so its ID is its
    // class name, PackConfig.
    EXPECT_THAT(fixture.remote.calls,
                ElementsAre("Init", "Try packs", "Try PackConfig", "changed"));
}

TEST(ConfigModelTest, NewRemoteValuesAreTriedOnEveryAssetOnePerFrameThenSignalledOnce) {
    TestWorld world;
    ConfigFolder folder;
    folder.WriteAssets({
        {"a.json", R"({"class":"PackConfig","configID":"a"})"},
        {"b.json", R"({"class":"SkinConfig","configID":"b"})"},
        {"c.json", R"({"class":"PackConfig","configID":"c"})"},
    });
    ModelFixture fixture(folder);
    fixture.Model().Init();
    // Drops what Init recorded, so the lists below hold only what the raised change causes.
    fixture.remote.calls.clear();

    // The first asset is tried within Raise itself, before a frame passes, and the others follow
    // frame by frame. None of the three is marked isRemote, so unlike at Init that mark does not
    // decide what is tried.
    fixture.remote.OnChanged.Raise();
    EXPECT_THAT(fixture.remote.calls, ElementsAre("Try a"));
    world.Step();
    EXPECT_THAT(fixture.remote.calls, ElementsAre("Try a", "Try b"));
    // These two frames cover the last asset and the signal, which comes once for the whole pass
    // and not once per asset.
    world.Step(2);
    EXPECT_THAT(fixture.remote.calls, ElementsAre("Try a", "Try b", "Try c", "changed"));
}

TEST(ConfigModelTest, AMissingClassIsAnError) {
    ConfigFolder folder;
    folder.WriteAssets({{"a.json", Asset("PackConfig", false, "a")}});
    ModelFixture fixture(folder);
    fixture.Model().Init();
    // Starts after Init, so the error found below comes from the lookup and not from loading.
    LogCapture log;
    EXPECT_EQ(fixture.Model().GetConfig<SkinConfig>(), nullptr);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "Config of type: VarnFramework::Config::(anonymous namespace)::SkinConfig not found."));
}

TEST(ConfigLoaderTest, BrokenAssetsAreLeftOutWithAnErrorNamingFileAndFault) {
    struct Case {
        std::string text;
        std::string error;
    };
    // The faults range from a wrong field type to text that cannot be parsed. In the 1e400 case
    // the number fills columns 31 to 35 of the text, and the error names the last of them. The
    // final case opens 100000 arrays, far beyond the limit of 64 levels.
    const Case cases[] = {
        {R"({"class":"PackConfig","count":"three"})",
         "bad.json: count: expected an integer, got a string"},
        {R"({"class":"RocketConfig"})", "bad.json names an unknown class: RocketConfig."},
        {R"({"count":3})", "bad.json does not name its class in \"class\"."},
        {R"({"class":"PackConfig",)", "bad.json is not valid JSON"},
        {R"({"class":"PackConfig","count":1e400})",
         "bad.json is not valid JSON: number 1e400 at line 1, column 35 is out of range"},
        {R"({"class":"PackConfig","x":)" + std::string(100000, '[') + std::string(100000, ']') +
             "}",
         "bad.json is not valid JSON: nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        ConfigFolder folder;
        // The good asset comes after the bad one, so it is found only if loading goes on past the
        // fault.
        folder.WriteAssets(
            {{"bad.json", c.text}, {"good.json", Asset("SkinConfig", false, "good")}});
        LogCapture log;
        const auto assets = LoaderFor(folder).Load();
        // Stops the test on a wrong count, since the next line reads assets[0].
        ASSERT_EQ(assets.size(), 1u) << c.text;
        EXPECT_EQ(assets[0]->ConfigID(), "SkinConfig");
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.text;
    }
}

TEST(ConfigLoaderTest, TheManifestCannotReachOutsideItsFolder) {
    ConfigFolder folder;
    // One entry is a path that leaves the folder, the other is not a string. Each gets an error
    // that shows the entry as JSON, so the path appears in quotes and the 3 without.
    folder.Write("manifest.json", R"(["../secret.json", 3])");
    LogCapture log;
    EXPECT_TRUE(LoaderFor(folder).Load().empty());
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     R"(lists something that is no file name of the folder: "../secret.json".)"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "lists something that is no file name of the folder: 3."));
}

class ApplyJsonTest : public ::testing::Test {
  protected:
    // The loaded values, "shipped" and 4, differ from the defaults, "default" and 1, so a field
    // that fell back to its default would be noticed. The callback is added after Load, which
    // leaves changes to record only what ApplyJson does.
    void SetUp() override {
        config.Load(
            nlohmann::ordered_json::parse(R"({"configID":"packs","name":"shipped","count":4})"),
            "PackConfig");
        config.OnChanged.Add(
            [this](AbstractConfig& changed) { changes.push_back(changed.ConfigID()); });
    }
    PackConfig config;
    std::vector<std::string> changes;
};

TEST_F(ApplyJsonTest, OverwritesTheNamedFieldsOnlyThenLogsAndCallsOnChanged) {
    LogCapture log;
    // The key that matches no field is ignored and does not make the call fail, and name keeps its
    // value because the text does not mention it.
    config.ApplyJson(R"({"count":9,"unknown":true})");
    EXPECT_EQ(config.name, "shipped");
    EXPECT_EQ(config.count, 9);
    EXPECT_TRUE(log.Contains(LogLevel::Plain, "[Config] Json applied to config: packs."));
    EXPECT_THAT(changes, ElementsAre("packs"));

    config.ApplyJson("");
    EXPECT_THAT(changes, ElementsAre("packs"));
}

TEST_F(ApplyJsonTest, TextThatDoesNotFitChangesNothing) {
    // In the first text the valid name stands before the faulty count, so applying fields one by
    // one would leave name as "new". "[1,2]" is valid JSON but not an object, and 1e400 is too
    // large for a double.
    const std::string texts[] = {R"({"name":"new","count":"many"})", R"({"name":)", "[1,2]",
                                 R"({"name":"new","count":1e400})",
                                 std::string(100000, '[') + std::string(100000, ']')};
    for (const std::string& text : texts) {
        EXPECT_THROW(config.ApplyJson(text), std::invalid_argument) << text;
        EXPECT_EQ(config.name, "shipped") << text;
        EXPECT_EQ(config.count, 4) << text;
    }
    // A refused text must not reach the OnChanged callbacks either.
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace VarnFramework::Config
