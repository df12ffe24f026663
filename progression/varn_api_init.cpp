/*
 * Connects the board to the game: star and win reports go to the GameplayModel, and levels come
 * from the injected catalogue.
 */
#include "progression/varn_api_init.h"

#include "board/varn_api.h"
#include "progression/gameplay_model.h"

namespace VarnFramework::Gameplay {

void InitVarnApi(Context::InjectionContainer& injectionBinder) {
    GameplayModel& model = injectionBinder.GetInstance<GameplayModel>();
    // The hooks hold the model by reference, so it must outlive them.
    VarnApi::Init(
        {.starsChanged = [&model](int stars, int total) { model.StarsChanged(stars, total); },
         .gameplayWon = [&model](int stars, int total) { model.GameplayWon(stars, total); }});
    VarnApi::levelPacksConfig = &injectionBinder.GetInstance<LevelPacks::LevelPacksConfig>();
}

}  // namespace VarnFramework::Gameplay
