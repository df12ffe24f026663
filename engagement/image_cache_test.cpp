// The picture cache against a loopback server: file names made safe, a download kept as a file
// and read from it in a later run, shared requests, and every way a download can fail. What is
// stored is read from the store and the cache folder themselves.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engagement/image_cache.h"
#include "engagement/test_promo_world.h"

namespace VarnFramework::Utils {
namespace {

namespace fs = std::filesystem;
using CrossPromo::TestPictureServer;
using CrossPromo::TestPng;

// Each case passes 7 as the number, so the leading 7 marks where the random part goes; a segment
// that is empty or made of dots leaves the 7 alone.
TEST(ImageCacheFileName, KeepsTheLastSegmentSafeAndInsideTheFolder) {
    // Long enough to pass the limit of 64: with .png the cut leaves 1 + 59 + 4 characters, without
    // an extension 1 + 63.
    const std::string longName(200, 'a');
    const struct {
        std::string url;
        std::string name;
    } cases[] = {
        {"http://host/games/b/picture.png", "7picture.png"},
        {"http://127.0.0.1:8080/a/../../x.png?y", "7x.png"},
        {"http://host/x.png#part", "7x.png"},
        {"http://host/A/B.JPG", "7B.jpg"},
        {"http://host/a\\..\\..\\evil.jpeg", "7evil.jpeg"},
        {"http://host/run.exe", "7run"},
        {"http://host/folder/", "7"},
        {"http://host/..", "7"},
        {"http://host/...png", "7png"},
        {"http://host/%2e%2e%2fpasswd", "7_2e_2e_2fpasswd"},
        {"http://host/a b;c|d.png", "7a_b_c_d.png"},
        {"http://host/" + longName + ".png", "7" + std::string(59, 'a') + ".png"},
        {"http://host/" + longName, "7" + std::string(63, 'a')},
    };
    for (const auto& [url, name] : cases)
        EXPECT_EQ(ImageCacheFileName(url, 7), name) << url;
    // The number is taken modulo 2147483647, so this value wraps to 0.
    EXPECT_EQ(ImageCacheFileName("http://host/x.png", 2147483647u), "0x.png");
}

class ImageCacheTest : public ::testing::Test {
  protected:
    // Loads `url` and steps until an answer comes or `frames` frames (a second at most) have
    // passed.
    struct Answer {
        std::optional<platform::Sprite> picture;
        int errors = 0;
    };
    // The callbacks write into answer, and the loop looks at it before each frame, so an answer
    // given inside Load costs no frame. The sleep lets real time pass for the server: 200 frames
    // of 5 ms are about a second, well beyond the fixture session's timeout of 300 ms.
    Answer LoadAndWait(const std::string& url, int frames = 200) {
        Answer answer;
        ImageCache::Load(
            url, [&](const platform::Sprite& sprite) { answer.picture = sprite; },
            [&] { ++answer.errors; });
        for (int i = 0; i < frames && !answer.picture && answer.errors == 0; ++i) {
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return answer;
    }
    std::vector<fs::path> FilesUnder(const fs::path& folder) {
        std::vector<fs::path> files;
        // The walk goes into subfolders, so a file written outside the cache folder but under the
        // given one is found too.
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        return files;
    }
    std::string Stored(const std::string& key) { return preferences.store.GetString(key, ""); }

    // Members go in reverse order, so the session, declared last, ends while the renderer and the
    // folder it was given still exist.
    Storage::ScopedPreferences preferences;
    TestFolder data;
    TestPictureServer server;
    LogCapture log;
    platform::OffscreenRenderer renderer{64, 64};
    TestWorld world;
    // Optional, so that a test can end the session and begin another over the same preferences and
    // folder, as a restart of the game would.
    std::optional<ImageCacheSession> session{
        std::in_place, renderer, data.Path(),
        ImageCacheSession::Limits{.maxBytes = 256 * 1024,
                                  .timeout = std::chrono::milliseconds(300)}};
};

TEST_F(ImageCacheTest, ADownloadIsKeptAsAFileAndReadFromItInTheNextRun) {
    const std::string picture = TestPng(12, 7);
    server.Serve("/games/promo.png", picture);
    const std::string url = server.Url("/games/promo.png?v=2");
    const Answer first = LoadAndWait(url);
    ASSERT_TRUE(first.picture);
    EXPECT_EQ(first.picture->size, (platform::PixelSize{12, 7}));
    EXPECT_EQ(renderer.TextureSize(first.picture->texture), (platform::PixelSize{12, 7}));
    const fs::path stored = Stored(url);
    ASSERT_EQ(stored.parent_path(), session->CacheFolder());
    // The name begins with a number drawn at random, so just its end can be compared.
    EXPECT_TRUE(stored.filename().string().ends_with("promo.png")) << stored;
    std::stringstream bytes;
    bytes << std::ifstream(stored, std::ios::binary).rdbuf();
    EXPECT_EQ(bytes.str(), picture);
    EXPECT_TRUE(
        log.Contains(LogLevel::Plain, "[Utils] Downloading texture for url: '" + url + "'."));
    EXPECT_TRUE(
        log.Contains(LogLevel::Plain, "[Utils] Saving downloaded texture to cache for url: '" +
                                          url + "' at path: '" + stored.string() + "'."));

    session.reset();  // the next run
    // The store and the file are what links the two runs. The request count of 1 below shows that
    // the server was not asked again.
    session.emplace(renderer, data.Path());
    const Answer second = LoadAndWait(url);
    ASSERT_TRUE(second.picture);
    EXPECT_EQ(second.picture->size, (platform::PixelSize{12, 7}));
    EXPECT_EQ(server.Requests("/games/promo.png"), 1);
    EXPECT_TRUE(log.Contains(
        LogLevel::Plain, "[Utils] Loading texture from path: 'file://" + stored.string() + "'."));
}

TEST_F(ImageCacheTest, RequestsWhileItDownloadsAreAllAnsweredByOneDownload) {
    const std::string url = server.Url("/shared.png");
    int answers = 0;
    // Three requests are made before a frame runs and LoadAndWait adds the fourth, so they all
    // share one download.
    ImageCache::Load(url, [&](const platform::Sprite&) { ++answers; });
    ImageCache::Load(url, [&](const platform::Sprite&) { ++answers; });
    ImageCache::Load(url);  // with no callbacks at all
    const Answer third = LoadAndWait(url);
    ASSERT_TRUE(third.picture);
    // Just the first two requests count here: the third has no callback and the fourth writes into
    // its own Answer.
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(server.Requests("/shared.png"), 1);

    const Answer later = LoadAndWait(url);  // already loaded: answered at once
    EXPECT_TRUE(later.picture);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(server.Requests("/shared.png"), 1);
}

TEST_F(ImageCacheTest, AHostileAddressLandsInsideTheCacheFolder) {
    const std::string url = server.Url("/a/../../x.png?y");
    ASSERT_TRUE(LoadAndWait(url).picture);
    // The whole data folder is searched, so a second file anywhere in it would fail the count.
    const std::vector<fs::path> files = FilesUnder(data.Path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].parent_path(), session->CacheFolder());
    EXPECT_EQ(fs::path(Stored(url)), files[0]);
}

// Each failure calls the error callback once, logs what went wrong and stores nothing; the game
// goes on.
TEST_F(ImageCacheTest, AFailedDownloadIsReportedAndNothingIsStored) {
    // An empty error means that the reason is not compared, just the line naming the address. The
    // last address has no scheme at all.
    const struct {
        std::string url;
        std::string error;
    } cases[] = {
        {server.Url("/missing.png"), "404"},
        {server.Url("/text.png"), "not a PNG or JPEG picture"},
        {server.Url("/huge.png"), ""},
        {server.Url("/slow.png"), ""},
        {"file:///etc/passwd", "only http and https addresses are loaded"},
        {"Rater.TryCount", "only http and https addresses are loaded"},
    };
    for (const auto& [url, error] : cases) {
        const Answer answer = LoadAndWait(url);
        EXPECT_FALSE(answer.picture) << url;
        EXPECT_EQ(answer.errors, 1) << url;
        // The log gathers the lines of all the cases, so the address in the text ties this one to
        // its own case.
        EXPECT_TRUE(log.Contains(LogLevel::Error,
                                 "[Utils] Error downloading image from: '" + url + "'. Error: "))
            << url;
        if (!error.empty()) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, error)) << url;
        }
        EXPECT_EQ(Stored(url), "") << url;
    }
    EXPECT_TRUE(FilesUnder(data.Path()).empty());
}

TEST_F(ImageCacheTest, AnEmptyAddressIsAnErrorAndNeverAnswered) {
    // No answer ends the wait early here, so it runs its full length; 10 frames keep that to about
    // 50 ms.
    const Answer answer = LoadAndWait("", 10);
    EXPECT_FALSE(answer.picture);
    EXPECT_EQ(answer.errors, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Utils] Image url cannot be empty."));
}

TEST_F(ImageCacheTest, ACachedFileThatIsGoneIsDownloadedAgain) {
    const std::string url = server.Url("/gone.png");
    ASSERT_TRUE(LoadAndWait(url).picture);
    // The stored path stays behind while its file goes. A new session follows, so that the picture
    // loaded earlier cannot answer the request.
    fs::remove(Stored(url));
    session.reset();
    session.emplace(renderer, data.Path());
    const Answer again = LoadAndWait(url);
    ASSERT_TRUE(again.picture);
    EXPECT_EQ(server.Requests("/gone.png"), 2);
    EXPECT_TRUE(fs::exists(Stored(url)));
}

TEST_F(ImageCacheTest, APictureTooLargeToDecodeIsRefusedBeforeDecoding) {
    // A PNG whose header states 5000 x 5000 pixels.
    std::string picture = TestPng(4, 4);
    // In a PNG the width starts at byte 16 and the height at byte 20, four bytes each, highest
    // first: 0x1388 is 5000. The pixel data stays that of the 4 x 4 picture, so the size in the
    // message must come from the header.
    picture[16] = 0, picture[17] = 0, picture[18] = 0x13, picture[19] = 0x88;
    picture[20] = 0, picture[21] = 0, picture[22] = 0x13, picture[23] = 0x88;
    server.Serve("/large.png", picture);
    const Answer answer = LoadAndWait(server.Url("/large.png"));
    EXPECT_EQ(answer.errors, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "5000 x 5000 pixels"));
}

}  // namespace
}  // namespace VarnFramework::Utils
