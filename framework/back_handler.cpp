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

// The runner whose object runs the polling routine; the routine lives exactly as long as it.
platform::Ref<RoutineRunner> pollingRunner;

// Each object's drawing position, back to front: its own graphic's, or for an object that draws
// nothing itself, that of the last graphic drawn beneath it.
std::unordered_map<const platform::GameObject*, int> DrawingDepths(
    const platform::SceneManager& scenes) {
    std::unordered_map<const platform::GameObject*, int> own, beneath;
    int order = 0;
    platform::VisitGraphics(scenes, [&](const platform::UiVisit& visit) {
        const platform::GameObject* object = &visit.graphic.gameObject();
        own[object] = ++order;
        for (object = object->parent(); object; object = object->parent())
            beneath[object] = order;
    });
    own.merge(beneath);  // keeps an object's own position where it has one
    return own;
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
    if (pollingRunner)
        return;
    if (RoutineRunner::StartRoutine(Poll()))
        pollingRunner = platform::Ref<RoutineRunner>(RoutineRunner::Instance());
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
