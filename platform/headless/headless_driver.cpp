/*
 * Turns scripted gestures and lengths of time into engine steps of one fixed size. Single input
 * calls are only forwarded to the event system, while Tap and Drag step a frame after each event,
 * so that press, moves and release are dispatched in separate frames.
 */
#include "platform/headless/headless_driver.h"

#include <cmath>
#include <utility>

#include "core/log.h"

namespace platform {

void HeadlessDriver::RegisterScene(std::string name, SceneBuilder builder) {
    engine_.scenes().RegisterScene(std::move(name), std::move(builder));
}

void HeadlessDriver::LoadScene(std::string_view name, LoadSceneMode mode) {
    engine_.scenes().LoadScene(name, mode);
}

void HeadlessDriver::PointerDown(Vector2 screenPoint, int pointerId) {
    engine_.input().PointerDown(screenPoint, pointerId);
}

void HeadlessDriver::PointerMove(Vector2 screenPoint, int pointerId) {
    engine_.input().PointerMove(screenPoint, pointerId);
}

void HeadlessDriver::PointerUp(Vector2 screenPoint, int pointerId) {
    engine_.input().PointerUp(screenPoint, pointerId);
}

void HeadlessDriver::PressBack() {
    engine_.input().BackKey();
}

void HeadlessDriver::SetApplicationFocus(bool hasFocus) {
    engine_.input().SetApplicationFocus(hasFocus);
}

void HeadlessDriver::Tap(Vector2 screenPoint, int pointerId) {
    PointerDown(screenPoint, pointerId);
    StepFrames(1);
    PointerUp(screenPoint, pointerId);
    StepFrames(1);
}

void HeadlessDriver::Drag(Vector2 from, Vector2 to, int moves, int pointerId) {
    if (moves < 1) {
        LogError("[Headless] A drag needs at least one move, got " + std::to_string(moves) +
                 "; it moves once.");
        // With zero moves the loop below would be skipped, and the pointer would be released
        // without having moved.
        moves = 1;
    }
    PointerDown(from, pointerId);
    StepFrames(1);
    for (int i = 1; i <= moves; ++i) {
        // The last fraction is exactly 1. From (500, 500) to (700, 300) in 4 moves, the points are
        // (550, 450), (600, 400), (650, 350) and (700, 300).
        PointerMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)), pointerId);
        StepFrames(1);
    }
    PointerUp(to, pointerId);
    StepFrames(1);
}

void HeadlessDriver::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        engine_.Step(FRAME_SECONDS);
}

void HeadlessDriver::StepSeconds(double seconds) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(seconds >= 0)) {
        LogError("[Headless] Cannot step a negative time, got " + std::to_string(seconds) + " s.");
        return;
    }
    // Part of a frame counts as a whole one: 0.01 s is 0.6 frames, so one step. Subtracting
    // EPSILON keeps a quotient that rounding left just above 18 from becoming 19.
    StepFrames(static_cast<int>(std::ceil(seconds / FRAME_SECONDS - GameTime::EPSILON)));
}

}  // namespace platform
