/*
 * Moves the open pack's panel between the chosen card and its resting place, lays its level
 * buttons out in a grid and connects both to the signals. The mediator shows the panel before it
 * sets the new buttons: a panel still shown is first hidden at once, and that deactivation raises
 * OnDisabled, which returns the old buttons to the factory. Show keeps the card's position in
 * endY, which Hide later uses for the way back. Both kill the running sequence before they start
 * another.
 */
#include "screens/level_pack_view.h"

#include <cmath>

#include "framework/ui_tweens.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"

namespace VarnFramework::LevelPacks {
namespace {

using platform::Ease;
using platform::Vector3;

// The peak scale grows with the distance: 1000 units give 1.1 + 0.1 = 1.2.
float SwellScale(float distance) {
    return 1.1f + 0.0001f * distance;
}

void SetLocalY(platform::Transform& transform, float y) {
    Vector3 at = transform.localPosition();
    at.y = y;
    transform.SetLocalPosition(at);
}

}  // namespace

// 1000 units animated take 0.3 + 0.03 = 0.33 s. Show and Hide take a result of 0 as the order to
// jump to the end state.
float LevelPackView::Duration(float distance, bool animate) {
    return animate ? 0.3f + 0.00003f * distance : 0.0f;
}

platform::CanvasGroup* LevelPackView::Group() const {
    return gameObject().GetComponent<platform::CanvasGroup>();
}

float LevelPackView::StartY() const {
    const auto* rect = gameObject().GetComponent<platform::RectTransform>();
    return rect ? rect->rect().h / 2 : 0;
}

// Measures the panel instead of computing through its parents: at local y 0 the frame tells where
// the pivot stands and how many pixels one local unit spans. On a screen 2000 pixels high, with
// origin.y 800 and scale 1.5, the pivot is 1200 from the bottom, so a screenHeight of 600 gives
// (600 - 1200) / 1.5 = -400. The scale is put back afterwards, but y stays 0 until the caller sets
// it.
float LevelPackView::LocalYAt(float screenHeight) {
    auto* rect = gameObject().GetComponent<platform::RectTransform>();
    if (!rect)
        return 0;
    const Vector3 kept = transform().localScale();
    transform().SetLocalScale(Vector3(1, 1, 1));
    SetLocalY(transform(), 0);
    const platform::UiFrame frame = rect->Frame();
    transform().SetLocalScale(kept);
    const float pivotHeight = static_cast<float>(platform::Screen::Size().height) - frame.origin.y;
    return frame.scale.y > 0 ? (screenHeight - pivotHeight) / frame.scale.y : 0;
}

void LevelPackView::Show(float posY, bool animate) {
    if (isShown)
        Hide(false);
    // A hide still running has already cleared isShown, so the check above misses it; left alive,
    // it would deactivate the panel at its end.
    animation.Kill();
    gameObject().SetActive(true);
    platform::CanvasGroup* group = Group();
    if (group)
        group->alpha = 0;
    endY = LocalYAt(posY) + OFFSET_FROM_CARD;
    SetLocalY(transform(), endY);
    transform().SetLocalScale(Vector3(START_SCALE, START_SCALE, 1));
    const float startY = StartY();
    const float d = std::abs(startY - endY);
    const float duration = Duration(d, animate);
    isShown = true;
    if (duration <= 0) {
        SetLocalY(transform(), startY);
        transform().SetLocalScale(Vector3(1, 1, 1));
        if (group)
            group->alpha = 1;
        return;
    }
    // The move takes 80% of the time, while the scale peaks at the half and then settles to 1.
    // With startY 800 and endY -500, d is 1300, the duration 0.339 s and the peak 1.23.
    animation = Tweens().CreateSequence().SetTarget(gameObject());
    animation.Insert(
        0, Tweens().LocalMoveY(transform(), startY, 0.8f * duration).SetEase(Ease::InOutQuart));
    animation.Insert(
        0, Tweens().Scale(transform(), SwellScale(d), duration / 2).SetEase(Ease::OutCirc));
    animation.Insert(duration / 2,
                     Tweens().Scale(transform(), 1, duration / 2).SetEase(Ease::OutBack));
    if (group)
        animation.Insert(0, TweenAlpha(*group, 1, duration / 2));
}

// isShown is cleared as the motion starts, so a second call during it returns false and the
// mediator plays no second sound.
bool LevelPackView::Hide(bool animate) {
    if (!isShown)
        return false;
    isShown = false;
    animation.Kill();
    const float d = std::abs(StartY() - endY);
    const float duration = Duration(d, animate);
    if (duration <= 0) {
        gameObject().SetActive(false);
        return true;
    }
    // The panel swells for 60% of the time, shrinks for the rest and fades over the last 30%,
    // ending 100 units below endY.
    animation = Tweens().CreateSequence().SetTarget(gameObject());
    animation.Insert(
        0, Tweens().LocalMoveY(transform(), endY - HIDE_DROP, duration).SetEase(Ease::InOutQuart));
    animation.Insert(0, Tweens().Scale(transform(), SwellScale(d), 0.6f * duration));
    animation.Insert(0.6f * duration, Tweens().Scale(transform(), START_SCALE, 0.4f * duration));
    if (platform::CanvasGroup* group = Group())
        animation.Insert(0.7f * duration, TweenAlpha(*group, 0, 0.3f * duration));
    // Deactivation waits for the end, so the buttons stay on the panel while it leaves.
    animation.OnComplete([this] { gameObject().SetActive(false); });
    return true;
}

void LevelPackView::SetStarPackMode(bool starPack) {
    if (!closeButtonBackground)
        return;
    const platform::Color tint = starPack ? platform::Color{0, 0, 0, 1} : platform::Color::white();
    closeButtonBackground->color = tint.WithAlpha(closeButtonBackground->color.a);
}

void LevelPackView::SetLevelButtons(const std::vector<LevelButton*>& buttons) {
    levelButtons.insert(levelButtons.end(), buttons.begin(), buttons.end());
    if (scrollRect)
        scrollRect->SetEnabled(false);
    if (content)
        content->alpha = 0;
    // Rounds up so that a part-filled row counts: 23 buttons in 5 columns give 27 / 5 = 5 rows.
    const int rows = (static_cast<int>(levelButtons.size()) + columns - 1) / columns;
    if (container)
        container->sizeDelta.y = cellSize.y * static_cast<float>(rows);
    for (size_t i = 0; i < levelButtons.size() && container; ++i) {
        LevelButton* button = levelButtons[i];
        button->transform().SetParent(&container->transform(), false);
        button->transform().SetLocalScale(Vector3(1, 1, 1));
        button->transform().SetLocalPosition(Vector3(0, 0, 0));
        if (auto* rect = button->gameObject().GetComponent<platform::RectTransform>()) {
            const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
            // Anchored at the container's top middle, so x runs both ways from the centre and y
            // goes down from 0. With 5 columns of 180, column 0 stands at (0 - 2) * 180 = -360 and
            // column 4 at 360; rightToLeft swaps them.
            rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
            const float x = (static_cast<float>(column) - (columns - 1) / 2.0f) * cellSize.x;
            rect->anchoredPosition = {rightToLeft ? -x : x, -cellSize.y * static_cast<float>(row)};
        }
    }
    if (scrollRect)
        scrollRect->SetNormalizedPosition({0, 1});
    // An earlier fade would otherwise enable scrolling when it completes, in the middle of this
    // one.
    buttonsFade.Kill();
    if (content) {
        buttonsFade = TweenAlpha(*content, 1, FADE_IN_BUTTONS).OnComplete([this] {
            if (scrollRect)
                scrollRect->SetEnabled(true);
        });
    } else if (scrollRect) {
        scrollRect->SetEnabled(true);
    }
}

std::vector<LevelButton*> LevelPackView::TakeLevelButtons() {
    return std::exchange(levelButtons, {});
}

void LevelPackMediator::OnRegister() {
    show = showLevelPack->Connect<&LevelPackMediator::OnShow>(this);
    hide = hideLevelPack->Connect<&LevelPackMediator::OnHide>(this);
    tab = tabShown->Connect<&LevelPackMediator::OnTabShown>(this);
    disabled = view->OnDisabled.Connect<&LevelPackMediator::ReleaseButtons>(this);
    // isShown starts true, so this call does deactivate the panel; OnDisabled is connected by
    // then.
    view->Hide(false);
}

void LevelPackMediator::OnRemove() {
    show = {};
    hide = {};
    tab = {};
    disabled = {};
}

void LevelPackMediator::OnShow(int packID, float posY) {
    if (!levelPacksConfig->GetPack(packID))
        return;
    if (view->info)
        SetPackData(*view->info, *levelPacksConfig, packID);
    view->SetStarPackMode(packID == StarPackData::ID);
    view->Show(posY, true);
    view->SetLevelButtons(factory->GetButtons(packID));
    PlayWindowSound();
}

void LevelPackMediator::OnHide() {
    if (view->Hide(true))
        PlayWindowSound();
}

void LevelPackMediator::OnTabShown(Tabs::TabType shown) {
    if (shown != Tabs::TabType::LevelPacks && view->Hide(false))
        PlayWindowSound();
}

void LevelPackMediator::ReleaseButtons() {
    for (LevelButton* button : view->TakeLevelButtons())
        factory->ReleaseInstance(button);
}

void LevelPackMediator::PlayWindowSound() {
    audioPlayerModel->PlaySfx(audioClipsConfig->window, 0);
}

}  // namespace VarnFramework::LevelPacks
