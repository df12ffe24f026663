// The look of the engagement windows, each a title, a line and two buttons: the quit confirmation
// (quit, or play on) and the rating prompt (rate, or not now); the promotion window (the promoted
// game's picture and a close cross); the promotion banners other screens hold; and the hidden
// try-quit button on the gameplay screen that the back key presses there.
#pragma once

#include "engagement/cross_promo_config.h"
#include "platform/scene/math.h"

namespace platform {
class GameObject;
class Graphics;
}  // namespace platform

namespace varn {

// Makes the windows' templates the game's built-in ones, replacing those of an earlier run of the
// main scene (their sprites are copied from `graphics`).
void RegisterEngagementWindows(const platform::Graphics& graphics);

constexpr platform::Vector2 CROSS_PROMO_BANNER_SIZE{900, 250};

// A promotion banner for `placement` under `parent`, anchored at `anchor` and pivoted at `pivot`,
// placed at `at`, of `size` (the banner picture keeps its shape inside): hidden until its
// mediator finds a game to show. The marketplace's banner (`market`) draws again each time its
// tab shows.
void AddCrossPromoBanner(platform::GameObject& parent,
                         VarnFramework::CrossPromo::CrossPromoPlacement placement,
                         platform::Vector2 anchor, platform::Vector2 pivot, platform::Vector2 at,
                         platform::Vector2 size = CROSS_PROMO_BANNER_SIZE, bool market = false);

// The try-quit button under `gameplayScreen`: nothing drawn, only answering the back key.
void AddTryQuitGameButton(platform::GameObject& gameplayScreen);

}  // namespace varn
