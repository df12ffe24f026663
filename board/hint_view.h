// The on-board hint: an arrow that grows from a tile along the next step and empties from its tail,
// again and again, or, for a path to cut back, a ring pulsing on the tile to touch.
//
// One per level view, its child; hidden until the movement controller shows a hint.
#pragma once

#include "core/point2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

class HintView : public platform::Component {
  public:
    using Point2D = VarnFramework::Utils::Math::Point2D;

    platform::SpriteRenderer* forwardArrowRenderer = nullptr;
    platform::Transform* outlineTransform = nullptr;
    platform::SpriteRenderer* outlineSpriteRenderer = nullptr;
    // The arrow's own material: its "_Fill" hides the arrow from its tail up to that fraction.
    platform::SpriteMaterial* forwardMaterial = nullptr;
    // The arrow's starting length, in tile steps: about its head.
    float SIZE_CAP = 0.6f;
    float antiFill = 0;
    float sizeMax = 0;
    bool animatingForward = false;
    bool animatingBackward = false;
    float timePassed = 0;
    platform::Sequence hintSequence;

    // Each reports 0.
    float AnimateForward(platform::Vector3 position, platform::Color color, Point2D direction,
                         float size);
    float AnimatePoint(platform::Vector3 position, platform::Color color);
    float StopAnimation();

  protected:
    void Update() override;

  private:
    void SetArrowLength(float length) { forwardArrowRenderer->size.y = length; }
    void SetArrowFill(float fill);
};
