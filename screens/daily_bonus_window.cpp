/*
 * Fills the daily bonus window and plays its opening animation. The constructor asks the model for
 * the reward, has the factory build its picture and passes both to SetData, which shows the state
 * before today's claim. Start then runs a routine that moves the timeline on by one day, raises
 * the day number and pops the picture up. The claim button signals, claims and closes the window.
 */
#include "screens/daily_bonus_window.h"

#include <algorithm>
#include <string>

#include "framework/ui_colors.h"
#include "framework/ui_tweens.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "screens/marketplace_skin_pictures.h"

namespace VarnFramework::DailyBonus {

namespace {

platform::RectTransform& Rect(platform::GameObject& object) {
    auto* rect = object.GetComponent<platform::RectTransform>();
    return rect ? *rect : object.AddComponent<platform::RectTransform>();
}

}  // namespace

// With 7 days and 3 done the fill covers 2/6 of the bar. Zero days done gives -1/6, which the
// clamp turns into an empty bar.
float DailyBonusTimeline::Width(int daysDone) const {
    // The first marker sits at one end of the bar, the last at the other.
    const float fraction = static_cast<float>(daysDone - 1) / static_cast<float>(totalDays - 1);
    return std::clamp(fraction, 0.0f, 1.0f) * bar->sizeDelta.x;
}

float DailyBonusTimeline::FillFraction() const {
    return bar->sizeDelta.x > 0 ? fill->sizeDelta.x / bar->sizeDelta.x : 0;
}

void DailyBonusTimeline::SetData(int daysDone, int days, platform::Color accent) {
    day = daysDone;
    totalDays = days;
    color = accent;
    fill->sizeDelta.x = Width(day);
    // Markers of an earlier call are destroyed first, so SetData can be repeated with another
    // number of days.
    for (platform::Image* marker : markerImages)
        scenes().DestroyImmediate(marker->gameObject());
    markerImages.clear();
    for (int i = 0; i < totalDays; ++i) {
        platform::GameObject& object =
            scenes().CreateGameObject("Marker" + std::to_string(i + 1), &markers->transform());
        platform::RectTransform& rect = Rect(object);
        const float along = static_cast<float>(i) / static_cast<float>(totalDays - 1);
        const float x = rightToLeft ? 1 - along : along;
        // Both anchors share one point, so the marker's place is a fraction of its parent's width:
        // of 5 markers the second sits at 0.25, or at 0.75 from right to left.
        rect.anchorMin = rect.anchorMax = {x, 0.5f};
        rect.sizeDelta = {markerSize, markerSize};
        platform::Image& image = object.AddComponent<platform::Image>();
        image.sprite = markerSprite;
        image.color = i < day ? color : platform::Color::white();
        image.catchesTouches = false;
        markerImages.push_back(&image);
    }
}

// Moves from `day` days done to one more. With day 2 of 7 the fill grows from 1/6 to 2/6, and the
// marker at index 2, the third, takes the colour. The cap at 1 and the index check cover a
// timeline that is already full. `day` goes up last because both steps use the old value.
void DailyBonusTimeline::AnimateNextDay() {
    const float width = static_cast<float>(day) / static_cast<float>(totalDays - 1);
    TweenSize(*fill, {std::min(width, 1.0f) * bar->sizeDelta.x, fill->sizeDelta.y}, FILL_TIME);
    if (day < static_cast<int>(markerImages.size())) {
        platform::Image& marker = *markerImages[static_cast<size_t>(day)];
        Tweens()
            .Scale(marker.transform(), MARKER_SCALE, MARKER_TIME)
            .SetEase(platform::Ease::OutBack)
            .SetDelay(MARKER_DELAY);
        TweenColor(marker, color, MARKER_TIME).SetDelay(MARKER_DELAY);
    }
    ++day;
}

void HintsReward::SetAmount(int amount) {
    amountText->text = "x" + std::to_string(amount);
}

// Gives null when the template yields no object. A skin without a known sprite still gets its
// picture object, with the template's own image.
platform::GameObject* DailyBonusRewardFactory::CreateReward(const DailyBonusRewardData& reward,
                                                            platform::GameObject& parent) const {
    switch (reward.type) {
        case DailyBonusRewardType::Hints: {
            auto* picture =
                scenes().Instantiate<HintsReward>(hintsRewardTemplate, &parent.transform());
            if (picture)
                picture->SetAmount(reward.hintsAmount);
            return picture ? &picture->gameObject() : nullptr;
        }
        case DailyBonusRewardType::Skin: {
            auto* picture =
                scenes().Instantiate<SkinReward>(skinRewardTemplate, &parent.transform());
            if (!picture)
                return nullptr;
            const auto* pictures = scenes().FindObjectOfType<Marketplace::SkinPictures>();
            if (const platform::Sprite* sprite = pictures ? pictures->Find(reward.skinID) : nullptr)
                picture->image->sprite = *sprite;
            return &picture->gameObject();
        }
    }
    return nullptr;
}

void DailyBonusWindow::SetData(int claimDay, int totalDays, platform::GameObject* rewardPicture,
                               platform::Color color) {
    day = claimDay;
    // The window opens on the day before: for claimDay 3 the timeline has 2 days done and the text
    // says 2, until Animate moves both to 3.
    timeline->SetData(day - 1, totalDays, color);
    dayText->text = std::to_string(day - 1);
    picture = rewardPicture;
    if (!picture)
        return;
    picture->transform().SetParent(&rewardContainer->transform(), false);
    Rect(*picture).anchoredPosition = {0, 0};
    // Starts at nothing, so that Animate can grow it to full size.
    picture->transform().SetLocalScale({0, 0, 0});
}

void DailyBonusWindow::Start() {
    Window::Start();
    StartRoutine(Animate());
}

// `picture` and `day` are read after the waits, so SetData has to come before them. The picture
// and the circle are each optional, and the rest plays without them.
platform::Routine DailyBonusWindow::Animate() {
    co_await platform::WaitSeconds(START_DELAY);
    timeline->AnimateNextDay();
    dayText->text = std::to_string(day);
    co_await platform::WaitSeconds(PICTURE_DELAY);
    if (picture)
        Tweens()
            .Scale(picture->transform(), 1, PICTURE_TIME)
            .SetEase(platform::Ease::OutBack)
            .SetTarget(picture->transform());
    if (circle) {
        Tweens().Scale(circle->transform(), CIRCLE_SCALE, CIRCLE_TIME);
        TweenAlpha(*circle, 0, CIRCLE_TIME).SetEase(platform::Ease::InQuad);
    }
}

void DailyBonusWindowConstructor::Construct(DailyBonusWindow& window) {
    const DailyBonusRewardData* reward = dailyBonusModel->GetReward();
    if (!reward)
        return;
    platform::GameObject* picture =
        rewardFactory->CreateReward(*reward, window.rewardContainer->gameObject());
    window.SetData(reward->day, dailyBonusModel->TotalDays(), picture,
                   UI::UIColorConfig::Shipped().Get(UI::ColorType::Accent1));
}

void ClaimDailyBonusButtonMediator::OnClick() {
    // Dispatched before the claim, so listeners get the day as it stood before ClaimReward ran.
    claimSignal->Dispatch(dailyBonusModel->Day());
    dailyBonusModel->ClaimReward();
    windowModel->Hide(view->ParentWindow());
}

}  // namespace VarnFramework::DailyBonus
