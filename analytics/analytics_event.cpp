/*
 * Holds the rules for building an analytics event and turning its values into text. The chaining
 * methods return the event itself, and every typed Parameter overload ends in Add, the one place
 * where duplicate names are refused.
 */
#include "analytics/analytics_event.h"

#include <algorithm>
#include <charconv>

#include "core/log.h"

namespace VarnFramework::Analytics {

std::string ParameterText(const ParameterValue& value) {
    struct Text {
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(int32_t v) const { return std::to_string(v); }
        std::string operator()(float v) const {
            char buffer[32];
            // Without a precision, to_chars writes the shortest text that reads back as the same
            // float, so 0.5f gives "0.5". It adds no terminating null, so the string is built from
            // the end pointer.
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
            return std::string(buffer, end);
        }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Text{}, value);
}

std::string_view ParameterTypeName(const ParameterValue& value) {
    constexpr std::string_view NAMES[] = {"bool", "int", "float", "string"};
    // The names must stay in the order of the ParameterValue alternatives: an int32_t has index 1
    // and gives "int".
    return NAMES[value.index()];
}

AnalyticsEvent& AnalyticsEvent::DontLogTo(std::string serviceID) {
    excludedServices.push_back(std::move(serviceID));
    return *this;
}

bool AnalyticsEvent::HasParameter(std::string_view name) const {
    return std::any_of(parameters.begin(), parameters.end(),
                       [&](const auto& parameter) { return parameter.first == name; });
}

bool AnalyticsEvent::IsExcluded(std::string_view serviceID) const {
    return std::find(excludedServices.begin(), excludedServices.end(), serviceID) !=
           excludedServices.end();
}

AnalyticsEvent& AnalyticsEvent::Add(std::string_view name, ParameterValue value) {
    if (HasParameter(name)) {
        LogError("[Analytics] Parameter '" + std::string(name) + "' is already set on event '" +
                 eventName + "'; the first value is kept.");
        return *this;
    }
    parameters.emplace_back(name, std::move(value));
    return *this;
}

}  // namespace VarnFramework::Analytics
