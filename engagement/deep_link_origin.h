// Reading where a player came from out of a link: the value of the query variable "origin"
// (varn://open?origin=summer gives "summer"), and the form in which an origin may be stored and
// sent to analytics for good.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace VarnFramework::DeepLinks {

// The longest origin kept, in bytes; a longer one is cut at a character boundary.
inline constexpr std::size_t MAX_ORIGIN_LENGTH = 64;

// The origin a link's query carries: the value of "origin" in what follows the link's first
// "?" (see URLUtils::GetQueryValue); "" when it has none, with the query reader's error line.
std::string LinkOrigin(std::string_view link);

// `origin` without control characters (C0, DEL, C1) and bytes that are no UTF-8, cut to
// MAX_ORIGIN_LENGTH bytes without splitting a character.
std::string CleanOrigin(std::string_view origin);

}  // namespace VarnFramework::DeepLinks
