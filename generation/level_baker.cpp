#include "generation/level_baker.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "core/log.h"
#include "generation/seed_search.h"

namespace {

// Each worker takes this many attempts of one level's block at a time.
constexpr int CHUNK_ATTEMPTS = 8;
constexpr size_t MAX_WORKERS_PER_LEVEL = 8;

const LevelGeneratorParameters& FindSet(const std::vector<LevelGeneratorParameters>& sets, int id) {
    for (const LevelGeneratorParameters& set : sets) {
        if (set.id == id)
            return set;
    }
    throw std::invalid_argument("no parameter set with id " + std::to_string(id));
}

// The search of one level's block, shared by the workers that take chunks of it. The outcome is
// the attempt with the lowest index that was accepted or threw, as if the block were tried in
// order; attempts past a known outcome are not made.
struct BlockSearch {
    int32_t levelNumber = 0;
    int nextAttempt = 0;    // the first attempt not yet handed out; guarded by the mutex
    int runningChunks = 0;  // guarded by the mutex
    bool counted = false;   // counted as done; guarded by the mutex
    std::atomic<int> outcomeAttempt = INT_MAX;
    std::string failure;  // of outcomeAttempt; empty for an accepted seed
};

// Hands out chunks of the blocks in level order, so that early levels finish first and every
// worker stays busy until the last block is settled.
class ChunkQueue {
  public:
    ChunkQueue(std::vector<BlockSearch>& blocks, int attemptsPerBlock)
        : blocks(blocks), attemptsPerBlock(attemptsPerBlock) {}

    struct Chunk {
        BlockSearch* block = nullptr;
        int begin = 0;
        int end = 0;
    };

    // Null block when no chunk is left.
    Chunk Take() {
        const std::lock_guard lock(mutex);
        while (cursor < blocks.size()) {
            BlockSearch& block = blocks[cursor];
            const int limit = std::min(attemptsPerBlock, block.outcomeAttempt.load());
            if (block.nextAttempt < limit) {
                const int begin = block.nextAttempt;
                block.nextAttempt = limit - begin > CHUNK_ATTEMPTS ? begin + CHUNK_ATTEMPTS : limit;
                ++block.runningChunks;
                return {&block, begin, block.nextAttempt};
            }
            ++cursor;
            CountIfDone(block);
        }
        return {};
    }

    void Finish(BlockSearch& block) {
        const std::lock_guard lock(mutex);
        --block.runningChunks;
        CountIfDone(block);
    }

    // The lowest outcome wins; a later one is dropped.
    void Settle(BlockSearch& block, int attempt, std::string failure) {
        const std::lock_guard lock(mutex);
        if (attempt >= block.outcomeAttempt)
            return;
        block.outcomeAttempt = attempt;
        block.failure = std::move(failure);
    }

    int Done() {
        const std::lock_guard lock(mutex);
        return done;
    }

  private:
    // A block is done once no chunk of it is left to hand out or running.
    void CountIfDone(BlockSearch& block) {
        const bool handedOut = &block < blocks.data() + cursor;
        if (handedOut && block.runningChunks == 0 && !block.counted) {
            block.counted = true;
            ++done;
        }
    }

    std::vector<BlockSearch>& blocks;
    const int attemptsPerBlock;
    std::mutex mutex;
    size_t cursor = 0;
    int done = 0;
};

void RunChunk(LevelGenerator& generator, const LevelGeneratorParameters& set, ChunkQueue& queue,
              const ChunkQueue::Chunk& chunk) {
    BlockSearch& block = *chunk.block;
    for (int attempt = chunk.begin; attempt < chunk.end && attempt < block.outcomeAttempt;
         ++attempt) {
        try {
            if (generator.Generate(
                    SeedSearch::SeedFor(block.levelNumber, set.maxSeedPerLevel, attempt))) {
                queue.Settle(block, attempt, {});
                break;
            }
        } catch (const std::exception& error) {
            queue.Settle(block, attempt, error.what());
            break;
        }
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
    std::vector<BlockSearch> blocks(missing.size());
    for (size_t i = 0; i < missing.size(); ++i)
        blocks[i].levelNumber = levelCountInPreviousPacks + missing[i];
    ChunkQueue queue(blocks, set.maxSeedPerLevel);
    std::mutex mutex;
    std::condition_variable finished;
    // Blocks are split across workers, so a few more workers than levels still help; far more
    // would only hold memory.
    const size_t threads =
        std::clamp<size_t>(static_cast<size_t>(std::max(1, jobs)), 1,
                           MAX_WORKERS_PER_LEVEL * std::max<size_t>(1, missing.size()));
    // Made here, so that a set the generator refuses fails the bake, not a worker.
    std::vector<std::unique_ptr<LevelGenerator>> generators;
    while (generators.size() < threads) {
        generators.push_back(std::make_unique<LevelGenerator>());
        generators.back()->Initialize(set);
    }
    size_t workersRunning = threads;
    auto work = [&](LevelGenerator& generator) {
        for (auto chunk = queue.Take(); chunk.block; chunk = queue.Take()) {
            RunChunk(generator, set, queue, chunk);
            queue.Finish(*chunk.block);
        }
        const std::lock_guard lock(mutex);
        --workersRunning;
        finished.notify_one();
    };
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::jthread> workers;
    try {
        while (workers.size() < threads)
            workers.emplace_back(work, std::ref(*generators[workers.size()]));
    } catch (const std::system_error& error) {
        LogWarning("[LevelBaker] Baking on " + std::to_string(workers.size()) + " of " +
                   std::to_string(threads) + " threads: " + error.what());
        {
            const std::lock_guard lock(mutex);
            workersRunning -= threads - workers.size() - (workers.empty() ? 1 : 0);
        }
        if (workers.empty())
            work(*generators[0]);
    }
    auto report = [&] {
        if (progress)
            progress(
                {queue.Done(), static_cast<int>(missing.size()),
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()});
    };
    if (!missing.empty()) {
        std::unique_lock lock(mutex);
        while (workersRunning > 0) {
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
        const BlockSearch& block = blocks[i];
        const bool accepted = block.outcomeAttempt != INT_MAX && block.failure.empty();
        const std::string failure =
            block.outcomeAttempt == INT_MAX ? "Seed per level count exceeded!" : block.failure;
        if (!accepted) {
            result.failures.push_back("level " + std::to_string(missing[i]) + " (number " +
                                      std::to_string(levelCountInPreviousPacks + missing[i]) +
                                      "): " + failure);
            continue;
        }
        BakedLevelConfig baked;
        baked.stars = set.starCount;
        baked.seed =
            SeedSearch::SeedFor(block.levelNumber, set.maxSeedPerLevel, block.outcomeAttempt);
        baked.parametersID = set.id;
        levelPackData->SetLevel(missing[i], {baked, {}});
        ++result.baked;
    }
    if (result.failures.empty())
        Log("[LevelBaker] Bake complete.");
    return result;
}
