/*
 * Escapes control bytes for log lines, one byte at a time.
 */
#include "platform/log/printable.h"

namespace platform {

std::string Printable(std::string_view text) {
    constexpr char HEX[] = "0123456789abcdef";
    std::string result;
    result.reserve(text.size());
    // Unsigned, so UTF-8 bytes from 0x80 up do not compare as negative.
    for (const unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            result += "\\x";
            // High four bits first: a newline, 0x0a, gives "0" then "a".
            result += HEX[c >> 4];
            result += HEX[c & 0xf];
        } else {
            result += static_cast<char>(c);
        }
    }
    return result;
}

}  // namespace platform
