#include "apps/varn/script/headless_game.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "board/animation_sequencer.h"
#include "board/board_factories.h"
#include "board/gameplay_camera.h"
#include "board/gameplay_scene.h"
#include "board/level_editor_controller.h"
#include "board/movement_animation_controller.h"
#include "board/tip_view.h"
#include "board/varn_api.h"
#include "framework/tab_model.h"
#include "framework/varn_button.h"
#include "framework/varn_context.h"
#include "framework/window_model.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/time/game_time.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_hit_testing.h"
#include "platform/ui/ui_traversal.h"

namespace varn {
namespace {

using VarnFramework::Utils::AnimationSequencer::AnimationSequencer;
using VarnFramework::Utils::Math::Point2D;

constexpr int FIRST_SCREEN_MAX_FRAMES = 600;
constexpr int SETTLED_SCENE_FRAMES = 30;

// The single instance of T in the running context; null without a context or a binding.
template <class T>
T* FromContext() {
    auto* context = VarnFramework::Context::VarnContextBase::Started();
    if (!context || !context->Container().HasBinding<T>()) {
        return nullptr;
    }
    return &context->Container().GetInstance<T>();
}

// The button an interface object belongs to: its own, or the nearest one above it.
const VarnFramework::VarnButton* OwningButton(const platform::GameObject* object) {
    for (; object; object = object->parent()) {
        if (const auto* button = object->GetComponent<VarnFramework::VarnButton>()) {
            return button;
        }
    }
    return nullptr;
}

}  // namespace

HeadlessGame::HeadlessGame(platform::Engine& engine, platform::OffscreenRenderer& renderer,
                           LetterKey letterKey, HintCount hintCount)
    : engine_(engine),
      renderer_(renderer),
      letterKey_(std::move(letterKey)),
      hintCount_(std::move(hintCount)) {
    VarnApi::GameplayWonRaised.Add<&HeadlessGame::OnGameplayWon>(this);
}

HeadlessGame::~HeadlessGame() {
    VarnApi::GameplayWonRaised.Remove<&HeadlessGame::OnGameplayWon>(this);
}

void HeadlessGame::WaitForFirstScreen() {
    // Nobody sees the frames on the way (a headless run shows only the pictures its script asks
    // for), and painting them was a third of the start: only the screen reached is drawn.
    platform::IFrameRenderer* drawing = engine_.renderer();
    engine_.SetRenderer(nullptr);
    std::string scene = SceneName();
    // The board scene takes a few frames to set up a generated level; other scenes just settle.
    for (int frame = 0, same = 0; frame < FIRST_SCREEN_MAX_FRAMES && !Board(); ++frame) {
        StepFrames(1);
        same = SceneName() == scene ? same + 1 : 0;
        scene = SceneName();
        if (scene != GAMEPLAY_SCENE && same >= SETTLED_SCENE_FRAMES) {
            break;
        }
    }
    engine_.SetRenderer(drawing);
    if (drawing)
        drawing->RenderFrame();
}

platform::Vector2 HeadlessGame::ScreenSize() const {
    const platform::PixelSize size = renderer_.OutputSize();
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

void HeadlessGame::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine_.StepAtTargetRate();
    }
}

void HeadlessGame::StepSeconds(double seconds) {
    const double frames = seconds * engine_.time().targetFrameRate();
    StepFrames(static_cast<int>(std::ceil(frames - platform::GameTime::EPSILON)));
}

void HeadlessGame::PressKey(std::string_view name) {
    if (name == "back") {
        engine_.input().BackKey();
    } else {
        letterKey_(name.front());
    }
}

void HeadlessGame::SaveScreenshot(const std::filesystem::path& file) {
    renderer_.SaveScreenshot(file.string());
}

std::string HeadlessGame::SceneName() const {
    return engine_.scenes().GetActiveScene().name();
}

std::string HeadlessGame::Skin() const {
    return VarnApi::currentSkin;
}

std::optional<ScriptedGame::Level> HeadlessGame::CurrentLevel() const {
    // The bridge carries (-1, -1) while a generated level plays.
    const Level level = VarnApi::currentLevel;
    if (!Board() || level.first() < 0 || level.second() < 0) {
        return std::nullopt;
    }
    return level;
}

GameplayController* HeadlessGame::Board() const {
    auto* controller = engine_.scenes().FindObjectOfType<GameplayController>();
    return controller && controller->levelView ? controller : nullptr;
}

const GameplayModel* HeadlessGame::Rules() const {
    const GameplayController* board = Board();
    return board ? board->gameplayModel.get() : nullptr;
}

platform::Vector2 HeadlessGame::CellCentre(Point2D cell) const {
    const GameplayController* board = Board();
    const auto* camera = engine_.scenes().FindObjectOfType<GameplayCamera>();
    // The board can go in the middle of a path: the next level comes a moment after a win.
    if (!board || !camera) {
        throw std::runtime_error("no board is playing (scene '" + SceneName() + "')");
    }
    const platform::Vector3 local =
        BoardPlacement(cell, *board->levelModel()) + platform::Vector3(0.5f, 0.5f, 0);
    return camera->WorldToPointer(board->levelView->transform().TransformPoint(local));
}

std::optional<ScriptedGame::EditorState> HeadlessGame::Editor() const {
    const LevelEditorController* editor = LevelEditorController::Instance();
    const EditorLevelView* view = editor ? editor->editorLevelView() : nullptr;
    if (!view || editor->playMode) {
        return std::nullopt;
    }
    EditorState state{.name = editor->levelName,
                      .levelID = editor->levelID,
                      .value = LevelEditorController::value(),
                      .size = view->grid().size(),
                      .cells = {}};
    for (const EditorCell& cell : view->grid().cells()) {
        if (cell.type != TileType::Empty) {
            state.cells.push_back({cell.position, TileTypeName(cell.type), cell.parameter1});
        }
    }
    return state;
}

// Where the cell's tile stands (its sprites and collider are centred on it), through the camera
// the pointer goes through.
platform::Vector2 HeadlessGame::EditorCellCentre(Point2D cell) const {
    const LevelEditorController* editor = LevelEditorController::Instance();
    const EditorLevelView* view = editor ? editor->editorLevelView() : nullptr;
    const platform::Camera* camera = platform::Camera::main(engine_.scenes());
    if (!view || !camera) {
        throw std::runtime_error("the level editor is not shown (scene '" + SceneName() + "')");
    }
    const EditorTile* tile = view->Tile(cell);
    if (!tile) {
        const Point2D size = view->grid().size();
        throw std::runtime_error("cell (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) +
                                 ") is outside the " + std::to_string(size.x) + "x" +
                                 std::to_string(size.y) + " editor grid");
    }
    const platform::Vector3 screen =
        camera->WorldToScreenPoint(tile->transform().TransformPoint({0, 0, 0}));
    return {screen.x, screen.y};
}

std::optional<HintData> HeadlessGame::ShownHint() const {
    const auto* movement = engine_.scenes().FindObjectOfType<MovementAnimationController>();
    // The board redraws its hint after every change, so what it shows is the solver's answer.
    if (!Board() || !movement) {
        return std::nullopt;
    }
    return movement->ShownHint();
}

bool HeadlessGame::WinReported() const {
    const GameplayController* board = Board();
    return board && reportedBoard_.Get() == board;
}

void HeadlessGame::OnGameplayWon(int, int) {
    reportedBoard_ = Board();
}

// A teleporting tip stays in its moving state after its sequence has finished, until it has
// grown back on the twin.
bool HeadlessGame::AnimationsIdle() const {
    const AnimationSequencer* sequencer = AnimationSequencer::Find(engine_.scenes());
    if (sequencer && sequencer->sequenceCount() > 0) {
        return false;
    }
    const std::vector<TipView*> tips = engine_.scenes().FindObjectsOfType<TipView>();
    return std::none_of(tips.begin(), tips.end(), [](const TipView* tip) { return tip->isMoving; });
}

std::optional<std::string> HeadlessGame::Tab() const {
    const auto* tabs = FromContext<VarnFramework::Tabs::TabModel>();
    if (!tabs) {
        return std::nullopt;
    }
    return VarnFramework::Tabs::TabTypeName(tabs->currentTab);
}

std::vector<std::string> HeadlessGame::Windows() const {
    std::vector<std::string> names;
    if (const auto* windows = FromContext<VarnFramework::Windows::WindowModel>()) {
        for (const VarnFramework::Windows::Window* window : windows->Windows()) {
            names.insert(names.begin(), window->ClassName());
        }
    }
    return names;
}

// A button is shown while something of it is drawn on the screen at some opacity; it lists
// once, where its first graphic is drawn, with its own rectangle. One slid off the screen (the
// tab bar during the tutorial) is not shown.
std::vector<ScriptedGame::ShownButton> HeadlessGame::Buttons() const {
    std::vector<ShownButton> buttons;
    std::vector<const VarnFramework::VarnButton*> listed;
    const platform::PixelSize screen = platform::Screen::Size();
    platform::VisitGraphics(engine_.scenes(), [&](const platform::UiVisit& visit) {
        const VarnFramework::VarnButton* button = OwningButton(&visit.graphic.gameObject());
        if (!button || visit.alpha <= 0 || std::ranges::find(listed, button) != listed.end()) {
            return;
        }
        const auto* rect = button->gameObject().GetComponent<platform::RectTransform>();
        if (!rect || rect->ScreenRect().w <= 0 || rect->ScreenRect().h <= 0) {
            return;
        }
        const platform::RectF drawn = rect->ScreenRect();
        if (drawn.MaxX() <= 0 || drawn.MaxY() <= 0 || drawn.x >= screen.width ||
            drawn.y >= screen.height) {
            return;
        }
        listed.push_back(button);
        buttons.push_back({button->ButtonName(), rect->ScreenRect(),
                           visit.interactable && button->Interactable()});
    });
    return buttons;
}

std::vector<std::string> HeadlessGame::Texts() const {
    std::vector<std::string> texts;
    platform::VisitGraphics(engine_.scenes(), [&](const platform::UiVisit& visit) {
        const auto* text = dynamic_cast<const platform::Text*>(&visit.graphic);
        const platform::RectF drawn = visit.frame.ScreenRect();
        if (text && !text->text.empty() && visit.alpha > 0 && text->color.a > 0 && drawn.w > 0 &&
            drawn.h > 0) {
            texts.push_back(text->text);
        }
    });
    return texts;
}

std::string HeadlessGame::TouchedAt(platform::Vector2 pixel) const {
    const platform::UiHit hit = platform::HitTestUi(engine_.scenes(), pixel);
    if (!hit.target) {
        return "";
    }
    const VarnFramework::VarnButton* button = OwningButton(hit.target);
    return button ? button->ButtonName() : hit.target->name();
}

}  // namespace varn
