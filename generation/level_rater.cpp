#include "generation/level_rater.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <unordered_set>
#include <vector>

#include "core/forced_color_tile_model.h"
#include "core/teleport_tile_model.h"
#include "core/warp_tile_model.h"

namespace {

using VarnFramework::Utils::Math::Point2D;

constexpr std::array<Point2D, 4> DIRECTIONS{Point2D{0, 1}, Point2D{1, 0}, Point2D{0, -1},
                                            Point2D{-1, 0}};

uint64_t Mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// One step a tip may take: where it lands and the one or two cells it fills.
struct Step {
    int tip;
    int land;
    int fill1;
    int fill2 = -1;
};

// The board reduced to what the rules ask of each cell, and the search over it.
class Solver {
  public:
    Solver(const LevelModel& level, int64_t nodeLimit) : nodeLimit(nodeLimit) {
        width = level.size().x;
        height = level.size().y;
        const int cells = width * height;
        capacity.assign(cells, 0);
        accepts.assign(cells, 0);
        destination.assign(cells, false);
        twin.assign(cells, -1);
        warpDirection.assign(cells, -1);
        warpPartner.assign(cells, -1);
        occupied.assign(cells, 0);
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                ReadTile(level, level.GetTile(x, y));
        for (const auto& [id, tip] : level.tips) {
            tipColor.push_back(tip->value);
            tipAt.push_back(Index(tip->position));
            ++occupied[tipAt.back()];
            maxColor = std::max(maxColor, tip->value);
        }
        tipSteps.assign(tipAt.size(), 0);
        stood.assign(occupied.size() * tipAt.size(), 0);
        for (size_t t = 0; t < tipAt.size(); ++t)
            ++Stood(tipAt[t], static_cast<int>(t));
    }

    LevelRating Rate() {
        LevelRating rating;
        rating.width = width;
        rating.height = height;
        rating.colors =
            static_cast<int>(std::unordered_set<int>(tipColor.begin(), tipColor.end()).size());
        rating.solved = Feasible() && Search();
        rating.searchNodes = nodes;
        if (!rating.solved)
            return rating;
        rating.steps = static_cast<int>(path.size());
        for (const auto& [tip, forced] : path) {
            rating.forcedSteps += forced;
            rating.solutionBranches += !forced;
        }
        rating.longestPath = *std::max_element(tipSteps.begin(), tipSteps.end());
        return rating;
    }

  private:
    int Index(Point2D p) const { return p.x * height + p.y; }

    void ReadTile(const LevelModel& level, const TileModel* tile) {
        if (!tile)
            return;
        const int i = Index(tile->position);
        capacity[i] = tile->tileType == TileType::Multilayer ? 2 : 1;
        if (const auto* forced = dynamic_cast<const ForcedColorTileModel*>(tile))
            accepts[i] = forced->targetValue;
        if (tile->tileType == TileType::Destination) {
            destination[i] = true;
            destinations.push_back(i);
        }
        auto cellOf = [&](int id) {
            const TileModel* other = level.GetTile(id);
            return other ? Index(other->position) : -1;
        };
        if (tile->tileType == TileType::Teleport)
            twin[i] = cellOf(static_cast<const TeleportTileModel*>(tile)->targetID);
        if (tile->tileType == TileType::Warp) {
            const auto* warp = static_cast<const WarpTileModel*>(tile);
            warpDirection[i] = static_cast<int>(warp->warpDirection.ToDirection());
            warpPartner[i] = cellOf(warp->targetID);
        }
    }

    uint8_t& Stood(int cell, int tip) { return stood[cell * tipAt.size() + tip]; }

    // A plain step onto a cell next to one the tip already stood on (other than where it stands)
    // makes a detour: the shorter path straight from that cell fills less and blocks no one more.
    bool Detour(const Step& step) {
        if (step.fill2 >= 0 || step.fill1 != step.land || warpPartner[tipAt[step.tip]] == step.land)
            return false;
        const Point2D at{step.land / height, step.land % height};
        for (int d = 0; d < 4; ++d) {
            const Point2D from = at - DIRECTIONS[d];
            if (from.x < 0 || from.y < 0 || from.x >= width || from.y >= height)
                continue;
            const int q = Index(from);
            if (q != tipAt[step.tip] && Stood(q, step.tip) > 0 && warpDirection[q] != d)
                return true;
        }
        return false;
    }

    bool CanFill(int cell, int color) const {
        return cell >= 0 && occupied[cell] < capacity[cell] &&
               (accepts[cell] == 0 || accepts[cell] == color);
    }

    // The steps a tip of `color` standing on `cell` may take, in N, E, S, W order.
    template <class Visit>
    void ForEachStep(int cell, int color, Visit visit) const {
        if (destination[cell])
            return;
        const Point2D at{cell / height, cell % height};
        for (int d = 0; d < 4; ++d) {
            if (warpDirection[cell] == d && CanFill(warpPartner[cell], color)) {
                visit(warpPartner[cell], warpPartner[cell], -1);
                continue;
            }
            const Point2D next = at + DIRECTIONS[d];
            if (next.x < 0 || next.y < 0 || next.x >= width || next.y >= height)
                continue;
            const int n = Index(next);
            if (!CanFill(n, color))
                continue;
            if (twin[n] >= 0) {
                if (twin[n] != n && CanFill(twin[n], color))
                    visit(twin[n], n, twin[n]);
            } else {
                visit(n, n, -1);
            }
        }
    }

    bool ColorOpen(int color) const {
        return std::ranges::any_of(destinations,
                                   [&](int d) { return occupied[d] == 0 && accepts[d] == color; });
    }

    bool Active(size_t tip) const { return !destination[tipAt[tip]] && ColorOpen(tipColor[tip]); }

    // Cells the tips of `color` could still reach; -1 where they cannot, else the distance.
    std::vector<int> Reach(int color, int from = -1) const {
        std::vector<int> distance(occupied.size(), -1);
        // Each cell joins the queue at most once, so one buffer of the board's size holds it.
        // (No push_back: this file is optimised in the Debug build, but the linker may pick the
        // unoptimised copy of an out-of-line standard template.)
        queue.resize(occupied.size());
        size_t tail = 0;
        auto start = [&](int cell) {
            if (distance[cell] < 0) {
                distance[cell] = 0;
                queue[tail++] = cell;
            }
        };
        if (from >= 0)
            start(from);
        else
            for (size_t t = 0; t < tipAt.size(); ++t)
                if (tipColor[t] == color && !destination[tipAt[t]])
                    start(tipAt[t]);
        for (size_t head = 0; head < tail; ++head) {
            const int cell = queue[head];
            ForEachStep(cell, color, [&](int land, int, int) {
                if (distance[land] < 0) {
                    distance[land] = distance[cell] + 1;
                    queue[tail++] = land;
                }
            });
        }
        return distance;
    }

    // Per colour: the cells its tips can reach now (empty for colours with nothing left to do).
    using Reaches = std::vector<std::vector<int>>;

    Reaches ReachOfOpenColors() const {
        Reaches reach(static_cast<size_t>(maxColor) + 1);
        for (int d : destinations)
            if (occupied[d] == 0 && reach[accepts[d]].empty())
                reach[accepts[d]] = Reach(accepts[d]);
        return reach;
    }

    // Every empty destination can still be reached by a tip of its colour. With `before`, the
    // reach of the position before `step`: a colour whose reach the step neither fills nor moves
    // a tip of is still as it was.
    bool Feasible(const Reaches* before = nullptr, const Step* step = nullptr) const {
        Reaches reach(static_cast<size_t>(maxColor) + 1);
        for (int d : destinations) {
            if (occupied[d] != 0)
                continue;
            const int color = accepts[d];
            if (before && color != tipColor[step->tip]) {
                const std::vector<int>& was = (*before)[color];
                if (!was.empty() && was[step->fill1] < 0 &&
                    (step->fill2 < 0 || was[step->fill2] < 0))
                    continue;
            }
            if (reach[color].empty())
                reach[color] = Reach(color);
            if (reach[color][d] < 0)
                return false;
        }
        return true;
    }

    // Distance from the cell to the nearest empty destination of the colour.
    int DistanceToGoal(int cell, int color) const {
        const std::vector<int> distance = Reach(color, cell);
        int best = static_cast<int>(distance.size());
        for (int d : destinations)
            if (occupied[d] == 0 && accepts[d] == color && distance[d] >= 0)
                best = std::min(best, distance[d]);
        return best;
    }

    void Apply(const Step& step, int direction) {
        for (int cell : {step.fill1, step.fill2}) {
            if (cell < 0)
                continue;
            hash ^= Mix(static_cast<uint64_t>(cell) * 4 + occupied[cell]);
            occupied[cell] = static_cast<uint8_t>(occupied[cell] + direction);
            hash ^= Mix(static_cast<uint64_t>(cell) * 4 + occupied[cell]);
        }
        hash ^= Mix((uint64_t{1} << 40) + step.tip * 4096 + tipAt[step.tip]);
        tipAt[step.tip] = direction > 0 ? step.land : undoFrom.back();
        hash ^= Mix((uint64_t{1} << 40) + step.tip * 4096 + tipAt[step.tip]);
    }

    void Do(const Step& step) {
        undoFrom.push_back(tipAt[step.tip]);
        Apply(step, +1);
        ++tipSteps[step.tip];
        ++Stood(step.land, step.tip);
    }

    void Undo(const Step& step) {
        --Stood(step.land, step.tip);
        Apply(step, -1);
        undoFrom.pop_back();
        --tipSteps[step.tip];
    }

    // The steps of the tip after which every destination is still reachable.
    std::vector<Step> Candidates(int tip, const Reaches& before) {
        std::vector<Step> steps;
        ForEachStep(tipAt[tip], tipColor[tip], [&](int land, int fill1, int fill2) {
            steps.push_back({tip, land, fill1, fill2});
        });
        std::erase_if(steps, [&](const Step& step) {
            if (Detour(step))
                return true;
            Do(step);
            const bool feasible = Feasible(&before, &step);
            Undo(step);
            return !feasible;
        });
        return steps;
    }

    bool Done() const {
        return std::ranges::all_of(destinations, [&](int d) { return occupied[d] != 0; });
    }

    bool Try(const Step& step, bool forced) {
        Do(step);
        path.emplace_back(step.tip, forced);
        if (Search())
            return true;
        path.pop_back();
        Undo(step);
        return false;
    }

    bool Search() {
        if (Done())
            return true;
        if (nodes >= nodeLimit || !visited.insert(hash).second)
            return false;
        ++nodes;
        std::vector<Step> fewest;
        bool chosen = false;
        std::vector<int> livingTips(static_cast<size_t>(maxColor) + 1, 0);
        std::vector<bool> open(static_cast<size_t>(maxColor) + 1, false);
        const Reaches before = ReachOfOpenColors();
        for (size_t t = 0; t < tipAt.size(); ++t) {
            if (!Active(t))
                continue;
            open[tipColor[t]] = true;
            std::vector<Step> steps = Candidates(static_cast<int>(t), before);
            // Stepping onto its own destination never hurts: the tip ends there.
            for (const Step& step : steps)
                if (destination[step.fill1])
                    return Try(step, true);
            if (steps.empty())
                continue;
            ++livingTips[tipColor[t]];
            if (!chosen || steps.size() < fewest.size()) {
                fewest = std::move(steps);
                chosen = true;
            }
        }
        for (int color = 0; color <= maxColor; ++color)
            if (open[color] && livingTips[color] == 0)
                return false;
        if (!chosen)
            return false;
        if (fewest.size() == 1)
            return Try(fewest.front(), true);
        std::vector<std::pair<int, size_t>> order;
        for (size_t i = 0; i < fewest.size(); ++i) {
            Do(fewest[i]);
            order.emplace_back(DistanceToGoal(fewest[i].land, tipColor[fewest[i].tip]), i);
            Undo(fewest[i]);
        }
        std::ranges::sort(order);
        for (const auto& [distance, i] : order)
            if (Try(fewest[i], false))
                return true;
        return false;
    }

    int width = 0;
    int height = 0;
    std::vector<uint8_t> capacity;
    std::vector<int> accepts;
    std::vector<bool> destination;
    std::vector<int> destinations;
    std::vector<int> twin;
    std::vector<int> warpDirection;
    std::vector<int> warpPartner;
    std::vector<int> tipColor;
    int maxColor = 0;

    std::vector<uint8_t> occupied;
    std::vector<int> tipAt;
    std::vector<int> tipSteps;
    std::vector<int> undoFrom;
    // Per cell and tip: how often the tip stood there on its path.
    std::vector<uint8_t> stood;
    uint64_t hash = 0;
    // Reach's breadth-first queue, kept between calls.
    mutable std::vector<int> queue;

    int64_t nodeLimit;
    int64_t nodes = 0;
    std::unordered_set<uint64_t> visited;
    // The solution so far: each step's tip and whether it was forced.
    std::vector<std::pair<int, bool>> path;
};

}  // namespace

double LevelRating::Difficulty() const {
    return std::log2(1.0 + static_cast<double>(searchNodes)) + solutionBranches;
}

LevelRating RateLevel(const LevelModel& level, int64_t nodeLimit) {
    return Solver(level, nodeLimit).Rate();
}
