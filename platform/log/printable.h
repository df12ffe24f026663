// Text from outside (an address, a file name) made safe to put in a log line: control characters
// are shown as \xNN, so such text can neither break a line nor forge one.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string Printable(std::string_view text);

}  // namespace platform
