// Where an advert may be asked for, and the signal that asks. The adverts feature answers it;
// until it is bound to its command, nothing does.
#pragma once

#include "framework/varn_signal.h"

namespace VarnFramework::Ads {

enum class AdPlacement { Level, Focus, Hint };

class TryShowAdSignal : public Context::VarnSignal<AdPlacement> {};

}  // namespace VarnFramework::Ads
