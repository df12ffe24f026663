// One analytics event: a name, typed parameters in the order they were added, and the back ends
// that must not receive it. Built by chaining:
//     AnalyticsEvent::Create("DailyBonusClaim").Parameter("day", 3).DontLogTo("orrin")
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace VarnFramework::Analytics {

using ParameterValue = std::variant<bool, int32_t, float, std::string>;

// The value as the debug line shows it: booleans as "True" / "False", numbers in their shortest
// form.
std::string ParameterText(const ParameterValue& value);
// "bool", "int", "float" or "string".
std::string_view ParameterTypeName(const ParameterValue& value);

class AnalyticsEvent {
  public:
    static AnalyticsEvent Create(std::string eventName) {
        return AnalyticsEvent(std::move(eventName));
    }

    // Adds the pair. A name may occur once: a second value for it is refused with an error line
    // and the first one kept.
    AnalyticsEvent& Parameter(std::string_view name, bool value) { return Add(name, value); }
    AnalyticsEvent& Parameter(std::string_view name, int32_t value) { return Add(name, value); }
    AnalyticsEvent& Parameter(std::string_view name, float value) { return Add(name, value); }
    AnalyticsEvent& Parameter(std::string_view name, std::string_view value) {
        return Add(name, std::string(value));
    }
    AnalyticsEvent& Parameter(std::string_view name, const char* value) {
        return Add(name, std::string(value));
    }

    AnalyticsEvent& DontLogTo(std::string serviceID);

    const std::string& EventName() const { return eventName; }
    const std::vector<std::pair<std::string, ParameterValue>>& Parameters() const {
        return parameters;
    }
    const std::vector<std::string>& ExcludedServices() const { return excludedServices; }
    bool HasParameter(std::string_view name) const;
    bool IsExcluded(std::string_view serviceID) const;

  private:
    explicit AnalyticsEvent(std::string eventName) : eventName(std::move(eventName)) {}
    AnalyticsEvent& Add(std::string_view name, ParameterValue value);

    std::string eventName;
    std::vector<std::pair<std::string, ParameterValue>> parameters;
    std::vector<std::string> excludedServices;
};

}  // namespace VarnFramework::Analytics
