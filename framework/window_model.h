// The stack of shown windows (the last one is the top) and the fade layer beneath the top one.
// A single instance of the context. Init() finds the scene's window canvas and fade layer; it is
// called by the window module's Initialize(), so the main scene must hold both.
//
// Show(window, delay) puts a window on the stack (after `delay` seconds of game time, keeping it
// inactive until then; a window destroyed meanwhile is not shown) and sends WindowShownSignal;
// Hide(window) takes it off, starts its hide animation, sends WindowHiddenSignal and destroys it
// once the animation has ended; while it leaves, its canvas group (one is added to a window
// without) is not interactable, so a touch on it presses none of its buttons (and reaches nothing
// beneath it either). Hiding a window that is not on the stack does nothing.
#pragma once

#include <utility>
#include <vector>

#include "framework/injection_container.h"
#include "framework/window.h"
#include "framework/window_fade.h"
#include "framework/window_signals.h"
#include "platform/scene/ref.h"

namespace VarnFramework::Windows {

class WindowModel : public Context::Injectable {
  public:
    void Init();

    // The window canvas's transform; throws std::logic_error before Init found a canvas.
    platform::Transform& WindowsParent() const;
    // The last shown window, or null.
    Window* GetTop() const;
    // Bottom first, top last.
    std::vector<Window*> Windows() const;

    void Show(Window& window, float delay = 0);
    void HideTopWindow();
    void Hide(Window* window);
    // Every window, from the first shown to the top.
    void Hide();
    // Every window that is a T (its class or derived from it); the others keep their order.
    template <class T>
    void Hide() {
        HideWhere([](Window& window) { return dynamic_cast<T*>(&window) != nullptr; });
    }

  private:
    void ShowNow(Window& window);
    void HideNow(Window& window);
    template <class Match>
    void HideWhere(Match match);
    void RefreshFade();

    Context::Inject<WindowShownSignal> windowShown{this};
    Context::Inject<WindowHiddenSignal> windowHidden{this};
    platform::Ref<WindowCanvas> windowCanvas;
    platform::Ref<WindowFade> windowFade;
    std::vector<platform::Ref<Window>> windows;
};

template <class Match>
void WindowModel::HideWhere(Match match) {
    std::vector<platform::Ref<Window>> kept;
    for (const platform::Ref<Window>& ref : std::exchange(windows, {})) {
        if (Window* window = ref.Get(); window && match(*window))
            HideNow(*window);
        else if (ref)
            kept.push_back(ref);
    }
    windows = std::move(kept);
    RefreshFade();
}

}  // namespace VarnFramework::Windows
