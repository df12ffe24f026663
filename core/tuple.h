// Tuple: the immutable pair used wherever two values travel together: a level as (pack id, level
// id), points as (covered stars, star tiles), the content box as (size, shift). Compared by value;
// an absent pair is a std::optional<Tuple>, so two absent pairs compare equal.
#pragma once

#include <sstream>
#include <string>
#include <utility>

namespace VarnFramework::Utils::Structures {

template <class T1, class T2>
class Tuple {
  public:
    Tuple(T1 first, T2 second) : first_(std::move(first)), second_(std::move(second)) {}

    const T1& first() const { return first_; }
    const T2& second() const { return second_; }

    friend bool operator==(const Tuple&, const Tuple&) = default;

    // "(first, second)"
    std::string ToString() const {
        std::ostringstream text;
        text << "(" << first_ << ", " << second_ << ")";
        return text.str();
    }

  private:
    T1 first_;
    T2 second_;
};

}  // namespace VarnFramework::Utils::Structures
