// Everything that shows an engine's scenes on one renderer and lets pointers find what is shown:
// the drawing resources (Graphics) and the frame drawn at the end of every Step, the interface
// hit test the event system asks first, and the main camera through which it finds the world
// under a pointer. Each question looks at the scenes anew, so it follows scene loads and camera
// switches.
//
// A touch on an element under a non-interactable canvas group lands on an inert object kept for
// that purpose, so it reaches neither the element nor anything beneath it.
//
// Lifetime: made after the engine and destroyed before it (it registers itself with the engine
// and takes itself out again); the renderer must outlive it.
#pragma once

#include "platform/engine/engine.h"
#include "platform/input/hit_testing.h"
#include "platform/scene/ref.h"
#include "platform/ui/graphics.h"

namespace platform {

class Display : public IFrameRenderer, public IPointerHitTester, public IScreenToWorld {
  public:
    // Throws what making the graphics throws.
    Display(Engine& engine, Renderer& renderer);
    ~Display() override;

    Graphics& graphics() { return graphics_; }

    // Sizes the screen to the renderer and draws the scenes; whoever runs the frames presents
    // them, once each (platform/desktop/frame_loop.h).
    void RenderFrame() override;
    GameObject* HitTest(Vector2 screenPoint) const override;
    // Through the main camera; (0, 0, 0) when there is none.
    Vector3 ScreenToWorld(Vector2 screenPoint) const override;

  private:
    GameObject& Blocker() const;

    Engine& engine_;
    Graphics graphics_;
    mutable Ref<GameObject> blocker_;
};

}  // namespace platform
