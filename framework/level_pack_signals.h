// The level-pack screen's open and close signals, shared by the pack screens (which send them)
// and the tab toggles (a level-packs toggle clicked on its own screen closes an open pack; the back
// key then belongs to the open pack's close button).
#pragma once

#include "framework/varn_signal.h"

namespace VarnFramework::LevelPacks {

// The pack id and the chosen card's height on the screen, in pixels from the bottom edge.
class ShowLevelPackSignal : public Context::VarnSignal<int, float> {};
class HideLevelPackSignal : public Context::VarnSignal<> {};

}  // namespace VarnFramework::LevelPacks
