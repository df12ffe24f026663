#include "platform/engine/engine.h"

#include <stdexcept>

#include "core/log.h"

namespace platform {

namespace {

Engine* current = nullptr;

}  // namespace

Engine::Registration::Registration(Engine* engine) {
    if (current)
        throw std::logic_error("Engine: another engine exists; only one may exist at a time");
    current = engine;
}

Engine::Registration::~Registration() {
    current = nullptr;
}

Engine::~Engine() {
    scenes_.SendApplicationQuit();
}

Engine& Engine::Current() {
    if (!current)
        throw std::logic_error("Engine::Current: no engine exists");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::Step(double seconds) {
    if (stepping_) {
        LogError("[Engine] Step was called from inside a frame; the call is ignored.");
        return;
    }
    stepping_ = true;
    struct EndOfStep {
        bool& stepping;
        ~EndOfStep() { stepping = false; }
    } endOfStep{stepping_};
    time_.Advance(seconds);
    scenes_.BeginFrame();
    mainThread_.RunPending();
    input_.Dispatch();
    scenes_.RunStart();
    scenes_.RunUpdate();
    routines_.RunFrame();
    delayedCalls_.RunDue();
    tweens_.Update();
    scenes_.RunLateUpdate();
    routines_.RunEndOfFrame();
    scenes_.RunDestroys();
    // The frame is drawn before the scene loads it asked for: a new scene's first picture comes
    // after its components have started and updated once (its texts in the player's language,
    // its lists filled), never half-built.
    if (renderer_)
        renderer_->RenderFrame();
    scenes_.EndFrame();
}

}  // namespace platform
