// The desktop window's events turned into the engine's input: mouse buttons and motion become
// pointer events (with the button that pressed), the wheel scroll notches (in drawable pixels,
// which on a high-DPI screen are more than the window's units), Escape and the Android back key the
// back key, focus changes the application's focus, and other keys with an ASCII code go to the key
// handler. Main thread only, like everything that touches SDL's event queue.
#pragma once

#include <functional>

#include "platform/input/event_system.h"
#include "platform/scene/math.h"

union SDL_Event;

namespace platform {

class WindowRenderer;

// What one window event means for the game.
struct WindowInput {
    enum class Kind { None, Quit, PointerDown, PointerUp, PointerMove, Back, Key, Focus, Wheel };

    WindowInput(Kind kind = Kind::None, Vector2 at = {}, char key = 0, bool focused = false)
        : kind(kind), at(at), key(key), focused(focused) {}

    Kind kind;
    Vector2 at;    // PointerDown, PointerUp, PointerMove: drawable pixels
    char key;      // Key: the key's ASCII code
    bool focused;  // Focus: whether the window now has it
    PointerButton button = PointerButton::Left;  // PointerDown
    float notches = 0;                           // Wheel: positive away from the user
};

// `scale` turns window units into drawable pixels. Each kind of event is read through its own
// member of the event union.
WindowInput ReadWindowEvent(const SDL_Event& event, Vector2 scale);

using KeyHandler = std::function<void(char key)>;
// Sees every event first; true when it took the event for itself (a tool panel over the game
// that the mouse or the keyboard is busy with), which the game then does not get.
using EventFilter = std::function<bool(const SDL_Event& event)>;

// Hands every pending event of `window` to `input` (and keys to `onKey`, when set) unless
// `filter` takes it; false once the window was asked to close.
bool PumpWindowEvents(const WindowRenderer& window, EventSystem& input, const KeyHandler& onKey,
                      const EventFilter& filter = {});

}  // namespace platform
