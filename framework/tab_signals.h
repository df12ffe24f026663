// The three main screens and the signals of changing between them: ShowTabSignal asks for a
// screen (its command slides to it), TabShowingSignal says a change has started, TabShownSignal
// that the slide has ended.
#pragma once

#include <string>

#include "framework/varn_signal.h"

namespace VarnFramework::Tabs {

enum class TabType { LevelPacks = 0, Gameplay = 1, Marketplace = 2 };

// "LevelPacks", "Gameplay", "Marketplace"; "Unknown" for any other value.
std::string TabTypeName(TabType type);

struct TabAnimationConst {
    static constexpr float TOGGLE_ON_DURATION = 0.2f;
    static constexpr float TOGGLE_OFF_DURATION = 0.1f;
    static constexpr float GAMEPLAY_MODE_DELAY = 0.0f;
};

class ShowTabSignal : public Context::VarnSignal<TabType> {};
class TabShowingSignal : public Context::VarnSignal<TabType> {};
class TabShownSignal : public Context::VarnSignal<TabType> {};

}  // namespace VarnFramework::Tabs
