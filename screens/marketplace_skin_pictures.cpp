#include "screens/marketplace_skin_pictures.h"

#include <algorithm>

namespace VarnFramework::Marketplace {

void SkinPictures::Add(const std::string& image, platform::Renderer& renderer_,
                       platform::TextureId texture) {
    renderer = &renderer_;
    platform::Sprite sprite;
    sprite.texture = texture;
    sprite.size = renderer_.TextureSize(texture);
    auto it = std::find_if(pictures.begin(), pictures.end(),
                           [&](const auto& entry) { return entry.first == image; });
    if (it == pictures.end()) {
        pictures.emplace_back(image, sprite);
        return;
    }
    renderer_.DestroyTexture(it->second.texture);
    it->second = sprite;
}

const platform::Sprite* SkinPictures::Find(const std::string& image) const {
    for (const auto& [name, sprite] : pictures)
        if (name == image)
            return &sprite;
    return nullptr;
}

void SkinPictures::OnDestroy() {
    for (const auto& entry : pictures)
        renderer->DestroyTexture(entry.second.texture);
    pictures.clear();
}

}  // namespace VarnFramework::Marketplace
