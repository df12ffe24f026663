/*
 * Runs JSON saves end to end: a model changes its record, a test world steps frames until the
 * delayed write is due, and the text in a memory store is compared with exact JSON. Sixty steps
 * make up the one second of delay. The fixture installs its store before the world or a model
 * exists, so that loading and writing both meet that store. Further cases cover partial and
 * unreadable texts, and the events that write without waiting.
 */
#include "framework/json_save.h"

#include <gtest/gtest.h>

#include <map>

#include "core/log_capture.h"
#include "framework/test_world.h"

namespace VarnFramework::Storage {
namespace {

struct Pack {
    int id = 0;
    std::vector<int> stars;
    // The order of these calls is the order of the members in the JSON texts the tests expect, so
    // swapping two of them breaks the string comparisons.
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("stars", stars);
    }
};

struct ProgressSave {
    // Neither default here equals a value-initialised int or string, so a member that was reset
    // instead of left alone would show in the tests.
    int current = -1;
    std::string name = "fresh";
    std::vector<Pack> packs;
    template <class V>
    void Fields(V& v) {
        v("current", current);
        v("name", name);
        v("packs", packs);
    }
};

class ProgressModel : public JSONSave<ProgressSave> {
  public:
    ProgressModel() : JSONSave("Progress.Save") {}
    ProgressSave& Record() { return save; }
    // Save only schedules the write. An edit made through Record() schedules nothing by itself.
    void Change(int current) {
        save.current = current;
        Save();
    }
};

// A memory store that counts the writes.
class CountingStore final : public platform::IPreferenceStore {
  public:
    std::optional<platform::PreferenceValue> Get(std::string_view key) const override {
        const auto found = values.find(std::string(key));
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    bool Has(std::string_view key) const override { return values.contains(std::string(key)); }
    void Delete(std::string_view key) override { values.erase(std::string(key)); }

    // Counts calls of Write only; Delete leaves it unchanged.
    int writes = 0;

  protected:
    bool Write(std::string_view key, const platform::PreferenceValue& value) override {
        ++writes;
        values.insert_or_assign(std::string(key), value);
        return true;
    }

  private:
    std::map<std::string, platform::PreferenceValue> values;
};

class JSONSaveTest : public ::testing::Test {
  protected:
    JSONSaveTest() : previous(SetPreferences(&store)) {}
    // This body runs before the members are destroyed, so the world is torn down with the previous
    // store current again.
    ~JSONSaveTest() override { SetPreferences(previous); }

    std::string Stored() const { return store.GetString("Progress.Save"); }

    // Must stay declared first: members are initialised in this order, so the store is complete
    // when its address is installed and before the world is built.
    CountingStore store;
    platform::IPreferenceStore* previous;
    TestWorld world;
};

TEST_F(JSONSaveTest, AFreshSaveIsWrittenOneSecondAfterItsModelIsMade) {
    ProgressModel model;
    EXPECT_EQ(model.Record().current, -1);
    // Making the model schedules a write. After 59 steps nothing is stored; the 60th step writes
    // the defaults.
    world.Step(59);
    EXPECT_FALSE(store.Has("Progress.Save"));
    world.Step();
    EXPECT_EQ(Stored(), R"({"current":-1,"name":"fresh","packs":[]})");
    EXPECT_FALSE(model.IsSaveScheduled());
}

TEST_F(JSONSaveTest, SavesWithinOneSecondGiveOneWriteOfTheStateAtItsEnd) {
    ProgressModel model;
    // Lets the write scheduled by the constructor pass, so that the count below covers only the
    // changes.
    world.Step(60);
    const int writesBefore = store.writes;

    model.Change(1);
    world.Step(20);
    model.Change(2);
    // Edits the record without calling Save; the write already waiting takes it along.
    model.Record().packs.push_back({4, {3, 0, 2}});
    world.Step(20);
    model.Change(3);
    // The steps add up to 20 + 20 + 20 = 60 since the first change, so the later changes neither
    // restart the second nor add a write.
    world.Step(20);
    EXPECT_EQ(store.writes, writesBefore + 1);
    EXPECT_EQ(Stored(), R"({"current":3,"name":"fresh","packs":[{"id":4,"stars":[3,0,2]}]})");

    model.Change(4);  // after the write: a new one
    world.Step(60);
    EXPECT_EQ(store.writes, writesBefore + 2);
}

TEST_F(JSONSaveTest, ReadingKeepsConstructorValuesForMissingMembersAndIgnoresUnknownOnes) {
    store.SetString("Progress.Save", R"({"current":7,"retired":true})");
    ProgressModel model;
    EXPECT_EQ(model.Record().current, 7);
    EXPECT_EQ(model.Record().name, "fresh");
}

TEST_F(JSONSaveTest, AnUnreadableTextIsKeptAsideOnceAndTheRecordStartsFromDefaults) {
    struct Case {
        std::string text;
        const char* fault;
    };
    // The texts fail in different ways: cut-off syntax, a wrong member type, a number too large,
    // nesting too deep and a wrong outermost type. In the third, column 16 is the last digit of
    // 1e400, which starts at column 12.
    const Case cases[] = {
        {R"({"current":)", "parse error"},
        {R"({"current":"seven"})", "current: expected an integer, got a string"},
        {R"({"current":1e400})", "number 1e400 at line 1, column 16 is out of range"},
        {R"({"packs":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "nested deeper than 64 levels"},
        {R"([1,2])", "expected an object, got an array"},
    };
    for (const Case& c : cases) {
        // A text already kept aside is not replaced, so the one from the previous case has to go
        // first.
        store.Delete("Progress.Save.corrupt");
        store.SetString("Progress.Save", c.text);
        // Must come before the model, because the constructor does the loading and logs the fault.
        LogCapture log;
        ProgressModel model;
        EXPECT_EQ(model.Record().current, -1) << c.text;
        EXPECT_EQ(store.GetString("Progress.Save.corrupt"), c.text);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "[Save] Stored Progress.Save cannot be read"))
            << c.text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.fault)) << c.text;
        world.Step(60);
        EXPECT_EQ(Stored(), R"({"current":-1,"name":"fresh","packs":[]})");
    }

    // The last case left "[1,2]" under the corrupt key; that earlier text has to survive this
    // second fault.
    store.SetString("Progress.Save", "second fault");
    LogCapture log;
    ProgressModel model;
    EXPECT_EQ(store.GetString("Progress.Save.corrupt"), "[1,2]");
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "an earlier unreadable text is kept under Progress.Save.corrupt"));
}

TEST_F(JSONSaveTest, PendingWritesAreMadeAtOnceOnQuitOrFocusLossAndWhenTheModelGoes) {
    {
        ProgressModel model;
        model.Change(5);
        JSONSaveBase::WriteAllPending();
        EXPECT_EQ(Stored(), R"({"current":5,"name":"fresh","packs":[]})");
        const int writes = store.writes;
        world.Step(60);
        EXPECT_EQ(store.writes, writes);  // the waiting write was taken back

        // Still waiting when the scope ends, so the model's destruction has to write it.
        model.Change(6);
    }
    EXPECT_EQ(Stored(), R"({"current":6,"name":"fresh","packs":[]})");
    world.Step(60);  // nothing left to wake up
}

TEST_F(JSONSaveTest, LosingFocusWritesThePendingSaves) {
    ProgressModel model;
    model.Change(3);
    // Gaining focus must leave the save waiting; only the loss below writes it.
    world.scenes.SendApplicationFocus(true);
    EXPECT_FALSE(store.Has("Progress.Save"));
    world.scenes.SendApplicationFocus(false);
    EXPECT_EQ(Stored(), R"({"current":3,"name":"fresh","packs":[]})");
}

TEST(JSONSaveQuitTest, QuittingWritesThePendingSavesBeforeTheScenesGo) {
    ScopedPreferences preferences;
    // Held by pointer because the test has to end the world while the model is still alive.
    auto world = std::make_unique<TestWorld>();
    ProgressModel model;
    model.Change(8);
    world.reset();
    EXPECT_EQ(preferences.store.GetString("Progress.Save"),
              R"({"current":8,"name":"fresh","packs":[]})");
    EXPECT_TRUE(SingletonState::IsQuitting());
}

}  // namespace
}  // namespace VarnFramework::Storage
