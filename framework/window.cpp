/*
 * Joins a window to its animation: showing or hiding starts it, runs the subclass hook at once and
 * hands back the length, so neither hook waits for the motion to end.
 */
#include "framework/window.h"

#include <typeinfo>

#include "framework/type_name.h"
#include "platform/scene/game_object.h"

namespace VarnFramework::Windows {

platform::CanvasGroup* Window::CanvasGroup() {
    // The flag, not the pointer, records the lookup, so a missing group isn't searched for again.
    if (!initialized) {
        canvasGroup = gameObject().GetComponent<platform::CanvasGroup>();
        initialized = true;
    }
    return canvasGroup;
}

std::string Window::ClassName() const {
    return ShortTypeName(typeid(*this));
}

std::unique_ptr<IWindowAnimation> Window::GetAnimation() {
    platform::GameObject* parent = gameObject().parent();
    return std::make_unique<DefaultWindowAnimation>(
        gameObject().GetComponent<platform::RectTransform>(),
        parent ? parent->GetComponent<platform::RectTransform>() : nullptr, CanvasGroup(),
        gameObject().name());
}

IWindowAnimation& Window::Animation() {
    // Left to first use because GetAnimation is virtual and reads the game object.
    if (!animation)
        animation = GetAnimation();
    return *animation;
}

float Window::AnimateShow() {
    const float duration = Animation().Show();
    OnShow();
    return duration;
}

float Window::AnimateHide() {
    const float duration = Animation().Hide();
    OnHide();
    return duration;
}

}  // namespace VarnFramework::Windows
