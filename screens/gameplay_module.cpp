/*
 * Registers the level lifecycle in two stages: MapBindings declares models, signals, commands and
 * mediators, then Initialize starts the hint switch. Signals bound alone have no command here;
 * listeners connect to them directly, as DailyMediator does with GameplayLoadedSignal.
 */
#include "screens/gameplay_module.h"

#include "economy/set_varn_api_current_skin_command.h"
#include "progression/gameplay_commands.h"
#include "screens/gameplay_ui_mediators.h"
#include "screens/gameplay_view_mediator.h"
#include "screens/tab_bar_ftue_mediator.h"

namespace VarnFramework::Gameplay {

void GameplayModule::MapBindings() {
    injectionBinder->Bind<GameplayModel>();
    injectionBinder->Bind<HintsModel>();
    injectionBinder->Bind<GameplayLoadedSignal>();
    injectionBinder->Bind<StarsChangedSignal>();
    injectionBinder->Bind<HintsCTARefreshSignal>();
    injectionBinder->Bind<ShowNoHintsSignal>();
    BindSignalToCommand<LoadGameplaySignal, LoadGameplayCommand>();
    BindSignalToCommand<RestartGameplaySignal, RestartGameplayCommand>();
    BindSignalToCommand<ContinueGameplaySignal, ContinueGameplayCommand>();
    // DailyModule binds RecordDailyWinCommand to this same signal, and that one is meant to run
    // after this command, so the order in which the modules map their bindings matters.
    BindSignalToCommand<GameplayWonSignal, SaveLevelCompletedCommand>();
    BindSignalToCommand<ToggleHintSignal, ToggleHintCommand>();
    // Turning the hint on and turning it off both end in the same command.
    BindSignalToCommand<HintActivatedSignal, DispatchVarnApiHintCommand>();
    BindSignalToCommand<HintDeactivatedSignal, DispatchVarnApiHintCommand>();
    BindSignalToCommand<LoadingGameplaySignal, Economy::SetVarnApiCurrentSkinCommand>();
    mediationBinder->Bind<UI::RestartButton>().To<UI::RestartButtonMediator>();
    mediationBinder->Bind<UI::HintsButton>().To<UI::HintsButtonMediator>();
    mediationBinder->Bind<UI::GameplayUIView>().To<UI::GameplayUIMediator>();
    mediationBinder->Bind<UI::GameplayStarsView>().To<UI::GameplayStarsMediator>();
    mediationBinder->Bind<UI::GameplayContinueButton>().To<UI::GameplayContinueButtonMediator>();
    mediationBinder->Bind<UI::LevelNumberView>().To<UI::LevelNumberMediator>();
    mediationBinder->Bind<GameplayView>().To<GameplayViewMediator>();
    // The tab bar's own mediator (the tab module's) follows the screens; this one the tutorial.
    mediationBinder->Bind<Tabs::TabBar>().To<FTUE::TabBarFTUEMediator>();
}

void GameplayModule::Initialize() {
    // The instance comes from the binding made in MapBindings, so this must not run before it.
    GetInstance<HintsModel>().Init();
}

}  // namespace VarnFramework::Gameplay
