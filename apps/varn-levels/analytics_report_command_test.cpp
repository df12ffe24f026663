// The analytics command on small event files of both back ends, counted by hand: two devices'
// engine files (one with its moved-aside file) and a collector's file with a repeated event.
#include "apps/varn-levels/analytics_report_command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/test_folder.h"

namespace {

std::string EngineEnd(int pack, int level, int stars) {
    auto typed = [](int v) { return R"({"type":"int","value":)" + std::to_string(v) + "}"; };
    return R"({"name":"GameEnd","parameters":{"packID":)" + typed(pack) + R"(,"levelID":)" +
           typed(level) + R"(,"stars":)" + typed(stars) +
           R"(,"music":{"type":"bool","value":true}},"time":"2026-12-23T08:00:00.000Z"})";
}

std::string Hosted(const std::string& id, const std::string& player, const std::string& name,
                   int pack, int level, int stars = 0) {
    return R"({"id":")" + id + R"(","installID":")" + player + R"(","name":")" + name +
           R"(","parameters":{"packID":)" + std::to_string(pack) + R"(,"levelID":)" +
           std::to_string(level) + R"(,"stars":)" + std::to_string(stars) + R"(,"music":"True"}})";
}

class AnalyticsReportTest : public ::testing::Test {
  protected:
    AnalyticsReportTest() {
        // Device a won 1-1 with 1 star, then again with 3 (its older file), and 1-2 with 2; its
        // file also holds lines of other shapes, which count for nothing.
        Write("a/analytics.jsonl",
              {EngineEnd(0, 0, 1), EngineEnd(0, 1, 2), R"({"name":"TabChange","parameters":{}})",
               R"({"name":{"packID":0}})", R"({"name":"GameEnd","parameters":[0, 1]})"});
        Write("a/analytics.jsonl.1", {EngineEnd(0, 0, 3)});
        // Device b won 1-1 with no star; its file ends in a line a kill cut short.
        Write("b/analytics.jsonl", {EngineEnd(0, 0, 0)}, R"({"name":"GameE)");
        // Two players started 1-1 (p twice), one of them won ★-1; q's win of 1-1 came twice.
        Write("collector.jsonl",
              {Hosted("r1-0", "p", "GameStart", 0, 0), Hosted("r1-1", "p", "GameStart", 0, 0),
               Hosted("r2-0", "q", "GameStart", 0, 0), Hosted("r2-1", "q", "GameEnd", 0, 0, 2),
               Hosted("r2-1", "q", "GameEnd", 0, 0, 2), Hosted("r2-2", "q", "GameStart", 666, 0),
               Hosted("r2-3", "q", "GameEnd", 666, 0, 1)});
    }

    void Write(const std::string& name, const std::vector<std::string>& lines,
               const std::string& partial = "") {
        std::filesystem::create_directories((folder.Path() / name).parent_path());
        std::ofstream out(folder.Path() / name);
        for (const std::string& line : lines)
            out << line << "\n";
        out << partial;
    }

    std::string Path(const std::string& name) const { return (folder.Path() / name).string(); }

    int Run(std::vector<std::string> args) {
        std::istringstream in;
        out.str("");
        err.str("");
        return AnalyticsReportCommand({std::move(args), in, out, err, false});
    }

    TestFolder folder;
    std::ostringstream out, err;
};

TEST_F(AnalyticsReportTest, CountsPlayersPerLevelAndTheMedianOfTheirBestStars) {
    ASSERT_EQ(Run({Path("a/analytics.jsonl"), Path("a/analytics.jsonl.1"),
                   Path("b/analytics.jsonl"), Path("collector.jsonl")}),
              EXIT_OK);
    // 1-1 won by a (best 3), b (0) and q (2): median 2.
    EXPECT_EQ(out.str(),
              "level     started  won  median stars\n"
              "1-1             2    3           2.0\n"
              "1-2             0    1           2.0\n"
              "★-1             1    1           1.0\n");
    EXPECT_EQ(err.str(),
              "analytics: " + Path("b/analytics.jsonl") + ": 1 unreadable lines skipped\n");
}

TEST_F(AnalyticsReportTest, JsonRowsAndAnEvenNumberOfWinners) {
    ASSERT_EQ(Run({"--format", "json", Path("a/analytics.jsonl"), Path("b/analytics.jsonl")}),
              EXIT_OK);
    const auto rows = nlohmann::json::parse(out.str());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], nlohmann::json::parse(R"({"level":"1-1","packID":0,"levelID":0,
                                                 "started":0,"won":2,"medianStars":0.5})"));
}

TEST_F(AnalyticsReportTest, MissingFilesAndBadArgumentsAreNamed) {
    EXPECT_EQ(Run({Path("a/analytics.jsonl"), Path("nowhere.jsonl")}), EXIT_REFUSED);
    EXPECT_EQ(err.str(), "analytics: cannot read " + Path("nowhere.jsonl") + "\n");
    EXPECT_THROW(Run({}), UsageError);
    EXPECT_THROW(Run({"--format", "csv", Path("a/analytics.jsonl")}), UsageError);
    EXPECT_THROW(Run({"--since", "today", Path("a/analytics.jsonl")}), UsageError);
}

}  // namespace
