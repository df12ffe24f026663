#include "core/level_factory.h"

#include "core/tile_factory.h"
#include "core/tip_factory.h"

using VarnFramework::Utils::Math::Point2D;

namespace LevelFactory {

std::unique_ptr<LevelModel> CreateLevelModel(Point2D size) {
    return std::make_unique<LevelModel>(size);
}

std::unique_ptr<LevelModel> CreateLevelModel(const SerializedLevelModel& record) {
    auto level = CreateLevelModel(record.size);
    for (const SerializedTileModel& tile : record.serializedTiles)
        level->AddTile(TileFactory::CreateTileModel(tile, level.get()));
    // A source stored with colour 0 keeps it, so that the record writes out as it was read; its
    // view shows the colour of the tip that fills it.
    for (const SerializedTipModel& tip : record.serializedTips)
        level->AddTip(TipFactory::CreateTipModel(tip));
    for (const SerializedGameplayEventData& step : record.serializedHints)
        level->AddHint(step);
    return level;
}

SerializedLevelModel SerializeLevelModel(const LevelModel& levelModel) {
    SerializedLevelModel record;
    record.size = levelModel.size();
    for (int x = 0; x < record.size.x; ++x)
        for (int y = 0; y < record.size.y; ++y)
            if (const TileModel* tile = levelModel.GetTile(x, y))
                record.serializedTiles.push_back(TileFactory::SerializeTileModel(*tile));
    for (const auto& [tipID, tip] : levelModel.tips)
        record.serializedTips.push_back(TipFactory::SerializeTipModel(*tip));
    for (const auto& [tipID, steps] : levelModel.hints)
        record.serializedHints.insert(record.serializedHints.end(), steps.begin(), steps.end());
    return record;
}

}  // namespace LevelFactory
