// The marketplace's signals: the player pressed the button of a skin (carries its id); the skin
// pictures have been drawn (again), so the buttons show the new ones.
#pragma once

#include <string>

#include "framework/varn_signal.h"

namespace VarnFramework::Marketplace {

class ToggleSkinSignal : public Context::VarnSignal<std::string> {};
class SkinPicturesDrawnSignal : public Context::VarnSignal<> {};

}  // namespace VarnFramework::Marketplace
