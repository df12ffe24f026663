/*
 * Feeds hand-built SDL events to ReadWindowEvent and compares the WindowInput it returns; no
 * window or event queue is involved. The builders start from Blank, which fills the whole union
 * with junk, and then set the members that matter for the event's type. A reader that looked at
 * the wrong member would therefore get junk and fail its row.
 */
#include "platform/desktop/window_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace platform {
namespace {

using Kind = WindowInput::Kind;

SDL_Event Blank(Uint32 type) {
    SDL_Event event;
    std::memset(&event, 0xab, sizeof event);  // what a member not set would read
    // Set after the fill, because the type shares the union's memory and would be overwritten by
    // it.
    event.type = type;
    return event;
}

SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event = Blank(type);
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event Motion(int x, int y) {
    SDL_Event event = Blank(SDL_MOUSEMOTION);
    event.motion.x = x;
    event.motion.y = y;
    // Differs from the positions used below: a reader that took the relative motion would give {2,
    // 1.5} instead of {14, 60}.
    event.motion.xrel = 1;
    event.motion.yrel = 1;
    return event;
}

SDL_Event KeyUp(SDL_Keycode key) {
    SDL_Event event = Blank(SDL_KEYUP);
    event.key.keysym.sym = key;
    return event;
}

SDL_Event Wheel(Sint32 y, Uint32 direction) {
    SDL_Event event = Blank(SDL_MOUSEWHEEL);
    event.wheel.y = y;
    event.wheel.direction = direction;
    return event;
}

SDL_Event Window(Uint8 what) {
    SDL_Event event = Blank(SDL_WINDOWEVENT);
    event.window.event = what;
    return event;
}

struct EventCase {
    const char* name;
    SDL_Event event;
    WindowInput expected;
};

// On a high-DPI screen (2 drawable pixels a window unit across, 1.5 down).
constexpr Vector2 SCALE{2, 1.5f};

TEST(ReadWindowEvent, EachEventIsReadThroughItsOwnMember) {
    // The two scale factors differ so that swapped axes show up: a press at 10, 20 must give 20,
    // 30, not 15, 40. The rows made with Blank alone leave the other members as junk, since there
    // the type has to decide by itself.
    const EventCase cases[] = {
        {"Press", Button(SDL_MOUSEBUTTONDOWN, 10, 20), {Kind::PointerDown, {20, 30}}},
        {"Release", Button(SDL_MOUSEBUTTONUP, 300, 2), {Kind::PointerUp, {600, 3}}},
        {"Motion", Motion(7, 40), {Kind::PointerMove, {14, 60}}},
        {"Letter", KeyUp('r'), {Kind::Key, {}, 'r'}},
        {"Escape", KeyUp(SDLK_ESCAPE), {Kind::Back}},
        {"AndroidBack", KeyUp(SDLK_AC_BACK), {Kind::Back}},
        {"FunctionKeyHasNoLetter", KeyUp(SDLK_F1), {}},
        {"ArrowHasNoLetter", KeyUp(SDLK_LEFT), {}},
        {"FocusGained", Window(SDL_WINDOWEVENT_FOCUS_GAINED), {Kind::Focus, {}, 0, true}},
        {"FocusLost", Window(SDL_WINDOWEVENT_FOCUS_LOST), {Kind::Focus, {}, 0, false}},
        {"OtherWindowEvent", Window(SDL_WINDOWEVENT_MOVED), {}},
        {"Close", Blank(SDL_QUIT), {Kind::Quit}},
        {"KeyPressIsNotTheRelease", Blank(SDL_KEYDOWN), {}},
    };
    // Every row compares all four fields, also those its kind does not use, so a press must leave
    // the key at 0 and focus at false.
    for (const EventCase& c : cases) {
        const WindowInput read = ReadWindowEvent(c.event, SCALE);
        EXPECT_EQ(read.kind, c.expected.kind) << c.name;
        EXPECT_EQ(read.at, c.expected.at) << c.name;
        EXPECT_EQ(read.key, c.expected.key) << c.name;
        EXPECT_EQ(read.focused, c.expected.focused) << c.name;
    }
}

// The level editor tells the mouse buttons apart and reads the wheel.
TEST(ReadWindowEvent, MouseButtonsAndTheWheel) {
    struct Case {
        const char* name;
        SDL_Event event;
        Kind kind;
        PointerButton button;
        float notches;
    };
    // Rows that press or release nothing expect the defaults of an empty WindowInput, Left and 0.
    // The side buttons are numbered above SDL_BUTTON_RIGHT, which is what the release check relies
    // on. A flipped wheel reporting -1 must come out as 1.
    const Case cases[] = {
        {"Left", Button(SDL_MOUSEBUTTONDOWN, 1, 2), Kind::PointerDown, PointerButton::Left, 0},
        {"Right", Button(SDL_MOUSEBUTTONDOWN, 1, 2, SDL_BUTTON_RIGHT), Kind::PointerDown,
         PointerButton::Right, 0},
        {"Middle", Button(SDL_MOUSEBUTTONDOWN, 1, 2, SDL_BUTTON_MIDDLE), Kind::PointerDown,
         PointerButton::Middle, 0},
        {"SideButtonPressesNothing", Button(SDL_MOUSEBUTTONDOWN, 1, 2, SDL_BUTTON_X1), Kind::None,
         PointerButton::Left, 0},
        {"SideButtonReleasesNothing", Button(SDL_MOUSEBUTTONUP, 1, 2, SDL_BUTTON_X2), Kind::None,
         PointerButton::Left, 0},
        {"WheelUp", Wheel(2, SDL_MOUSEWHEEL_NORMAL), Kind::Wheel, PointerButton::Left, 2},
        {"WheelDown", Wheel(-1, SDL_MOUSEWHEEL_NORMAL), Kind::Wheel, PointerButton::Left, -1},
        {"FlippedWheelUp", Wheel(-1, SDL_MOUSEWHEEL_FLIPPED), Kind::Wheel, PointerButton::Left, 1},
    };
    for (const Case& c : cases) {
        const WindowInput read = ReadWindowEvent(c.event, SCALE);
        EXPECT_EQ(read.kind, c.kind) << c.name;
        // Compared for the wheel rows too, where the button has to stay at its default.
        EXPECT_EQ(read.button, c.button) << c.name;
        EXPECT_EQ(read.notches, c.notches) << c.name;
    }
}

}  // namespace
}  // namespace platform
