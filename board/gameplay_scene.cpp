/*
 * Loads what the board needs and assembles the scene from it. The registered callback only adds
 * components; choosing and building the level is left to GameplayController::Start. That method
 * looks up the sequencer and the generator in the scene, so both have to be added here although
 * neither is handed to the controller.
 */
#include "board/gameplay_scene.h"

#include "board/animation_sequencer.h"
#include "board/audio_controller.h"
#include "board/board_factories.h"
#include "board/color_config_provider.h"
#include "board/gameplay_camera.h"
#include "board/gameplay_controller.h"
#include "board/level_editor_controller.h"
#include "board/level_generator_driver.h"
#include "board/level_view.h"
#include "board/movement_animation_controller.h"
#include "board/play_recorder.h"
#include "board/replay_driver.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"

BoardContent LoadBoardContent(const std::filesystem::path& contentDir, bool withCatalogue) {
    BoardContent content;
    // When skipped, the catalogue stays as default-made, and GameplayController uses the bridge's
    // catalogue if one is set.
    if (withCatalogue)
        content.levelPacksConfig = ReadLevelPackCatalogue(contentDir / "levels" / "catalogue.json");
    content.colorConfigContainer = ReadColorConfigContainer(contentDir / "skins");
    content.generatorParameters = LoadLevelGeneratorParameterSets(contentDir / "generator");
    return content;
}

void RegisterGameplayScene(platform::SceneManager& scenes, const BoardContent& content) {
    // `content` is read through the reference at each load, so sprites or a clock set after
    // registration still reach the next board.
    scenes.RegisterScene(GAMEPLAY_SCENE, [&content](platform::Scene& scene) {
        platform::GameObject& cameraObject = scene.CreateGameObject("GameplayCamera");
        auto& camera = cameraObject.AddComponent<platform::Camera>();
        camera.orthographicSize = GAMEPLAY_CAMERA_SIZE;
        cameraObject.AddComponent<GameplayCamera>(camera);

        platform::GameObject& board = scene.CreateGameObject("Board");
        board.AddComponent<VarnFramework::Utils::AnimationSequencer::AnimationSequencer>();
        board.AddComponent<ColorConfigProvider>(content.colorConfigContainer);
        // Has to come before the ConnectionFactory, whose template is made from these sprites.
        const auto& sprites = board.AddComponent<BoardSprites>(content.sprites, content.symbols);
        board.AddComponent<TileViewFactory>();
        board.AddComponent<TipViewFactory>();
        board.AddComponent<HintFactory>();
        board.AddComponent<ConnectionFactory>(ConnectionTemplate(sprites));
        board.AddComponent<LevelViewFactory>(camera, BOARD_SCALE_CAP);
        platform::GameObject& background = scene.CreateGameObject("Background");
        // Moved under the board, so that it goes when the board is destroyed.
        background.transform().SetParent(&board.transform());
        board.AddComponent<GameplayBackground>(camera,
                                               background.AddComponent<platform::SpriteRenderer>());
        board.AddComponent<AudioController>();
        board.AddComponent<LevelGeneratorDriver>(content.generatorParameters, content.clock);
        board.AddComponent<MovementAnimationController>();
        board.AddComponent<GameplayController>(&content.levelPacksConfig);
        // A replay is never recorded again. Recording also needs a folder and no
        // LevelEditorController; as that controller is kept across scene loads, boards played from
        // the editor are not recorded.
        if (ReplayDriver::record)
            board.AddComponent<ReplayDriver>();
        else if (!PlayRecorder::folder.empty() && !LevelEditorController::Instance())
            board.AddComponent<PlayRecorder>();
    });
}
