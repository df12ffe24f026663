// The analytics part of the script fixture check. A script lists the events its session must log,
// in order, as comments:
//   #expect-event NAME [JSON]         logged to every back end, with exactly these parameters
//   #expect-hosted-event NAME [JSON]  the same, for an event the engine's file leaves out
//   #user-property NAME               NAME in an event's JSON is a user property: a parameter in
//                                     the engine's file, one of "userProperties" for the collector
// JSON is an object of parameter values (absent: none); an integer stands for an int parameter,
// a number with a fraction for a float, true/false for a bool.
//
// A script with such lines plays against a loopback collector (VARN_ANALYTICS_URL). After the run
// the engine's analytics.jsonl must hold the #expect-event lines and nothing else, with their
// types; what the collector took plus what still waits in the outbox, repeats dropped by id, must
// hold every line of both kinds, with the hosted back end's forms (a bool as "True"/"False").
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/net/test_http_server.h"

namespace events {

using Json = nlohmann::ordered_json;

struct ExpectedEvent {
    bool hostedOnly = false;
    std::string name;
    Json parameters = Json::object();
};

struct ExpectedEvents {
    std::vector<ExpectedEvent> events;
    std::set<std::string> userProperties;

    bool empty() const { return events.empty(); }
};

// Takes the line when its tag is one of the three; throws std::runtime_error for a line it cannot
// read, so a typo fails the test rather than check nothing.
inline bool ReadExpectation(const std::string& tag, const std::string& rest,
                            ExpectedEvents& expected) {
    if (tag == "#user-property") {
        if (rest.empty())
            throw std::runtime_error("#user-property names no property");
        expected.userProperties.insert(rest);
        return true;
    }
    if (tag != "#expect-event" && tag != "#expect-hosted-event")
        return false;
    ExpectedEvent event;
    event.hostedOnly = tag == "#expect-hosted-event";
    const auto space = rest.find(' ');
    event.name = rest.substr(0, space);
    if (space != std::string::npos) {
        event.parameters = Json::parse(rest.substr(space + 1), nullptr, false);
        if (!event.parameters.is_object())
            throw std::runtime_error("the parameters of " + event.name + " are no JSON object");
    }
    if (event.name.empty())
        throw std::runtime_error(tag + " names no event");
    expected.events.push_back(std::move(event));
    return true;
}

// The engine file's form of the parameters: each value with its kind.
inline Json Typed(const Json& parameters) {
    Json typed = Json::object();
    for (const auto& [name, value] : parameters.items()) {
        const char* kind = value.is_boolean()          ? "bool"
                           : value.is_number_integer() ? "int"
                           : value.is_number_float()   ? "float"
                                                       : "string";
        typed[name] = {{"type", kind}, {"value", value}};
    }
    return typed;
}

// The hosted back end's form: a bool as its text, and the user properties apart.
inline Json Hosted(const Json& parameters, const std::set<std::string>& userProperties) {
    Json hosted = {{"parameters", Json::object()}, {"userProperties", Json::object()}};
    for (const auto& [name, value] : parameters.items()) {
        Json& part = hosted[userProperties.contains(name) ? "userProperties" : "parameters"];
        part[name] = value.is_boolean() ? Json(value.get<bool>() ? "True" : "False") : value;
    }
    return hosted;
}

inline std::vector<Json> ReadLines(std::istream& in) {
    std::vector<Json> lines;
    for (std::string line; std::getline(in, line);) {
        Json json = Json::parse(line, nullptr, false);
        if (json.is_object())
            lines.push_back(std::move(json));
    }
    return lines;
}

// What of `event` is compared with `expected`: its parameters, or (the hosted form) its
// parameters and user properties.
inline Json Part(const Json& event, const Json& expected) {
    if (!expected.contains("userProperties"))
        return event.value("parameters", Json());
    return {{"parameters", event.value("parameters", Json())},
            {"userProperties", event.value("userProperties", Json())}};
}

// Compares the logged events with the expected ones, one failure line for each difference.
inline void Compare(const std::string& file, const std::vector<Json>& logged,
                    const std::vector<std::pair<std::string, Json>>& expected,
                    const std::function<void(const std::string&)>& fail) {
    const size_t count = std::max(logged.size(), expected.size());
    for (size_t i = 0; i < count; ++i) {
        const std::string at = file + " event " + std::to_string(i + 1) + ": ";
        if (i >= logged.size()) {
            fail(at + "missing, expected " + expected[i].first + " " + expected[i].second.dump());
        } else if (i >= expected.size()) {
            fail(at + "not expected: " + logged[i].dump());
        } else if (logged[i]["name"] != expected[i].first ||
                   Part(logged[i], expected[i].second) != expected[i].second) {
            fail(at + logged[i]["name"].dump() + " " + Part(logged[i], expected[i].second).dump() +
                 ", expected " + expected[i].first + " " + expected[i].second.dump());
        }
    }
}

// A collector on the loopback for the run, named to the game through VARN_ANALYTICS_URL.
class Collector {
  public:
    Collector() {
        setenv("VARN_ANALYTICS_URL", server.Url("/events").c_str(), 1);
        setenv("no_proxy", "127.0.0.1", 1);  // a proxy set for the machine must not take it
    }

    void Check(const ExpectedEvents& expected, const std::filesystem::path& data,
               const std::function<void(const std::string&)>& fail) const {
        std::vector<std::pair<std::string, Json>> engine, hosted;
        for (const ExpectedEvent& event : expected.events) {
            if (!event.hostedOnly)
                engine.emplace_back(event.name, Typed(event.parameters));
            hosted.emplace_back(event.name, Hosted(event.parameters, expected.userProperties));
        }
        std::ifstream engineFile(data / "analytics.jsonl");
        Compare("analytics.jsonl", ReadLines(engineFile), engine, fail);

        std::vector<Json> delivered;
        std::set<std::string> ids;
        auto take = [&](std::istream& in) {
            for (Json& event : ReadLines(in)) {
                if (ids.insert(event.value("id", "")).second)
                    delivered.push_back(std::move(event));
            }
        };
        for (const std::string& body : server.Bodies()) {
            std::istringstream in(body);
            take(in);
        }
        std::ifstream outbox(data / "analytics_outbox.jsonl");
        take(outbox);
        Compare("the collector", delivered, hosted, fail);
    }

  private:
    platform::TestHttpServer server;
};

}  // namespace events
