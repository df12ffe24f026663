// Until the level-pack screens exist, the main scene plays levels straight away: the starter loads
// the board scene "Gameplay" on the chosen level (pack 0, level 0 for a new player, or a freshly
// generated one), moves on to the next level of the catalogue a moment after each win, keeps the
// board clear of the screen's top and bottom bands (the level's name above it, the desktop keys
// below), and answers those keys.
//
// Lives on a kept object in the main scene for the rest of the run; the board content must
// outlive it.
#pragma once

#include <optional>

#include "board/gameplay_scene.h"
#include "board/level_utils.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace varn {

class GameplayStarter : public platform::Component {
  public:
    using Level = LevelUtils::Level;

    // Seconds between a win's report and the next level.
    static constexpr float NEXT_LEVEL_DELAY = 1.2f;

    // No level: a generated one each time.
    GameplayStarter(const BoardContent& content, std::optional<Level> level)
        : content_(content), level_(level) {}

    // Desktop keys: 'r' restarts the level, 'h' toggles the hint, 'n' and 'p' go to the next and
    // previous level. Other keys are ignored.
    void OnKey(char key);

    // The level after (step 1) or before (step -1) `level` in catalogue order; the same level at
    // either end of the catalogue.
    static Level Step(const LevelPacksConfig& catalogue, Level level, int step);

  protected:
    void Awake() override;
    void Start() override { Load(); }
    void LateUpdate() override { KeepBoardInSafeBand(); }
    void OnDestroy() override;

  private:
    void Load();
    void GoTo(int step);
    void ToggleHint();
    static void KeepBoardInSafeBand();
    void BuildLabels();

    const BoardContent& content_;
    std::optional<Level> level_;
    bool hintShown_ = false;
    platform::Text* levelName_ = nullptr;
};

}  // namespace varn
