#include "apps/varn/framework_context.h"

#include "analytics/analytics_module.h"
#include "framework/config_module.h"
#include "framework/window_module.h"
#include "platform/engine/engine.h"

namespace varn {

void FrameworkContextInitializer::InitializeContext() {
    auto appStart = VarnFramework::Analytics::AnalyticsEvent::Create("AppStart");
    analyticsService->LogEvent(appStart);
    platform::Engine& engine = platform::Engine::Current();
    engine.time().SetTargetFrameRate(TARGET_FRAME_RATE);
    engine.tweens().SetCapacity(TWEEN_CAPACITY, SEQUENCE_CAPACITY);
}

void FrameworkContext::AddModules() {
    Add<VarnFramework::Config::ConfigModule>();
    Add<VarnFramework::Windows::WindowModule>();
    Add<VarnFramework::Analytics::AnalyticsModule>();
}

}  // namespace varn
