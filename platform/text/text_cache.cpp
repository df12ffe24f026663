#include "platform/text/text_cache.h"

#include <algorithm>

namespace platform {
namespace {

std::string MakeKey(std::string_view text, const TextStyle& s) {
    std::string key = std::to_string(static_cast<int>(s.font)) + ':' + std::to_string(s.pixelSize) +
                      ':' + std::to_string(static_cast<int>(s.align)) + ':' +
                      std::to_string(s.lineSpacing) + ':' + std::to_string(s.maxWidth) + ':';
    key += text;
    return key;
}

}  // namespace

TextCache::TextCache(Renderer& renderer, FontLibrary& fonts, std::size_t capacity)
    : renderer_(renderer), fonts_(fonts), capacity_(std::max<std::size_t>(capacity, 1)) {}

TextCache::~TextCache() {
    for (const Entry& e : entries_) {
        renderer_.DestroyTexture(e.drawn.texture);
    }
}

TextTexture TextCache::Get(std::string_view text, const TextStyle& style) {
    std::string key = MakeKey(text, style);
    if (auto found = index_.find(key); found != index_.end()) {
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->drawn;
    }
    TTF_Font* font = fonts_.Get(style.font, style.pixelSize);
    const TextLayout layout = LayoutText(font, text, style.maxWidth, style.lineSpacing);
    const Bitmap image = RasterizeText(font, layout, style.align);
    TextTexture drawn{image.Empty() ? 0 : renderer_.CreateTexture(image),
                      {image.Width(), image.Height()}};
    if (entries_.size() == capacity_) {
        renderer_.DestroyTexture(entries_.back().drawn.texture);
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
    entries_.push_front({key, drawn});
    index_.emplace(std::move(key), entries_.begin());
    return drawn;
}

}  // namespace platform
