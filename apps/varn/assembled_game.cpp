/*
 * Assembles a complete headless game in one constructor and leaves it on its first screen. The
 * consent flag and start level are stored, and the board's pointers filled in, before any scene is
 * registered or loaded. Play then parses script text and runs it against the same HeadlessGame,
 * which the constructor itself uses to get past the consent screen.
 */
#include "apps/varn/assembled_game.h"

#include <sstream>

#include "apps/varn/framework_context.h"
#include "apps/varn/game_scenes.h"
#include "apps/varn/play_screen_scene.h"
#include "apps/varn/script/script.h"
#include "apps/varn/script/script_runner.h"
#include "core/content_folder.h"
#include "framework/preferences.h"
#include "framework/scene_behaviours.h"
#include "framework/singleton.h"

namespace varn {

AssembledGame::AssembledGame(platform::PixelSize size, LevelUtils::Level level, Consent consent)
    : board(LoadBoardContent(ContentFolder(), false)), renderer(size.width, size.height) {
    // Each game is a run of its own: the previous one's end left the quitting flag set.
    VarnFramework::SingletonState::SetQuitting(false);
    if (consent == Consent::Given)
        VarnFramework::Storage::Preferences().SetInt(VarnFramework::loading::CONSENT_KEY, 1);
    FrameworkContextInitializer::startLevel = {.level = level, .none = false};
    audio.AddGameClips();
    // The board borrows addresses of members of this object, and the scene callback below captures
    // this, so the game must stay where it was constructed.
    board.sprites = &display.graphics().sprites();
    board.symbols = &symbols;
    RegisterGameplayScene(engine.scenes(), board);
    RegisterGameScenes(engine.scenes(), display.graphics(), [this](platform::Scene& scene) {
        BuildPlayScreen(engine.scenes(), display.graphics());
        scene.CreateGameObject("DesktopKeys").AddComponent<DesktopKeys>();
    });
    engine.scenes().LoadScene(FIRST_SCENE);
    game.WaitForFirstScreen();
    if (game.SceneName() == "GDPR") {  // the consent screen of a first run
        Play("tap 0.5 0.82\nframes 30");
        game.WaitForFirstScreen();
    }
}

void AssembledGame::Play(const std::string& script) {
    std::istringstream text(script);
    RunScript(ParseScript(text, "assembled game"), game);
}

}  // namespace varn
