// The level packs tab as the player sees it: the stars collected, the list of pack cards in a
// scroll area, the pack panel with its level buttons, the templates of a card and of a level
// button (made by the screen's two factories), and the locked windows' templates.
#pragma once

namespace platform {
class GameObject;
class Graphics;
}  // namespace platform

namespace varn {

// Fills the level packs screen (replacing its placeholder) and registers the locked windows.
// Gives the element, inside the safe area and drawn over the list (under the open pack's panel),
// that holds the top row's daily card; more of the row's buttons go there.
platform::GameObject& BuildLevelPacksScreen(platform::GameObject& screen,
                                            const platform::Graphics& graphics);

}  // namespace varn
