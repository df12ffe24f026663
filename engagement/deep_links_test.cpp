// Deep links and the install origin: what a link's origin reads as and how it is cleaned, what a
// link opens, the install referrer a store leaves, and the stored install origin over game time
// (read back from the store itself).
#include <gtest/gtest.h>

#include <fstream>

#include "core/log_capture.h"
#include "core/test_folder.h"
#include "engagement/deep_link_destination.h"
#include "engagement/deep_link_origin.h"
#include "engagement/deep_links_model.h"
#include "framework/preferences.h"
#include "framework/test_world.h"

namespace VarnFramework::DeepLinks {
namespace {

TEST(DeepLinkOrigin, IsTheOriginValueOfTheLinksQuery) {
    struct Case {
        const char* link;
        const char* origin;
        bool error;
    } cases[] = {
        {"varn://open?origin=summer", "summer", false},
        {"varn://open?utm_source=ad&origin=winter&x=1", "winter", false},
        {"VARN://open?origin= spring ", "spring", false},
        {"varn://open?origin=", "", false},
        {"varn://open", "", true},
        {"varn://open?utm_source=ad", "", true},
        {"varn://origin=summer", "", true},  // not in a query
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // Made anew for each link, so an error line from an earlier case cannot count for this
        // one.
        LogCapture log;
        EXPECT_EQ(LinkOrigin(c.link), c.origin);
        EXPECT_EQ(log.Contains(LogLevel::Error, "[Utils.Parse]"), c.error);
    }
}

// The cases work on bytes and on whole UTF-8 characters: C2 85 is a control character and goes,
// while C2 A0, a no-break space, stays. In the last case 63 letters and a two-byte character make
// 65 bytes, so the whole character is dropped rather than cut in half.
TEST(DeepLinkOrigin, IsKeptWithoutControlCharactersOrBrokenTextAndAtMost64Bytes) {
    const std::string longest(MAX_ORIGIN_LENGTH, 'a');
    // The "stray bytes" literal below is written in two pieces because a and b are hex digits and
    // would otherwise be taken into the \xFF escape.
    struct Case {
        const char* name;
        std::string origin;
        std::string clean;
    } cases[] = {
        {"plain", "summer-2026_ad.1", "summer-2026_ad.1"},
        {"line breaks", "sum\r\nmer", "summer"},
        {"escape and delete", "a\x1b[31m\x7f b", "a[31m b"},
        {"C1 control", "\xC2\x85x\xC2\xA0y", "x\xC2\xA0y"},
        {"stray bytes",
         "\xFF"
         "ab\x80",
         "ab"},
        {"overlong slash",
         "\xC0\xAF"
         "x",
         "x"},
        {"surrogate", "\xED\xA0\x80z", "z"},
        {"cut short", "ok\xE2\x82", "ok"},
        {"Arabic", "\xD8\xB5\xD9\x8A\xD9\x81", "\xD8\xB5\xD9\x8A\xD9\x81"},
        {"too long", longest + "bcd", longest},
        {"no half character", std::string(MAX_ORIGIN_LENGTH - 1, 'a') + "\xC3\xA9",
         std::string(MAX_ORIGIN_LENGTH - 1, 'a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CleanOrigin(c.origin), c.clean);
    }
}

// `known` and `tab` are separate answers: "open" and an empty word are known but name no tab,
// while "settings" is unknown. The word ends at a slash or question mark, so "shop/skins" opens
// the shop, and its case is ignored.
TEST(DeepLinkDestination, TheLinksFirstWordNamesTheScreen) {
    using Tabs::TabType;
    struct Case {
        const char* link;
        bool known;
        std::optional<TabType> tab;
    } cases[] = {
        {"varn://open?origin=summer", true, std::nullopt},
        {"varn://", true, std::nullopt},
        {"varn:open", true, std::nullopt},
        {"varn://play", true, TabType::Gameplay},
        {"VARN://Packs?origin=x", true, TabType::LevelPacks},
        {"varn://shop/skins", true, TabType::Marketplace},
        {"varn://settings", false, std::nullopt},
        {"varn://../../etc", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        const DeepLinkDestination destination = GetDeepLinkDestination(c.link);
        EXPECT_EQ(destination.known, c.known);
        EXPECT_EQ(destination.tab, c.tab);
    }
}

// The "huge" text is 7 + 5000 = 5007 bytes, over the limit of 4096, so it is refused although it
// names an origin.
TEST(InstallReferrer, IsReadOnTheFirstStartOnlyAndOnlyWhenItNamesAnOrigin) {
    TestFolder folder;
    const std::filesystem::path file = folder.Path() / "install_referrer.txt";
    struct Case {
        const char* name;
        std::optional<std::string> referrer;  // none: no file
        bool firstStart;
        std::vector<std::string> origins;
        const char* error;
    } cases[] = {
        {"campaign", "utm_source=ad&origin=summer&utm_medium=cpc", true, {"summer"}, nullptr},
        {"later start", "origin=summer", false, {}, nullptr},
        {"no origin", "utm_source=ad", true, {}, nullptr},
        {"no file", std::nullopt, true, {}, nullptr},
        {"huge", "origin=" + std::string(5000, 'x'), true, {}, "larger than 4096 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is shared by all cases, so the previous referrer has to go, or "no file"
        // would find one.
        std::filesystem::remove(file);
        if (c.referrer)
            std::ofstream(file) << *c.referrer;
        InstallReferrerDeepLinksService service(file, c.firstStart);
        std::vector<std::string> origins;
        // Added before Initialize, which dispatches before it returns.
        service.DeeplinkCallback.Add([&](std::string origin) { origins.push_back(origin); });
        LogCapture log;
        service.Initialize();
        EXPECT_EQ(origins, c.origins);
        // Only a case that names an error checks the log; the others check the origins alone.
        if (c.error) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
        }
    }
}

// A link service whose link the test hands over when it likes.
struct LaterLinks final : IDeepLinksService {
    void Initialize() override { ++initialized; }
    void Deliver(const std::string& origin) { DeeplinkCallback.Raise(origin); }
    int initialized = 0;
};

// Runs the model on real signals and a stepped clock, with its two services under the test's
// control. The listeners are added in the constructor, before a test can call Start, so origins
// dispatched during start-up are recorded too.
class DeepLinksModelTest : public ::testing::Test {
  protected:
    DeepLinksModelTest() {
        container.Bind<DeepLinkCalledSignal>();
        container.Bind<DeepLinkInitializedSignal>();
        container.Bind<DeepLinksModel>();
        container.GetInstance<DeepLinkCalledSignal>().AddListener(
            [this](const std::string& origin) { called.push_back(origin); });
        container.GetInstance<DeepLinkInitializedSignal>().AddListener(
            [this](const std::string& origin) { initialized.push_back(origin); });
    }

    // A start of the game: the command line's links, then the later ones.
    DeepLinksModel& Start(std::vector<std::string> links = {}) {
        // Call Start once per test: a second call would free the service whose address the model
        // already holds.
        platformLinks = std::make_unique<PlatformDeepLinksService>(std::move(links));
        DeepLinksModel& model = container.GetInstance<DeepLinksModel>();
        model.AddService(*platformLinks);
        model.AddService(later);
        model.Initialize();
        return model;
    }
    // The clock runs at 60 steps a second. Adding 0.5 rounds to the nearest step, so a product
    // such as 9.9 * 60 that falls just under 594 is not cut to 593.
    void Seconds(double seconds) { world.Step(static_cast<int>(seconds * 60 + 0.5)); }
    std::string Stored() {
        return Storage::Preferences().GetString("DeepLinks.InstallOrigin", "<none>");
    }

    // Members are destroyed in reverse order, so the preferences outlast everything that uses
    // them, and the container goes before the two services its model points to.
    Storage::ScopedPreferences preferences;
    TestWorld world;
    std::unique_ptr<PlatformDeepLinksService> platformLinks;
    LaterLinks later;
    Context::InjectionContainer container;
    std::vector<std::string> called;
    std::vector<std::string> initialized;
};

// 9.9 seconds are 594 steps and 0.2 more are 12, so the second check comes at step 606, just past
// the 600 that make ten seconds.
TEST_F(DeepLinksModelTest, WithoutALinkTheInstallOriginBecomesDefaultAfterTenSeconds) {
    Start();
    EXPECT_EQ(later.initialized, 1);
    Seconds(9.9);
    EXPECT_EQ(Stored(), "<none>");
    EXPECT_TRUE(initialized.empty());
    Seconds(0.2);
    EXPECT_EQ(Stored(), "default");
    EXPECT_EQ(initialized, (std::vector<std::string>{"default"}));
    Seconds(20);
    EXPECT_EQ(initialized.size(), 1u);  // once a run
}

// The origin is stored as soon as the link comes, at step 180, but the initialized signal still
// waits for the ten seconds, which are over at step 606.
TEST_F(DeepLinksModelTest, ADeferredLinkThreeSecondsInSetsTheOriginTheSignalCarriesAtTen) {
    Start();
    Seconds(3);
    later.Deliver("summer");
    EXPECT_EQ(Stored(), "summer");
    Seconds(7.1);
    EXPECT_EQ(called, (std::vector<std::string>{"summer"}));
    EXPECT_EQ(initialized, (std::vector<std::string>{"summer"}));
}

// An origin can be in place already for two reasons: an earlier run stored it, or the wait ended
// and stored "default". A link at 15 seconds meets the second. In both cases the link still
// reaches the called signal.
TEST_F(DeepLinksModelTest, AnOriginStoredOnceIsNeverReplacedButEveryLinkIsReported) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;  // before the start
        double after;                       // seconds before the link comes
        const char* expected;
    } cases[] = {
        {"a later run", "spring", 1, "spring"},
        {"after the default", std::nullopt, 15, "default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own store, set up before the model is made and outliving it.
        Storage::ScopedPreferences fresh;
        if (c.stored)
            Storage::Preferences().SetString("DeepLinks.InstallOrigin", *c.stored);
        called.clear();
        {
            LaterLinks links;  // outlives the model, as the module's services do
            // Built by hand rather than taken from the container, so that each case starts with a
            // new model. Inject ties it to the container's signals, which is why `called` still
            // fills.
            DeepLinksModel model;
            container.Inject(model);
            model.AddService(links);
            model.Initialize();
            Seconds(c.after);
            links.Deliver("summer");
            EXPECT_EQ(called, (std::vector<std::string>{"summer"}));
            EXPECT_EQ(Stored(), c.expected);
        }
    }
}

// A link without an origin is reported as an empty string, not passed over. The error line comes
// from the received link, since Deliver hands its origin over without parsing.
TEST_F(DeepLinksModelTest, TheCommandLinesLinkIsReportedAtTheStartAlsoWithoutAnOrigin) {
    LogCapture log;
    Start({"varn://open?origin=summer"});
    EXPECT_EQ(called, (std::vector<std::string>{"summer"}));
    EXPECT_EQ(Stored(), "summer");

    called.clear();
    platformLinks->Receive("varn://open");
    later.Deliver("");
    EXPECT_EQ(called, (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Utils.Parse]"));
}

// An empty origin leaves the key unwritten, so a later link can still set it.
TEST_F(DeepLinksModelTest, AnEmptyOriginSetsNothingAndAHostileOneIsCleanedBeforeItIsKept) {
    Start({"varn://open?utm=1"});
    EXPECT_EQ(called, (std::vector<std::string>{""}));
    EXPECT_EQ(Stored(), "<none>");
    LogCapture log;
    later.Deliver("sum\nmer\x1b" + std::string(100, 'x'));
    // With the line break and escape gone, "summer" takes 6 of the 64 bytes and 58 of the 100 x's
    // fit after it.
    const std::string clean = "summer" + std::string(MAX_ORIGIN_LENGTH - 6, 'x');
    EXPECT_EQ(called.back(), clean);
    EXPECT_EQ(Stored(), clean);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "sum\\x0amer\\x1b"));
    // The warning quotes the raw origin with its control characters escaped; a raw line break
    // would split one log entry into two.
    for (const LogLine& line : log.Lines())
        EXPECT_EQ(line.message.find('\n'), std::string::npos) << line;
}

}  // namespace
}  // namespace VarnFramework::DeepLinks
