// The signals every show and hide of a window sends: WindowShownSignal once the window is on the
// stack and its show animation has started, WindowHiddenSignal when its hiding starts (before the
// hide animation ends and before the window is destroyed). Sound and analytics attach commands.
#pragma once

#include "framework/varn_signal.h"

namespace VarnFramework::Windows {

class Window;

class WindowShownSignal : public Context::VarnSignal<Window*> {};
class WindowHiddenSignal : public Context::VarnSignal<Window*> {};

}  // namespace VarnFramework::Windows
