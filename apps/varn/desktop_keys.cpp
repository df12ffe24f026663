#include "apps/varn/desktop_keys.h"

#include "board/gameplay_scene.h"
#include "board/varn_api.h"
#include "platform/scene/scene_manager.h"
#include "progression/level_steps.h"

namespace varn {

void DesktopKeys::Start() {
    if (randomLevels)
        StartRoutine(LoadRandomLevelNextFrame());
}

platform::Routine DesktopKeys::LoadRandomLevelNextFrame() {
    co_await platform::WaitSeconds(0);
    LoadRandomLevel();
}

void DesktopKeys::OnKey(char key) {
    if (!randomLevels) {
        OnLevelKey.Raise(key);
        return;
    }
    if (key == 'r' || key == 'n')
        LoadRandomLevel();
}

void DesktopKeys::LoadRandomLevel() {
    VarnApi::currentLevel = {-1, -1};
    scenes().LoadScene(GAMEPLAY_SCENE);
}

void DesktopKeysMediator::OnRegister() {
    view->OnLevelKey.Add<&DesktopKeysMediator::OnLevelKey>(this);
}

void DesktopKeysMediator::OnRemove() {
    view->OnLevelKey.Remove<&DesktopKeysMediator::OnLevelKey>(this);
}

void DesktopKeysMediator::OnLevelKey(char key) {
    switch (key) {
        case 'r':
            restartGameplay->Dispatch();
            break;
        case 'h':
            ToggleHint();
            break;
        case 'n':
            Step(1);
            break;
        case 'p':
            Step(-1);
            break;
        default:
            break;
    }
}

// As the hints button: tutorial levels show their hint by themselves and have no button.
void DesktopKeysMediator::ToggleHint() {
    const Level& level = gameplayModel->CurrentLevel();
    const LevelPackEntry* entry =
        gameplayModel->LevelPacks().Config().GetLevel(level.first(), level.second());
    if (entry && !entry->IsTutorial())
        toggleHint->Dispatch();
}

void DesktopKeysMediator::Step(int step) {
    if (const auto to = VarnFramework::LevelPacks::UnlockedStep(
            gameplayModel->LevelPacks(), gameplayModel->CurrentLevel(), step))
        loadGameplay->Dispatch(*to);
}

}  // namespace varn
