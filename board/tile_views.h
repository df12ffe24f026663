// The views of the board's tiles, one kind per tile type, each with its own fill, unfill and
// victory animation. A tile view shows what the movement controller tells it and reports two
// things: a pointer pressed on it (Clicked) and a moving tip's probe finding it (RaycastHit).
//
// Made by the TileViewFactory for each board and destroyed with the level view. The view's own
// object sits at the tile's grid position; its visual centre (`rootTransform`) half a step up and
// right holds the graphics, the collider (one step wide) and the connections.
#pragma once

#include <vector>

#include "core/callback.h"
#include "core/point2d.h"
#include "platform/input/pointer_handlers.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

class ConnectionView;

class TileView : public platform::Component, public platform::IPointerDownHandler {
  public:
    using Point2D = VarnFramework::Utils::Math::Point2D;
    using Color = platform::Color;

    int id = -1;
    std::vector<ConnectionView*> connectionViews;
    platform::Transform* rootTransform = nullptr;
    platform::SpriteRenderer* spriteRenderer1 = nullptr;  // background
    platform::SpriteRenderer* spriteRenderer2 = nullptr;  // fill
    platform::Transform* spriteTransform2 = nullptr;
    platform::SpriteRenderer* effectRenderer = nullptr;  // flash
    platform::Transform* effectTransform = nullptr;
    platform::Transform* allGraphicsTransform = nullptr;
    Callback<int> RaycastHit;
    Callback<int> Clicked;
    // The empty tile's colour; also what every flash and the victory wave light up with.
    Color foregroundColor;
    Color previousColor1, previousColor2;

    void Initialize(int id, Color foregroundColor);

    // Each returns the reported duration of its step.
    virtual float AnimateWin(Point2D direction);
    virtual float Fill(Color color, bool animation);
    virtual float UnFill();
    // Stops (or, with `complete`, finishes) the running animations of the kind's parts.
    virtual void KillAnimations(bool complete);

    // The first enabled connection hanging from this tile in `direction`, or null.
    ConnectionView* GetConnection(Point2D direction) const;
    void AddConnection(ConnectionView* connection) { connectionViews.push_back(connection); }
    void RemoveConnection(ConnectionView* connection);

    void OnRaycastHit() { RaycastHit.Raise(id); }
    void OnPointerDown(const platform::PointerEventData&) override { Clicked.Raise(id); }

  protected:
    // The flash of the enabled connection leaving in `direction`, then the pulse of all graphics.
    void StartWin(Point2D direction, float peak, platform::Ease rise);
    // The standard fill's graphics, without its sound.
    void FillStandard(Color color, bool animation);
    void PlayFillSound(bool animation) const;
};

// Sources and destinations: a mark in the path's colour that turns a quarter when filled.
// Unlike the mark, the tile's tint follows the colour it is filled with.
class SpecialTileView : public TileView {
  public:
    bool isDestination = false;

    void Initialize(int id, Color dedicatedColor, Color foregroundColor, bool isDestination);
    float AnimateWin(Point2D direction) override;
    float Fill(Color color, bool animation) override;
    float UnFill() override;
};

// Here spriteRenderer1 is the coloured star and spriteRenderer2 the empty outline.
class StarTileView : public TileView {
  public:
    platform::Transform* spriteTransform1 = nullptr;
    platform::SpriteRenderer* spriteRenderer3 = nullptr;  // tinted underlay

    void Initialize(int id, Color foregroundColor);
    float AnimateWin(Point2D direction) override;
    float Fill(Color color, bool animation) override;
    float UnFill() override;
    void KillAnimations(bool complete) override;
};

// A standard tile with two rings that pull inwards in turn, coloured by the path once filled.
class TeleportTileView : public TileView {
  public:
    platform::SpriteRenderer* effectRenderer2 = nullptr;
    platform::Transform* effectTransform2 = nullptr;
    platform::SpriteRenderer* effectRenderer3 = nullptr;
    platform::Transform* effectTransform3 = nullptr;
    // The empty tile's rings: lighter than the foreground, or on a foreground tile they would not
    // show and an empty teleport would look like any other tile.
    Color ringColor;

    void Initialize(int id, Color foregroundColor, Color ringColor);
    float Fill(Color color, bool animation) override;
    float UnFill() override;

  private:
    void StartRingCycle(platform::SpriteRenderer& ring);
};

// Two layers: spriteRenderer2 is the first layer's sprite, spriteRenderer1 the second's. The board
// uses the two-layer forms; a one-layer call through TileView& acts on the first layer, and
// KillAnimations(complete) on both.
class MultilayerTileView : public TileView {
  public:
    void Initialize(int id, Color foregroundColor);
    float Fill(Color color, bool layer2, bool animation);
    float UnFill(bool layer2);
    float AnimateWin(Point2D direction, bool layer2);
    void KillAnimations(bool layer2, bool complete);

    float Fill(Color color, bool animation) override { return Fill(color, false, animation); }
    float UnFill() override { return UnFill(false); }
    float AnimateWin(Point2D direction) override { return AnimateWin(direction, false); }
    void KillAnimations(bool complete) override;

  private:
    platform::SpriteRenderer& Layer(bool layer2) const {
        return layer2 ? *spriteRenderer1 : *spriteRenderer2;
    }
};

// spriteRenderer1, the background, shows the one colour the tile accepts.
class ForcedColorTileView : public TileView {
  public:
    void Initialize(int id, Color dedicatedColor, Color foregroundColor);
    float Fill(Color color, bool animation) override;
    float UnFill() override;
};

// A standard tile with a portal mark on the edge the warp leaves through; the mark takes the
// path's colour once filled.
class WarpTileView : public TileView {
  public:
    platform::SpriteRenderer* portalRenderer = nullptr;
    Color portalColor;

    void Initialize(int id, Color foregroundColor, Color portalColor);
    float Fill(Color color, bool animation) override;
    float UnFill() override;
};

// A hole inside the board's content box.
class EmptyTileView : public platform::Component {
  public:
    platform::SpriteRenderer* spriteRenderer = nullptr;

    void Initialize(platform::Color color) { spriteRenderer->color = color; }
};
