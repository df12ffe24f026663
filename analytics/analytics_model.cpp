/*
 * Fans events and user properties out to the back ends it owns. Nothing is queued, so a back end
 * misses whatever was logged before it was added.
 */
#include "analytics/analytics_model.h"

#include "core/log.h"

namespace VarnFramework::Analytics {

void AnalyticsModel::AddService(std::unique_ptr<IAnalyticsService> service) {
    services.push_back(std::move(service));
}

void AnalyticsModel::LogEvent(AnalyticsEvent& event) {
    std::string line = "[Analytics] Logging analytics event: " + event.EventName() + "\n";
    for (const auto& [name, value] : event.Parameters())
        line += name + "=" + ParameterText(value) + "\n";
    // Written before any exclusion is checked, so an event that no back end receives still appears
    // in the debug log.
    Log(line);
    for (const auto& service : services) {
        if (!event.IsExcluded(service->ServiceID()))
            service->LogEvent(event);
    }
}

void AnalyticsModel::SetUserProperty(const std::string& name, const std::string& value) {
    for (const auto& service : services)
        service->SetUserProperty(name, value);
}

}  // namespace VarnFramework::Analytics
