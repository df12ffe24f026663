/*
 * Builds language values from codes, compares them and writes them back as codes. The constructor
 * lowers the case of both parts, so Equals can compare plain strings and FromCode only has to
 * split.
 */
#include "localization/language.h"

#include <algorithm>
#include <cctype>

namespace VarnFramework::Localization {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned char because std::tolower is undefined for most negative values,
    // which bytes above 127 become where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

const Language Language::EN{"en"};
const Language Language::AR{"ar"};
const Language Language::NONE{};

Language::Language(std::string_view language, std::string_view region)
    : language_(Lower(language)), region_(Lower(region)) {}

bool Language::Equals(const Language& other) const {
    return language_ == other.language_ &&
           (region_.empty() || other.region_.empty() || region_ == other.region_);
}

std::string Language::ToCode() const {
    return region_.empty() ? language_ : language_ + "-" + region_;
}

Language Language::FromCode(std::string_view code) {
    // An underscore wins over a hyphen wherever it stands: "en_US-x" gives region "us-x", since
    // the hyphen is then ordinary text.
    const char separator = code.find('_') != std::string_view::npos ? '_' : '-';
    const std::size_t first = code.find(separator);
    if (first == std::string_view::npos)
        return Language(code);
    std::string_view rest = code.substr(first + 1);
    return Language(code.substr(0, first), rest.substr(0, rest.find(separator)));
}

}  // namespace VarnFramework::Localization
