/*
 * Settles a close button's window during Awake by climbing from its own object; when no window is
 * found, the pointer stays null.
 */
#include "framework/close_window_button.h"

#include "platform/scene/game_object.h"

namespace VarnFramework::Windows {

void CloseWindowButton::Awake() {
    VarnButton::Awake();
    if (parentWindow)
        return;
    for (platform::GameObject* object = &gameObject(); object && object->parent();
         object = object->parent()) {
        if (auto* window = object->GetComponent<Window>()) {
            parentWindow = window;
            return;
        }
    }
}

}  // namespace VarnFramework::Windows
