// The stored progress records: stars per level of the numbered packs ("LevelPacks.Save") and
// completion of the star pack's levels ("StarPack.Save"), in the form
//     {"packs":[{"levels":[{"stars":3},{"stars":-1}]}]}   and   {"levels":[{"stars":0}]}
// A level's stars are -1 while it is not completed, else the best number collected (0 for a
// completed star-pack level).
//
// The lists are short at the end and grow on demand: asking for a pack or level the record does
// not hold yet appends default entries up to and including it, and those are written with the
// next save. Plain records owned by their models.
#pragma once

#include <vector>

struct LevelSaveData {
    int stars = -1;

    bool IsCompleted() const { return stars >= 0; }

    template <class V>
    void Fields(V& v) {
        v("stars", stars);
    }
};

struct LevelPackSaveData {
    std::vector<LevelSaveData> levels;

    // Precondition: levelID >= 0.
    LevelSaveData& GetLevel(int levelID) {
        if (levelID >= static_cast<int>(levels.size()))
            levels.resize(static_cast<size_t>(levelID) + 1);
        return levels[static_cast<size_t>(levelID)];
    }

    template <class V>
    void Fields(V& v) {
        v("levels", levels);
    }
};

struct LevelPacksSave {
    std::vector<LevelPackSaveData> packs;

    // Precondition: packID >= 0.
    LevelPackSaveData& GetPack(int packID) {
        if (packID >= static_cast<int>(packs.size()))
            packs.resize(static_cast<size_t>(packID) + 1);
        return packs[static_cast<size_t>(packID)];
    }

    template <class V>
    void Fields(V& v) {
        v("packs", packs);
    }
};
