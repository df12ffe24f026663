// A language as the game names it: a language code and an optional region, both kept lower case
// ("pt" + "br"). Two languages are equal when their languages match and their regions match or
// either region is empty, so "en" stands for every English ("en-us", "en-gb") while "pt-br" and
// "pt-pt" stay apart. Note that this equality is not transitive; lookups take the first match.
#pragma once

#include <string>
#include <string_view>

namespace VarnFramework::Localization {

class Language {
  public:
    Language() = default;
    Language(std::string_view language, std::string_view region = {});

    const std::string& language() const { return language_; }
    const std::string& region() const { return region_; }

    bool Equals(const Language& other) const;
    bool operator==(const Language& other) const { return Equals(other); }
    bool operator!=(const Language& other) const { return !Equals(other); }

    // "en", or "pt-br" with a region.
    std::string ToCode() const;
    std::string ToString() const { return ToCode(); }

    // "en_US", "en-us" and "en-US-x" give ("en", "us"); "en" gives ("en", empty). The code splits
    // at "_" when it holds one, else at "-"; pieces after the second are ignored.
    static Language FromCode(std::string_view code);

    static const Language EN;
    static const Language AR;
    static const Language NONE;  // the empty language ("NULL")

  private:
    std::string language_;
    std::string region_;
};

}  // namespace VarnFramework::Localization
