// For tests: the promotion in a running context. A content folder of the test's own
// configuration assets (named by VARN_CONTENT_DIR while it lives), a loopback server that serves
// small PNG pictures, the picture cache on an off-screen renderer, a manual clock, a made-up
// catalogue of nine one-star levels, and a main scene with the window canvas, the fade and a
// factory holding the promotion window (its picture view) and any templates the test adds. The
// context runs the config, window, progress and cross-promotion modules, then `Extra...`.
// Test code only.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/log_capture.h"
#include "core/test_folder.h"
#include "engagement/cross_promo_module.h"
#include "engagement/cross_promo_views.h"
#include "engagement/image_cache.h"
#include "framework/config_module.h"
#include "framework/preferences.h"
#include "framework/tab_signals.h"
#include "framework/test_world.h"
#include "framework/varn_context_view.h"
#include "framework/window_factory.h"
#include "framework/window_module.h"
#include "platform/net/test_http_server.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "progression/level_packs_model.h"
#include "progression/star_pack_model.h"

namespace VarnFramework::CrossPromo {

// A PNG of one colour.
inline std::string TestPng(int width, int height, platform::Pixel color = {200, 60, 60, 255}) {
    platform::Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.Set(x, y, color);
    const TestFolder folder;
    const std::filesystem::path file = folder.Path() / "picture.png";
    bitmap.SavePng(file.string());
    std::stringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

// Serves the pictures given to Serve by path (the query aside), a 10 x 20 PNG for any other path,
// and these pages: "/missing.png" answers 404, "/text.png" a text, "/huge.png" endless bytes,
// "/slow.png" a head and then nothing. Counts the requests of each path.
class TestPictureServer {
  public:
    void Serve(const std::string& path, std::string bytes) {
        const std::lock_guard lock(mutex);
        pictures[path] = std::move(bytes);
    }
    int Requests(const std::string& path) {
        const std::lock_guard lock(mutex);
        return requests[path];
    }
    std::string Url(const std::string& path) const { return server.Url(path); }

  private:
    void Answer(std::string_view target, const platform::TestHttpServer::Connection& connection) {
        const std::string path(target.substr(0, target.find('?')));
        std::string picture;
        {
            const std::lock_guard lock(mutex);
            ++requests[path];
            const auto found = pictures.find(path);
            picture = found == pictures.end() ? fallback : found->second;
        }
        using Server = platform::TestHttpServer;
        if (path == "/missing.png") {
            connection.Send(Server::Reply(404, "no such picture"));
        } else if (path == "/text.png") {
            connection.Send(Server::Reply(200, "this is not a picture"));
        } else if (path == "/huge.png") {
            connection.Send(Server::Head(200));
            const std::string chunk(64 * 1024, 'x');
            for (int i = 0; i < 1024 && connection.Send(chunk); ++i) {
            }
        } else if (path == "/slow.png") {
            connection.Send(Server::Head(200, "Content-Length: 1000\r\n"));
            connection.WaitForStop();
        } else {
            connection.Send(Server::Reply(200, picture));
        }
    }

    std::mutex mutex;
    std::map<std::string, std::string> pictures;
    std::map<std::string, int> requests;
    const std::string fallback = TestPng(10, 20);
    platform::TestHttpServer server{
        [this](std::string_view path, const auto& connection) { Answer(path, connection); }};
};

// Binds the test's clock and catalogue, the progress models over them, and the tab signal the
// marketplace placement listens to.
class TestProgressModule final : public Context::ContextModule {
  public:
    void MapBindings() override {
        injectionBinder->BindValue<platform::IClock>(*clock);
        injectionBinder->BindValue(*catalogue);
        injectionBinder->Bind<LevelPacks::LevelPacksModel>();
        injectionBinder->Bind<LevelPacks::StarPackModel>();
        injectionBinder->Bind<Tabs::TabShowingSignal>();
    }

    static inline platform::IClock* clock = nullptr;
    static inline LevelPacks::LevelPacksConfig* catalogue = nullptr;
};

struct NoStartUp final : Context::IContextInitializer {
    void InitializeContext() override {}
};

template <class... Extra>
class PromoContext final : public Context::VarnContext<NoStartUp> {
  protected:
    void AddModules() override {
        Add<Config::ConfigModule>();
        Add<Windows::WindowModule>();
        Add<TestProgressModule>();
        Add<CrossPromoModule>();
        (Add<Extra>(), ...);
    }
};

// "2026-03-01 12:00 UTC" and one day later: day 60 and day 61 of the year.
inline const platform::WallTime FIRST_OF_MARCH =
    std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours{12};

template <class... Extra>
class PromoWorld {
  public:
    using Context = PromoContext<Extra...>;

    // `assets` maps file names under config/ to their text; the manifest lists them in order.
    explicit PromoWorld(const std::vector<std::pair<std::string, std::string>>& assets) {
        const std::filesystem::path config = content.Path() / "config";
        std::filesystem::create_directories(config);
        std::string manifest = "[";
        for (const auto& [name, text] : assets) {
            std::ofstream(config / name) << text;
            manifest += (manifest.size() > 1 ? ",\"" : "\"") + name + "\"";
        }
        std::ofstream(config / "manifest.json") << manifest + "]";
        std::ofstream(config / "app_settings.json") << R"({"remoteConfigUrl":""})";
        setenv("VARN_CONTENT_DIR", content.Path().c_str(), 1);
        setenv("VARN_DATA_DIR", data.Path().c_str(), 1);
        ::LevelPackData pack;
        for (int level = 0; level < 9; ++level) {
            BakedLevelConfig record;
            record.stars = 1;
            pack.SetLevel(level, {.record = record, .file = {}});
        }
        catalogue.levelPacks.push_back(pack);
        TestProgressModule::clock = &clock;
        TestProgressModule::catalogue = &catalogue;
    }
    ~PromoWorld() {
        unsetenv("VARN_CONTENT_DIR");
        unsetenv("VARN_DATA_DIR");
    }
    PromoWorld(const PromoWorld&) = delete;
    PromoWorld& operator=(const PromoWorld&) = delete;

    // A promotion config asset promoting `games` (each a JSON object of CrossPromoData).
    static std::string CrossPromoAsset(const std::string& games, int minLevels = 0,
                                       int randomMode = 0,
                                       const std::string& placements = "[0,1,2,3]") {
        return R"({"class":"CrossPromoConfig","isRemote":true,"randomMode":)" +
               std::to_string(randomMode) + R"(,"minLevelsCompleted":)" +
               std::to_string(minLevels) + R"(,"datas":)" + games + R"(,"enabledPlacements":)" +
               placements + "}";
    }
    // One promoted game whose two pictures the server has under "/<name>/".
    std::string Game(const std::string& name, float weight = 1) const {
        return R"({"gameName":")" + name + R"(","url":"https://example.com/)" + name +
               R"(","weight":)" + std::to_string(weight) + R"(,"interstitial":{"imageUrl":")" +
               server.Url("/" + name + "/big.png") + R"("},"banner":{"imageUrl":")" +
               server.Url("/" + name + "/banner.png") + R"("}})";
    }

    void Start(std::vector<Windows::WindowTemplate> templates = {}) {
        platform::Screen::SetSize({1080, 1920});
        templates.push_back(Windows::MakeWindowTemplate<CrossPromoWindow>(
            "CrossPromoWindow", [](platform::GameObject& window) {
                window.AddComponent<platform::RectTransform>().sizeDelta = {800, 1200};
                window.AddComponent<CrossPromoWindow>();
                platform::GameObject& picture =
                    window.manager().CreateGameObject("Picture", &window.transform());
                picture.AddComponent<platform::RectTransform>().sizeDelta = {700, 1000};
                auto& view = picture.AddComponent<CrossPromoPlacementView>();
                view.image = &picture.AddComponent<platform::Image>();
            }));
        world.scenes.RegisterScene("Main", [this, templates](platform::Scene&) {
            platform::GameObject& canvas = world.scenes.CreateGameObject("Canvas");
            canvas.AddComponent<platform::RectTransform>();
            canvas.AddComponent<platform::Canvas>();
            platform::GameObject& windows =
                world.scenes.CreateGameObject("WindowCanvas", &canvas.transform());
            windows.AddComponent<platform::RectTransform>().Stretch();
            windows.AddComponent<Windows::WindowCanvas>();
            platform::GameObject& fade =
                world.scenes.CreateGameObject("Fade", &windows.transform());
            fade.AddComponent<platform::RectTransform>().Stretch();
            fade.AddComponent<platform::Image>();
            fade.AddComponent<Windows::WindowFade>();
            world.scenes.CreateGameObject("Factory")
                .AddComponent<Windows::WindowFactory>()
                .windowTemplates = templates;
            world.scenes.CreateGameObject("Context").AddComponent<VarnContextView<Context>>();
        });
        world.scenes.LoadScene("Main");
        world.Step();
        container =
            &world.scenes.FindObjectOfType<VarnContextView<Context>>()->GetContext()->Container();
    }

    template <class T>
    T& Get() {
        return container->template GetInstance<T>();
    }
    template <class T>
    T* Find() {
        return world.scenes.FindObjectOfType<T>();
    }
    // Steps frames until `done` holds, at most `frames` of them (the loopback answers within a
    // few); gives whether it came to hold.
    template <class Done>
    bool StepUntil(Done done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) {
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    void CompleteLevels(int count) {
        for (int level = 0; level < count; ++level)
            Get<LevelPacks::LevelPacksModel>().SetLevelCompleted(0, level, 1);
    }
    std::string Stored(const std::string& key) { return preferences.store.GetString(key, ""); }

    Storage::ScopedPreferences preferences;
    TestFolder content;
    TestFolder data;
    TestPictureServer server;
    LogCapture log;
    platform::ManualClock clock{FIRST_OF_MARCH};
    LevelPacks::LevelPacksConfig catalogue;
    platform::OffscreenRenderer renderer{64, 64};
    TestWorld world;
    Utils::ImageCacheSession pictures{renderer, data.Path()};
    VarnFramework::Context::InjectionContainer* container = nullptr;
};

}  // namespace VarnFramework::CrossPromo
