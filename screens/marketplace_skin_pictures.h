// The pictures the marketplace shows for its skins, by the image name of the skin catalogue.
// A scene component of the main scene: the game fills it at start-up with textures it made on the
// renderer, and the component frees them when it goes. The renderer must outlive it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace VarnFramework::Marketplace {

class SkinPictures final : public platform::Component {
  public:
    // Takes ownership of `texture`, made on `renderer`. A second picture of one name replaces
    // the first.
    void Add(const std::string& image, platform::Renderer& renderer, platform::TextureId texture);
    // Null when no picture has that name.
    const platform::Sprite* Find(const std::string& image) const;

  protected:
    void OnDestroy() override;

  private:
    platform::Renderer* renderer = nullptr;
    std::vector<std::pair<std::string, platform::Sprite>> pictures;
};

}  // namespace VarnFramework::Marketplace
