// The view of one level: a tile view per tile (and a faint square per hole inside the content
// box), a tip view per tip and the hint view, under one object placed at the centre of the safe
// area and scaled to fit it; placed again after a frame in which the safe area or the camera's
// picture changed size (a window resized). It also builds the victory wave.
//
// Made by the LevelViewFactory when the board controller sets up a level; owns its views, which
// die with it. The level model must outlive it.
#pragma once

#include <map>
#include <optional>

#include "board/animation_sequencer.h"
#include "board/color_config.h"
#include "board/color_config_provider.h"
#include "board/hint_view.h"
#include "board/tile_views.h"
#include "board/tip_view.h"
#include "core/gameplay_model.h"
#include "core/hint_data.h"
#include "core/level_model.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"

class LevelViewFactory;

class LevelView : public platform::Component {
  public:
    std::map<int, TileView*> tiles;
    std::map<int, TipView*> tips;
    LevelModel* levelModel = nullptr;
    HintView* hintView = nullptr;
    const ColorConfig* colorConfig = nullptr;
    VarnFramework::Utils::AnimationSequencer::AnimationSequencer* sequencer = nullptr;

    void Initialize(LevelModel& levelModel);
    // Nothing for no hint.
    void AnimateHints(const std::optional<HintData>& hint);
    void DisableHints();
    // Runs the victory wave along every path, then plays the win sound.
    void AnimateWin(const GameplayModel::Moves& moves);

    TileView* GetTile(int tileID) const;
    TipView* GetTip(int tipID) const;

  protected:
    void LateUpdate() override;

  private:
    friend class LevelViewFactory;
    void SpawnTiles();

    // Who fitted the view last, to the safe area and the camera's picture size.
    const LevelViewFactory* fittedBy = nullptr;
    platform::RectF fittedArea;
    platform::PixelSize fittedPicture;
};

// Fits a level view into the safe area and configures the background.
class LevelViewFactory : public platform::Component {
  public:
    LevelViewFactory(platform::Camera& gameplayCamera, float scaleCap)
        : gameplayCamera(&gameplayCamera), scaleCap(scaleCap) {}

    // Throws std::logic_error when the scene has no factory.
    static LevelView& CreateLevelView(const LevelModel& levelModel);
    // The scale a board of `size` tiles gets in the camera's view of the safe area.
    float FitScale(VarnFramework::Utils::Math::Point2D size) const;
    // Places `view` (of a board of `size` tiles) at the centre of the safe area at FitScale.
    void Fit(LevelView& view, VarnFramework::Utils::Math::Point2D size) const;

    platform::Camera* gameplayCamera;
    float scaleCap;
};

// The scene's background: the skin's picture stretched to cover the camera's view (kept covering
// when the window changes shape), drawn behind everything, and its ambient particles. The skin's
// background colour is the camera's clear colour, set with it by the level view factory.
class GameplayBackground : public platform::Component {
  public:
    // `renderer` is the background's own, on its object or a child; it must live as long.
    GameplayBackground(platform::Camera& camera, platform::SpriteRenderer& renderer)
        : camera(&camera), spriteRenderer(&renderer) {}

    // Puts the picture on the sprite renderer (none for the plain pattern) and starts the
    // particles, replacing those of an earlier call.
    void Configure(const ColorConfigSprite& sprite,
                   const std::vector<ColorConfigParticles>& particles);

    platform::Camera* camera;
    platform::SpriteRenderer* spriteRenderer;
    // The skin's particle settings, as last configured.
    std::vector<ColorConfigParticles> particles;

  protected:
    void LateUpdate() override;

  private:
    void Cover();
    std::vector<platform::GameObject*> particleObjects;
};
