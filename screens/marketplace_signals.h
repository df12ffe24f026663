// The marketplace's signal: the player pressed the button of a skin; carries its id.
#pragma once

#include <string>

#include "framework/varn_signal.h"

namespace VarnFramework::Marketplace {

class ToggleSkinSignal : public Context::VarnSignal<std::string> {};

}  // namespace VarnFramework::Marketplace
