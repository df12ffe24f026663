/*
 * Tests the log sinks from line format to file, fan-out and capture, on real files in a test
 * folder. The file tests write through the sink that FileLogSink returns and read the result back
 * from disk, one of them from four threads at once. The last tests swap the process-wide sink and
 * put it back, and check how control characters in outside text are shown.
 */
#include "platform/log/log_sinks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "core/log_capture.h"
#include "core/test_folder.h"
#include "platform/log/printable.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// `folder_` is initialised from `temp_`, so `temp_` has to stay declared first.
class LogFileTest : public ::testing::Test {
  protected:
    TestFolder temp_;
    const std::filesystem::path folder_ = temp_.Path();
};

TEST(FormatLogLineTest, AllButPlainLinesArePrefixed) {
    EXPECT_EQ(FormatLogLine(LogLevel::Plain, "[Config] fetched."), "[Config] fetched.");
    EXPECT_EQ(FormatLogLine(LogLevel::Debug, "[Audio] Playing."), "debug: [Audio] Playing.");
    EXPECT_EQ(FormatLogLine(LogLevel::Warning, "[Ads] slow."), "warning: [Ads] slow.");
    EXPECT_EQ(FormatLogLine(LogLevel::Error, "[Utils] bad."), "error: [Utils] bad.");
}

TEST_F(LogFileTest, AppendsStampedLinesAcrossReopens) {
    const auto path = folder_ / "logs" / "varn.log";
    // Each sink is a temporary that is gone at the end of its statement, so the second line passes
    // only if reopening appends instead of truncating.
    FileLogSink(path)(LogLevel::Plain, "[App] first run.");
    FileLogSink(path)(LogLevel::Error, "[App] second run.");

    const std::string stamp = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\dZ )";
    const std::string text = ReadFile(path);
    // regex_match has to cover the whole text, so an extra line or a missing newline fails as
    // well.
    EXPECT_TRUE(std::regex_match(text, std::regex(stamp + R"(\[App\] first run\.\n)" + stamp +
                                                  R"(error: \[App\] second run\.\n)")))
        << text;
}

TEST_F(LogFileTest, LinesFromManyThreadsStayWhole) {
    const auto path = folder_ / "varn.log";
    const LogSink sink = FileLogSink(path);
    // Declared after `sink`, so the threads are joined before the sink they refer to is destroyed,
    // even on an early return.
    std::vector<std::jthread> writers;
    for (int t = 0; t < 4; ++t) {
        writers.emplace_back([&sink, t] {
            for (int i = 0; i < 200; ++i)
                sink(LogLevel::Warning, "[Net] thread " + std::to_string(t) + " line " +
                                            std::to_string(i) + " of a fairly long message.");
        });
    }
    // Destroying a jthread joins it, so all lines are written before the file is read.
    writers.clear();

    std::ifstream in(path);
    const std::regex whole(
        R"(\S+ \S+ warning: \[Net\] thread \d line \d+ of a fairly long message\.)");
    int count = 0;
    for (std::string line; std::getline(in, line); ++count)
        ASSERT_TRUE(std::regex_match(line, whole)) << line;
    // 4 threads times 200 lines; a lost line shows here, a torn one in the match above.
    EXPECT_EQ(count, 800);
}

TEST_F(LogFileTest, UnopenablePathGivesNoSinkAndSaysWhy) {
    const LogCapture capture;
    EXPECT_FALSE(FileLogSink(folder_));  // a folder, not a file
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "log file '" + folder_.string() + "'"));
}

TEST(FanOutLogSinkTest, EverySinkGetsEveryLineInOrder) {
    std::vector<std::string> first, second;
    // The empty sink in the middle must be skipped without keeping the third from its lines.
    const LogSink fanOut = FanOutLogSink({
        [&](LogLevel, std::string_view text) { first.emplace_back(text); },
        LogSink{},
        [&](LogLevel level, std::string_view text) {
            second.push_back(FormatLogLine(level, text));
        },
    });
    fanOut(LogLevel::Plain, "a");
    fanOut(LogLevel::Warning, "b");
    EXPECT_THAT(first, ElementsAre("a", "b"));
    EXPECT_THAT(second, ElementsAre("a", "warning: b"));
}

TEST(LogCaptureTest, CapturesEveryThreadAndRestoresThePreviousSink) {
    std::vector<std::string> outer;
    const LogSink before =
        SetLogSink([&](LogLevel, std::string_view text) { outer.emplace_back(text); });
    {
        const LogCapture capture;
        // Joined at once, so the worker's line is captured before the checks.
        std::jthread([] { LogWarning("[Net] from a worker."); }).join();
        LogError("[Storage] from main.");
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "from a worker"));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "from main"));
        EXPECT_FALSE(capture.Contains(LogLevel::Plain, "from main"));
    }
    Log("[App] after.");
    // The sink set above refers to the local `outer`, so it must not stay installed after this
    // test.
    SetLogSink(before);
    EXPECT_THAT(outer, ElementsAre("[App] after."));
}

TEST(PrintableTest, ControlCharactersCannotBreakOrForgeALine) {
    EXPECT_EQ(Printable("https://a.example/\nerror: [Fake] forged\r\t\x7f"),
              "https://a.example/\\x0aerror: [Fake] forged\\x0d\\x09\\x7f");
    EXPECT_EQ(Printable("\xd9\x85 plain"), "\xd9\x85 plain");  // UTF-8 passes untouched
}

}  // namespace
}  // namespace platform
