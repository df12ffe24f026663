/*
 * Keeps the shown windows as a stack of references and refreshes the fade layer after each change
 * to it. Show reaches ShowNow at once or through a waiting routine. The hide methods take windows
 * off the stack first and then pass them to HideNow, which animates, schedules the destruction and
 * signals. A click on the fade comes back in through HideTopWindow. Init has to run first, since
 * it finds the canvas and the fade.
 */
#include "framework/window_model.h"

#include <algorithm>
#include <stdexcept>

#include "framework/routine_runner.h"
#include "platform/engine/engine.h"

namespace VarnFramework::Windows {

void WindowModel::Init() {
    platform::SceneManager& scenes = platform::Engine::Current().scenes();
    windowCanvas = scenes.FindObjectOfType<WindowCanvas>();
    windowFade = scenes.FindObjectOfType<WindowFade>();
    if (!windowCanvas)
        LogError("[Windows] The scene has no window canvas.");
    if (WindowFade* fade = windowFade.Get())
        fade->OnClick.Add<&WindowModel::HideTopWindow>(this);
    Hide();
}

platform::Transform& WindowModel::WindowsParent() const {
    if (!windowCanvas)
        throw std::logic_error("[Windows] No window canvas: the window model is not initialized.");
    return windowCanvas->WindowParent();
}

Window* WindowModel::GetTop() const {
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (Window* window = it->Get())
            return window;
    }
    return nullptr;
}

std::vector<Window*> WindowModel::Windows() const {
    std::vector<Window*> shown;
    for (const platform::Ref<Window>& ref : windows) {
        if (Window* window = ref.Get())
            shown.push_back(window);
    }
    return shown;
}

void WindowModel::Show(Window& window, float delay) {
    if (delay <= 0) {
        ShowNow(window);
        return;
    }
    window.gameObject().SetActive(false);
    // The state goes in as parameters, which the coroutine copies into its own frame; captures
    // would die with the lambda at the end of this statement. The Ref tells after the wait whether
    // the window still exists.
    RoutineRunner::StartRoutine(
        [](WindowModel* self, platform::Ref<Window> window, float delay) -> platform::Routine {
            co_await platform::WaitSeconds(delay);
            if (Window* alive = window.Get())
                self->ShowNow(*alive);
        }(this, platform::Ref<Window>(window), delay));
}

void WindowModel::ShowNow(Window& window) {
    window.gameObject().SetActive(true);
    if (platform::CanvasGroup* group = window.CanvasGroup()) {
        group->interactable = true;
        group->catchesTouches = true;
    }
    windows.emplace_back(window);
    if (windowCanvas) {
        window.transform().SetParent(&WindowsParent(), false);
        window.transform().SetAsLastSibling();  // a window made earlier may be shown later
    }
    window.AnimateShow();
    RefreshFade();
    windowShown->Dispatch(&window);
}

void WindowModel::HideTopWindow() {
    Hide(GetTop());
}

void WindowModel::Hide(Window* window) {
    const auto found = std::ranges::find(windows, platform::Ref<Window>(window));
    // HideTopWindow passes null when the stack is empty, and a window hidden a second time is no
    // longer found; erasing end() would be undefined behaviour.
    if (!window || found == windows.end())
        return;
    windows.erase(found);
    HideNow(*window);
    RefreshFade();
}

void WindowModel::Hide() {
    // The member is emptied before the loop, so a signal listener that changes the stack does not
    // disturb the iteration.
    for (const platform::Ref<Window>& ref : std::exchange(windows, {})) {
        if (Window* window = ref.Get())
            HideNow(*window);
    }
    RefreshFade();
}

void WindowModel::HideNow(Window& window) {
    // Still drawn while it leaves, it still takes the touches that land on it, but presses nothing.
    platform::CanvasGroup* group = window.CanvasGroup();
    if (!group)
        group = &window.gameObject().AddComponent<platform::CanvasGroup>();
    group->interactable = false;
    const float duration = window.AnimateHide();
    window.scenes().Destroy(window.gameObject(), duration);
    windowHidden->Dispatch(&window);
}

void WindowModel::RefreshFade() {
    // Windows destroyed elsewhere leave empty references, which must not count in the number
    // handed to the fade.
    std::erase_if(windows, [](const platform::Ref<Window>& ref) { return !ref; });
    if (WindowFade* fade = windowFade.Get())
        fade->Refresh(static_cast<int>(windows.size()), GetTop());
}

}  // namespace VarnFramework::Windows
