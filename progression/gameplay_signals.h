// The signals of the level lifecycle and the hint switch. A level travels as (pack id, level id).
#pragma once

#include "framework/varn_signal.h"
#include "progression/gameplay_win_data.h"
#include "progression/level_utils.h"

namespace VarnFramework::Gameplay {

using Level = LevelUtils::Level;

// Asks for a level to be loaded (a level button, the start-up step).
class LoadGameplaySignal : public Context::VarnSignal<Level> {};
// A level starts loading: the board scene is about to be replaced.
class LoadingGameplaySignal : public Context::VarnSignal<Level> {};
// The board scene of the level has loaded and started.
class GameplayLoadedSignal : public Context::VarnSignal<Level> {};
// Stars covered on the board, and star tiles on it.
class StarsChangedSignal : public Context::VarnSignal<int, int> {};
class GameplayWonSignal : public Context::VarnSignal<GameplayWinData> {};
class ContinueGameplaySignal : public Context::VarnSignal<> {};
class RestartGameplaySignal : public Context::VarnSignal<> {};

class ToggleHintSignal : public Context::VarnSignal<> {};
// The player asked for a hint with none left: the no-hints window answers.
class ShowNoHintsSignal : public Context::VarnSignal<> {};
class HintActivatedSignal : public Context::VarnSignal<> {};
class HintDeactivatedSignal : public Context::VarnSignal<> {};
// True while the hints button should call for attention.
class HintsCTARefreshSignal : public Context::VarnSignal<bool> {};

class ShowAsyncLoaderSignal : public Context::VarnSignal<> {};
class HideAsyncLoaderSignal : public Context::VarnSignal<> {};

// Raised with false when the tutorial phase ends.
class FTUERefreshSignal : public Context::VarnSignal<bool> {};

}  // namespace VarnFramework::Gameplay
