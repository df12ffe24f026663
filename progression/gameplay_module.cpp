/*
 * Binds the lifecycle's models, signals and commands, then starts the hint model; the lifecycle
 * model needs no start call, as it acts when a command or the board calls it.
 */
#include "progression/gameplay_module.h"

#include "economy/set_varn_api_current_skin_command.h"
#include "progression/gameplay_commands.h"

namespace VarnFramework::Gameplay {

void GameplayModule::MapBindings() {
    injectionBinder->Bind<GameplayModel>();
    injectionBinder->Bind<HintsModel>();
    injectionBinder->Bind<GameplayLoadedSignal>();
    injectionBinder->Bind<StarsChangedSignal>();
    injectionBinder->Bind<HintsCTARefreshSignal>();
    BindSignalToCommand<LoadGameplaySignal, LoadGameplayCommand>();
    BindSignalToCommand<RestartGameplaySignal, RestartGameplayCommand>();
    BindSignalToCommand<ContinueGameplaySignal, ContinueGameplayCommand>();
    BindSignalToCommand<GameplayWonSignal, SaveLevelCompletedCommand>();
    BindSignalToCommand<ToggleHintSignal, ToggleHintCommand>();
    // Both hint signals run one command, which reads the hint's state from HintsModel instead of
    // being told which signal came.
    BindSignalToCommand<HintActivatedSignal, DispatchVarnApiHintCommand>();
    BindSignalToCommand<HintDeactivatedSignal, DispatchVarnApiHintCommand>();
    // This signal goes out before the board scene is replaced, so the skin command runs ahead of
    // the new board.
    BindSignalToCommand<LoadingGameplaySignal, Economy::SetVarnApiCurrentSkinCommand>();
}

void GameplayModule::Initialize() {
    GetInstance<HintsModel>().Init();
}

}  // namespace VarnFramework::Gameplay
