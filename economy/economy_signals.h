// The economy's signals.
#pragma once

#include <string>

#include "framework/varn_signal.h"

namespace VarnFramework::Economy {

// The player chose another skin; carries its id. The board is told, then the level restarts.
class ActiveSkinChangedSignal : public Context::VarnSignal<std::string> {};

}  // namespace VarnFramework::Economy
