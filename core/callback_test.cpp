#include "core/callback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Named(const char* name, int value) {
    std::string text = name;
    text += std::to_string(value);
    return text;
}

struct Listener {
    std::vector<std::string>* heard;
    std::string name;
    void OnRaised(int value) { heard->push_back(name + std::to_string(value)); }
    void Other(int value) { heard->push_back(name + "other" + std::to_string(value)); }
};

TEST(Callback, RaisesInOrderAndRemovesByOwnerAndMember) {
    std::vector<std::string> heard;
    Listener a{&heard, "a"}, b{&heard, "b"};
    Callback<int> callback;
    callback.Raise(0);  // nobody listens: nothing happens

    callback.Add<&Listener::OnRaised>(&a);
    callback.Add<&Listener::Other>(&a);
    callback.Add<&Listener::OnRaised>(&b);
    const CallbackToken token = callback.Add([&](int v) { heard.push_back(Named("l", v)); });
    callback.Raise(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "aother1", "b1", "l1"}));

    heard.clear();
    callback.Remove<&Listener::OnRaised>(&a);  // the same owner's other member stays
    callback.Remove<&Listener::OnRaised>(&a);  // removing twice is harmless
    callback.Remove(token);
    callback.Raise(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"aother2", "b2"}));
}

TEST(Callback, ListenersMayChangeTheListWhileRaised) {
    std::vector<std::string> heard;
    Listener late{&heard, "late"}, victim{&heard, "victim"};
    Callback<int> callback;
    CallbackToken self;
    self = callback.Add([&](int v) {
        heard.push_back(Named("self", v));
        callback.Remove(self);                          // leaves during its own call
        callback.Remove<&Listener::OnRaised>(&victim);  // removed before its turn: skipped
        callback.Add<&Listener::OnRaised>(&late);       // hears the next raise only
    });
    callback.Add<&Listener::OnRaised>(&victim);
    callback.Raise(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"self1"}));
    callback.Raise(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"self1", "late2"}));
}

// A connection removes exactly the listener it added, once: when it goes, when it is disconnected
// early, or when a connection moved over it goes; the same pair added by hand stays.
TEST(Callback, AConnectionRemovesItsOwnListenerOnce) {
    std::vector<std::string> heard;
    Listener a{&heard, "a"};
    Callback<int> callback;
    callback.Add<&Listener::OnRaised>(&a);
    {
        ScopedConnection connection = callback.Connect<&Listener::OnRaised>(&a);
        ScopedConnection lambda = callback.Connect([&](int v) { heard.push_back(Named("l", v)); });
        callback.Raise(1);
        ScopedConnection moved = std::move(connection);
        EXPECT_FALSE(connection.IsConnected());
        moved.Disconnect();
        moved.Disconnect();
        callback.Raise(2);
    }
    callback.Raise(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "a1", "l1", "a2", "l2", "a3"}));

    ScopedConnection replaced = callback.Connect<&Listener::Other>(&a);
    replaced = callback.Connect([&](int v) { heard.push_back(Named("l", v)); });
    heard.clear();
    callback.Raise(4);
    EXPECT_EQ(heard, (std::vector<std::string>{"a4", "l4"}));
}

}  // namespace
