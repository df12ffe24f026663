/*
 * Connects an engine to a renderer: it registers itself for drawing, hit tests and screen-to-world
 * conversion, and undoes all three when destroyed.
 */
#include "platform/ui/display.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_hit_testing.h"

namespace platform {

Display::Display(Engine& engine, Renderer& renderer) : engine_(engine), graphics_(renderer) {
    Screen::SetSize(renderer.OutputSize());
    engine_.SetRenderer(this);
    engine_.input().AddHitTester(this);
    engine_.input().SetCamera(this);
}

Display::~Display() {
    engine_.SetRenderer(nullptr);
    engine_.input().RemoveHitTester(this);
    engine_.input().SetCamera(nullptr);
    // The blocker survives scene loads, so it is removed here; there is none if no touch ever
    // needed it.
    if (GameObject* blocker = blocker_.Get()) {
        engine_.scenes().DestroyImmediate(*blocker);
    }
}

void Display::RenderFrame() {
    // Taken again each frame, so the drawing follows a change of output size.
    Screen::SetSize(graphics_.renderer().OutputSize());
    graphics_.DrawScene(engine_.scenes());
}

GameObject* Display::HitTest(Vector2 screenPoint) const {
    const UiHit hit = HitTestUi(engine_.scenes(), screenPoint);
    if (hit.target && !hit.interactable) {
        // Returning null here would let the touch go on to the world beneath.
        return &Blocker();
    }
    return hit.target;
}

Vector3 Display::ScreenToWorld(Vector2 screenPoint) const {
    const Camera* camera = Camera::main(engine_.scenes());
    return camera ? camera->ScreenToWorldPoint(Vector3(screenPoint)) : Vector3{};
}

GameObject& Display::Blocker() const {
    // Made on first need, and again if the old one is gone.
    if (!blocker_) {
        GameObject& blocker = engine_.scenes().CreateGameObject("Interface blocker");
        engine_.scenes().DontDestroyOnLoad(blocker);
        blocker_ = Ref<GameObject>(blocker);
    }
    return *blocker_;
}

}  // namespace platform
