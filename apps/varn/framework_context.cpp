#include "apps/varn/framework_context.h"

#include "analytics/analytics_module.h"
#include "framework/config_module.h"
#include "framework/tab_module.h"
#include "framework/window_module.h"
#include "platform/audio/clip_synth.h"
#include "platform/engine/engine.h"
#include "screens/audio_module.h"

namespace varn {

void FrameworkContextInitializer::InitializeContext() {
    auto appStart = VarnFramework::Analytics::AnalyticsEvent::Create("AppStart");
    analyticsService->LogEvent(appStart);
    platform::Engine& engine = platform::Engine::Current();
    engine.time().SetTargetFrameRate(TARGET_FRAME_RATE);
    engine.tweens().SetCapacity(TWEEN_CAPACITY, SEQUENCE_CAPACITY);
    tabModel->ShowTab(VarnFramework::Tabs::TabType::Gameplay, false);
    audioPlayerModel->PlayMusic(platform::MUSIC_CLIP, 1);
}

void FrameworkContext::AddModules() {
    Add<VarnFramework::Config::ConfigModule>();
    Add<VarnFramework::Windows::WindowModule>();
    Add<VarnFramework::Tabs::TabModule>();
    Add<VarnFramework::Audio::AudioModule>();
    Add<VarnFramework::Analytics::AnalyticsModule>();
}

}  // namespace varn
