/*
 * Drains SDL's event queue and turns each event first into a WindowInput, then into a call on the
 * EventSystem or the key handler. ReadWindowEvent is a plain mapping without state, so it can be
 * fed single events; PumpWindowEvents adds the scale, the filter and the dispatch around it. An
 * event that means nothing to the game becomes Kind::None, which still passes the filter before it
 * is dropped.
 */
#include "platform/desktop/window_events.h"

#include <SDL.h>

#include <algorithm>

#include "platform/render/window_renderer.h"

namespace platform {
namespace {

using Kind = WindowInput::Kind;

WindowInput Pointer(Kind kind, int x, int y, Vector2 scale) {
    return {kind, {static_cast<float>(x) * scale.x, static_cast<float>(y) * scale.y}};
}

// Buttons past the middle one (side buttons) press nothing.
WindowInput Press(const SDL_MouseButtonEvent& event, Vector2 scale) {
    WindowInput input = Pointer(Kind::PointerDown, event.x, event.y, scale);
    switch (event.button) {
        case SDL_BUTTON_LEFT:
            return input;
        case SDL_BUTTON_RIGHT:
            input.button = PointerButton::Right;
            return input;
        case SDL_BUTTON_MIDDLE:
            input.button = PointerButton::Middle;
            return input;
        default:
            return {};
    }
}

WindowInput Wheel(const SDL_MouseWheelEvent& event) {
    WindowInput input{Kind::Wheel};
    const float notches = static_cast<float>(event.y);
    // SDL reverses the sign when the system scrolls "naturally"; negating it again keeps positive
    // meaning away from the user, so a flipped -1 reads as 1.
    input.notches = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches;
    return input;
}

WindowInput Key(SDL_Keycode key) {
    // Tested before the ASCII range: Escape is code 27 and would otherwise go out as an ordinary
    // key.
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK)
        return {Kind::Back};
    if (key > 0 && key < 128)
        return {Kind::Key, {}, static_cast<char>(key)};
    return {};  // function keys, arrows and the like have no ASCII code
}

}  // namespace

WindowInput ReadWindowEvent(const SDL_Event& event, Vector2 scale) {
    switch (event.type) {
        case SDL_QUIT:
            return {Kind::Quit};
        case SDL_MOUSEBUTTONDOWN:
            return Press(event.button, scale);
        case SDL_MOUSEBUTTONUP:
            // SDL numbers left, middle and right 1, 2 and 3, so this lets exactly the buttons
            // through that Press accepts.
            if (event.button.button > SDL_BUTTON_RIGHT)
                return {};
            return Pointer(Kind::PointerUp, event.button.x, event.button.y, scale);
        case SDL_MOUSEWHEEL:
            return Wheel(event.wheel);
        case SDL_MOUSEMOTION:
            return Pointer(Kind::PointerMove, event.motion.x, event.motion.y, scale);
        // Keys act on release; a key-down falls to the default case, so auto-repeat while a key is
        // held gives no extra input.
        case SDL_KEYUP:
            return Key(event.key.keysym.sym);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                return {Kind::Focus, {}, 0, event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED};
            return {};
        default:
            return {};
    }
}

bool PumpWindowEvents(const WindowRenderer& window, EventSystem& input, const KeyHandler& onKey,
                      const EventFilter& filter) {
    // Measured on every call, so a resized window gets its new scale at the next pump. 1600 pixels
    // over 800 units give 2; the floor of 1 avoids dividing by zero.
    const PixelSize pixels = window.OutputSize(), units = window.WindowSize();
    const Vector2 scale{
        static_cast<float>(pixels.width) / static_cast<float>(std::max(units.width, 1)),
        static_cast<float>(pixels.height) / static_cast<float>(std::max(units.height, 1))};
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        const WindowInput read = ReadWindowEvent(event, scale);
        // Quit skips the filter, so a panel cannot keep the window from closing. The filter gets
        // the raw event, including those read as None, such as key-downs.
        if (read.kind != Kind::Quit && filter && filter(event))
            continue;
        switch (read.kind) {
            case Kind::None:
                break;
            case Kind::Quit:
                // The loop goes on, so events queued behind the quit are still delivered.
                open = false;
                break;
            case Kind::PointerDown:
                input.PointerDown(read.at, 0, read.button);
                break;
            case Kind::Wheel:
                input.Scroll(read.notches);
                break;
            case Kind::PointerUp:
                input.PointerUp(read.at);
                break;
            case Kind::PointerMove:
                input.PointerMove(read.at);
                break;
            case Kind::Back:
                input.BackKey();
                break;
            case Kind::Key:
                // Calling an empty std::function would throw.
                if (onKey)
                    onKey(read.key);
                break;
            case Kind::Focus:
                input.SetApplicationFocus(read.focused);
                break;
        }
    }
    return open;
}

}  // namespace platform
