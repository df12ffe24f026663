// The marketplace screen's content, built into the main scene's "MarketplaceScreen": one skin
// button per entry of the shipped skin catalogue, in its order, each with a small board drawn in
// that skin and the switch that shows the skin in use; the component that draws those pictures
// from the skins asset (SkinPictures); and the framework camera on the screens' backdrop.
#pragma once

namespace platform {
class Graphics;
class SceneManager;
}  // namespace platform

namespace varn {

// Needs the shell (BuildShell) built first. A catalogue that cannot be read is logged and leaves
// the screen without buttons; the game still starts.
void BuildMarketplace(platform::SceneManager& scenes, const platform::Graphics& graphics);

}  // namespace varn
