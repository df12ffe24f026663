// The game's fonts (DejaVu Sans, regular and bold), opened on first use at each pixel size and
// kept open. Starts SDL_ttf for as long as it lives.
#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace platform {

enum class FontStyle { Regular, Bold };

inline constexpr const char* DEFAULT_FONT_DIRECTORY = "/usr/share/fonts/truetype/dejavu";

class FontLibrary {
  public:
    // Throws std::runtime_error when SDL_ttf cannot start.
    explicit FontLibrary(std::string directory = DEFAULT_FONT_DIRECTORY);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font at `pixelSize` (at least 1); throws std::runtime_error naming the file when it
    // cannot be opened.
    TTF_Font* Get(FontStyle style, int pixelSize);

  private:
    std::string directory_;
    std::map<std::pair<FontStyle, int>, TTF_Font*> fonts_;
};

}  // namespace platform
