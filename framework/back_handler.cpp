#include "framework/back_handler.h"

#include <algorithm>
#include <unordered_map>

#include "framework/callback_list.h"
#include "framework/routine_runner.h"
#include "framework/varn_button.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_traversal.h"

namespace VarnFramework::Tabs {
namespace {

// The engine whose runner polls, and the polling routine: a new engine needs a new routine.
const platform::Engine* pollingEngine = nullptr;
platform::RoutineHandle polling;

// The drawing position of the last graphic at or under each object, back to front.
std::unordered_map<const platform::GameObject*, int> DrawingDepths(
    const platform::SceneManager& scenes) {
    std::unordered_map<const platform::GameObject*, int> depths;
    int order = 0;
    platform::VisitGraphics(scenes, [&](const platform::UiVisit& visit) {
        ++order;
        for (const platform::GameObject* object = &visit.graphic.gameObject(); object;
             object = object->parent())
            depths[object] = order;
    });
    return depths;
}

}  // namespace

void BackHandler::Back() {
    auto* button = gameObject().GetComponent<VarnButton>();
    if (button && button->Interactable())
        CallbackExtensions::Dispatch(button->OnClick);
}

void BackHandler::OnEnable() {
    BackManager::RegisterHandler(*this);
}

void BackHandler::OnDisable() {
    BackManager::RemoveHandler(*this);
}

void BackManager::RegisterHandler(BackHandler& handler) {
    if (std::ranges::find(handlers, &handler) == handlers.end())
        handlers.push_back(&handler);
    EnsurePolling();
}

void BackManager::RemoveHandler(BackHandler& handler) {
    std::erase(handlers, &handler);
}

void BackManager::EnsurePolling() {
    platform::Engine& engine = platform::Engine::Current();
    if (pollingEngine == &engine && engine.routines().IsRunning(polling))
        return;
    polling = RoutineRunner::StartRoutine(Poll());
    pollingEngine = polling ? &engine : nullptr;
}

BackHandler* BackManager::TopHandler() {
    if (handlers.empty())
        return nullptr;
    const auto depths = DrawingDepths(platform::Engine::Current().scenes());
    const auto depth = [&](const BackHandler* handler) {
        const auto found = depths.find(&handler->gameObject());
        return found == depths.end() ? 0 : found->second;
    };
    return *std::ranges::max_element(
        handlers, [&](const BackHandler* a, const BackHandler* b) { return depth(a) < depth(b); });
}

platform::Routine BackManager::Poll() {
    while (true) {
        co_await platform::NextFrame();
        if (!platform::Engine::Current().input().backKeyReleased())
            continue;
        if (BackHandler* top = TopHandler())
            top->Back();
    }
}

}  // namespace VarnFramework::Tabs
