// URLUtils::GetQueryValue, apart from the rest of url_utils.cpp so that readers of outside text
// (and their fuzz targets) need nothing of the interface.
#include <stdexcept>

#include "core/log.h"
#include "framework/url_utils.h"
#include "platform/log/printable.h"

namespace VarnFramework::Utils {
namespace {

// The result is a view into `text`, valid only as long as those characters are; text of nothing
// but white space gives an empty view.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos)
        return {};
    // For " ab " first is 1 and last is 2, so the length is 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

std::string_view QueryValue(std::string_view data, std::string_view variable) {
    const std::string key = std::string(variable) + "=";
    const std::size_t at = data.find(key);
    // An empty name would make the key a bare "=", which matches the first pair whatever its name.
    if (variable.empty() || at == std::string_view::npos)
        throw std::out_of_range("'" + key + "' does not occur in '" + platform::Printable(data) +
                                "'");
    std::string_view piece = data.substr(at + key.size());
    // Where nothing is found, find gives npos and substr keeps the whole piece. "a=1a=2" asked for
    // "a" gives "1".
    piece = piece.substr(0, piece.find(key));
    piece = piece.substr(0, piece.find('&'));
    piece = piece.substr(0, piece.find('?'));
    return Trim(piece);
}

}  // namespace

std::string URLUtils::GetQueryValue(std::string_view data, std::string_view variable) {
    try {
        return std::string(QueryValue(data, variable));
    } catch (const std::exception& error) {
        LogError(std::string("[Utils.Parse] An error has occured: ") + error.what());
        return "";
    }
}

}  // namespace VarnFramework::Utils
