// The pictures the marketplace shows for its skins: a small board in each colour scheme of the
// skins asset (ColorConfigContainer), drawn as the board will draw it (the scheme's colours after
// remote values, over its background pattern), named as the scheme. The mediator draws them when
// the context starts and again each time the asset changes, then dispatches
// SkinPicturesDrawnSignal, on which the skin buttons show the new pictures.
//
// Lifetime: a scene component of the main scene, made with the renderer its textures live on,
// which must outlive it; it frees them when it goes. A picture replaced by a redraw stays valid
// until then, as a window may still show it. The mediator listens to the asset from registration
// to removal.
#pragma once

#include <string>
#include <vector>

#include "board/color_config.h"
#include "core/scoped_connection.h"
#include "framework/injection_container.h"
#include "framework/varn_view.h"
#include "framework/view_mediator_map.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/sprites/board_preview.h"
#include "screens/marketplace_signals.h"

namespace VarnFramework::Config {
class AbstractConfig;
}

namespace VarnFramework::Marketplace {

class SkinPictures final : public VarnView {
  public:
    static constexpr int PICTURE_PIXELS = 256;

    explicit SkinPictures(platform::Renderer& renderer) : renderer(&renderer) {}

    // A picture of each scheme whose picture colours changed since it was last drawn (all of
    // them, the first time). A scheme that cannot be drawn is logged and keeps the picture it had.
    void Draw(const ::ColorConfigContainer& schemes);
    // Null when no picture has that name.
    const platform::Sprite* Find(const std::string& image) const;
    // Whether Draw has run: before, every picture is missing.
    bool IsDrawn() const { return drawn; }

  protected:
    void OnDestroy() override;

  private:
    struct Picture {
        std::string name;
        platform::BoardPreviewColors colors;  // drawn from these
        platform::Sprite sprite;
    };

    platform::Renderer* renderer;
    std::vector<Picture> pictures;
    std::vector<platform::TextureId> replaced;
    bool drawn = false;
};

class SkinPicturesMediator final : public Context::VarnMediator<SkinPictures> {
  public:
    void OnRegister() override;
    void OnRemove() override { schemesChanged = {}; }

  private:
    void OnSchemesChanged(Config::AbstractConfig&);
    void Draw(const ::ColorConfigContainer& schemes);

    Context::Inject<Context::InjectionContainer> injectionBinder{this};
    Context::Inject<SkinPicturesDrawnSignal> drawn{this};
    ScopedConnection schemesChanged;
};

}  // namespace VarnFramework::Marketplace
