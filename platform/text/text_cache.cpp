/*
 * Serves text textures from a list in order of use and a map of iterators into it, which must
 * change together. Get moves a found entry to the front, or lays out, draws and stores a new one;
 * EndFrame advances the frame count that dates the entries and frees stale ones from the back. The
 * cache owns the textures, so a returned one is valid only until its entry is freed.
 */
#include "platform/text/text_cache.h"

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

// The ':' keeps numbers apart: 1 then 23 gives "1:23:", while 12 then 3 gives "12:3:".
template <class Number>
void AppendField(std::string& key, Number value) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    key.append(digits, end);
    key += ':';
}

}  // namespace

void TextCache::MakeKey(std::string_view text, const TextStyle& s) {
    key_.clear();
    AppendField(key_, static_cast<int>(s.font));
    AppendField(key_, s.pixelSize);
    AppendField(key_, static_cast<int>(s.align));
    AppendField(key_, s.lineSpacing);
    AppendField(key_, s.maxWidth);
    // The text goes last, after exactly five fields, so a ':' inside it cannot make two keys
    // collide.
    key_ += text;
}

TextCache::TextCache(Renderer& renderer, FontLibrary& fonts, std::size_t capacity, int idleFrames)
    : renderer_(renderer),
      fonts_(fonts),
      capacity_(std::max<std::size_t>(capacity, 1)),
      idleFrames_(std::max(idleFrames, 1)) {}

TextCache::~TextCache() {
    for (const Entry& e : entries_) {
        renderer_.DestroyTexture(e.drawn.texture);
    }
}

TextTexture TextCache::Get(std::string_view text, const TextStyle& style) {
    MakeKey(text, style);
    if (auto found = index_.find(key_); found != index_.end()) {
        // splice relinks the node without invalidating its iterator, so index_ needs no update.
        entries_.splice(entries_.begin(), entries_, found->second);
        found->second->lastFrame = frame_;
        return found->second->drawn;
    }
    TTF_Font* font = fonts_.Get(style.font, style.pixelSize);
    const TextLayout layout = LayoutText(font, text, style.maxWidth, style.lineSpacing);
    const Bitmap image = RasterizeText(font, layout, style.align);
    TextTexture drawn{image.Empty() ? 0 : renderer_.CreateTexture(image),
                      {image.Width(), image.Height()}};
    // Room is made only after the drawing, so a font that fails to open costs no entry.
    if (entries_.size() == capacity_)
        FreeLeastRecent();
    entries_.push_front({key_, drawn, frame_});
    index_.emplace(key_, entries_.begin());
    return drawn;
}

void TextCache::EndFrame() {
    ++frame_;
    // Least recently used last, so the idle ones are at the back.
    while (!entries_.empty() && frame_ - entries_.back().lastFrame > idleFrames_)
        FreeLeastRecent();
}

void TextCache::FreeLeastRecent() {
    renderer_.DestroyTexture(entries_.back().drawn.texture);
    // The key is read from the entry itself, so this must come before pop_back.
    index_.erase(entries_.back().key);
    entries_.pop_back();
}

}  // namespace platform
