/*
 * Reads the origin from a link and makes it fit to keep. CleanOrigin walks the text one UTF-8
 * character at a time, so neither the filter nor the length limit can split one.
 */
#include "engagement/deep_link_origin.h"

#include "framework/url_utils.h"

namespace VarnFramework::DeepLinks {
namespace {

// The length of the UTF-8 character starting at `at`, or 0 when the bytes there are none.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    // Unsigned, because where char is signed a byte such as 0xC3 would be negative and pass for
    // ASCII.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned min = 0;  // the smallest code point of that length, to refuse overlong forms
    unsigned code = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, min = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, min = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, min = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        // Each following byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9, which is a
        // valid two-byte character.
        code = code << 6 | (byte(at + i) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // C0 AF gives 0x2F, below the two-byte minimum of 0x80, and is refused.
    return code < min || code > 0x10FFFF || surrogate ? 0 : length;
}

// Expects one whole character, never an empty view.
bool IsControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1)
        return lead < 0x20 || lead == 0x7F;
    // U+0080 to U+009F
    return character.size() == 2 && lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

}  // namespace

std::string LinkOrigin(std::string_view link) {
    const std::size_t query = link.find('?');
    return Utils::URLUtils::GetQueryValue(
        query == std::string_view::npos ? std::string_view() : link.substr(query + 1), "origin");
}

std::string CleanOrigin(std::string_view origin) {
    std::string clean;
    for (std::size_t at = 0; at < origin.size();) {
        const std::size_t length = Utf8Length(origin, at);
        if (length == 0) {
            // Moving on by a single byte lets a valid character right after it be kept.
            ++at;  // a stray byte
            continue;
        }
        const std::string_view character = origin.substr(at, length);
        at += length;
        if (IsControl(character))
            continue;
        // Stops for good, so no shorter character from further on can slip in: with 63 bytes kept,
        // a two-byte one would make 65.
        if (clean.size() + length > MAX_ORIGIN_LENGTH)
            break;
        clean += character;
    }
    return clean;
}

}  // namespace VarnFramework::DeepLinks
