// The daily bonus window (VarnFramework::DailyBonus): a row of day markers on a progress bar, the
// day's number and the day's reward picture, and the claim button that grants it.
//
// Animation, from the window's first frame: 0.5 s later the timeline moves on by one day (the bar
// fills towards the new day in 0.2 s; the day's marker swells to 1.7 with an overshoot and takes
// the accent colour, both 0.1 s late and 0.2 s long) and the day's number shows; 0.3 s after that
// the picture grows from nothing to full size in 0.2 s with an overshoot while a circle behind it
// swells five times over and fades out in 0.5 s.
//
// Made by the window factory from its template for each showing and destroyed when hidden; the
// reward factory is a component of the main scene holding the two picture templates.
#pragma once

#include "economy/daily_bonus_model.h"
#include "framework/close_window_button.h"
#include "framework/varn_button_mediator.h"
#include "framework/varn_signal.h"
#include "framework/window.h"
#include "framework/window_factory.h"
#include "platform/scene/object_template.h"
#include "platform/time/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace VarnFramework::DailyBonus {

// The row of day markers over a progress bar. Markers are made by SetData, evenly along the
// bar's width, from `markerSprite`.
class DailyBonusTimeline final : public platform::Component {
  public:
    static constexpr float FILL_TIME = 0.2f;
    static constexpr float MARKER_SCALE = 1.7f;
    static constexpr float MARKER_TIME = 0.2f;
    static constexpr float MARKER_DELAY = 0.1f;

    platform::RectTransform* bar = nullptr;   // the full bar: its width is the fill's 100 %
    platform::RectTransform* fill = nullptr;  // anchored at the bar's end the days start from
    platform::RectTransform* markers = nullptr;
    platform::Sprite markerSprite;
    float markerSize = 60;
    bool rightToLeft = false;  // the days run from the bar's right end, as Arabic reads

    // `day` markers done of `totalDays` (at least 2): those take `color`, the rest stay white,
    // and the bar is filled up to the last one done.
    void SetData(int day, int totalDays, platform::Color color);
    // One more day done, animated.
    void AnimateNextDay();

    int Day() const { return day; }
    const std::vector<platform::Image*>& Markers() const { return markerImages; }
    float FillFraction() const;

  private:
    float Width(int daysDone) const;

    int day = 0;
    int totalDays = 0;
    platform::Color color;
    std::vector<platform::Image*> markerImages;
};

// The picture of a hints reward: "x" and the number of hints.
class HintsReward final : public platform::Component {
  public:
    platform::Text* amountText = nullptr;
    void SetAmount(int amount);
};

// The picture of a skin reward: the marketplace's picture of that skin.
class SkinReward final : public platform::Component {
  public:
    platform::Image* image = nullptr;
};

// Makes reward pictures from its two templates (set by the scene); each template's root carries
// a HintsReward or a SkinReward.
class DailyBonusRewardFactory final : public platform::Component {
  public:
    platform::ObjectTemplate hintsRewardTemplate;
    platform::ObjectTemplate skinRewardTemplate;

    // A new picture of `reward` under `parent`; null for a kind without a template.
    platform::GameObject* CreateReward(const DailyBonusRewardData& reward,
                                       platform::GameObject& parent) const;
};

class DailyBonusWindow final : public Windows::Window {
  public:
    static constexpr float START_DELAY = 0.5f;
    static constexpr float PICTURE_DELAY = 0.3f;
    static constexpr float PICTURE_TIME = 0.2f;
    static constexpr float CIRCLE_SCALE = 5;
    static constexpr float CIRCLE_TIME = 0.5f;

    DailyBonusTimeline* timeline = nullptr;
    platform::Text* dayText = nullptr;
    platform::RectTransform* rewardContainer = nullptr;
    platform::Image* circle = nullptr;

    // The picture moves into the reward container, at its centre and scale 0; the timeline shows
    // the days before `day`.
    void SetData(int day, int totalDays, platform::GameObject* picture, platform::Color color);
    platform::GameObject* Picture() const { return picture; }
    int Day() const { return day; }

  protected:
    void Start() override;

  private:
    platform::Routine Animate();

    int day = 0;
    platform::GameObject* picture = nullptr;
};

// Today's reward into the window: its picture from the scene's reward factory, the day, the
// number of days and the interface's first accent colour.
class DailyBonusWindowConstructor final : public Windows::IWindowConstructor<DailyBonusWindow> {
  public:
    void Construct(DailyBonusWindow& window) override;

  private:
    Context::Inject<DailyBonusModel> dailyBonusModel{this};
    Context::Inject<DailyBonusRewardFactory> rewardFactory{this};
};

// The day being claimed, as the claim button is pressed (before the claim).
class DailyBonusClaimSignal : public Context::VarnSignal<int> {};

class ClaimDailyBonusButton final : public Windows::CloseWindowButton {};

// Announces the day being claimed, grants the picked reward and hides the window.
class ClaimDailyBonusButtonMediator final : public VarnButtonMediator<ClaimDailyBonusButton> {
  protected:
    void OnClick() override;

  private:
    Context::Inject<DailyBonusModel> dailyBonusModel{this};
    Context::Inject<DailyBonusClaimSignal> claimSignal{this};
    Context::Inject<Windows::WindowModel> windowModel{this};
};

}  // namespace VarnFramework::DailyBonus
