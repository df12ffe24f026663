/*
 * Plays the board scene in a headless engine so that a script can press, wait and look. The
 * constructor sets the screen size, the VarnApi hooks and the wanted level before it loads the
 * scene, then steps frames until Rules() has a model. Input goes to the driver, and the queries
 * about the board look up the scene's components anew at each call instead of keeping pointers.
 * The hooks and the current level are static in VarnApi, so the whole process shares them.
 */
#include "apps/varn/script/board_scripted_game.h"

#include <algorithm>
#include <stdexcept>

#include "board/animation_sequencer.h"
#include "board/board_factories.h"
#include "board/gameplay_camera.h"
#include "board/gameplay_controller.h"
#include "board/movement_animation_controller.h"
#include "board/tip_view.h"
#include "board/varn_api.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/world_drawing.h"

namespace varn {
namespace {

using VarnFramework::Utils::AnimationSequencer::AnimationSequencer;
using VarnFramework::Utils::Math::Point2D;

}  // namespace

BoardScriptedGame::BoardScriptedGame(BoardContent& content, platform::PixelSize size,
                                     std::optional<Level> level)
    : content_(content), size_(size), renderer_(size.width, size.height), sprites_(renderer_) {
    platform::Screen::SetSize(size);
    VarnApi::Init({.starsChanged = {},
                   .gameplayWon = [this](int, int) { winReported_ = true; },
                   .playSfx = {}});
    content.sprites = &sprites_;
    RegisterGameplayScene(driver_.scenes(), content);
    // -1, -1 stands for no level: the catalogue has no such entry, so the board falls back to a
    // random one.
    VarnApi::currentLevel = level.value_or(Level{-1, -1});
    driver_.LoadScene(GAMEPLAY_SCENE);
    // A random level is searched for one attempt a frame.
    for (int frame = 0; frame < 600 && !Rules(); ++frame) {
        // One frame at a time, so the loop ends on the first frame with a board; 600 frames of
        // 1/60 s are the 10 s named in the error.
        driver_.StepFrames(1);
    }
    if (!Rules()) {
        throw std::runtime_error("the board did not set up its level within 10 s");
    }
}

BoardScriptedGame::~BoardScriptedGame() {
    // The win hook holds `this`, so it has to go before the object does.
    VarnApi::Init({});
}

platform::Vector2 BoardScriptedGame::ScreenSize() const {
    return {static_cast<float>(size_.width), static_cast<float>(size_.height)};
}

void BoardScriptedGame::PressKey(std::string_view name) {
    if (name != "back") {
        throw std::runtime_error("key '" + std::string(name) + "' does nothing on this screen");
    }
    driver_.PressBack();
}

void BoardScriptedGame::SaveScreenshot(const std::filesystem::path& file) {
    const auto* camera = platform::Camera::main(driver_.scenes());
    if (!camera) {
        throw std::runtime_error("nothing to take a screenshot of: the scene has no camera");
    }
    std::vector<platform::Quad> quads;
    platform::AppendWorldQuads(driver_.scenes(), camera->View(), quads);
    for (const platform::Quad& quad : quads) {
        renderer_.Draw(quad);
    }
    renderer_.RenderFrame(camera->backgroundColor);
    renderer_.SaveScreenshot(file.string());
}

std::string BoardScriptedGame::SceneName() const {
    return driver_.scenes().GetActiveScene().name();
}

std::optional<ScriptedGame::Level> BoardScriptedGame::CurrentLevel() const {
    const Level level = VarnApi::currentLevel;
    const LevelPackEntry* entry = content_.levelPacksConfig.GetLevel(level.first(), level.second());
    // The board plays a random level for anything the catalogue does not have.
    if (!Rules() || !entry || entry->IsEmpty()) {
        return std::nullopt;
    }
    return level;
}

const GameplayModel* BoardScriptedGame::Rules() const {
    const auto* controller = driver_.FindObjectOfType<GameplayController>();
    // The controller can be there before its level view is; until both are, the answer is null,
    // which the constructor's loop and the other queries read as no board yet.
    return controller && controller->levelView ? controller->gameplayModel.get() : nullptr;
}

platform::Vector2 BoardScriptedGame::CellCentre(Point2D cell) const {
    const auto* controller = driver_.FindObjectOfType<GameplayController>();
    const auto* camera = driver_.FindObjectOfType<GameplayCamera>();
    // BoardPlacement gives a corner of a one-unit cell, so half a unit each way leads to the
    // centre: (2, 3) becomes (2.5, 3.5). Needs a board, so call it when Rules() is not null.
    const platform::Vector3 local =
        BoardPlacement(cell, *controller->levelModel()) + platform::Vector3(0.5f, 0.5f, 0);
    return camera->WorldToPointer(controller->levelView->transform().TransformPoint(local));
}

std::optional<HintData> BoardScriptedGame::ShownHint() const {
    const auto* movement = driver_.FindObjectOfType<MovementAnimationController>();
    // The board redraws its hint after every change, so what it shows is the solver's answer.
    if (!Rules() || !movement || !movement->hintsEnabled || !movement->hintsModel) {
        return std::nullopt;
    }
    return movement->hintsModel->GetNextHint();
}

// A teleporting tip stays in its moving state after its sequence has finished, until it has
// grown back on the twin.
bool BoardScriptedGame::AnimationsIdle() const {
    const AnimationSequencer* sequencer = AnimationSequencer::Find(driver_.scenes());
    // A scene without a sequencer counts as having no sequence running.
    if (sequencer && sequencer->sequenceCount() > 0) {
        return false;
    }
    const std::vector<TipView*> tips = driver_.FindObjectsOfType<TipView>();
    return std::none_of(tips.begin(), tips.end(), [](const TipView* tip) { return tip->isMoving; });
}

}  // namespace varn
