// The play screen's heads-up display over the board (VarnFramework::Gameplay::UI): the button bar
// (restart, hints), the level's name, a row of stars that light as star tiles fill, and, once the
// level is won, a full-screen control that opens the result window on any touch. These views know
// the board only through the level lifecycle's signals; their mediators (gameplay_ui_mediators.h)
// join them to the models.
//
// Scene objects of the main scene's gameplay screen, kept for the whole run.
#pragma once

#include <string>
#include <vector>

#include "framework/varn_button.h"
#include "framework/varn_view.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace VarnFramework::Gameplay::UI {

// The button bar and the continue control. The bar shows while the gameplay tab is showing and
// the level is not won; the continue control is active exactly while it is won.
class GameplayUIView final : public VarnView {
  public:
    static constexpr float SHOWN_Y = 130, HIDDEN_Y = -50, BAR_DURATION = 0.25f;

    platform::RectTransform* buttons = nullptr;
    platform::GameObject* continueControl = nullptr;

    void SetGameplayTab(bool shown);
    void SetGameplayWon(bool won);
    void ShowButtons();
    void HideButtons();
    bool GameplayTab() const { return gameplayTab; }
    bool GameplayWon() const { return gameplayWon; }

  private:
    void Refresh();

    bool gameplayTab = true;
    bool gameplayWon = false;
};

// One star of the row. Lighting up swells it and swaps in the lit picture 0.15 s after the start;
// going out is at once.
class GameplayStar final : public platform::Component {
  public:
    static constexpr float SWAP_DELAY = 0.15f;

    platform::Sprite activeSprite, inactiveSprite;
    platform::Color activeColor = platform::Color::white();
    platform::Color inactiveColor = platform::Color::white();

    void SetActive(bool active);
    bool IsActive() const { return isActive; }

  protected:
    void Awake() override;

  private:
    void SwapToActive();

    platform::Image* image = nullptr;
    bool isActive = false;
};

class GameplayStarsView final : public VarnView {
  public:
    // Distance between the centres of neighbouring stars; the shown ones are centred.
    float spacing = 110;

    // Star i shows while i < maxStars and is lit while i < stars.
    void SetStars(int stars, int maxStars);
    const std::vector<GameplayStar*>& Stars() const { return stars; }

  protected:
    void Awake() override;

  private:
    std::vector<GameplayStar*> stars;
};

// The hints button: the balance (hidden at 0), a look for an empty and a non-empty stock, and a
// brighter background while the hint is on.
class HintsButton final : public VarnButton {
  public:
    static constexpr float ACTIVE_ALPHA = 0.35f, INACTIVE_ALPHA = 0.17f;

    platform::Image* background = nullptr;
    platform::Text* numHintsText = nullptr;
    platform::Sprite emptySprite, stockSprite;

    void SetHintCount(int count);
    void SetActive(bool active);
};

class LevelNumberView final : public VarnView {
  public:
    platform::Text* text = nullptr;
    void SetLevelName(const std::string& levelName) { text->text = levelName; }
};

class RestartButton final : public VarnButton {};

// The full-screen control a won level shows. Its caption goes once it is touched, so the words do
// not peek out from under the result window the touch opens; the next win brings them back.
class GameplayContinueButton final : public VarnButton {
  public:
    platform::GameObject* caption = nullptr;
    void OnEnable() override { ShowCaption(true); }
    void ShowCaption(bool shown);
};

}  // namespace VarnFramework::Gameplay::UI

namespace VarnFramework::Gameplay {

// The part of the play screen the board may draw on: every frame, after the updates, its own
// rectangle (relative to `relativeTo`'s, when set) goes to the bridge's SafeArea.
class GameplaySafeArea final : public platform::Component {
  public:
    platform::RectTransform* relativeTo = nullptr;

  protected:
    void LateUpdate() override;
};

}  // namespace VarnFramework::Gameplay
