/*
 * Checks the JSON form of records that declare their members through Fields, in both directions.
 * Outer has a member of several supported kinds, among them a vector of Inner records and a single
 * nested one, so one document can exercise nesting and error paths. The tests cover writing,
 * reading over existing values, refused values with their exact messages, and the edges of the
 * integer range.
 */
#include "core/json_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum class Mood : int32_t { Calm = 1, Busy = 2 };

struct Inner {
    int count = 0;
    std::string label = "none";

    template <class V>
    void Fields(V& v) {
        v("count", count);
        v("label", label);
    }
    friend bool operator==(const Inner&, const Inner&) = default;
};

struct Outer {
    bool on = false;
    // The ratios compared here, 0.5 and 2, are exact in binary. A value such as 0.1f would be
    // written with the extra digits it gains as a double.
    float ratio = 0.5f;
    Mood mood = Mood::Calm;
    // Narrower than int, so the range check must use the member's own limit: 40000 is refused
    // because it exceeds 32767.
    int16_t small = 0;
    std::vector<Inner> items;
    Inner single;

    template <class V>
    void Fields(V& v) {
        v("on", on);
        v("ratio", ratio);
        v("mood", mood);
        v("small", small);
        v("items", items);
        v("single", single);
    }
};

using Json = nlohmann::ordered_json;

TEST(JsonFields, WritesInDeclarationOrder) {
    Outer outer;
    outer.on = true;
    outer.mood = Mood::Busy;
    outer.items = {{1, "a"}, {2, "b"}};
    EXPECT_EQ(ToJson(outer).dump(),
              R"({"on":true,"ratio":0.5,"mood":2,"small":0,"items":[{"count":1,"label":"a"},)"
              R"({"count":2,"label":"b"}],"single":{"count":0,"label":"none"}})");
}

TEST(JsonFields, ReadKeepsMissingMembersAndIgnoresUnknownOnes) {
    Outer outer;
    outer.ratio = 2.0f;
    outer.single = {7, "kept"};
    FromJson(Json::parse(R"({"on":true,"mood":2,"extra":[1,2],"single":{"count":9},
                              "items":[{"label":"x"}]})"),
             outer);
    EXPECT_TRUE(outer.on);
    EXPECT_EQ(outer.ratio, 2.0f);
    EXPECT_EQ(outer.mood, Mood::Busy);
    EXPECT_EQ(outer.single, (Inner{9, "kept"}));
    // A vector is replaced, not merged, and its elements start from Inner's defaults, so the
    // missing count is 0. The nested record above is read in place and keeps its label.
    EXPECT_EQ(outer.items, (std::vector<Inner>{{0, "x"}}));

    Outer copy;
    FromJson(ToJson(outer), copy);
    // Outer has no equality operator, so the round trip is compared through the JSON of both
    // records.
    EXPECT_EQ(ToJson(copy), ToJson(outer));
}

TEST(JsonFields, WrongTypesNameTheFieldAndLeaveTheRecordAlone) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"on":1})", "on: expected true or false, got an integer"},
        {R"({"ratio":"fast"})", "ratio: expected a number, got a string"},
        {R"({"mood":1.5})", "mood: expected an integer, got a fractional number"},
        {R"({"small":40000})", "small: integer 40000 is out of range"},
        // A float member cannot hold it: read as infinity it would be written back as null.
        {R"({"ratio":-1e39})", "ratio: number -1e+39 is out of range"},
        {R"({"items":{}})", "items: expected an array, got an object"},
        {R"({"items":[{"count":1},{"count":null}]})",
         "items[1].count: expected an integer, got null"},
        {R"({"single":{"label":false}})", "single.label: expected a string, got a boolean"},
        {R"([1,2])", "expected an object, got an array"},
    };
    for (const auto& [text, message] : cases) {
        Outer outer;
        outer.items = {{5, "before"}};
        try {
            FromJson(Json::parse(text), outer);
            ADD_FAILURE() << text << " was accepted";
        } catch (const JsonFieldError& error) {
            EXPECT_STREQ(error.what(), message);
        }
        // In the items[1] case the first element has already been read when the second fails; the
        // old vector must survive even so.
        EXPECT_EQ(outer.items, (std::vector<Inner>{{5, "before"}})) << text;
    }
}

TEST(JsonFields, IntegersOutsideInt32AreRefused) {
    Inner inner;
    // 4294967296 is 2^32, which would become 0 if cut to 32 bits. It is parsed as unsigned and the
    // negative numbers as signed, so both branches of the range check are tested.
    EXPECT_THROW(FromJson(Json::parse(R"({"count":4294967296})"), inner), JsonFieldError);
    EXPECT_THROW(FromJson(Json::parse(R"({"count":-2147483649})"), inner), JsonFieldError);
    FromJson(Json::parse(R"({"count":-2147483648})"), inner);
    EXPECT_EQ(inner.count, INT32_MIN);
}

}  // namespace
