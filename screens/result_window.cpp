/*
 * Plays a win as a timed sequence. ResultWindowConstructor passes the last win to
 * ResultWindow::Initialize, which sets texts and variants at once and leaves the stars, bar,
 * particles and play button to named, delayed calls. Their delays all derive from the timings in
 * ResultStars, so changing those moves the whole sequence. The bar's counter has no animation of
 * its own: it is worked out from the bar's width each frame.
 */
#include "screens/result_window.h"

#include <cmath>
#include <numbers>

#include "framework/ui_tweens.h"
#include "platform/scene/game_object.h"
#include "progression/level_utils.h"
#include "screens/daily_view.h"
#include "screens/level_title.h"

namespace VarnFramework::Result {

void ResultParticles::Play() {
    burst.Stop();
    burst.Emit({0, 0}, settings);
}

void ResultParticles::Stop() {
    burst.Stop();
    // Brings the images in line with the stopped burst now instead of a frame later.
    Update();
}

void ResultParticles::Update() {
    burst.Update(time().deltaTime());
    const auto& particles = burst.Particles();
    for (size_t i = 0; i < pool.size(); ++i) {
        platform::GameObject& object = pool[i]->gameObject();
        // Image i shows particle i. Images past the last particle are switched off, and particles
        // beyond the pool's size are not drawn.
        object.SetActive(i < particles.size());
        if (i >= particles.size())
            continue;
        auto& rect = *object.GetComponent<platform::RectTransform>();
        rect.anchoredPosition = particles[i].position;
        rect.sizeDelta = {particles[i].size, particles[i].size};
        pool[i]->color = particles[i].color;
    }
}

// Cancels the delayed steps by the names Animate gives them and kills the swell before restoring
// the scale, which a running swell would otherwise overwrite.
void ResultStar::Reset() {
    CancelInvoke("Light");
    CancelInvoke("Burst");
    Tweens().KillTarget(starImage->transform());
    starImage->transform().SetLocalScale({1, 1, 1});
    starImage->color = inactiveColor;
    if (particles)
        particles->Stop();
}

void ResultStar::Animate(int index, float delay) {
    Reset();
    Invoke("Light", delay, [this, index] {
        auto swell = Tweens().CreateSequence();
        swell.Append(
            Tweens().Scale(starImage->transform(), 1.5f, SWELL).SetEase(platform::Ease::InCubic));
        swell.Append(Tweens().Scale(starImage->transform(), 1, SWELL));
        // Reset finds the swell by this target.
        swell.SetTarget(starImage->transform());
        TweenColor(*starImage, activeColor, COLOR_TIME).SetEase(platform::Ease::InQuart);
        // Runs 0.075 s after lighting, when the colour has arrived but the 0.3 s swell is still
        // growing.
        Invoke("Burst", COLOR_TIME, [this, index] {
            if (particles)
                particles->Play();
            if (const Audio::AudioClipData* clip = audioClipsConfig->GetResultStarClip(index))
                audioPlayerModel->PlaySfx(*clip, 0);
        });
    });
}

void ResultStars::Awake() {
    VarnView::Awake();
    for (const auto& child : gameObject().children())
        if (auto* star = child->GetComponent<ResultStar>())
            starList.push_back(star);
}

void ResultStars::SetAnimation(int stars, int totalStars) {
    for (int i = 0; i < static_cast<int>(starList.size()); ++i) {
        starList[i]->gameObject().SetActive(i < totalStars);
        // With 2 stars of 3 and the default timings, star 0 lights at 1 s, star 1 at 1.35 s, and
        // star 2 stays inactive.
        if (i < stars)
            starList[i]->Animate(i, initDelay + static_cast<float>(i) * starDelay);
        else
            starList[i]->Reset();
    }
    // Comes after the loop because Layout counts active children only and centres the arc on them.
    Layout();
}

void ResultStars::Layout() {
    std::vector<platform::GameObject*> shown;
    for (const auto& child : gameObject().children())
        if (child->activeSelf())
            shown.push_back(child.get());
    const float n = static_cast<float>(shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        // For three stars and the defaults, a is -105, -90 and -75. The middle star sits at (0,
        // 0), upright at full scale; the first sits near (-78, -10), turned by 15 degrees at scale
        // 0.85.
        const float a = angle * (1 - n) * 0.5f - 90 + static_cast<float>(i) * angle;
        const float radians = a * std::numbers::pi_v<float> / 180;
        auto& rect = *shown[i]->GetComponent<platform::RectTransform>();
        rect.anchoredPosition = {radius * std::cos(radians), -radius - radius * std::sin(radians)};
        shown[i]->transform().SetLocalRotation(-90 - a);
        const float s = 1 - scale * std::abs(a + 90);
        shown[i]->transform().SetLocalScale({s, s, s});
    }
}

void StarLevelProgress::Awake() {
    // The template's width counts as a full bar, so it must be read before AnimateProgress changes
    // it.
    fullWidth = progress->sizeDelta.x;
}

void StarLevelProgress::AnimateProgress(int startValue, int endValue, int total, float duration,
                                        float delay) {
    totalValue = total;
    if (total <= 0)
        return;
    // For 3 to 5 stars of 10 on a bar 400 wide, the width starts at 120 and grows to 200.
    progress->sizeDelta.x = static_cast<float>(startValue) / static_cast<float>(total) * fullWidth;
    const float endWidth = static_cast<float>(endValue) / static_cast<float>(total) * fullWidth;
    Invoke("Fill", delay, [this, endWidth, duration] {
        TweenSize(*progress, {endWidth, progress->sizeDelta.y}, duration);
    });
}

void StarLevelProgress::Update() {
    if (totalValue <= 0 || fullWidth <= 0)
        return;
    intCounter->SetValue2(totalValue);
    // Rounds to the nearest star: a width of 150 out of 400 with a total of 10 gives 3.75, shown
    // as 4.
    intCounter->SetValue1(static_cast<int>(
        std::lround(static_cast<float>(totalValue) * progress->sizeDelta.x / fullWidth)));
}

void PlayStarLevelButton::OnEnable() {
    VarnButton::OnEnable();
    // An earlier punch may have been cut off midway, so the scale starts again from 1.
    Tweens().KillTarget(transform());
    transform().SetLocalScale({1, 1, 1});
    // A punch of 0.1 in scale over 0.2 s: ten swings, each smaller, ending at rest.
    constexpr int VIBRATO = 10;
    constexpr float PUNCH = 0.1f, DURATION = 0.2f;
    auto punch = Tweens().CreateSequence();
    for (int i = 0; i < VIBRATO; ++i) {
        // The scale goes to 1.1, 0.91, 1.08 and so on down to 0.99. With the closing return to 1
        // that makes eleven equal steps, hence the division by VIBRATO + 1.
        const float swing =
            PUNCH * static_cast<float>(VIBRATO - i) / VIBRATO * (i % 2 ? -1.f : 1.f);
        punch.Append(Tweens().Scale(transform(), 1 + swing, DURATION / (VIBRATO + 1)));
    }
    punch.Append(Tweens().Scale(transform(), 1, DURATION / (VIBRATO + 1)));
    punch.SetTarget(transform());
}

void ResultWindow::Initialize(const std::string& name, int stars, int totalStars, int startValue,
                              int endValue, int totalValue, int starLevelID) {
    // A level with no stars, 0 of 0, also counts as perfect and gets the continue variant.
    const bool all = stars >= totalStars;
    continueVariant->SetActive(all);
    restartVariant->SetActive(!all);
    if (particles)
        particles->Stop();
    levelName->text = name;
    // Clears the line, so a detail must be set after Initialize, as Construct does for the daily.
    SetDetail("");
    resultStars->SetAnimation(stars, totalStars);
    // The bar takes one starDelay for each star gained: from 3 to 5 with the defaults, d is 0.7
    // and t is 1.15, so it fills from 1.15 s to 1.85 s, when the play button may replace it.
    const float d = static_cast<float>(endValue - startValue) * resultStars->starDelay;
    const float t = resultStars->initDelay + 0.15f;
    starLevelProgress->AnimateProgress(startValue, endValue, totalValue, d, t);
    playStarLevelButton->levelID = starLevelID;
    playStarLevelButton->gameObject().SetActive(false);
    Invoke("PlayParticles", static_cast<float>(stars) * resultStars->starDelay, [this] {
        if (particles)
            particles->Play();
    });
    // With no stars in the level or nothing to fill, the whole star module is hidden. Otherwise a
    // negative starLevelID means there is no star level to play, and the bar stays.
    if (totalStars <= 0 || totalValue <= 0) {
        starModuleGO->SetActive(false);
    } else if (starLevelID >= 0) {
        Invoke("ShowPlayButton", d + t, [this] {
            starLevelProgress->gameObject().SetActive(false);
            playStarLevelButton->gameObject().SetActive(true);
        });
    }
    wellDoneGO->SetActive(all);
    doBetterGO->SetActive(!all);
}

void ResultWindowConstructor::Construct(ResultWindow& window) {
    const auto& win = gameplayModel->WinData();
    // Without a recorded win the window keeps what its template gave it.
    if (!win)
        return;
    const Gameplay::StarLevelWinData& star = win->starLevelWinData;
    const Gameplay::Level level(win->packID, win->levelID);
    window.Initialize(Gameplay::LevelTitle(level), win->stars, win->totalStars, star.startValue,
                      star.endValue, star.totalValue, star.starLevelID);
    // The daily's win is recorded by now: the line under its title tells the streak it made.
    if (const auto day = Daily::DailyModel::playing;
        day && Gameplay::GameplayModel::IsOutside(level))
        window.SetDetail(Daily::DailyStatus(dailyModel->IsSolved(*day), dailyModel->Streak(*day)));
}

void ResultWindow::SetDetail(const std::string& text) {
    if (detail)
        detail->text = text;
}

}  // namespace VarnFramework::Result
