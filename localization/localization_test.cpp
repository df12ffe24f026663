/*
 * Tests localization from language codes and file parsing up to lookup, Arabic preparation and
 * text elements in a scene. The lookup tests share a fixture with small in-memory tables, a
 * settable device language and a captured log, so they need neither the shipped files nor the
 * machine's locale. The model reads its configuration and language through references, so a test
 * can change either and simply ask again. The element tests step a TestWorld's engine, since the
 * component does its work in Update.
 */
#include <gtest/gtest.h>

#include "core/log_capture.h"
#include "localization/language_provider.h"
#include "localization/localization_model.h"
#include "localization/text_localization.h"
#include "platform/text/right_to_left.h"
#include "platform/ui/test_world.h"
#include "platform/ui/text.h"

namespace VarnFramework::Localization {
namespace {

// An empty region matches any region, so equality is not transitive: "pt" equals "pt-br", yet
// "pt-br" differs from "pt-pt". Code that groups or hashes languages cannot rely on it as an
// ordinary equality. Each pair is compared both ways round, to keep the operator symmetric.
TEST(Language, EqualityIgnoresAnEmptyRegionButNotADifferentOne) {
    struct Case {
        Language a, b;
        bool equal;
    } cases[] = {
        {Language("en"), Language("en", "us"), true},
        {Language("EN", "US"), Language("en", "us"), true},
        {Language("pt", "br"), Language("pt", "pt"), false},
        {Language("pt", "br"), Language("pt"), true},
        {Language("de"), Language("en"), false},
        {Language(), Language::NONE, true},
        {Language(), Language("", "us"), true},
        {Language(), Language::EN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.ToCode() + " vs " + c.b.ToCode());
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.b.Equals(c.a), c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

// With dashes alone the third part is dropped, so "pt-BR-x" has the region "br". After an
// underscore a later dash stays in the region, so "zh_Hant-TW" gives "hant-tw". ToCode joins with
// a dash and lower case whatever the input used, and leaves the dash out when there is no region.
TEST(Language, CodesSplitAtUnderscoreOrDash) {
    struct Case {
        const char* code;
        const char* language;
        const char* region;
        const char* back;
    } cases[] = {
        {"en_US", "en", "us", "en-us"},
        {"en-us", "en", "us", "en-us"},
        {"en", "en", "", "en"},
        {"pt-BR-x", "pt", "br", "pt-br"},
        {"zh_Hant-TW", "zh", "hant-tw", "zh-hant-tw"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const Language language = Language::FromCode(c.code);
        EXPECT_EQ(language.language(), c.language);
        EXPECT_EQ(language.region(), c.region);
        EXPECT_EQ(language.ToCode(), c.back);
    }
}

TEST(LanguageFile, LinesSplitAtTheFirstCommaWithoutQuotes) {
    LogCapture log;
    LanguageData data(Language::EN);
    data.Parse(
        "IDS_A,Plain\n"
        "IDS_B,\"Red, green and blue\"\r\n"
        "IDS_C,First line\\nsecond line\n"
        "no comma here\n"
        "IDS_A,Second value\n"
        "IDS_\"D\",\n");
    // Six lines make four entries: the one without a comma is dropped, and so is the second IDS_A.
    // This is an ASSERT because Entries()[3] below needs the fourth entry to exist.
    ASSERT_EQ(data.Entries().size(), 4u);
    EXPECT_EQ(data.GetString("IDS_A"), "Plain");
    EXPECT_EQ(data.GetString("IDS_B"), "Red, green and blue");
    // The file holds a backslash and an n as two characters; parsing turns them into a real line
    // break.
    EXPECT_EQ(data.GetString("IDS_C"), "First line\nsecond line");
    // An empty value is still a found key, so the result is empty text and not the key. The quotes
    // are taken out of the key as well.
    EXPECT_EQ(data.GetString("IDS_D"), "");
    EXPECT_EQ(data.Entries()[3].key, "IDS_D");
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[Localization] IDS with a key: 'IDS_A' already exists in a 'en' "
                             "language data."));
}

// The language can be changed between calls without building a new model.
struct FixedLanguage final : ILanguageProvider {
    Language language;
    Language GetCurrentLanguage() const override { return language; }
};

// The model refers to config and device, so both must be declared before it. The log is a member
// too, so it already exists when the constructor's body parses the tables.
class LookupTest : public ::testing::Test {
  protected:
    LookupTest() {
        config.Parse(Language::EN,
                     "IDS_PLAY,Play\nIDS_ONLY_EN,Only English\nIDS_STREAK,{0} days, best {0}\n");
        config.Parse(Language("pt", "br"), "IDS_PLAY,Jogar\n");
        config.Parse(Language::AR, "IDS_TWO,سلام\\nعالم\nIDS_STREAK,سلسلة {0}\n");
    }
    LocalizationConfig config;
    FixedLanguage device;
    LocalizationModel model{config, device};
    LogCapture log;
};

TEST_F(LookupTest, RegionMatchesAndMissingLanguagesFallBackToEnglish) {
    device.language = Language("pt", "br");
    EXPECT_EQ(model.GetString("IDS_PLAY"), "Jogar");
    // Checked before the fallbacks below, which do write to the log.
    EXPECT_TRUE(log.Lines().empty());
    device.language = Language("pt");
    EXPECT_EQ(model.GetString("IDS_PLAY"), "Jogar");
    // Two different regions do not match, so Portuguese from Portugal gets English here and not
    // the Brazilian table.
    device.language = Language("pt", "pt");
    EXPECT_EQ(model.GetString("IDS_PLAY"), "Play");
    device.language = Language("de", "de");
    EXPECT_EQ(model.GetString("IDS_PLAY"), "Play");
    EXPECT_TRUE(log.Contains(LogLevel::Plain,
                             "[Localization] Localization for language: 'de-de' not found. "
                             "Falling back to: 'en'."));
}

// Falling back goes by table, not by key: English has IDS_ONLY_EN, but the "pt-br" table exists
// and is the only one searched.
TEST_F(LookupTest, AMissingKeyGivesTheDefaultOrTheKey) {
    device.language = Language("pt", "br");
    EXPECT_EQ(model.GetString("IDS_ONLY_EN"), "IDS_ONLY_EN");
    EXPECT_EQ(model.GetString("IDS_ONLY_EN", "fallback"), "fallback");
    EXPECT_EQ(model.GetString("IDS_PLAY", "fallback"), "Jogar");
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[Localization] IDS with a key: 'IDS_ONLY_EN' not found in a 'pt-br' "
                             "language data."));
}

TEST_F(LookupTest, WithoutEnglishTheKeyComesBackWithAnError) {
    // Empties the tables under the living model, which sees the change through its reference.
    config.Clear();
    device.language = Language("de");
    EXPECT_EQ(model.GetString("IDS_PLAY"), "IDS_PLAY");
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[Localization] Localization for language: 'de' not found and there "
                             "is no localization for default language: 'en'."));
}

TEST_F(LookupTest, ArabicLinesComeBackTopFirstEachEndedByALineBreak) {
    // The region "eg" has no table of its own; it matches plain Arabic both for finding the table
    // and for choosing the preparation.
    device.language = Language("ar", "eg");
    const std::string text = model.GetString("IDS_TWO");
    EXPECT_EQ(text, platform::ShapeRightToLeft("سلام") + "\n" + platform::ShapeRightToLeft("عالم") +
                        "\n");
    // Shaped: the letters are in their joined presentation forms, not the plain ones.
    EXPECT_EQ(text.find("سلام"), std::string::npos);
    // Without an Arabic table the English text still goes through the preparation.
    config.Clear();
    config.Parse(Language::EN, "IDS_PLAY,Play\n");
    // The device's language decides on the preparation, not the table that supplied the text,
    // hence the added line break.
    EXPECT_EQ(model.GetString("IDS_PLAY"), "Play\n");
}

// A value filled into a text: every place of it, and in Arabic before the letters are turned
// around, so that a number is not read backwards and the braces leave nothing behind.
TEST_F(LookupTest, AValueFillsEveryPlaceOfItsTextBeforeArabicIsPrepared) {
    device.language = Language::EN;
    EXPECT_EQ(model.FormatString("IDS_STREAK", "12"), "12 days, best 12");
    // German has no table, so the value is filled into the English text.
    device.language = Language("de");
    EXPECT_EQ(model.FormatString("IDS_STREAK", "3"), "3 days, best 3");
    device.language = Language::AR;
    const std::string arabic = model.FormatString("IDS_STREAK", "12");
    EXPECT_EQ(arabic, PrepareRightToLeft("سلسلة 12"));
    EXPECT_NE(arabic.find("12"), std::string::npos);
    EXPECT_EQ(arabic.find_first_of("{}"), std::string::npos);
}

TEST_F(LookupTest, ATextElementShowsItsKeysTextAndFollowsNewKeys) {
    device.language = Language("pt", "br");
    platform::TestWorld world;
    platform::GameObject& object = world.scenes.CreateGameObject("Label");
    auto& text = object.AddComponent<platform::Text>();
    auto& localization = object.AddComponent<TextLocalization>();
    // Set before the first step, since without it Update would turn to the shared model and load
    // the game's files.
    localization.localizationModel = &model;
    text.text = "IDS_PLAY";
    world.engine.Step(1 / 60.f);
    EXPECT_EQ(text.text, "Jogar");
    text.text = "1-4";  // no key: stays as written
    world.engine.Step(1 / 60.f);
    EXPECT_EQ(text.text, "1-4");
    localization.useKey = true;
    localization.key = "IDS_PLAY";
    // Refresh compares only the element's text with what it last handled, so this write is what
    // makes it look at the new key.
    text.text = "something else";
    world.engine.Step(1 / 60.f);
    EXPECT_EQ(text.text, "Jogar");
    EXPECT_EQ(text.alignment, platform::TextAnchor::MiddleCenter);
}

// Mirroring must happen once: a second pass would turn UpperRight back into UpperLeft.
TEST_F(LookupTest, ArabicTextsHugTheOtherSide) {
    device.language = Language::AR;
    platform::TestWorld world;
    platform::GameObject& object = world.scenes.CreateGameObject("Label");
    auto& text = object.AddComponent<platform::Text>();
    text.text = "IDS_TWO";
    object.AddComponent<TextLocalization>().localizationModel = &model;
    text.alignment = platform::TextAnchor::UpperLeft;  // set after, as layout code does
    world.engine.Step(1 / 60.f);
    // The second frame would undo the mirroring if it were repeated.
    world.engine.Step(1 / 60.f);
    EXPECT_EQ(text.alignment, platform::TextAnchor::UpperRight);
    text.text = "IDS_TWO";  // a new key does not mirror it back
    world.engine.Step(1 / 60.f);
    EXPECT_EQ(text.alignment, platform::TextAnchor::UpperRight);
}

}  // namespace
}  // namespace VarnFramework::Localization
