// The name under which the picture cache keeps the picture of an address, made from an address
// that outside configuration supplies: whatever the address, the name is one plain file name.
#pragma once

#include <string>

namespace VarnFramework::Utils {

// The cache file name for `url`: `number` (drawn at random by the cache) modulo 2147483647, in
// decimal, followed by the last segment
// of the address (after the last "/", cut at the first "?" or "#"), its characters limited to
// letters, digits, "-", "_" and ".", no "..", at most 64 characters, and its extension kept only
// when it is png, jpg or jpeg. Never empty, never a path.
std::string ImageCacheFileName(const std::string& url, unsigned number);

}  // namespace VarnFramework::Utils
