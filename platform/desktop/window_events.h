// The desktop window's events turned into the engine's input: mouse buttons and motion become
// pointer events (in drawable pixels, which on a high-DPI screen are more than the window's units),
// Escape and the Android back key the back key, focus changes the application's focus, and other
// keys with an ASCII code go to the key handler. Main thread only, like everything that touches
// SDL's event queue.
#pragma once

#include <functional>

#include "platform/input/event_system.h"
#include "platform/scene/math.h"

union SDL_Event;

namespace platform {

class WindowRenderer;

// What one window event means for the game.
struct WindowInput {
    enum class Kind { None, Quit, PointerDown, PointerUp, PointerMove, Back, Key, Focus };

    WindowInput(Kind kind = Kind::None, Vector2 at = {}, char key = 0, bool focused = false)
        : kind(kind), at(at), key(key), focused(focused) {}

    Kind kind;
    Vector2 at;    // PointerDown, PointerUp, PointerMove: drawable pixels
    char key;      // Key: the key's ASCII code
    bool focused;  // Focus: whether the window now has it
};

// `scale` turns window units into drawable pixels. Each kind of event is read through its own
// member of the event union.
WindowInput ReadWindowEvent(const SDL_Event& event, Vector2 scale);

using KeyHandler = std::function<void(char key)>;

// Hands every pending event of `window` to `input` (and keys to `onKey`, when set); false once
// the window was asked to close.
bool PumpWindowEvents(const WindowRenderer& window, EventSystem& input, const KeyHandler& onKey);

}  // namespace platform
