#include "generation/level_baker.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "core/log.h"
#include "generation/seed_search.h"

namespace {

struct Found {
    int32_t seed = 0;
    std::string failure;
};

const LevelGeneratorParameters& FindSet(const std::vector<LevelGeneratorParameters>& sets, int id) {
    for (const LevelGeneratorParameters& set : sets) {
        if (set.id == id)
            return set;
    }
    throw std::invalid_argument("no parameter set with id " + std::to_string(id));
}

// The first accepted seed of the level number's block, or why there is none.
Found SearchSeed(const LevelGeneratorParameters& set, int32_t levelNumber) {
    LevelGenerator generator;
    SeedSearch search(generator, set, levelNumber);
    try {
        while (!search.Step()) {
        }
        return {search.Seed(), {}};
    } catch (const std::exception& error) {
        return {0, error.what()};
    }
}

}  // namespace

BakeResult LevelBaker::Bake() {
    const LevelGeneratorParameters& set = FindSet(generatorParameters, generatorParametersID);
    LevelPackData* levelPackData = levelPacksConfig.GetPack(levelPackID);
    if (!levelPackData)
        throw std::invalid_argument("no level pack with id " + std::to_string(levelPackID));
    if (enlargePackSize && fillUpTo >= MAX_PACK_LEVELS)
        throw std::invalid_argument("a pack holds at most " + std::to_string(MAX_PACK_LEVELS) +
                                    " levels; cannot fill it up to index " +
                                    std::to_string(fillUpTo));
    targetMaxID = fillUpTo < levelPackData->NumLevels() || enlargePackSize
                      ? fillUpTo
                      : levelPackData->NumLevels() - 1;
    levelCountInPreviousPacks = 0;
    for (int pack = 0; pack < levelPacksConfig.NumPacks() && pack != levelPackID; ++pack)
        levelCountInPreviousPacks += levelPacksConfig.GetPack(pack)->NumLevels();
    // An enlarged pack grows by empty entries first, so every level keeps its index.
    while (levelPackData->NumLevels() <= targetMaxID)
        levelPackData->SetLevel(levelPackData->NumLevels(), {});

    std::vector<int> missing;
    for (int levelID = 0; levelID <= targetMaxID; ++levelID) {
        if (levelPackData->GetLevel(levelID)->IsEmpty())
            missing.push_back(levelID);
    }
    std::vector<Found> found(missing.size());
    std::atomic<size_t> next = 0;
    std::atomic<int> done = 0;
    std::mutex mutex;
    std::condition_variable finished;
    auto work = [&] {
        for (size_t i = next++; i < missing.size(); i = next++) {
            found[i] = SearchSeed(set, levelCountInPreviousPacks + missing[i]);
            const std::lock_guard lock(mutex);
            ++done;
            finished.notify_one();
        }
    };
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::jthread> workers;
    const size_t threads = std::clamp<size_t>(static_cast<size_t>(std::max(1, jobs)), 1,
                                              std::max<size_t>(1, missing.size()));
    try {
        while (workers.size() < threads)
            workers.emplace_back(work);
    } catch (const std::system_error& error) {
        LogWarning("[LevelBaker] Baking on " + std::to_string(workers.size()) + " of " +
                   std::to_string(threads) + " threads: " + error.what());
        if (workers.empty())
            work();
    }
    auto report = [&] {
        if (progress)
            progress(
                {done, static_cast<int>(missing.size()),
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()});
    };
    if (!missing.empty()) {
        std::unique_lock lock(mutex);
        while (done < static_cast<int>(missing.size())) {
            finished.wait_for(lock, std::chrono::milliseconds(200));
            lock.unlock();
            report();
            lock.lock();
        }
    }
    workers.clear();
    if (!missing.empty())
        report();

    BakeResult result;
    for (size_t i = 0; i < missing.size(); ++i) {
        if (!found[i].failure.empty()) {
            result.failures.push_back("level " + std::to_string(missing[i]) + " (number " +
                                      std::to_string(levelCountInPreviousPacks + missing[i]) +
                                      "): " + found[i].failure);
            continue;
        }
        BakedLevelConfig baked;
        baked.stars = set.starCount;
        baked.seed = found[i].seed;
        baked.parametersID = set.id;
        levelPackData->SetLevel(missing[i], {baked, {}});
        ++result.baked;
    }
    if (result.failures.empty())
        Log("[LevelBaker] Bake complete.");
    return result;
}
