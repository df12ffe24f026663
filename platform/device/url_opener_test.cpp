/*
 * Checks which addresses are accepted, then runs the desktop opener against a small shell script
 * in place of a browser. The script writes its arguments to a file, and its exit status decides
 * whether the open counts as failed. Each test that starts it lets the opener go out of scope
 * before reading that file or the log, because the destructor waits for the script.
 */
#include "platform/device/system_url_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/log_capture.h"
#include "core/test_folder.h"

namespace platform {
namespace {

TEST(IsOpenableUrlTest, OnlyWebAndStoreAddresses) {
    for (const char* url : {"https://example.org", "http://example.org/promo?x=1#top",
                            "HTTPS://EXAMPLE.ORG", "market://details?id=io.varn.puzzle"})
        EXPECT_TRUE(IsOpenableUrl(url)) << url;
    for (const char* url :
         {"", "file:///etc/passwd", "javascript:alert(1)", "-help", "https://", "https:///path",
          "market:details?id=x", "ftp://example.org", "https://exa mple.org",
          "https://example.org/\nrm", "https:example.org", "xdg-open https://example.org"})
        EXPECT_FALSE(IsOpenableUrl(url)) << url;
}

// A stand-in opener that records the arguments it was given, one per line.
class SystemUrlOpenerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        opener_ = folder_ / "fake-opener";
        std::ofstream(opener_) << "#!/bin/sh\ncd '" << folder_.string()
                               << "'\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > args\n"
                                  "[ \"$1\" != https://fail.example ]\n";
        chmod(opener_.c_str(), 0755);
    }

    // Gives an empty string when the script never ran, since there is then no file to read.
    std::string RecordedArguments() {
        std::ifstream in(folder_ / "args");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TestFolder temp_;
    // Must stay below temp_: members are initialised in declaration order, and this one reads
    // temp_.Path().
    const std::filesystem::path folder_ = temp_.Path();
    std::filesystem::path opener_;
};

TEST_F(SystemUrlOpenerTest, PassesTheAddressAsOneArgumentWithoutAShell) {
    // ${IFS} takes the place of blanks, which IsOpenableUrl would refuse, so the address gets
    // through to the program while still holding text that a shell would expand.
    const std::string url = "https://example.org/?q=$(touch${IFS}pwned);`touch${IFS}pwned`|'\"&";
    {
        SystemUrlOpener opener(opener_.string());
        EXPECT_TRUE(opener.Open(url));
    }  // waits for the opener to finish
    EXPECT_EQ(RecordedArguments(), url + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "pwned"));
}

TEST_F(SystemUrlOpenerTest, RefusedAndFailedOpensAreReported) {
    const LogCapture capture;
    {
        SystemUrlOpener opener(opener_.string());
        EXPECT_FALSE(opener.Open("file:///etc/passwd\n"));
        // True even though the script exits with 1: Open reports only that the program started,
        // and the failure reaches the log from the watcher thread.
        EXPECT_TRUE(opener.Open("https://fail.example"));
        EXPECT_FALSE(SystemUrlOpener("/no/such/opener").Open("https://example.org"));
    }
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Refused to open 'file:///etc/passwd\\x0a'"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "could not open 'https://fail.example'"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Cannot start '/no/such/opener'"));
    EXPECT_EQ(RecordedArguments(), "https://fail.example\n");  // the refused one never ran
}

}  // namespace
}  // namespace platform
