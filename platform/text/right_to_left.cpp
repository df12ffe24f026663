/*
 * Turns UTF-8 in reading order into UTF-8 in display order: each line is decoded to code points,
 * given direction levels, shaped, reordered and encoded again. ShapeRightToLeft splits the text at
 * line breaks and joins the results in reverse, while ReadsRightToLeft shares only the decoding
 * and then looks at character types. Nothing is kept between calls.
 */
#include "platform/text/right_to_left.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

std::vector<FriBidiChar> ToUnicode(std::string_view utf8) {
    // A code point takes at least one byte, so the byte count bounds the length; the extra place
    // keeps the buffer non-empty for empty input.
    std::vector<FriBidiChar> chars(utf8.size() + 1);
    const FriBidiStrIndex n =
        fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, utf8.data(),
                                   static_cast<FriBidiStrIndex>(utf8.size()), chars.data());
    chars.resize(n);
    return chars;
}

std::string ToUtf8(const std::vector<FriBidiChar>& chars) {
    // Four bytes is the most a code point needs in UTF-8, plus one for the closing zero fribidi
    // writes: 3 characters reserve 13 bytes, then resize cuts to the length used.
    std::string utf8(chars.size() * 4 + 1, '\0');
    const FriBidiStrIndex n =
        fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, chars.data(),
                                   static_cast<FriBidiStrIndex>(chars.size()), utf8.data());
    utf8.resize(n);
    return utf8;
}

std::string ShapeLine(std::string_view line) {
    std::vector<FriBidiChar> chars = ToUnicode(line);
    if (chars.empty()) {
        return {};
    }
    const auto n = static_cast<FriBidiStrIndex>(chars.size());
    std::vector<FriBidiCharType> types(chars.size());
    std::vector<FriBidiBracketType> brackets(chars.size());
    std::vector<FriBidiLevel> levels(chars.size());
    std::vector<FriBidiArabicProp> joining(chars.size());
    fribidi_get_bidi_types(chars.data(), n, types.data());
    fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
    // The base direction is set, not detected, so even a line of Latin words is laid out as a
    // right-to-left paragraph.
    FriBidiParType base = FRIBIDI_PAR_RTL;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base,
                                             levels.data())) {
        return std::string(line);
    }
    // Shapes Arabic (presentation forms and ligatures) and mirrors brackets.
    fribidi_get_joining_types(chars.data(), n, joining.data());
    // Updates joining in place from each letter's neighbours; fribidi_shape then reads it. Both
    // must run before the reordering, while neighbours still stand in reading order.
    fribidi_join_arabic(types.data(), n, levels.data(), joining.data());
    const FriBidiFlags flags = FRIBIDI_FLAGS_ARABIC | FRIBIDI_FLAG_SHAPE_MIRRORING;
    fribidi_shape(flags, levels.data(), n, joining.data(), chars.data());
    // The marks keep their place before their letter in the reversed text: the font draws a
    // mark over the glyph that follows its pen position, as the line is drawn left to right.
    if (!fribidi_reorder_line(flags, types.data(), n, 0, base, levels.data(), chars.data(),
                              nullptr)) {
        return std::string(line);
    }
    // A ligature leaves a filler where its second letter was.
    std::erase(chars, FriBidiChar{FRIBIDI_CHAR_FILL});
    return ToUtf8(chars);
}

}  // namespace

std::string ShapeRightToLeft(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        // On the last line end is npos, and substr cuts the oversized count down to what remains.
        lines.push_back(ShapeLine(text.substr(start, end - start)));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    std::string result;
    // Lines A, B, C come out as C, B, A, with a break between lines but none after the last.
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
    // A line with no strong character, such as "12", gets a neutral direction and so gives false.
    return direction == FRIBIDI_PAR_RTL;
}

}  // namespace platform
