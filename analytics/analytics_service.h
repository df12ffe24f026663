// An analytics back end, and the service every feature logs through (AnalyticsModel is bound as
// the game's IAnalyticsService and fans events out to the back ends).
#pragma once

#include <string>

#include "analytics/analytics_event.h"

namespace VarnFramework::Analytics {

class IAnalyticsService {
  public:
    virtual ~IAnalyticsService() = default;
    // A back end may add parameters of its own to the event (the engine back end adds the user
    // properties), which the later back ends then see.
    virtual void LogEvent(AnalyticsEvent& event) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual std::string ServiceID() const = 0;
};

}  // namespace VarnFramework::Analytics
