// ModularRandomizer<T> picks items at random by weight. Every entry has a priority (its initial
// weight), a number of picks it may still receive, and a probability drop that is taken from it on
// each pick and shared out among the other entries in proportion to their priorities. Countless
// entries are never used up; muted entries sit out picks for the moment but keep collecting their
// share of freed probability.
//
// The level generator builds one per attempt to choose the kind of every step, so the order of
// the draws below is part of every baked seed. Not thread-safe; it draws from this thread's
// random source.
//
// Use: Add entries, Initialize, then GetRandom (or PeekRandom + AcceptPreviouslyPeeked) with
// Mute/Unmute in between. Add and Remove require a new Initialize before the next pick.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/log.h"
#include "generation/random_source.h"

// One weighted entry of a ModularRandomizer.
template <class T>
class RandomableObject {
  public:
    // Throws "Maximum count cannot be <= 0!" for a maximumCount of 0 or less.
    RandomableObject(T item, int maximumCount, bool countless, float priority,
                     float probabilityDrop, bool muted)
        : item(item), priority(priority), countless(countless), muted(muted), count(maximumCount) {
        if (maximumCount <= 0)
            throw std::invalid_argument("Maximum count cannot be <= 0!");
        SetProbabilityDrop(probabilityDrop);
    }

    const T item;
    const float priority;
    const bool countless;
    bool muted;

    int Count() const { return count; }
    // No effect on a countless entry.
    void SetCount(int value) {
        if (!countless)
            count = value;
    }

    float ProbabilityDrop() const { return probabilityDrop; }
    void SetProbabilityDrop(float value) { probabilityDrop = std::clamp(value, 0.0f, 1.0f); }

    float Probability() const { return probability; }
    void SetProbability(float value) { probability = std::clamp(value, 0.0f, 1.0f); }

  private:
    int count;
    float probabilityDrop = 0;
    float probability = 0;
};

template <class T>
class ModularRandomizer {
  public:
    using Entries = std::vector<std::unique_ptr<RandomableObject<T>>>;

    // Skips entries with maximumCount or priority of 0 or less. Note the argument order differs
    // from RandomableObject's constructor (priority and drop come before countless).
    void Add(T item, int maximumCount, float priority, float probabilityDrop, bool countless,
             bool muted) {
        if (maximumCount <= 0 || priority <= 0)
            return;
        isInitialized = false;
        prioritySum += priority;
        randomableObjects.push_back(std::make_unique<RandomableObject<T>>(
            item, maximumCount, countless, priority, probabilityDrop, muted));
    }

    // Every entry, muted ones too, starts at its share of the priority sum.
    void Initialize() {
        for (auto& entry : randomableObjects)
            entry->SetProbability(entry->priority / prioritySum);
        isInitialized = true;
    }

    // Removes the first entry equal to item, or all of them. Probabilities of the others stay as
    // they are until the next Initialize.
    void Remove(T item, bool removeAllInstances) {
        for (std::size_t i = 0; i < randomableObjects.size();) {
            if (!(randomableObjects[i]->item == item)) {
                ++i;
                continue;
            }
            prioritySum -= randomableObjects[i]->priority;
            isInitialized = false;
            randomableObjects.erase(randomableObjects.begin() + static_cast<std::ptrdiff_t>(i));
            if (!removeAllInstances)
                return;
        }
    }

    void Mute(T item) { SetMuted(item, true); }
    void Unmute(T item) { SetMuted(item, false); }

    bool IsEmpty() const { return randomableObjects.empty(); }

    bool CanBeRandomized(T item) const {
        return std::any_of(randomableObjects.begin(), randomableObjects.end(), [&](auto& entry) {
            return entry->item == item && entry->Count() > 0 && !entry->muted;
        });
    }

    bool CanRandomize() const {
        return std::any_of(randomableObjects.begin(), randomableObjects.end(),
                           [](auto& entry) { return !entry->muted; });
    }

    // Chooses an entry by weight and remembers it for AcceptPreviouslyPeeked; draws one float.
    // Throws "Cannot get random item before initializing the randomizer!" before Initialize.
    T PeekRandom() {
        if (!isInitialized)
            throw std::logic_error("Cannot get random item before initializing the randomizer!");
        float sum = 0;
        for (auto& entry : randomableObjects) {
            if (!entry->muted)
                sum += entry->Probability();
        }
        const float r = RandomFloat(0, sum);
        float runningTotal = 0;
        for (std::size_t i = 0; i < randomableObjects.size(); ++i) {
            if (randomableObjects[i]->muted)
                continue;
            runningTotal += randomableObjects[i]->Probability();
            if (r <= runningTotal) {
                peekedStored = static_cast<int>(i);
                return randomableObjects[i]->item;
            }
        }
        if (runningTotal == 0)
            return T{};
        peekedStored = static_cast<int>(randomableObjects.size()) - 1;
        return randomableObjects.back()->item;
    }

    // Applies the pick to the entry the last PeekRandom chose. Throws when no peek is pending.
    void AcceptPreviouslyPeeked() {
        if (peekedStored < 0 || peekedStored >= static_cast<int>(randomableObjects.size()))
            throw std::logic_error("No peeked item to accept!");
        ApplyPick(static_cast<std::size_t>(peekedStored));
        peekedStored = -1;
    }

    // Picks an entry and applies the pick. With no unmuted entry it logs "Randomization not
    // possible!" and returns T{} without drawing.
    T GetRandom() {
        if (!CanRandomize()) {
            LogError("Randomization not possible!");
            return T{};
        }
        const T item = PeekRandom();
        if (peekedStored >= 0)
            ApplyPick(static_cast<std::size_t>(peekedStored));
        peekedStored = -1;
        return item;
    }

    const Entries& RandomableObjects() const { return randomableObjects; }
    float PrioritySum() const { return prioritySum; }
    bool IsInitialized() const { return isInitialized; }
    int PeekedStored() const { return peekedStored; }

  private:
    void SetMuted(T item, bool muted) {
        for (auto& entry : randomableObjects) {
            if (entry->item == item)
                entry->muted = muted;
        }
    }

    // The chosen entry gives up its drop (or, on its last allowed pick or once its probability
    // is at or below the drop, all of it) to the others in proportion to their priorities.
    void ApplyPick(std::size_t index) {
        RandomableObject<T>& chosen = *randomableObjects[index];
        const float sumBefore = prioritySum;
        const int countBefore = chosen.Count();
        chosen.SetCount(countBefore - 1);
        float freed = chosen.Probability();
        if (countBefore - 1 != 0) {
            if (chosen.Probability() > chosen.ProbabilityDrop()) {
                freed = chosen.ProbabilityDrop();
                chosen.SetProbability(chosen.Probability() - chosen.ProbabilityDrop());
            } else {
                chosen.SetCount(0);
            }
        }
        for (std::size_t i = 0; i < randomableObjects.size(); ++i) {
            if (i == index)
                continue;
            RandomableObject<T>& other = *randomableObjects[i];
            other.SetProbability(other.Probability() +
                                 freed * (other.priority / (sumBefore - chosen.priority)));
        }
        if (chosen.Count() == 0) {
            prioritySum = sumBefore - chosen.priority;
            randomableObjects.erase(randomableObjects.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }

    Entries randomableObjects;
    float prioritySum = 0;
    bool isInitialized = false;
    int peekedStored = -1;
};
