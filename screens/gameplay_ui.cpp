/*
 * Carries out what the mediators ask of the play screen's widgets. The button bar and the continue
 * control follow two flags through one Refresh, so either flag may change first. SetStars lays out
 * the row and passes each star its state, and the star animates only when that state changes.
 * GameplaySafeArea works apart from these, sending its rectangle to the board every frame.
 */
#include "screens/gameplay_ui.h"

#include <algorithm>

#include "board/varn_api.h"
#include "framework/ui_tweens.h"
#include "platform/scene/game_object.h"

namespace VarnFramework::Gameplay::UI {

void GameplayContinueButton::ShowCaption(bool shown) {
    if (caption)
        caption->SetActive(shown);
}

void GameplayUIView::SetGameplayTab(bool shown) {
    gameplayTab = shown;
    Refresh();
}

void GameplayUIView::SetGameplayWon(bool won) {
    gameplayWon = won;
    Refresh();
}

void GameplayUIView::Refresh() {
    if (gameplayTab && !gameplayWon)
        ShowButtons();
    else
        HideButtons();
    continueControl->SetActive(gameplayWon);
}

void GameplayUIView::ShowButtons() {
    // The scale and the move are separate tweens, so both targets are cleared; otherwise a hide
    // still under way would pull against the show.
    Tweens().KillTarget(buttons->transform());
    Tweens().KillTarget(static_cast<const void*>(buttons));
    Tweens().Scale(buttons->transform(), 1, BAR_DURATION).SetEase(platform::Ease::OutBack);
    TweenAnchoredPosition(*buttons, {buttons->anchoredPosition.x, SHOWN_Y}, BAR_DURATION)
        .SetEase(platform::Ease::OutBack);
}

void GameplayUIView::HideButtons() {
    Tweens().KillTarget(buttons->transform());
    Tweens().KillTarget(static_cast<const void*>(buttons));
    Tweens().Scale(buttons->transform(), 0, BAR_DURATION).SetEase(platform::Ease::OutBack);
    TweenAnchoredPosition(*buttons, {buttons->anchoredPosition.x, HIDDEN_Y}, BAR_DURATION)
        .SetEase(platform::Ease::OutBack);
}

void GameplayStar::Awake() {
    image = gameObject().GetComponentInChildren<platform::Image>(true);
    image->sprite = inactiveSprite;
    image->color = inactiveColor;
}

void GameplayStar::SetActive(bool active) {
    // SetStars repeats the state of every star on each call; without this check, stars already lit
    // would swell again.
    if (active == isActive)
        return;
    isActive = active;
    if (!active) {
        // A star put out within 0.15 s of lighting still has its swap pending, which would bring
        // the lit picture back on a dark star.
        CancelInvoke("SwapToActive");
        Tweens().KillTarget(transform());
        // The stopped swell may have left the star at any size up to 1.5.
        transform().SetLocalScale({1, 1, 1});
        image->sprite = inactiveSprite;
        image->color = inactiveColor;
        return;
    }
    Tweens().KillTarget(transform());
    auto swell = Tweens().CreateSequence();
    swell.Append(Tweens().Scale(transform(), 1.5f, 0.15f).SetEase(platform::Ease::InCubic));
    swell.Append(Tweens().Scale(transform(), 1, 0.15f));
    swell.SetTarget(transform());
    // The delay equals the swell's first leg, so the picture changes at the peak, as the star
    // starts to shrink.
    Invoke("SwapToActive", SWAP_DELAY, [this] { SwapToActive(); });
}

void GameplayStar::SwapToActive() {
    image->sprite = activeSprite;
    image->color = activeColor;
}

void GameplayStarsView::Awake() {
    VarnView::Awake();
    // The order of the children is the order of the stars, so child order decides which star
    // lights first.
    for (const auto& child : gameObject().children())
        if (auto* star = child->GetComponent<GameplayStar>())
            stars.push_back(star);
}

void GameplayStarsView::SetStars(int lit, int maxStars) {
    // The row is centred on the stars that really exist: a maxStars of 5 with four star objects
    // centres four.
    const int shown = std::min(maxStars, static_cast<int>(stars.size()));
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        stars[i]->gameObject().SetActive(i < maxStars);
        stars[i]->SetActive(i < lit);
        auto* rect = stars[i]->gameObject().GetComponent<platform::RectTransform>();
        // With a spacing of 110, three shown stars land at -110, 0 and 110, and two at -55 and 55.
        // Hidden stars are placed too, beyond the right end.
        rect->anchoredPosition.x =
            (static_cast<float>(i) - static_cast<float>(shown - 1) / 2) * spacing;
    }
}

void HintsButton::SetHintCount(int count) {
    numHintsText->text = std::to_string(count);
    numHintsText->gameObject().SetActive(count > 0);
    background->sprite = count > 0 ? stockSprite : emptySprite;
}

void HintsButton::SetActive(bool active) {
    background->color = background->color.WithAlpha(active ? ACTIVE_ALPHA : INACTIVE_ALPHA);
}

}  // namespace VarnFramework::Gameplay::UI

namespace VarnFramework::Gameplay {

void GameplaySafeArea::LateUpdate() {
    const auto* rect = gameObject().GetComponent<platform::RectTransform>();
    // Screen pixels from the top-left corner, as the board camera counts them.
    platform::RectF area = rect->ScreenRect();
    // Only the corner is shifted: an area at x 140 within a parent at x 100 is sent as x 40, its
    // size unchanged.
    if (relativeTo) {
        const platform::RectF origin = relativeTo->ScreenRect();
        area.x -= origin.x;
        area.y -= origin.y;
    }
    VarnApi::SetSafeArea(area);
}

}  // namespace VarnFramework::Gameplay
