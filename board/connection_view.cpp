/*
 * Segments are taken from a pool, hung on a tile, faded out and given back. A segment counts as
 * free when its renderer is disabled, so Enable and Disable are what take and return it; until
 * Enable is called, the pool can hand out the same free segment again. Disable also takes the
 * segment off its tile's list.
 */
#include "board/connection_view.h"

#include <stdexcept>

#include "board/animation_constants.h"
#include "board/tile_views.h"
#include "board/view_tweens.h"
#include "platform/scene/scene_manager.h"

void ConnectionView::Enable(platform::Color color, Point2D segmentDirection, TileView& parentTile,
                            platform::Color foreground) {
    spriteRenderer->SetEnabled(true);
    spriteRenderer->color = color;
    direction = segmentDirection;
    parent = &parentTile;
    foregroundColor = foreground;
    // A pooled segment still has the transform of its last tile, so position, scale and rotation
    // are all set again. The length is not, so SetLength has to follow.
    transform().SetParent(parentTile.rootTransform, false);
    transform().SetLocalPosition({0, 0, 0});
    transform().SetLocalScale(platform::Vector3::one());
    transform().SetLocalRotation(segmentDirection.ToDegrees());
}

void ConnectionView::SetLength(float length) {
    spriteRenderer->size.y = length;
}

void ConnectionView::AnimateWin() {
    previousColor = spriteRenderer->color;
    board::WinPulseColor(*spriteRenderer, foregroundColor, platform::Ease::InCubic);
}

float ConnectionView::DisableAnimation() {
    board::KillTweens(*spriteRenderer, false);
    // The renderer stays enabled during the fade, which keeps the pool from handing the segment
    // out before Disable runs.
    board::TweenAlpha(*spriteRenderer, 0, AnimationConstants::UNFILL_DURATION).OnComplete([this] {
        Disable();
    });
    return 0;
}

void ConnectionView::Disable() {
    if (parent)
        parent->RemoveConnection(this);
    parent = nullptr;
    spriteRenderer->SetEnabled(false);
}

ConnectionView& ConnectionFactory::GetConnectionView() {
    // Dead handles must go first, because the loop below calls through each one that is left.
    std::erase_if(connectionViewPool, [](const auto& view) { return !view.IsAlive(); });
    for (const auto& view : connectionViewPool) {
        if (!view->IsEnabled())
            return *view;
    }
    auto* view = scenes().Instantiate<ConnectionView>(connectionTemplate, &transform());
    connectionViewPool.emplace_back(view);
    return *view;
}

ConnectionView& ConnectionFactory::GetConnectionView(const platform::SceneManager& scenes) {
    auto* factory = scenes.FindObjectOfType<ConnectionFactory>();
    if (!factory)
        throw std::logic_error("[Board] The scene has no ConnectionFactory");
    return factory->GetConnectionView();
}
