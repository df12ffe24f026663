// Laid-out texts kept as textures, so a text that does not change is shaped, wrapped and drawn
// once, not every frame. Entries are keyed by everything that changes the picture (text, font,
// size, wrap width, alignment, spacing) but not by colour, which is a tint. When full, the entry
// used longest ago goes and its texture is freed; so does an entry not asked for in the last
// `idleFrames` frames (the texts of a screen that is gone: the consent text alone is 2.5 MB at
// 1080 x 1920). The renderer and the fonts must outlive it.
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/renderer.h"
#include "platform/text/font_library.h"
#include "platform/text/text_layout.h"

namespace platform {

struct TextStyle {
    FontStyle font = FontStyle::Regular;
    int pixelSize = 32;
    TextAlign align = TextAlign::Left;
    float lineSpacing = 1;
    int maxWidth = 0;  // pixels; 0 for no wrapping
};

// A drawn text: its texture (0 when there is nothing to draw) and the picture's size.
struct TextTexture {
    TextureId texture = 0;
    PixelSize size;
};

class TextCache {
  public:
    // Ten seconds at 60 frames a second: a window opened again soon after finds its texts.
    static constexpr int IDLE_FRAMES = 600;

    TextCache(Renderer& renderer, FontLibrary& fonts, std::size_t capacity = 256,
              int idleFrames = IDLE_FRAMES);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The drawn text, from the cache or made now; throws what opening the font throws.
    TextTexture Get(std::string_view text, const TextStyle& style);
    std::size_t Size() const { return entries_.size(); }
    // Called once a frame, after it is drawn: frees the entries idle for too long.
    void EndFrame();

  private:
    struct Entry {
        std::string key;
        TextTexture drawn;
        long lastFrame = 0;  // the frame it was last asked for in
    };
    void FreeLeastRecent();
    // Fills key_ for text and style; a found text then costs no allocation.
    void MakeKey(std::string_view text, const TextStyle& style);
    Renderer& renderer_;
    FontLibrary& fonts_;
    std::size_t capacity_;
    long idleFrames_;
    long frame_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::string key_;
};

}  // namespace platform
