/*
 * Checks the JSON text parser against nlohmann's own: texts that both accept must dump alike,
 * while refused ones must throw JsonTextError with a readable message and place. Nested and
 * ManyKeys generate the deep and wide texts that reach the depth limit and the member index. The
 * last test reads from streams, including one opened on a folder.
 */
#include "core/json_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/test_folder.h"

namespace {

using testing::HasSubstr;
using Json = nlohmann::ordered_json;

std::string Nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') +
           std::string(static_cast<size_t>(depth), ']');
}

// An object of `count` members "k0".."k<count-1>", each holding its index.
std::string ManyKeys(int count) {
    std::string text = "{";
    for (int i = 0; i < count; ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    return text + "}";
}

TEST(JsonText, RefusesWhatCannotBeReadSayingWhatAndWhere) {
    // For a number out of range, the column is that of its last character: in {"x":1e400} the
    // number spans columns 6 to 10. The enclosing object counts as a level too, and parsing stops
    // at the 65th open container, however many follow.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"x":1e400})", "number 1e400 at line 1, column 10 is out of range"},
        {"[1,\n -2.5e999]", "number -2.5e999 at line 2, column 9 is out of range"},
        {R"({"x":1,})", "parse error at line 1, column 8: syntax error"},
        {"{} {}", "parse error at line 1, column 4: syntax error"},
        {"", "parse error at line 1, column 1: syntax error"},
        {Nested(MAX_JSON_DEPTH + 1), "nested deeper than 64 levels"},
        {"{\"a\":" + Nested(100000) + "}", "nested deeper than 64 levels"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        try {
            ParseJsonText(text);
            ADD_FAILURE() << "accepted";
        } catch (const JsonTextError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
            EXPECT_THAT(error.what(), testing::Not(HasSubstr("json.exception")));
        }
    }
}

TEST(JsonText, ReadsWhatNlohmannReadsKeepingMemberOrder) {
    const std::string texts[] = {
        R"({"b":1,"a":[true,null,-3,18446744073709551615,2.5e-3,"\u00e9"],"c":{}})",
        R"({"z":1,"y":2,"z":3})",  // a repeated name keeps its first place and its last value
        Nested(MAX_JSON_DEPTH),
        "1.7976931348623157e308",
        ManyKeys(40) + " ",  // large enough for the member index, with a repeat below
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_EQ(ParseJsonText(text).dump(), Json::parse(text).dump());
        // nlohmann::json sorts its members by name and takes the builder's other branch, without
        // the index.
        EXPECT_EQ(ParseJsonText<nlohmann::json>(text).dump(), nlohmann::json::parse(text).dump());
    }
    // The closing brace becomes a comma so that two repeats can follow. The index is built once 16
    // members exist, so k3 enters it in that first pass and k39 on its own insertion; both must
    // keep their places and take the new values.
    std::string repeated = ManyKeys(40);
    repeated.back() = ',';
    repeated += R"("k3":"again","k39":"last"})";
    EXPECT_EQ(ParseJsonText(repeated).dump(), Json::parse(repeated).dump());
}

TEST(JsonText, ManyMembersAreAllKeptInOrder) {
    // Searching the list on each insertion would cost about 1.8 billion name comparisons here.
    const Json json = ParseJsonText(ManyKeys(60000));
    ASSERT_EQ(json.size(), 60000u);
    EXPECT_EQ(json.begin().key(), "k0");
    EXPECT_EQ((--json.end()).key(), "k59999");
    EXPECT_EQ(json["k31337"], 31337);
}

TEST(JsonText, StreamsThatCannotBeReadAreRefused) {
    const TestFolder folder;
    std::ifstream fromFolder(folder.Path());
    EXPECT_THROW(
        {
            try {
                ReadJsonText(fromFolder);
            } catch (const JsonTextError& error) {
                // Tells a failed read from the parse error that an empty text would give. The
                // rethrow lets EXPECT_THROW see the exception.
                EXPECT_THAT(error.what(), HasSubstr("cannot be read"));
                throw;
            }
        },
        JsonTextError);
    std::istringstream text(R"({"a": [1, 2]})");
    EXPECT_EQ(ReadJsonText(text).dump(), R"({"a":[1,2]})");
}

}  // namespace
