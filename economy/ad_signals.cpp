/*
 * Maps the advert enums to fixed names, falling back to the number for values outside the
 * enumerators.
 */
#include "economy/ad_signals.h"

namespace VarnFramework::Ads {

std::string PlacementName(AdPlacement placement) {
    switch (placement) {
        case AdPlacement::Level:
            return "Level";
        case AdPlacement::Hints:
            return "Hints";
        case AdPlacement::Focus:
            return "Focus";
    }
    // Reached only by a value cast from elsewhere: 7 gives "7". With no default case, compilers
    // can warn about an unnamed new enumerator.
    return std::to_string(static_cast<int>(placement));
}

std::string ResultName(AdResult result) {
    switch (result) {
        case AdResult::Finished:
            return "Finished";
        case AdResult::Skipped:
            return "Skipped";
        case AdResult::Failed:
            return "Failed";
    }
    return std::to_string(static_cast<int>(result));
}

}  // namespace VarnFramework::Ads
