/*
 * Keeps one texture per colour scheme and draws again those whose preview colours changed. The
 * mediator draws on registration and on each change of the asset, then dispatches the signal that
 * makes the buttons look their pictures up again. Replaced textures are collected and freed with
 * the current ones in OnDestroy.
 */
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
        auto it = std::find_if(pictures.begin(), pictures.end(),
                               [&](const Picture& p) { return p.name == scheme.name; });
        // The colours are stored only with a successful drawing, so a scheme that failed is tried
        // again at the next Draw.
        if (it != pictures.end() && it->colors == colors)
            continue;
        platform::Sprite sprite;
        try {
            sprite.texture =
                renderer->CreateTexture(platform::DrawBoardPreview(colors, PICTURE_PIXELS));
        } catch (const std::exception& e) {
            LogError("[Marketplace] The picture of the skin '" + scheme.name +
                     "' cannot be drawn: " + e.what());
            continue;
        }
        sprite.size = renderer->TextureSize(sprite.texture);
        if (it == pictures.end()) {
            pictures.push_back({scheme.name, colors, sprite});
        } else {
            // The old id must be saved before the assignment below overwrites it, or OnDestroy
            // could not free it.
            replaced.push_back(it->sprite.texture);
            *it = {scheme.name, colors, sprite};
        }
    }
    // Set even if a scheme failed, so that the buttons then report a missing picture.
    drawn = true;
}

// The pointer leads into the vector, which a later Draw may reallocate when it adds a picture;
// copy the sprite to keep it.
const platform::Sprite* SkinPictures::Find(const std::string& image) const {
    for (const Picture& picture : pictures)
        if (picture.name == image)
            return &picture.sprite;
    return nullptr;
}

void SkinPictures::OnDestroy() {
    for (const Picture& picture : pictures)
        renderer->DestroyTexture(picture.sprite.texture);
    for (platform::TextureId texture : replaced)
        renderer->DestroyTexture(texture);
    pictures.clear();
    replaced.clear();
    VarnView::OnDestroy();
}

void SkinPicturesMediator::OnRegister() {
    // Without the asset nothing is drawn or dispatched, and IsDrawn stays false.
    if (!injectionBinder->HasBinding<Economy::ColorConfigContainer>()) {
        LogError("[Marketplace] No skins asset: the skin buttons show no pictures.");
        return;
    }
    auto& schemes = injectionBinder->GetInstance<Economy::ColorConfigContainer>();
    schemesChanged = schemes.OnChanged.Connect<&SkinPicturesMediator::OnSchemesChanged>(this);
    Draw(schemes);
}

void SkinPicturesMediator::OnSchemesChanged(Config::AbstractConfig& schemes) {
    // The cast holds because this handler is connected only to a ColorConfigContainer.
    Draw(static_cast<Economy::ColorConfigContainer&>(schemes));
}

void SkinPicturesMediator::Draw(const ::ColorConfigContainer& schemes) {
    view->Draw(schemes);
    drawn->Dispatch();
}

}  // namespace VarnFramework::Marketplace
