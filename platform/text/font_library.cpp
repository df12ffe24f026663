/*
 * Opens fonts lazily and keeps one handle per style and pixel size, with SDL_ttf running from
 * constructor to destructor. Get lends its pointers: callers must not close them or use them once
 * the library object is gone.
 */
#include "platform/text/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

namespace platform {

FontLibrary::FontLibrary(std::string directory) : directory_(std::move(directory)) {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
    }
}

FontLibrary::~FontLibrary() {
    // The fonts must be closed before TTF_Quit shuts SDL_ttf down.
    for (auto& [key, font] : fonts_) {
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

TTF_Font* FontLibrary::Get(FontStyle style, int pixelSize) {
    // Clamped before the key is built, so sizes 0 and -3 share the entry for 1.
    pixelSize = std::max(pixelSize, 1);
    const auto key = std::make_pair(style, pixelSize);
    if (auto found = fonts_.find(key); found != fonts_.end()) {
        return found->second;
    }
    const std::string path =
        directory_ + (style == FontStyle::Bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        throw std::runtime_error("Cannot open the font '" + path + "': " + TTF_GetError());
    }
    fonts_.emplace(key, font);
    return font;
}

}  // namespace platform
