/*
 * Compares the player's level in pack 0 with the length of that pack's tutorial opening and keeps
 * the answer, so a load that turns it from true to false can be told from the others.
 */
#include "progression/ftue_model.h"

namespace VarnFramework::FTUE {

void FTUEModel::Init() {
    isFTUE = ComputeFTUE();
    gameplayLoaded->AddListener<&FTUEModel::OnGameplayLoaded>(this);
}

int FTUEModel::NumFTUELevels() const {
    const LevelPackData* pack = levelPacksModel->Config().GetPack(0);
    if (!pack)
        return 0;
    // The index of the first ordinary level is also the count before it: with levels 0 to 2
    // tutorial and 3 ordinary, the result is 3. Tutorial levels after that are not counted.
    for (int l = 0; l < pack->NumLevels(); ++l) {
        if (!pack->GetLevel(l)->IsTutorial())
            return l;
    }
    return 0;
}

bool FTUEModel::ComputeFTUE() {
    return levelPacksModel->CurrentPack() == 0 &&
           levelPacksModel->CurrentLevel(0) < NumFTUELevels();
}

void FTUEModel::OnGameplayLoaded(const Gameplay::Level&) {
    const bool was = isFTUE;
    isFTUE = ComputeFTUE();
    if (was && !isFTUE)
        ftueRefresh->Dispatch(false);
}

}  // namespace VarnFramework::FTUE
