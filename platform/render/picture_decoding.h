// Pictures that arrive from outside (a promotion picture downloaded from the web) turned into a
// Bitmap. Only PNG and JPEG are read, told by their bytes, not by a file name; the size the
// header states is checked before anything is decoded, so a small file cannot ask for a huge
// picture.
#pragma once

#include <string_view>

#include "platform/render/bitmap.h"

namespace platform {

constexpr int MAX_PICTURE_SIDE = 4096;

// Throws std::runtime_error saying what is wrong: not a PNG or JPEG, a stated size of zero or
// beyond MAX_PICTURE_SIDE on a side, or data the decoder refuses.
Bitmap DecodePicture(std::string_view bytes);

}  // namespace platform
