/*
 * Covers reading a locale from text, writing it as a tag, and choosing among the environment
 * variables. The parse table needs no environment; the fixture's tests begin with all four
 * variables unset and then add them step by step, so the order of the steps matters.
 */
#include "platform/device/locale.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/log_capture.h"

namespace platform {
namespace {

struct ParseCase {
    const char* text;
    std::optional<DeviceLocale> expected;
};

// The refused rows each break one rule: a language of seven letters, an empty region after the
// separator, a digit in the language, a region of three letters.
const ParseCase PARSE_CASES[] = {
    {"de_DE.UTF-8", DeviceLocale{"de", "DE"}},
    {"sr_RS@latin", DeviceLocale{"sr", "RS"}},
    {"ar", DeviceLocale{"ar", ""}},
    {"pt-br", DeviceLocale{"pt", "BR"}},
    {"FIL_ph.utf8", DeviceLocale{"fil", "PH"}},
    {"C", std::nullopt},
    {"C.UTF-8", std::nullopt},
    {"POSIX", std::nullopt},
    {"", std::nullopt},
    {"english", std::nullopt},
    {"de_", std::nullopt},
    {"d1_DE", std::nullopt},
    {"de_DEU", std::nullopt},
};

TEST(ParseLocaleTest, ReadsPosixAndDashedForms) {
    for (const ParseCase& c : PARSE_CASES)
        EXPECT_EQ(ParseLocale(c.text), c.expected) << "'" << c.text << "'";
}

TEST(DeviceLocaleTest, TagJoinsLanguageAndRegion) {
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ((DeviceLocale{"de", "DE"}).Tag(), "de-DE");
    EXPECT_EQ((DeviceLocale{"ar", ""}).Tag(), "ar");
}

// Each test runs in a process of its own, so the environment can be set freely.
class LocaleEnvironmentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Removes what the machine running the tests has set, which would otherwise decide the
        // result.
        for (const char* name : {"VARN_LOCALE", "LC_ALL", "LC_MESSAGES", "LANG"})
            unsetenv(name);
    }
};

TEST_F(LocaleEnvironmentTest, FirstSetVariableWinsInPosixOrderAfterTheOverride) {
    // Variables are added from the lowest rank to the highest, so each new one must overrule those
    // already set.
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(LocaleFromEnvironment().Tag(), "fr-FR");
    setenv("LC_MESSAGES", "it_IT", 1);
    EXPECT_EQ(LocaleFromEnvironment().Tag(), "it-IT");
    setenv("LC_ALL", "", 1);  // empty counts as unset
    EXPECT_EQ(LocaleFromEnvironment().Tag(), "it-IT");
    setenv("LC_ALL", "es_ES", 1);
    EXPECT_EQ(LocaleFromEnvironment().Tag(), "es-ES");
    setenv("VARN_LOCALE", "ar", 1);
    EXPECT_EQ(LocaleFromEnvironment().Tag(), "ar");
}

TEST_F(LocaleEnvironmentTest, NeutralOrMissingMeansEnglishAndOnlyGarbageWarns) {
    EXPECT_EQ(LocaleFromEnvironment().Tag(), "en");
    setenv("LANG", "de_DE", 1);
    // A neutral LC_ALL ends the search, so LANG's German is not reached, and nothing may be logged
    // for it.
    setenv("LC_ALL", "C.UTF-8", 1);
    const LogCapture capture;
    EXPECT_EQ(LocaleFromEnvironment().Tag(), "en");
    EXPECT_TRUE(capture.Lines().empty());
    // Eight characters without a separator are too long for a language, so this value is malformed
    // and has to warn.
    setenv("LC_ALL", "klingon!", 1);
    EXPECT_EQ(LocaleFromEnvironment().Tag(), "en");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "LC_ALL='klingon!'"));
}

}  // namespace
}  // namespace platform
