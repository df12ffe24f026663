#include "apps/varn/gameplay_starter.h"

#include "apps/varn/ui_layout.h"
#include "board/varn_api.h"
#include "core/log.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/game_time.h"

namespace varn {
namespace {

// Bands kept free for the level's name above the board and the buttons below it, and a margin
// at the sides, as shares of the screen's safe area.
constexpr float TOP_BAND = 0.14f, BOTTOM_BAND = 0.10f, SIDE_MARGIN = 0.04f;
constexpr platform::Color MUTED{0.55f, 0.58f, 0.67f, 1};
constexpr const char* KEYS = "R restart   ·   H hint   ·   N next   ·   P previous";

int PackSize(const LevelPacksConfig& catalogue, int packID) {
    const LevelPackData* pack = catalogue.GetPack(packID);
    return pack ? pack->NumLevels() : 0;
}

}  // namespace

void GameplayStarter::Awake() {
    scenes().DontDestroyOnLoad(gameObject());
    KeepBoardInSafeBand();
    BuildLabels();
    VarnApi::Init({.starsChanged = {}, .gameplayWon = [this](int stars, int totalStars) {
                       Log("[Gameplay] Won with " + std::to_string(stars) + " of " +
                           std::to_string(totalStars) + " stars.");
                       Invoke("NextLevel", NEXT_LEVEL_DELAY, [this] { GoTo(1); });
                   }});
}

void GameplayStarter::BuildLabels() {
    platform::GameObject& safe = MakeSafeAreaCanvas(scenes());
    scenes().DontDestroyOnLoad(safe.transform().parent()->gameObject());
    const auto label = [&](const char* name, platform::Vector2 anchor, platform::Vector2 at,
                           float height, float fontSize, platform::Color color) -> platform::Text& {
        auto& text = MakeElement(scenes(), name, safe, anchor, at, {1000, height})
                         .AddComponent<platform::Text>();
        text.fontSize = fontSize;
        text.color = color;
        return text;
    };
    levelName_ = &label("LevelName", {0.5f, 1}, {0, -70}, 130, 84, platform::Color::white());
    levelName_->fontStyle = platform::FontStyle::Bold;
    label("Keys", {0.5f, 0}, {0, 50}, 70, 34, MUTED).text = KEYS;
}

void GameplayStarter::OnDestroy() {
    VarnApi::Init({});
}

void GameplayStarter::Load() {
    CancelInvoke("NextLevel");
    VarnApi::currentLevel = level_.value_or(Level{-1, -1});
    VarnApi::currentSkin =
        level_ && level_->first() == LevelUtils::STAR_PACK_ID ? "starpack" : "classic";
    const LevelPackEntry* entry =
        level_ ? content_.levelPacksConfig.GetLevel(level_->first(), level_->second()) : nullptr;
    hintShown_ = entry && entry->IsTutorial();
    levelName_->text = level_ ? LevelUtils::GetLevelName(*level_) : std::string("Random level");
    Log("[Gameplay] " + levelName_->text);
    scenes().LoadScene(GAMEPLAY_SCENE);
}

void GameplayStarter::GoTo(int step) {
    if (level_)
        level_ = Step(content_.levelPacksConfig, *level_, step);
    Load();
}

void GameplayStarter::OnKey(char key) {
    switch (key) {
        case 'r':
            Load();
            break;
        case 'h':
            ToggleHint();
            break;
        case 'n':
            GoTo(1);
            break;
        case 'p':
            GoTo(-1);
            break;
        default:
            break;
    }
}

void GameplayStarter::ToggleHint() {
    hintShown_ = !hintShown_;
    if (hintShown_)
        VarnApi::HintsActivated.Raise();
    else
        VarnApi::HintsDeactivated.Raise();
}

GameplayStarter::Level GameplayStarter::Step(const LevelPacksConfig& catalogue, Level level,
                                             int step) {
    const int pack = level.first(), id = level.second() + step;
    if (id >= 0 && id < PackSize(catalogue, pack))
        return Level{pack, id};
    if (pack == LevelUtils::STAR_PACK_ID)
        return level;
    const int next = pack + step;
    if (next < 0 || next >= catalogue.NumPacks() || PackSize(catalogue, next) == 0)
        return level;
    return Level{next, step > 0 ? 0 : PackSize(catalogue, next) - 1};
}

void GameplayStarter::KeepBoardInSafeBand() {
    const platform::RectF safe = platform::Screen::SafeArea();
    VarnApi::SetSafeArea({safe.x + safe.w * SIDE_MARGIN, safe.y + safe.h * BOTTOM_BAND,
                          safe.w * (1 - 2 * SIDE_MARGIN), safe.h * (1 - TOP_BAND - BOTTOM_BAND)});
}

}  // namespace varn
