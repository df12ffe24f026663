/*
 * Builds and fits the board's picture, then finds its parts again by id to show hints and the win
 * wave. CreateLevelView makes the view, fits it to the safe area and sets up the background; the
 * caller must then call Initialize, which spawns the tiles, tips and hint view that the other
 * methods use. From then on LateUpdate refits the board when the screen changes, through the
 * factory that fitted it. The background is a separate component that covers the whole camera
 * view, not just the safe area.
 */
#include "board/level_view.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "board/audio_controller.h"
#include "board/board_animations.h"
#include "board/board_factories.h"
#include "board/varn_api.h"
#include "platform/engine/engine.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/sprites/background_patterns.h"

using VarnFramework::Utils::AnimationSequencer::AnimationSequence;
using VarnFramework::Utils::AnimationSequencer::AnimationSequencer;
using Point2D = VarnFramework::Utils::Math::Point2D;

namespace {

// Behind the board: the picture, then the particles over it.
constexpr int BACKGROUND_SORTING_ORDER = -2;

std::unique_ptr<AnimationSequence> On(
    platform::Component* target,
    std::unique_ptr<VarnFramework::Utils::AnimationSequencer::IAnimation> step) {
    auto sequence = std::make_unique<AnimationSequence>(target, false);
    sequence->Add(std::move(step));
    return sequence;
}

}  // namespace

// Keeps a pointer to the model, which must outlive the view. The order matters: SpawnTiles reads
// both levelModel and colorConfig.
void LevelView::Initialize(LevelModel& model) {
    levelModel = &model;
    colorConfig = &ColorConfigProvider::GetColorConfig(scenes());
    sequencer = AnimationSequencer::Find(scenes());
    SpawnTiles();
    for (const auto& [id, tip] : model.tips)
        tips[id] = &TipViewFactory::CreateTipView(*tip, transform(), model, *colorConfig);
    hintView = &HintFactory::CreateHintView(transform());
}

void LevelView::LateUpdate() {
    if (!fittedBy || !levelModel)
        return;
    const platform::Camera& camera = *fittedBy->gameplayCamera;
    // Fit stores the area and picture size it used, so the board is refitted once per change and
    // not every frame.
    if (VarnApi::SafeArea() != fittedArea ||
        platform::PixelSize{camera.pixelWidth(), camera.pixelHeight()} != fittedPicture)
        fittedBy->Fit(*this, levelModel->FindRealContentSizeAndShift().first());
}

void LevelView::SpawnTiles() {
    const auto box = levelModel->FindRealContentSizeAndShift();
    const Point2D size = box.first(), shift = box.second();
    // With shift (1, 2) and size (3, 4) the loops run over x 1 to 3 and y 2 to 5.
    for (int x = shift.x; x < shift.x + size.x; ++x) {
        for (int y = shift.y; y < shift.y + size.y; ++y) {
            const TileModel* tile = levelModel->GetTile(x, y);
            if (!tile) {
                // Empty cells get a view but no entry in tiles, so GetTile does not find them.
                TileViewFactory::CreateEmptyTileView({x, y}, transform(), *levelModel,
                                                     *colorConfig);
                continue;
            }
            TileView& view =
                TileViewFactory::CreateTileView(*tile, transform(), *levelModel, *colorConfig);
            tiles[view.id] = &view;
            if (tile->value != 0)
                view.Fill(colorConfig->ColorOf(tile->value), false);
        }
    }
}

TileView* LevelView::GetTile(int tileID) const {
    const auto found = tiles.find(tileID);
    return found == tiles.end() ? nullptr : found->second;
}

TipView* LevelView::GetTip(int tipID) const {
    const auto found = tips.find(tipID);
    return found == tips.end() ? nullptr : found->second;
}

void LevelView::AnimateHints(const std::optional<HintData>& hint) {
    if (!hint)
        return;
    TileView* tile = GetTile(hint->targetTileID);
    if (!tile)
        return;
    const platform::Vector3 position = tile->rootTransform->position();
    // A zero direction gives the arrow nothing to point along, so the tile itself is marked with
    // the ring.
    if (hint->direction != Point2D::zero)
        hintView->AnimateForward(position, platform::Color::white(), hint->direction, hint->size);
    else
        hintView->AnimatePoint(position, platform::Color::white());
}

void LevelView::DisableHints() {
    hintView->StopAnimation();
}

// Every path at once; along a path one tile per step, its outgoing segment flashing with it, and
// the tip bursts when the wave reaches the path's end. A tip that never moved just bursts.
void LevelView::AnimateWin(const GameplayModel::Moves& moves) {
    auto root = std::make_unique<AnimationSequence>(true);
    for (const auto& [tipID, tipMoves] : moves) {
        auto path = std::make_unique<AnimationSequence>(false);
        // The layer on which the path entered the tile about to flash; the first tile was not
        // entered by a move, so it starts false.
        bool layer2 = false;
        for (const GameplayEventData& move : tipMoves) {
            auto step = std::make_unique<AnimationSequence>(false);
            // For moves A to B and B to C the steps are A, then B; C follows in the end sequence
            // together with the tip.
            step->Add(On(GetTile(move.source->id),
                         std::make_unique<TileWinAnimation>(move.direction, layer2)));
            // A teleport carries the path on to secondaryDestination, so its destination gets a
            // flash of its own here, with no outgoing segment.
            if (move.IsTeleport())
                step->Add(On(GetTile(move.destination->id),
                             std::make_unique<TileWinAnimation>(Point2D::zero, false)));
            path->Add(std::move(step));
            // Updated only after the step is built: this move's layer belongs to the tile it
            // enters, which flashes in the next step.
            layer2 = move.layer2;
        }
        auto end = std::make_unique<AnimationSequence>(true);
        if (!tipMoves.empty()) {
            const GameplayEventData& last = tipMoves.back();
            TileModel* lastTile = last.IsTeleport() ? last.secondaryDestination : last.destination;
            end->Add(On(GetTile(lastTile->id),
                        std::make_unique<TileWinAnimation>(Point2D::zero, layer2)));
        }
        end->Add(On(GetTip(tipID), std::make_unique<TipWinAnimation>()));
        path->Add(std::move(end));
        root->Add(std::move(path));
    }
    sequencer->RunSequence(std::move(root));
    AudioController::PlayWinSound();
}

LevelView& LevelViewFactory::CreateLevelView(const LevelModel& levelModel) {
    platform::SceneManager& scenes = platform::Engine::Current().scenes();
    auto* factory = scenes.FindObjectOfType<LevelViewFactory>();
    if (!factory)
        throw std::logic_error("[Board] The scene has no LevelViewFactory");
    // Under the board's root, so that the board's controllers and its views go in one destroy.
    platform::GameObject& object = scenes.CreateGameObject("LevelView", &factory->transform());
    LevelView& view = object.AddComponent<LevelView>();
    // The size comes from the model given here, as the view has none until Initialize.
    factory->Fit(view, levelModel.FindRealContentSizeAndShift().first());
    const ColorConfig& colors = ColorConfigProvider::GetColorConfig(scenes);
    factory->gameplayCamera->backgroundColor = colors.backgroundColor;
    if (auto* background = scenes.FindObjectOfType<GameplayBackground>())
        background->Configure(colors.backgroundSprite, colors.particles);
    return view;
}

void LevelViewFactory::Fit(LevelView& view, Point2D size) const {
    const platform::RectF safe = VarnApi::SafeArea();
    // The centre of the safe area, not of the screen: an inset at the top alone moves the board
    // down. Only x and y are taken from the converted point; the board stays at z 0.
    const platform::Vector3 centre =
        gameplayCamera->ScreenToWorldPoint({safe.x + safe.w * 0.5f, safe.y + safe.h * 0.5f, 0});
    view.transform().SetPosition({centre.x, centre.y, 0});
    view.transform().SetLocalScale(platform::Vector3::one() * FitScale(size));
    view.fittedBy = this;
    view.fittedArea = safe;
    view.fittedPicture = {gameplayCamera->pixelWidth(), gameplayCamera->pixelHeight()};
}

// The board's share of the screen at scale 1, vertically and horizontally, against the safe
// area's share. Never larger than the cap, nor than what fits: a cap above 1 must not let a board
// that fits at scale 1 spill out of the safe area.
float LevelViewFactory::FitScale(Point2D size) const {
    const platform::RectF safe = VarnApi::SafeArea();
    const float pixelWidth = static_cast<float>(gameplayCamera->pixelWidth());
    const float pixelHeight = static_cast<float>(gameplayCamera->pixelHeight());
    const float halfHeight = gameplayCamera->orthographicSize;
    // Example: a 1000 x 2000 picture with half height 6 shows 6 x 12 units. A 5 x 9 board takes
    // 5/6 of the width and 0.75 of the height; a safe area of 1000 x 1500 then allows 1 / (5/6) =
    // 1.2 and 0.75 / 0.75 = 1. With a cap of 1.1 the result is 1.
    const float vertical = size.y / (2 * halfHeight);
    const float horizontal = size.x / (2 * halfHeight * gameplayCamera->aspect());
    return std::min({safe.w / pixelWidth / horizontal, safe.h / pixelHeight / vertical, scaleCap});
}

// Can be called again with another skin: the particle objects of the last call are destroyed and
// replaced.
void GameplayBackground::Configure(const ColorConfigSprite& sprite,
                                   const std::vector<ColorConfigParticles>& skinParticles) {
    const auto* sprites = scenes().FindObjectOfType<BoardSprites>();
    spriteRenderer->sprite = sprites && sprites->sprites
                                 ? sprites->sprites->Background(sprite.pattern)
                                 : platform::Sprite{};
    spriteRenderer->color = sprite.color;
    spriteRenderer->sortingOrder = BACKGROUND_SORTING_ORDER;
    // Without a BoardSprites in the scene the picture stays hidden, whatever the pattern.
    spriteRenderer->SetEnabled(sprite.pattern != platform::BackgroundPattern::None && sprites);
    // Sizes the new picture now, not only at the next LateUpdate.
    Cover();

    for (platform::GameObject* object : particleObjects)
        scenes().Destroy(*object);
    particleObjects.clear();
    particles = skinParticles;
    const platform::Sprite dot =
        sprites ? sprites->Get(platform::SpriteShape::Circle) : platform::Sprite{};
    for (const ColorConfigParticles& config : particles) {
        platform::GameObject& object = scenes().CreateGameObject("Particles", &transform());
        auto& system = object.AddComponent<platform::ParticleSystem>();
        system.settings = config.settings;
        system.repeatEvery = config.repeatEvery;
        system.sprite = dot;
        system.sortingOrder = BACKGROUND_SORTING_ORDER + 1;
        particleObjects.push_back(&object);
    }
}

void GameplayBackground::LateUpdate() {
    Cover();
}

// The picture keeps its shape and covers the whole view, cut at the longer sides.
void GameplayBackground::Cover() {
    const platform::Sprite& sprite = spriteRenderer->sprite;
    if (sprite.size.width <= 0 || sprite.size.height <= 0)
        return;
    const float viewHeight = 2 * camera->orthographicSize;
    const float viewWidth = viewHeight * camera->aspect();
    const float width = static_cast<float>(sprite.size.width);
    const float height = static_cast<float>(sprite.size.height);
    // Example: a 100 x 200 sprite in a 10 x 12 view needs 10 / 100 = 0.1 for the width and 12 /
    // 200 = 0.06 for the height; the larger, 0.1, makes it 10 x 20, with 4 cut off above and 4
    // below.
    const float scale = platform::CoverScale(width, height, viewWidth, viewHeight);
    spriteRenderer->size = {width * scale, height * scale};
    const platform::Vector3 centre = camera->transform().position();
    spriteRenderer->transform().SetPosition({centre.x, centre.y, 0});
}
