#include "platform/text/right_to_left.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

std::vector<FriBidiChar> ToUnicode(std::string_view utf8) {
    std::vector<FriBidiChar> chars(utf8.size() + 1);
    const FriBidiStrIndex n =
        fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, utf8.data(),
                                   static_cast<FriBidiStrIndex>(utf8.size()), chars.data());
    chars.resize(n);
    return chars;
}

std::string ToUtf8(const std::vector<FriBidiChar>& chars) {
    std::string utf8(chars.size() * 4 + 1, '\0');
    const FriBidiStrIndex n =
        fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, chars.data(),
                                   static_cast<FriBidiStrIndex>(chars.size()), utf8.data());
    utf8.resize(n);
    return utf8;
}

std::string ShapeLine(std::string_view line) {
    const std::vector<FriBidiChar> logical = ToUnicode(line);
    if (logical.empty()) {
        return {};
    }
    std::vector<FriBidiChar> visual(logical.size());
    FriBidiParType base = FRIBIDI_PAR_RTL;
    // Shapes Arabic (presentation forms and ligatures), mirrors, and reorders.
    if (!fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &base,
                         visual.data(), nullptr, nullptr, nullptr)) {
        return std::string(line);
    }
    // A ligature leaves a filler where its second letter was.
    std::erase(visual, FriBidiChar{FRIBIDI_CHAR_FILL});
    return ToUtf8(visual);
}

}  // namespace

std::string ShapeRightToLeft(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(ShapeLine(text.substr(start, end - start)));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    std::string result;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line != lines.rbegin()) {
            result += '\n';
        }
        result += *line;
    }
    return result;
}

bool ReadsRightToLeft(std::string_view line) {
    const std::vector<FriBidiChar> chars = ToUnicode(line);
    std::vector<FriBidiCharType> types(chars.size());
    fribidi_get_bidi_types(chars.data(), static_cast<FriBidiStrIndex>(chars.size()), types.data());
    const FriBidiParType direction =
        fribidi_get_par_direction(types.data(), static_cast<FriBidiStrIndex>(types.size()));
    return direction == FRIBIDI_PAR_RTL;
}

}  // namespace platform
