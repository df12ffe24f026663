/*
 * Builds a random level from a seed by growing one path per colour: each starts at a source on a
 * roomy cell, takes random steps onto neighbouring cells, and turns its last tile into the
 * destination. Stars then replace some plain tiles, the fills are taken off again, and validators
 * decide whether the level is handed out or dropped. Random choices draw from one seeded stream,
 * so the order of the calls is part of the result. Alongside the board, the empty cells, the
 * isolated cells and the count of empty pairs are kept up to date as tiles land, which spares
 * scans of the board.
 */
#include "generation/level_generator.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "core/tile_factory.h"
#include "generation/random_source.h"

using VarnFramework::Utils::Math::Point2D;

namespace {

// Reseeds the random source when an attempt ends, however it ends.
class ReseedOnExit {
  public:
    // Keeps a reference, so the clock must outlive this object; in Generate it is the generator's
    // own member.
    explicit ReseedOnExit(const GenerationClock& clock) : clock(clock) {}
    // Only the low 32 bits of the milliseconds are kept: going through uint32_t wraps the large
    // count, and the result is then read as a signed seed.
    ~ReseedOnExit() { SeedRandom(static_cast<int32_t>(static_cast<uint32_t>(clock()))); }
    // A copy would reseed a second time when it is destroyed.
    ReseedOnExit(const ReseedOnExit&) = delete;
    ReseedOnExit& operator=(const ReseedOnExit&) = delete;

  private:
    const GenerationClock& clock;
};

int DirectionNumber(Point2D direction) {
    return static_cast<int>(direction.ToDirection());
}

// Cells without four on-board neighbours can never be isolated.
bool OnBorder(Point2D cell, Point2D size) {
    return cell.x == 0 || cell.y == 0 || cell.x == size.x - 1 || cell.y == size.y - 1;
}

}  // namespace

// Milliseconds since the epoch, shifted to local time. At two hours ahead of UTC, tm_gmtoff is
// 7200 seconds, which adds 7,200,000.
int64_t SystemClockMilliseconds() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return duration_cast<milliseconds>(now.time_since_epoch()).count() +
           static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

// An empty function falls back to the system clock, so the clock can be called without a check. A
// test can pass a fixed one.
LevelGenerator::LevelGenerator(GenerationClock clock)
    : clock(clock ? std::move(clock) : SystemClockMilliseconds) {}

void LevelGenerator::Initialize(const LevelGeneratorParameters& newParameters) {
    parameters = newParameters;
    // The validators are built from the stored copy, and Generate takes an empty list to mean that
    // Initialize has not run.
    levelValidators = MakeLevelValidators(parameters);
}

// Returns null when the level is rejected. The same seed and parameters repeat the same draws, so
// adding, dropping or moving a draw anywhere below changes the level a seed gives.
std::unique_ptr<LevelModel> LevelGenerator::Generate(int32_t seed) {
    if (levelValidators.empty())
        throw std::logic_error("LevelGenerator: Initialize before Generate");
    // Stands before the seeding and the work, so the fixed seed does not linger in the shared
    // random source, even if a step throws.
    const ReseedOnExit reseed(clock);
    SeedRandom(seed);
    // The upper bound of RandomInt is exclusive, hence the + 1. The height starts at the drawn
    // width, so a width of 5 with maxYSize 9 gives heights 5 to 9 and the board is not wider than
    // it is tall.
    const int width = RandomInt(parameters.minXSize, parameters.maxXSize + 1);
    const int height = RandomInt(width, parameters.maxYSize + 1);
    colorCount = RandomInt(parameters.minColors, parameters.maxColors + 1);
    InitializeStructures({width, height});
    GeneratePaths();
    AddStars();
    InitializeTilesAndTips();
    // The checks run (and say what they find) even when a path that ended on a tile other than a
    // plain one has already sunk the attempt.
    const bool checked = RunLevelValidators(levelValidators, *levelModel, seed);
    const bool accepted = checked && finalValidator;
    if (!accepted)
        levelModel.reset();
    // Moving out of the member leaves it null, so the caller is the only owner of the level.
    return std::move(levelModel);
}

// Resets what an earlier attempt left behind: tile ids, the verdict, the step randomizer, the
// target lists and the empty-cell bookkeeping. It must run before any tile is placed, since
// MarkFilled only subtracts from these starting values.
void LevelGenerator::InitializeStructures(Point2D size) {
    levelSize = size;
    levelModel = std::make_unique<LevelModel>(size);
    tileID = 0;
    finalValidator = true;
    tileTypeRandomizer = ModularRandomizer<TileType>();
    const LevelGeneratorParameters& p = parameters;
    // Plain steps are registered whatever their priority; the special kinds join only with a
    // priority above 0.
    tileTypeRandomizer.Add(TileType::Standard, 2, p.standardPriority, p.standardProbabilityDrop,
                           true, false);
    if (p.forcedColorPriority > 0)
        tileTypeRandomizer.Add(TileType::ForcedColor, p.maxForcedColor, p.forcedColorPriority,
                               p.forcedColorProbabilityDrop, false, false);
    if (p.multilayerPriority > 0)
        tileTypeRandomizer.Add(TileType::Multilayer, p.maxMultilayer, p.multilayerPriority,
                               p.multilayerProbabilityDrop, false, false);
    if (p.teleportPriority > 0)
        tileTypeRandomizer.Add(TileType::Teleport, 1, p.teleportPriority, 1.0f, false, false);
    if (p.warpPriority > 0)
        tileTypeRandomizer.Add(TileType::Warp, p.maxWarp, p.warpPriority, p.warpProbabilityDrop,
                               false, false);
    tileTypeRandomizer.Initialize();
    for (std::vector<Point2D>& targets : potentialTargets)
        targets.clear();
    const int cellCount = size.x * size.y;
    emptyCells.Reset(cellCount, true);
    isolatedCells.Reset(cellCount, true);
    // An isolated cell is empty and has four empty neighbours. On the empty board that holds for
    // all cells but the border ones, which are taken out here.
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            if (OnBorder({x, y}, size))
                isolatedCells.Erase(CellIndex({x, y}));
        }
    }
    // Counts the pairs of side-by-side empty cells, horizontal ones first, then vertical: a board
    // of 5 by 9 has 4 * 9 + 5 * 8 = 76.
    emptyPairs = (size.x - 1) * size.y + size.x * (size.y - 1);
}

// potentialTargets runs parallel to STEP_KINDS, so the kind's index picks the list. A kind outside
// STEP_KINDS throws.
std::vector<Point2D>& LevelGenerator::Targets(TileType kind) {
    for (size_t i = 0; i < STEP_KINDS.size(); ++i) {
        if (STEP_KINDS[i] == kind)
            return potentialTargets[i];
    }
    throw std::logic_error("LevelGenerator: no such step kind");
}

int LevelGenerator::CountEmptyNeighbours(Point2D position) const {
    int count = 0;
    for (Point2D neighbour : levelModel->GetAdjacentPositions(position))
        count += IsEmpty(neighbour);
    return count;
}

// Call after a tile has landed on the empty cell at position.
void LevelGenerator::MarkFilled(Point2D position) {
    // Only for cells that were empty until now. Swapping one tile for another, as crossings,
    // destinations and stars do, must not come here, or pairs would be subtracted twice.
    emptyCells.Erase(CellIndex(position));
    isolatedCells.Erase(CellIndex(position));
    for (Point2D neighbour : levelModel->GetAdjacentPositions(position)) {
        if (!IsEmpty(neighbour))
            continue;
        // The pair of this cell and a still-empty neighbour is gone; pairs with filled neighbours
        // went when those were filled. On a 3 by 3 board with 12 pairs, filling the centre leaves
        // 8.
        --emptyPairs;
        isolatedCells.Erase(CellIndex(neighbour));
    }
}

void LevelGenerator::GeneratePaths() {
    for (int c = 0; c < colorCount; ++c) {
        const Point2D position = FindIsolatedPosition();
        // A colour without room is skipped; later colours keep their ids and values.
        if (position == Point2D::minusOne || !HasEmptyNeighbour(position))
            continue;
        auto tip = std::make_unique<TipModel>();
        // Ids count from 0 and values from 1, both by colour index: index 2 has id 2 and value 3
        // even when index 1 found no room.
        tip->id = c;
        tip->value = c + 1;
        tip->position = position;
        // Sources carry no colour of their own; whoever reads the level takes it from the tip.
        TileModel* source = AddFilledTile(TileType::Source, position, 0, 0, *tip);
        // The model must own the tip before the path grows, because PlaceStep looks it up there by
        // id. The local pointer is null afterwards.
        levelModel->AddTip(std::move(tip));
        // Forgets the last cell of the previous colour, which could otherwise be struck off this
        // path's targets.
        leftPosition = Point2D::minusOne;
        RecursivlyGeneratePath(source, 1);
    }
}

// A uniform pick among the isolated cells, or among all empty cells when none is isolated, each
// list in scan order.
Point2D LevelGenerator::FindIsolatedPosition() const {
    if (emptyCells.Size() == 0)
        return Point2D::minusOne;
    const OrderedCellSet& pick = isolatedCells.Size() == 0 ? emptyCells : isolatedCells;
    const int cell = pick.Nth(RandomInt(0, pick.Size()));
    // Turns the cell index back into a position: on a board 9 high, 21 gives 21 / 9 = 2 and 21 % 9
    // = 3.
    return {cell / levelSize.y, cell % levelSize.y};
}

bool LevelGenerator::HasEmptyNeighbour(Point2D position) const {
    for (Point2D neighbour : levelModel->GetAdjacentPositions(position)) {
        if (IsEmpty(neighbour))
            return true;
    }
    return false;
}

// Grows the path one step at a time. The count handed on is the same pathCount, never
// pathCount + 1: every step is tested as the path's first.
void LevelGenerator::RecursivlyGeneratePath(TileModel* invoker, int pathCount) {
    while (true) {
        if (pathCount >= parameters.maxPathLength)
            return FinishPath(*invoker);
        // Drawn on every step, even where the tile may not end the path, so the number of draws
        // does not depend on the tile's kind.
        const float r = RandomFloat(0, 1);
        // Only a plain tile may end a path; on any other kind the path must go on.
        if (r <= parameters.finishProbability && invoker->tileType == TileType::Standard)
            return FinishPath(*invoker);
        // A path with nowhere to go ends where it stands; if that is not a plain tile, FinishPath
        // makes the attempt fail.
        if (!FindPotentialTargets(*invoker, pathCount))
            return FinishPath(*invoker);
        // Kinds without a target are muted so the draw picks one that can be placed.
        // FindPotentialTargets returned true, so at least one drawable kind stays unmuted.
        for (size_t i = 0; i < STEP_KINDS.size(); ++i) {
            if (potentialTargets[i].empty())
                tileTypeRandomizer.Mute(STEP_KINDS[i]);
        }
        const TileType kind = tileTypeRandomizer.GetRandom();
        // Muting holds for one draw only, as the next tile has other neighbours.
        for (TileType k : STEP_KINDS)
            tileTypeRandomizer.Unmute(k);
        const std::vector<Point2D>& targets = Targets(kind);
        if (targets.empty())
            throw std::logic_error("LevelGenerator: picked a step kind without targets");
        const Point2D target = targets[RandomInt(0, static_cast<int32_t>(targets.size()))];
        // The path goes on from the returned tile, which for teleports and warps is the twin and
        // not the tile stepped onto.
        invoker = PlaceStep(kind, *invoker, target);
    }
}

// Fills one list of cells per step kind; a cell may stand in several lists. True only if a kind
// that has a target can still be drawn.
bool LevelGenerator::FindPotentialTargets(const TileModel& invoker, int pathCount) {
    for (std::vector<Point2D>& targets : potentialTargets)
        targets.clear();
    AdjacentPositions neighbours = levelModel->GetAdjacentPositions(invoker.position);
    // The tile the path's last step started from is no target.
    neighbours.Remove(leftPosition);
    for (Point2D q : neighbours) {
        const TileModel* tile = levelModel->GetTile(q);
        if (!tile) {
            Targets(TileType::Standard).push_back(q);
            // Where the next step would reach the maximum length, only a plain tile is offered, as
            // no other kind may end a path.
            if (parameters.maxPathLength == pathCount + 1)
                continue;
            Targets(TileType::ForcedColor).push_back(q);
            // Teleports and warps need a cell for the twin as well, so the target is listed only
            // if one exists. PlaceStep and PlaceWarp draw from those cells without checking for an
            // empty list.
            if (HasTeleportPosition(q))
                Targets(TileType::Teleport).push_back(q);
            if (FindPossibleWarpPositions(q).size() > 0)
                Targets(TileType::Warp).push_back(q);
        } else if (tile->tileType == TileType::Standard &&
                   pathCount < parameters.maxPathLength - 1) {
            // Only plain tiles can be crossed. Whose path the tile belongs to is not asked, so a
            // path may cross itself.
            Targets(TileType::Multilayer).push_back(q);
        }
    }
    for (size_t i = 0; i < STEP_KINDS.size(); ++i) {
        // Having a target is not enough: the randomizer may have no more of that kind to give.
        if (!potentialTargets[i].empty() && tileTypeRandomizer.CanBeRandomized(STEP_KINDS[i]))
            return true;
    }
    return false;
}

TileModel* LevelGenerator::PlaceStep(TileType kind, TileModel& invoker, Point2D target) {
    // The last fill of the invoking tile is this path's own, on a crossing too, because
    // PlaceMultilayer fills the older colour first.
    TipModel& tip = *levelModel->GetTip(invoker.LastTipID());
    const Point2D direction = target - invoker.position;
    switch (kind) {
        case TileType::Standard:
        case TileType::ForcedColor: {
            TileModel* tile = AddFilledTile(kind, target, tip.value, 0, tip);
            tip.position = target;
            RecordMove(tip, invoker, direction, *tile, nullptr);
            return tile;
        }
        case TileType::Teleport: {
            // Read before AddFilledTile advances the counter, so the entry can name a twin that
            // does not exist yet. With tileID at 7 the entry gets id 7 and points to 8, and the
            // twin gets id 8 and points to 7.
            const int entryID = tileID;
            TileModel* entry = AddFilledTile(TileType::Teleport, target, entryID + 1, 0, tip);
            // The twin is drawn with the entry tile already on the board.
            const std::vector<Point2D> twins = FindPossibleTeleportPositions(target);
            const Point2D twinCell = twins[RandomInt(0, static_cast<int32_t>(twins.size()))];
            TileModel* twin = AddFilledTile(TileType::Teleport, twinCell, entryID, 0, tip);
            tip.position = twinCell;
            // A teleport is one move that names both tiles, whereas a warp is recorded as two
            // moves.
            RecordMove(tip, invoker, direction, *entry, twin);
            return twin;
        }
        case TileType::Warp:
            return PlaceWarp(invoker, tip, target);
        case TileType::Multilayer:
            return PlaceMultilayer(invoker, tip, target);
        default:
            throw std::logic_error("LevelGenerator: no such step kind");
    }
}

TileModel* LevelGenerator::PlaceWarp(TileModel& invoker, TipModel& tip, Point2D target) {
    // The twin is drawn before any tile is placed.
    const AdjacentPositions twins = FindPossibleWarpPositions(target);
    const Point2D twinCell = twins[RandomInt(0, twins.size())];
    // The step that leaves the board at target.
    const Point2D warpDirection = (target - twinCell).Normalize();
    const int entryID = tileID;
    TileModel* entry =
        AddFilledTile(TileType::Warp, target, entryID + 1, DirectionNumber(warpDirection), tip);
    RecordMove(tip, invoker, target - invoker.position, *entry, nullptr);
    TileModel* twin = AddFilledTile(TileType::Warp, twinCell, entryID,
                                    DirectionNumber(warpDirection.Opposite()), tip);
    tip.position = twinCell;
    // The second move starts at the entry, so leftPosition ends up there and not at the invoking
    // tile.
    RecordMove(tip, *entry, warpDirection, *twin, nullptr);
    return twin;
}

TileModel* LevelGenerator::PlaceMultilayer(TileModel& invoker, TipModel& tip, Point2D target) {
    const std::unique_ptr<TileModel> plain = levelModel->PopTile(target);
    // The crossing takes over the plain tile's id, so moves already recorded to or from that tile
    // still match.
    auto crossing = TileFactory::CreateTileModel(TileType::Multilayer, plain->id, target, 0, 0);
    // The older path is filled first and the current one last, so that LastTipID leads the next
    // step to the right tip.
    crossing->Fill(plain->value, plain->LastTipID());
    crossing->Fill(tip.value, tip.id);
    TileModel* tile = crossing.get();
    levelModel->AddTile(std::move(crossing));
    tip.position = target;
    RecordMove(tip, invoker, target - invoker.position, *tile, nullptr);
    return tile;
}

// Treats `excluded` as already filled: a cell qualifies if it is empty and has an empty neighbour
// besides that one, so the path can step on from the twin.
bool LevelGenerator::IsTeleportPosition(Point2D cell, Point2D excluded) const {
    if (cell == excluded || !IsEmpty(cell))
        return false;
    for (Point2D neighbour : levelModel->GetAdjacentPositions(cell)) {
        if (neighbour != excluded && IsEmpty(neighbour))
            return true;
    }
    return false;
}

std::vector<Point2D> LevelGenerator::FindPossibleTeleportPositions(Point2D excluded) const {
    std::vector<Point2D> positions;
    for (int x = 0; x < levelSize.x; ++x) {
        for (int y = 0; y < levelSize.y; ++y) {
            if (IsTeleportPosition({x, y}, excluded))
                positions.push_back({x, y});
        }
    }
    return positions;
}

// FindPossibleTeleportPositions(excluded) is not empty. Asked for every empty neighbour of every
// step, so it counts instead of scanning: a teleport cell and its empty neighbour form a pair of
// side-by-side empty cells without excluded, and both cells of such a pair are teleport cells.
bool LevelGenerator::HasTeleportPosition(Point2D excluded) const {
    // Pairs that contain the excluded cell do not count. If the last two empty cells are side by
    // side, there is one pair, and excluding either cell gives 1 > 1, which is false. A cell that
    // is already filled has had its pairs removed.
    const int pairsWithExcluded = IsEmpty(excluded) ? CountEmptyNeighbours(excluded) : 0;
    return emptyPairs > pairsWithExcluded;
}

// The empty cells across the board's edge from p: p's neighbours if the board wrapped round.
AdjacentPositions LevelGenerator::FindPossibleWarpPositions(Point2D p) const {
    const int w = levelSize.x;
    const int h = levelSize.y;
    AdjacentPositions positions;
    // A corner cell can qualify on both axes: on a board of 5 by 9, (0, 0) may be given (4, 0) and
    // (0, 8).
    if (p.x == 0 && IsEmpty({w - 1, p.y}))
        positions.Add({w - 1, p.y});
    if (p.x == w - 1 && IsEmpty({0, p.y}))
        positions.Add({0, p.y});
    if (p.y == 0 && IsEmpty({p.x, h - 1}))
        positions.Add({p.x, h - 1});
    if (p.y == h - 1 && IsEmpty({p.x, 0}))
        positions.Add({p.x, 0});
    return positions;
}

void LevelGenerator::FinishPath(TileModel& finisher) {
    // The flag sinks the attempt, but the destination is still placed so that the validators see a
    // finished path.
    if (finisher.tileType != TileType::Standard)
        finalValidator = false;
    const std::unique_ptr<TileModel> replaced = levelModel->PopTile(finisher.position);
    // Keeps the id, so the recorded moves that end here still match. Unlike a source, a
    // destination carries the colour itself, in parameter1.
    auto destination = TileFactory::CreateTileModel(TileType::Destination, replaced->id,
                                                    replaced->position, replaced->value, 0);
    destination->Fill(replaced->value, replaced->LastTipID());
    levelModel->AddTile(std::move(destination));
}

// Runs after all paths are finished, so their ends are already destinations and cannot be picked.
// If there are fewer plain tiles than stars wanted, each plain tile becomes a star and the loop
// stops early.
void LevelGenerator::AddStars() {
    std::vector<Point2D>& candidates = starCandidates;
    candidates.clear();
    for (int x = 0; x < levelSize.x; ++x) {
        for (int y = 0; y < levelSize.y; ++y) {
            const TileModel* tile = levelModel->GetTile(Point2D{x, y});
            if (tile && tile->tileType == TileType::Standard)
                candidates.push_back({x, y});
        }
    }
    for (int star = 0; star < parameters.starCount && !candidates.empty(); ++star) {
        const int i = RandomInt(0, static_cast<int32_t>(candidates.size()));
        // A tile's kind is fixed, so the star replaces the plain tile with the same id.
        const std::unique_ptr<TileModel> plain = levelModel->PopTile(candidates[i]);
        auto starTile =
            TileFactory::CreateTileModel(TileType::Star, plain->id, plain->position, 0, 0);
        starTile->Fill(plain->value, plain->LastTipID());
        levelModel->AddTile(std::move(starTile));
        // Removing the cell keeps two stars off the same tile, and erasing in place keeps the rest
        // in scan order, on which later picks depend.
        candidates.erase(candidates.begin() + i);
    }
}

// Takes the solved board back to its start: the tips, which growing the paths left at the ends,
// return to their sources, and the tiles lose their fills.
void LevelGenerator::InitializeTilesAndTips() {
    for (int x = 0; x < levelSize.x; ++x) {
        for (int y = 0; y < levelSize.y; ++y) {
            TileModel* tile = levelModel->GetTile(Point2D{x, y});
            if (!tile)
                continue;
            if (tile->tileType == TileType::Source) {
                // The source knows its tip only through its fill, so this must come before UnFill.
                if (TipModel* tip = levelModel->GetTip(tile->LastTipID()))
                    tip->position = tile->position;
            }
            tile->UnFill(0, 0, true);
        }
    }
}

TileModel* LevelGenerator::AddFilledTile(TileType kind, Point2D position, int parameter1,
                                         int parameter2, const TipModel& tip) {
    auto tile = TileFactory::CreateTileModel(kind, tileID++, position, parameter1, parameter2);
    tile->Fill(tip.value, tip.id);
    // The plain pointer is taken before ownership passes to the model, and is good only until the
    // tile is popped for a replacement.
    TileModel* added = tile.get();
    levelModel->AddTile(std::move(tile));
    MarkFilled(position);
    return added;
}

// Adds the step to the level's hints in the order the path grew. A secondary id of -1 means that
// the move has no second tile.
void LevelGenerator::RecordMove(const TipModel& tip, const TileModel& source, Point2D direction,
                                const TileModel& destination,
                                const TileModel* secondaryDestination) {
    SerializedGameplayEventData move;
    move.tipID = tip.id;
    move.sourceID = source.id;
    move.direction = direction;
    move.destinationID = destination.id;
    move.secondaryDestinationID = secondaryDestination ? secondaryDestination->id : -1;
    move.hintSize = 1;
    levelModel->AddHint(move);
    // Remembered for the next search for targets, so that the path does not turn straight back.
    leftPosition = source.position;
}
