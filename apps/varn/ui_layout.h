// Small helpers the game's scenes lay out their interface with, in canvas units of the 1080 x 1920
// reference screen.
#pragma once

#include <string>

#include "platform/scene/math.h"

namespace platform {
class GameObject;
class Image;
class SceneManager;
struct Sprite;
class Text;
}  // namespace platform

namespace varn {

// A canvas over the whole screen and, inside it, an element filling the screen's safe area; gives
// the safe-area element, under which everything of the screen goes.
platform::GameObject& MakeSafeAreaCanvas(platform::SceneManager& scenes);

// An element under `parent`, anchored and pivoted at `anchor`, placed at `at` with `size`.
platform::GameObject& MakeElement(platform::SceneManager& scenes, const char* name,
                                  platform::GameObject& parent, platform::Vector2 anchor,
                                  platform::Vector2 at, platform::Vector2 size);

// The same in `parent`'s scene.
platform::GameObject& MakeElement(platform::GameObject& parent, const char* name,
                                  platform::Vector2 anchor, platform::Vector2 at,
                                  platform::Vector2 size);

// A panel on `object`: `sprite` stretched by its nine-slice borders, tinted `color`.
platform::Image& MakePanel(platform::GameObject& object, const platform::Sprite& sprite,
                           platform::Color color);

// A window's own rectangle of `size` on `window`, its canvas group (the exit fades it), its
// panel and its title (a language files' key) at the top.
void MakeWindowPanel(platform::GameObject& window, const platform::Sprite& panel,
                     platform::Vector2 size, const char* titleKey);

// An element under `parent` that fills it.
platform::GameObject& MakeStretched(platform::SceneManager& scenes, const char* name,
                                    platform::GameObject& parent);

// An element under `parent` (a screen the size of the canvas) that fills its safe area. It follows
// the margins as they change.
platform::GameObject& MakeSafeArea(platform::SceneManager& scenes, const char* name,
                                   platform::GameObject& parent);

// An element under `parent` (a screen the size of the canvas) that fills its safe area above the
// tab bar's real top: above the bottom safe margin the bar stands on and the bar's menu height,
// below the top margin (a notch). It follows the margins as they change.
platform::GameObject& MakeAboveTabBar(platform::SceneManager& scenes, platform::GameObject& parent);

// A text on `object` showing `text` as written, in `size` and `color`.
platform::Text& MakeText(platform::GameObject& object, std::string text, float size,
                         platform::Color color);

// A text on `object` showing the language files' text for `key`, touch-through.
platform::Text& MakeLabel(platform::GameObject& object, const char* key, float size,
                          platform::Color color);

// Whether the player's language reads right to left (Arabic).
bool RightToLeftLayout();

// For right-to-left reading: mirrors the horizontal placement of `element`'s children (anchors,
// pivot, position), so that what stood on the left stands on the right, flips the alignment of
// their texts and makes their filled images fill from the right. Texts that a TextLocalization
// puts into the player's language mirror their own alignment and are left to it. Only the
// children: a child's own parts move with it unless it is mirrored too.
void MirrorChildren(platform::GameObject& element);

}  // namespace varn
