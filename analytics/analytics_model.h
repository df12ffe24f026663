// The game's analytics service: writes one debug line per event, then hands the event to each
// back end in the order they were added, skipping those the event excludes. User properties go to
// every back end. The back-end list is built once, when the analytics module initializes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/analytics_service.h"

namespace VarnFramework::Analytics {

class AnalyticsModel final : public IAnalyticsService {
  public:
    void AddService(std::unique_ptr<IAnalyticsService> service);

    void LogEvent(AnalyticsEvent& event) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    // The model is no back end of its own.
    std::string ServiceID() const override { return {}; }

  private:
    std::vector<std::unique_ptr<IAnalyticsService>> services;
};

}  // namespace VarnFramework::Analytics
