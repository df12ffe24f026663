// The segments drawn between filled tiles: one hangs from a tile's visual centre toward the next
// tile of the path, as long as the tip has come (in tile steps). Segments are pooled by the
// ConnectionFactory: a free one has its renderer off and stays where it last hung until reused.
//
// The pool keeps weak handles: segments die with the tiles they hang from when the board goes.
#pragma once

#include <functional>
#include <vector>

#include "core/point2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"

class TileView;

class ConnectionView : public platform::Component {
  public:
    using Point2D = VarnFramework::Utils::Math::Point2D;

    platform::SpriteRenderer* spriteRenderer = nullptr;
    Point2D direction;
    TileView* parent = nullptr;
    platform::Color previousColor;
    platform::Color foregroundColor;

    // Hangs the segment from `parent`'s centre toward `direction` with a full colour; the caller
    // adds it to the tile's list.
    void Enable(platform::Color color, Point2D direction, TileView& parent,
                platform::Color foregroundColor);
    // Length in tile steps; the drawn width stays.
    void SetLength(float length);
    void AnimateWin();
    // Fades out over 0.1 s and then frees itself; reports 0.
    float DisableAnimation();
    // Frees the segment at once.
    void Disable();
    bool IsEnabled() const { return spriteRenderer->enabled(); }
};

class ConnectionFactory : public platform::Component {
  public:
    explicit ConnectionFactory(platform::ObjectTemplate connectionTemplate)
        : connectionTemplate(std::move(connectionTemplate)) {}

    // A free segment of the pool, or a new one added to it.
    ConnectionView& GetConnectionView();
    // The factory of the loaded scenes; throws std::logic_error when there is none.
    static ConnectionView& GetConnectionView(const platform::SceneManager& scenes);

    const platform::ObjectTemplate connectionTemplate;
    std::vector<platform::Ref<ConnectionView>> connectionViewPool;
};
