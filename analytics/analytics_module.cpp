#include "analytics/analytics_module.h"

#include "analytics/analytics_model.h"
#include "analytics/engine_analytics_service.h"
#include "platform/storage/data_folder.h"

namespace VarnFramework::Analytics {

void AnalyticsModule::MapBindings() {
    injectionBinder->Bind<IAnalyticsService, AnalyticsModel>();
}

void AnalyticsModule::Initialize() {
    auto& model = static_cast<AnalyticsModel&>(GetInstance<IAnalyticsService>());
    // This build has no hosted analytics SDK, so the engine's back end is the only one.
    model.AddService(std::make_unique<EngineAnalyticsService>(
        platform::DataFolder() / "analytics.jsonl", clock));
}

}  // namespace VarnFramework::Analytics
