#include "platform/render/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/log.h"

namespace platform {
namespace {

// How long a scaled copy that no draw asked for is kept: two seconds at 60 frames a second.
constexpr long KEEP_UNUSED_FRAMES = 120;

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void SdlRenderer::Attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
    if (!renderer_) {
        throw std::runtime_error(std::string("Cannot create an SDL renderer: ") + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
}

SdlRenderer::~SdlRenderer() {
    DestroyRenderer();
}

void SdlRenderer::DestroyRenderer() {
    if (!renderer_) {
        return;
    }
    for (auto& [key, copy] : scaled_) {
        SDL_DestroyTexture(copy.sdl);
    }
    scaled_.clear();
    for (Texture& t : textures_) {
        if (t.sdl) {
            SDL_DestroyTexture(t.sdl);
        }
    }
    textures_.clear();
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

PixelSize SdlRenderer::OutputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
    return size;
}

TextureId SdlRenderer::CreateTexture(const Bitmap& bitmap) {
    if (bitmap.Empty()) {
        throw std::runtime_error("Cannot make a texture from an empty bitmap");
    }
    SDL_Texture* sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, bitmap.Width(), bitmap.Height());
    if (!sdl || SDL_UpdateTexture(sdl, nullptr, bitmap.Data(), bitmap.Pitch()) != 0) {
        std::string reason = SDL_GetError();
        if (sdl) {
            SDL_DestroyTexture(sdl);
        }
        throw std::runtime_error("Cannot make a " + std::to_string(bitmap.Width()) + " x " +
                                 std::to_string(bitmap.Height()) + " texture: " + reason);
    }
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdl, SDL_ScaleModeLinear);
    return Add({sdl, {bitmap.Width(), bitmap.Height()}});
}

TextureId SdlRenderer::CreateRenderTarget(PixelSize size) {
    SDL_Texture* sdl = size.width > 0 && size.height > 0
                           ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                               SDL_TEXTUREACCESS_TARGET, size.width, size.height)
                           : nullptr;
    if (!sdl) {
        throw std::runtime_error("Cannot make a " + std::to_string(size.width) + " x " +
                                 std::to_string(size.height) + " render target: " + SDL_GetError());
    }
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdl, SDL_ScaleModeLinear);
    return Add({sdl, size, true});
}

TextureId SdlRenderer::Add(Texture texture) {
    auto free = std::find_if(textures_.begin(), textures_.end(),
                             [](const Texture& t) { return t.sdl == nullptr; });
    if (free != textures_.end()) {
        *free = texture;
        return static_cast<TextureId>(free - textures_.begin()) + 1;
    }
    textures_.push_back(texture);
    return static_cast<TextureId>(textures_.size());
}

const SdlRenderer::Texture* SdlRenderer::Find(TextureId id) const {
    if (id <= 0 || id > static_cast<TextureId>(textures_.size()) || !textures_[id - 1].sdl) {
        return nullptr;
    }
    return &textures_[id - 1];
}

void SdlRenderer::DestroyTexture(TextureId id) {
    if (const Texture* t = Find(id)) {
        DropCopiesOf(id);
        SDL_DestroyTexture(t->sdl);
        textures_[id - 1] = {};
    }
}

PixelSize SdlRenderer::TextureSize(TextureId id) const {
    const Texture* t = Find(id);
    return t ? t->size : PixelSize{};
}

void SdlRenderer::Draw(const Quad& quad) {
    queue_.push_back(quad);
}

void SdlRenderer::RenderFrame(Color background) {
    PaintQueue(background);
}

void SdlRenderer::RenderToTexture(TextureId target, Color background) {
    const Texture* t = Find(target);
    if (!t || !t->target) {
        LogError("[Render] Texture " + std::to_string(target) +
                 " is not a render target; its quads are dropped.");
        queue_.clear();
        return;
    }
    SDL_SetRenderTarget(renderer_, t->sdl);
    PaintQueue(background);
    SDL_SetRenderTarget(renderer_, nullptr);
}

void SdlRenderer::PaintQueue(Color background) {
    SDL_SetRenderDrawColor(renderer_, ToByte(background.r), ToByte(background.g),
                           ToByte(background.b), ToByte(background.a));
    SDL_RenderClear(renderer_);
    std::stable_sort(queue_.begin(), queue_.end(), [](const Quad& a, const Quad& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    for (const Quad& quad : queue_) {
        Paint(quad);
    }
    queue_.clear();
    ++frame_;
    DropUnusedCopies();
}

SDL_Texture* SdlRenderer::ScaledCopy(const Texture& texture, TextureId id, const SDL_Rect& src,
                                     int w, int h) {
    const auto [entry, first] = scaled_.try_emplace({id, src.x, src.y, src.w, src.h, w, h});
    Scaled& copy = entry->second;
    copy.lastFrame = frame_;
    if (copy.sdl || first) {
        return copy.sdl;
    }
    copy.sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy.sdl) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy.sdl, SDL_BLENDMODE_BLEND);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, copy.sdl);
    // A plain copy of the texels, tint and blending left for the draw.
    SDL_SetTextureBlendMode(texture.sdl, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture.sdl, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture.sdl, 255);
    SDL_RenderCopy(renderer_, texture.sdl, &src, nullptr);
    SDL_SetTextureBlendMode(texture.sdl, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, previous);
    return copy.sdl;
}

void SdlRenderer::DropUnusedCopies() {
    std::erase_if(scaled_, [this](const auto& entry) {
        const bool unused = frame_ - entry.second.lastFrame > KEEP_UNUSED_FRAMES;
        if (unused) {
            SDL_DestroyTexture(entry.second.sdl);
        }
        return unused;
    });
}

void SdlRenderer::DropCopiesOf(TextureId id) {
    std::erase_if(scaled_, [id](const auto& entry) {
        const bool of = std::get<0>(entry.first) == id;
        if (of) {
            SDL_DestroyTexture(entry.second.sdl);
        }
        return of;
    });
}

void SdlRenderer::Paint(const Quad& quad) {
    const Texture* t = Find(quad.texture);
    if (!t || quad.tint.a <= 0 || quad.dest.w <= 0 || quad.dest.h <= 0) {
        return;
    }
    // Source rectangles are whole pixels in SDL; round outwards from the fractions.
    const float x0 = quad.source.x * t->size.width, y0 = quad.source.y * t->size.height;
    const float x1 = quad.source.MaxX() * t->size.width;
    const float y1 = quad.source.MaxY() * t->size.height;
    SDL_Rect src{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
    // A band of no width (the middle of a capsule sliced at its caps) stretches one texel.
    src.w = std::max(static_cast<int>(std::ceil(x1)) - src.x, 1);
    src.h = std::max(static_cast<int>(std::ceil(y1)) - src.y, 1);
    src.x = std::min(src.x, t->size.width - src.w);
    src.y = std::min(src.y, t->size.height - src.h);
    // Whole pixels for the edges and the turning point: pieces of a cut sprite then meet without
    // seams, also when turned, and the software renderer (which truncates) draws the same.
    const float left = std::round(quad.dest.x), top = std::round(quad.dest.y);
    const SDL_FRect dst{left, top, std::round(quad.dest.MaxX()) - left,
                        std::round(quad.dest.MaxY()) - top};
    if (dst.w <= 0 || dst.h <= 0) {
        return;
    }
    const SDL_FPoint pivot{std::round(quad.dest.x + quad.pivot.x) - left,
                           std::round(quad.dest.y + quad.pivot.y) - top};
    SDL_Texture* texture = t->sdl;
    if (src.w != static_cast<int>(dst.w) || src.h != static_cast<int>(dst.h)) {
        if (SDL_Texture* copy = ScaledCopy(*t, quad.texture, src, static_cast<int>(dst.w),
                                           static_cast<int>(dst.h))) {
            texture = copy;
            src = {0, 0, static_cast<int>(dst.w), static_cast<int>(dst.h)};
        }
    }
    SDL_SetTextureColorMod(texture, ToByte(quad.tint.r), ToByte(quad.tint.g), ToByte(quad.tint.b));
    SDL_SetTextureAlphaMod(texture, ToByte(quad.tint.a));
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, quad.angle, &pivot, SDL_FLIP_NONE);
}

Bitmap SdlRenderer::ReadPixels() {
    const PixelSize size = OutputSize();
    Bitmap image(size.width, size.height);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.Data(),
                             image.Pitch()) != 0) {
        throw std::runtime_error(std::string("Cannot read the frame's pixels: ") + SDL_GetError());
    }
    return image;
}

}  // namespace platform
