/*
 * Passes calls between the board and whatever the framework has handed over, falling back to doing
 * nothing, to 0 or to the whole screen when a piece is absent.
 */
#include "board/varn_api.h"

#include "platform/render/screen.h"

void VarnApi::Init(VarnApiHooks hooks) {
    hooks_ = std::move(hooks);
    initialized_ = true;
}

void VarnApi::StarsChanged(int stars, int totalStars) {
    // Init may be given empty hooks, and calling an empty std::function throws.
    if (initialized_ && hooks_.starsChanged)
        hooks_.starsChanged(stars, totalStars);
}

void VarnApi::GameplayWon(int stars, int totalStars) {
    GameplayWonRaised.Raise(stars, totalStars);
    if (initialized_ && hooks_.gameplayWon)
        hooks_.gameplayWon(stars, totalStars);
}

float VarnApi::PlaySfx(std::string_view clip, float volume, float delay) {
    if (audio_.playSfx)
        return audio_.playSfx(clip, volume, delay);
    return 0;
}

platform::RectF VarnApi::SafeArea() {
    if (safeArea_ != platform::RectF{})
        return safeArea_;
    const platform::PixelSize screen = platform::Screen::Size();
    return {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

void VarnApi::SetColorSymbols(bool on) {
    if (on == colorSymbols_)
        return;
    // Stored before the raise, so listeners already read the new value.
    colorSymbols_ = on;
    ColorSymbolsChanged.Raise();
}
