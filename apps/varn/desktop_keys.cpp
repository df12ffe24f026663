/*
 * Translates keys raised by the DesktopKeys view into gameplay signals. The mediator listens
 * between OnRegister and OnRemove, and both must name the same handler for the subscription to
 * end. Restart is dispatched at once, while hints and level steps first consult the gameplay
 * model.
 */
#include "apps/varn/desktop_keys.h"

#include "progression/level_steps.h"

namespace varn {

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
    // A level with no entry in the packs counts as not being a tutorial, so its hint can still be
    // switched.
    if (!entry || !entry->IsTutorial())
        toggleHint->Dispatch();
}

void DesktopKeysMediator::Step(int step) {
    if (VarnFramework::Gameplay::GameplayModel::IsOutside(gameplayModel->CurrentLevel())) {
        if (step > 0)
            continueGameplay->Dispatch();
        return;
    }
    // An empty result means there is no level to step to, and the key does nothing.
    if (const auto to = VarnFramework::LevelPacks::UnlockedStep(
            gameplayModel->LevelPacks(), gameplayModel->CurrentLevel(), step))
        loadGameplay->Dispatch(*to);
}

}  // namespace varn
