// A Dear ImGui layer over the game's frame, for designer tools (the level editor's panel): one
// ImGui context drawn with the game's own SDL renderer after the scene, in a window or headless.
//
// Each frame the tool calls BeginFrame, builds its widgets with ImGui calls and calls EndFrame;
// the renderer then draws what was built over that frame, screenshots included. In a window the
// layer sees every window event first (FrameLoop::eventFilter) and keeps those the panel is busy
// with from the game: a press on the panel, keys while a text field is being edited. A frame in
// which no tool built anything draws nothing of the layer.
//
// Lifetime: one at a time, made after the renderer and destroyed before it; main thread only.
#pragma once

#include "platform/desktop/window_events.h"
#include "platform/render/sdl_renderer.h"

struct SDL_Texture;

namespace platform {

class WindowRenderer;

class ImGuiLayer {
  public:
    // `window` is the renderer itself in a window run, null headless. Throws std::logic_error
    // while another layer exists.
    ImGuiLayer(SdlRenderer& renderer, WindowRenderer* window);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // The layer that exists now, or null.
    static ImGuiLayer* Current();

    // True when the event belongs to the panel (see above).
    bool TakesEvent(const SDL_Event& event);
    EventFilter Filter() {
        return [this](const SDL_Event& event) { return TakesEvent(event); };
    }

    // `seconds` since the previous frame.
    void BeginFrame(float seconds);
    void EndFrame();

  private:
    void Draw(SDL_Renderer* renderer);

    SdlRenderer& renderer_;
    WindowRenderer* window_;
    SDL_Texture* font_ = nullptr;
    bool built_ = false;
    // Whether the last frame drawn showed the panel.
    bool shown_ = false;
    // Whether the game got the press that is held now, so that it gets its release too.
    bool gameHasPointer_ = false;
};

}  // namespace platform
