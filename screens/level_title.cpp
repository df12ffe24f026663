/*
 * Chooses the title in a fixed order: a level that is not outside gets its own name even while a
 * daily is set, then the daily's title, then the random text.
 */
#include "screens/level_title.h"

#include "localization/localization_model.h"
#include "progression/daily_model.h"
#include "progression/gameplay_model.h"
#include "screens/daily_view.h"

namespace VarnFramework::Gameplay {

std::string LevelTitle(const Level& level) {
    if (!GameplayModel::IsOutside(level))
        return LevelUtils::GetLevelName(level);
    if (Daily::DailyModel::playing)
        return Daily::DailyTitle(*Daily::DailyModel::playing);
    return Localization::LocalizationModel::Shared().GetString("IDS_RANDOM_LEVEL");
}

}  // namespace VarnFramework::Gameplay
