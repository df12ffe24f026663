#include "screens/marketplace_skin_pictures.h"

#include <algorithm>
#include <exception>

#include "core/log.h"
#include "economy/color_config_container.h"
#include "platform/sprites/board_preview.h"

namespace VarnFramework::Marketplace {

void SkinPictures::Draw(const ::ColorConfigContainer& schemes) {
    for (const ColorConfig& scheme : schemes.colorConfigs) {
        const platform::BoardPreviewColors colors{
            scheme.backgroundColor, scheme.tileForegroundColor, scheme.tileDedicatedColors,
            scheme.backgroundSprite.pattern, scheme.backgroundSprite.color};
        try {
            Put(scheme.name,
                renderer->CreateTexture(platform::DrawBoardPreview(colors, PICTURE_PIXELS)));
        } catch (const std::exception& e) {
            LogError("[Marketplace] The picture of the skin '" + scheme.name +
                     "' cannot be drawn: " + e.what());
        }
    }
    drawn = true;
}

void SkinPictures::Put(const std::string& name, platform::TextureId texture) {
    platform::Sprite sprite;
    sprite.texture = texture;
    sprite.size = renderer->TextureSize(texture);
    auto it = std::find_if(pictures.begin(), pictures.end(),
                           [&](const auto& entry) { return entry.first == name; });
    if (it == pictures.end()) {
        pictures.emplace_back(name, sprite);
        return;
    }
    replaced.push_back(it->second.texture);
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
    for (platform::TextureId texture : replaced)
        renderer->DestroyTexture(texture);
    pictures.clear();
    replaced.clear();
    VarnView::OnDestroy();
}

void SkinPicturesMediator::OnRegister() {
    if (!injectionBinder->HasBinding<Economy::ColorConfigContainer>()) {
        LogError("[Marketplace] No skins asset: the skin buttons show no pictures.");
        return;
    }
    auto& schemes = injectionBinder->GetInstance<Economy::ColorConfigContainer>();
    schemesChanged = schemes.OnChanged.Connect<&SkinPicturesMediator::OnSchemesChanged>(this);
    Draw(schemes);
}

void SkinPicturesMediator::OnSchemesChanged(Config::AbstractConfig& schemes) {
    Draw(static_cast<Economy::ColorConfigContainer&>(schemes));
}

void SkinPicturesMediator::Draw(const ::ColorConfigContainer& schemes) {
    view->Draw(schemes);
    drawn->Dispatch();
}

}  // namespace VarnFramework::Marketplace
