/*
 * Fades a tutorial text to a target alpha through the shared board tweens and switches its object
 * on or off.
 */
#include "board/gameplay_tutorial_text.h"

#include "board/view_tweens.h"
#include "platform/scene/game_object.h"

namespace {

constexpr float FADE_SECONDS = 0.3f;
constexpr float SHOWN_ALPHA = 0.75f;

void FadeText(platform::Text& text, float alpha) {
    // The callbacks run after this call has returned, so they capture a copy of the pointer.
    platform::Text* t = &text;
    board::Tweens().Fade(
        text, [t] { return t->color; }, [t](platform::Color c) { t->color = c; }, alpha,
        FADE_SECONDS);
}

}  // namespace

void GameplayTutorialText::Show() {
    gameObject().SetActive(true);
    FadeText(*text, SHOWN_ALPHA);
}

void GameplayTutorialText::Hide() {
    FadeText(*text, 0);
    gameObject().SetActive(false);
}
