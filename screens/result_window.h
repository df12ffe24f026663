// The result window (VarnFramework::Result): after a win, the level's name, one star per star
// tile lit in turn for each star collected (with its sound and a burst), a caption praising a
// perfect result or asking for a better one, the star pack's progress bar, and the buttons to
// continue, to restart or, when the bar has just filled, to play the star level it unlocked.
//
// Timings with the defaults: the first star lights at initDelay (1 s), the next ones starDelay
// (0.35 s) apart; the bar starts at initDelay + 0.15 s and fills at starDelay a star gained.
//
// Made by the window factory from its template for each showing and destroyed when hidden.
#pragma once

#include <string>
#include <vector>

#include "framework/ui_texts.h"
#include "framework/varn_button.h"
#include "framework/varn_view.h"
#include "framework/window.h"
#include "framework/window_factory.h"
#include "platform/render/particle_burst.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/daily_model.h"
#include "progression/gameplay_model.h"
#include "screens/audio_clips_config.h"
#include "screens/audio_player_model.h"

namespace VarnFramework::Result {

// A burst of small images from the centre of its rectangle, in its parent's units.
class ResultParticles final : public platform::Component {
  public:
    platform::ParticleSettings settings;
    std::vector<platform::Image*> pool;  // the images it moves, made with the template

    void Play();
    void Stop();

  protected:
    void Update() override;

  private:
    platform::ParticleBurst burst;
};

class ResultStar final : public VarnView {
  public:
    static constexpr float SWELL = 0.15f, COLOR_TIME = 0.075f;

    platform::Color activeColor = platform::Color::white();
    platform::Color inactiveColor = platform::Color::white();
    platform::Image* starImage = nullptr;
    ResultParticles* particles = nullptr;

    // Lights the star after `delay` seconds with the clip of result star `index`.
    void Animate(int index, float delay);
    void Reset();

  private:
    Context::Inject<Audio::AudioPlayerModel> audioPlayerModel{this};
    Context::Inject<Audio::AudioClipsConfig> audioClipsConfig{this};
};

// The stars on an arc: the i-th of n shown stars at a = angle (1 - n) / 2 - 90 + i angle degrees
// sits at (radius cos a, -radius - radius sin a), turned by -90 - a and scaled 1 - scale |a + 90|.
class ResultStars final : public VarnView {
  public:
    float radius = 300, angle = 15, scale = 0.01f, initDelay = 1, starDelay = 0.35f;

    void SetAnimation(int stars, int totalStars);
    void Layout();
    const std::vector<ResultStar*>& StarList() const { return starList; }

  protected:
    void Awake() override;
    void LateUpdate() override { Layout(); }

  private:
    std::vector<ResultStar*> starList;
};

// The star pack's bar: its width and the counter follow the stars inside the current span.
class StarLevelProgress final : public platform::Component {
  public:
    UI::IntCounter* intCounter = nullptr;
    platform::RectTransform* progress = nullptr;

    void AnimateProgress(int startValue, int endValue, int totalValue, float duration, float delay);

  protected:
    void Awake() override;
    void Update() override;

  private:
    float fullWidth = 0;
    int totalValue = 0;
};

class ResultContinueButton final : public VarnButton {};
class ResultRestartButton final : public VarnButton {};
// Punches its scale each time it becomes active.
class PlayStarLevelButton final : public VarnButton {
  public:
    int levelID = -1;

  protected:
    void OnEnable() override;
};

class ResultWindow final : public Windows::Window {
  public:
    ResultStars* resultStars = nullptr;
    ResultParticles* particles = nullptr;
    platform::Text* levelName = nullptr;
    platform::GameObject* continueVariant = nullptr;
    platform::GameObject* restartVariant = nullptr;
    platform::GameObject* starModuleGO = nullptr;
    StarLevelProgress* starLevelProgress = nullptr;
    PlayStarLevelButton* playStarLevelButton = nullptr;
    platform::GameObject* wellDoneGO = nullptr;
    platform::GameObject* doBetterGO = nullptr;
    // A line under the name, empty unless the level has more to say (the daily's streak).
    platform::Text* detail = nullptr;

    void Initialize(const std::string& name, int stars, int totalStars, int startValue,
                    int endValue, int totalValue, int starLevelID);
    void SetDetail(const std::string& text);
};

// Fills the window from the level lifecycle's last win.
class ResultWindowConstructor final : public Windows::IWindowConstructor<ResultWindow> {
  public:
    void Construct(ResultWindow& window) override;

  private:
    Context::Inject<Gameplay::GameplayModel> gameplayModel{this};
    Context::Inject<Daily::DailyModel> dailyModel{this};
};

}  // namespace VarnFramework::Result
