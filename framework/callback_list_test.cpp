/*
 * Exercises callback lists whose callbacks append text to one global list, so that both the
 * decision to call and the order of calls can be compared. Owners come in two kinds, one with a
 * lifetime the list can watch and one without, because validity depends on what was added last.
 * The fixture empties the global list before each test.
 */
#include "framework/callback_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace VarnFramework {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> calls;

// Stands for a scene object: it has a lifetime that ends when it is destroyed.
class SceneOwner {
  public:
    class Lifetime {
      public:
        std::weak_ptr<const void> Watch() const { return token; }
        // Dropping the sole shared pointer expires every weak pointer handed out, while the owner
        // object itself remains in memory for the rest of the test.
        void End() { token.reset(); }

      private:
        std::shared_ptr<const char> token = std::make_shared<const char>(0);
    };

    explicit SceneOwner(std::string name) : name(std::move(name)) {}
    const Lifetime& lifetime() const { return life; }
    void Destroy() { life.End(); }
    void OnClick(int value) { calls.push_back(name + " " + std::to_string(value)); }

  private:
    std::string name;
    Lifetime life;
};

// Having no lifetime(), it takes the unwatched branch of Add and counts as existing until removed.
struct PlainOwner {
    void OnClick(int value) { calls.push_back("plain " + std::to_string(value)); }
};

class CallbackListTest : public ::testing::Test {
  protected:
    void SetUp() override { calls.clear(); }
};

TEST_F(CallbackListTest, AnEmptyListIsNotValidAndNotCalled) {
    CallbackList<int> onClick;
    EXPECT_FALSE(DelegateExtensions::IsValid(onClick));
    EXPECT_FALSE(CallbackExtensions::Dispatch(onClick, 1));
}

TEST_F(CallbackListTest, OnlyTheLastAddedCallbackDecidesWhetherTheListIsCalled) {
    SceneOwner button("button"), window("window");
    PlainOwner model;
    CallbackList<int> onClick;
    onClick.Add<&SceneOwner::OnClick>(&window);
    onClick.Add<&PlainOwner::OnClick>(&model);
    onClick.Add<&SceneOwner::OnClick>(&button);

    window.Destroy();  // not the last one: the list is called, but never a destroyed owner
    EXPECT_TRUE(CallbackExtensions::Dispatch(onClick, 1));
    button.Destroy();  // the last one: nothing is called, not even the live ones
    EXPECT_FALSE(CallbackExtensions::Dispatch(onClick, 2));
    // Removal drops both the entry and its listener. The destroyed window is still first in the
    // list, but its own check keeps it silent, so the third dispatch adds only "plain 3".
    onClick.Remove<&SceneOwner::OnClick>(&button);  // now the plain owner is last
    EXPECT_TRUE(CallbackExtensions::Dispatch(onClick, 3));
    EXPECT_THAT(calls, ElementsAre("plain 1", "button 1", "plain 3"));
}

TEST_F(CallbackListTest, APlainFunctionAddedLastKeepsTheListValid) {
    SceneOwner button("button");
    CallbackList<int> onClick;
    onClick.Add<&SceneOwner::OnClick>(&button);
    // A plain function has no owner or member to be found by, so the token is the only way to
    // remove it.
    const CallbackToken token =
        onClick.Add([](int value) { calls.push_back("function " + std::to_string(value)); });
    button.Destroy();
    EXPECT_TRUE(CallbackExtensions::Dispatch(onClick, 1));
    // The destroyed button's entry becomes the last one again, which makes the list invalid
    // although it is not empty.
    onClick.Remove(token);
    EXPECT_FALSE(CallbackExtensions::Dispatch(onClick, 2));
    EXPECT_THAT(calls, ElementsAre("function 1"));
}

TEST_F(CallbackListTest, AConnectionTakesItsCallbackAwayWhenItGoes) {
    PlainOwner plain;
    CallbackList<int> onClick;
    {
        // The connection holds a pointer to the list, so the list is declared outside this block
        // and outlives it.
        const ScopedConnection connection = onClick.Connect<&PlainOwner::OnClick>(&plain);
        EXPECT_TRUE(CallbackExtensions::Dispatch(onClick, 1));
    }
    EXPECT_FALSE(CallbackExtensions::Dispatch(onClick, 2));
    EXPECT_THAT(calls, ElementsAre("plain 1"));
}

}  // namespace
}  // namespace VarnFramework
