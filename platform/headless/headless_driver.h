// Drives an engine without a window, for tests and tools: a virtual clock of exactly 1/60 s a
// frame, scenes loaded by name, pointer input at screen points (pixels from the top-left corner),
// frames stepped by count or by seconds, objects found by name or type. Every run with the same
// calls gives the same frames.
//
// Input is queued and dispatched at the start of the next stepped frame; the gesture helpers
// (Tap, Drag) step the frames they need themselves.
//
// Lifetime: owns its engine, so only one driver (or engine) may exist at a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"

namespace platform {

class HeadlessDriver {
  public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    Engine& engine() { return engine_; }
    SceneManager& scenes() { return engine_.scenes(); }

    void RegisterScene(std::string name, SceneBuilder builder);
    // Loads at once; an unregistered name is logged and nothing changes.
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // The camera that turns screen points into world points for the colliders (borrowed).
    void SetCamera(const IScreenToWorld* camera) { engine_.input().SetCamera(camera); }

    void PointerDown(Vector2 screenPoint, int pointerId = 0);
    void PointerMove(Vector2 screenPoint, int pointerId = 0);
    void PointerUp(Vector2 screenPoint, int pointerId = 0);
    void PressBack();
    void SetApplicationFocus(bool hasFocus);

    // Press and release at one point, one frame apart (two frames).
    void Tap(Vector2 screenPoint, int pointerId = 0);
    // Press at `from`, then `moves` frames each moving an equal step toward `to`, then release at
    // `to` (moves + 2 frames). Precondition: moves >= 1.
    void Drag(Vector2 from, Vector2 to, int moves, int pointerId = 0);

    void StepFrames(int frames);
    // As many frames as it takes game time at scale 1 to pass `seconds` (0.3 s: 18 frames).
    void StepSeconds(double seconds);

    std::int64_t frameCount() const { return engine_.time().frameCount(); }
    double time() const { return engine_.time().time(); }

    // The first active object with this name, or null.
    GameObject* Find(std::string_view name) const { return engine_.scenes().Find(name); }
    template <class T>
    T* FindObjectOfType() const {
        return engine_.scenes().FindObjectOfType<T>();
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        return engine_.scenes().FindObjectsOfType<T>();
    }

  private:
    mutable Engine engine_;
};

}  // namespace platform
