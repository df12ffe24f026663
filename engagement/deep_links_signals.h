// What the game says about where its players come from: DeepLinkCalledSignal carries the origin
// of every link received (maybe empty), DeepLinkInitializedSignal the stored install origin, once
// a run. Analytics logs both.
#pragma once

#include <string>

#include "framework/varn_signal.h"

namespace VarnFramework::DeepLinks {

class DeepLinkCalledSignal final : public Context::VarnSignal<std::string> {};
class DeepLinkInitializedSignal final : public Context::VarnSignal<std::string> {};

}  // namespace VarnFramework::DeepLinks
