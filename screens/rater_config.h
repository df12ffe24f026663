// The rating prompt's configuration asset (content/config/rater_config.json): the game's store
// identifier and the prompt's limits. The iTunes identifier is kept for the asset's shape; this
// platform has no use for it.
#pragma once

#include <string>

#include "framework/abstract_config.h"

namespace VarnFramework::Rater {

class RaterConfig : public Config::Config<RaterConfig> {
  public:
    std::string itunesBundleID;
    std::string googlePlayBundleID;
    int maxTryCount = 0;  // 0: never offered
    int minLevelsCompleted = 0;

    template <class V>
    void Fields(V& v) {
        v("itunesBundleID", itunesBundleID);
        v("googlePlayBundleID", googlePlayBundleID);
        v("maxTryCount", maxTryCount);
        v("minLevelsCompleted", minLevelsCompleted);
    }
};

}  // namespace VarnFramework::Rater
