// Right-to-left text for display, with fribidi: Arabic letters are joined into their contextual
// forms (and lam-alef ligatures), mirrored characters are mirrored, and each line is reordered
// into the visual order a left-to-right text drawer can show as it is; numbers and Latin words
// inside the line keep their own order. This is the shaper the localization uses for Arabic.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Prepares a UTF-8 right-to-left text for drawing. Like a mirror of the whole text, the lines come
// out last one first; a caller that shows several lines puts them back in order (the
// localization does). Invalid UTF-8 is dropped byte by byte.
std::string ShapeRightToLeft(std::string_view text);

// Whether a line, as stored, reads from the right: its first strong character is right-to-left.
// Wrapping uses it to take the words of a shaped line from its right end.
bool ReadsRightToLeft(std::string_view line);

}  // namespace platform
