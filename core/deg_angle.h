// DegAngle: an angle in degrees, always trimmed into [0, 360] on construction and assignment, used to turn a drag
// vector into a compass bearing (clockwise from north) for QuantifyVector. 360 itself only occurs
// as the trim of a negative multiple of 360.
#pragma once

#include "core/vector.h"

namespace VarnFramework::Utils::Math {

class DegAngle {
  public:
    DegAngle(float degrees) : val_(Trim(degrees)) {}  // NOLINT: implicit, angles read as floats

    float val() const { return val_; }
    // Assigns the angle, trimmed as on construction.
    void val(float degrees) { val_ = Trim(degrees); }

    friend bool operator<(DegAngle a, DegAngle b) { return a.val_ < b.val_; }
    friend bool operator<=(DegAngle a, DegAngle b) { return a.val_ <= b.val_; }
    friend bool operator>(DegAngle a, DegAngle b) { return a.val_ > b.val_; }
    friend bool operator>=(DegAngle a, DegAngle b) { return a.val_ >= b.val_; }
    friend DegAngle operator+(DegAngle a, DegAngle b) { return a.val_ + b.val_; }
    friend DegAngle operator-(DegAngle a, DegAngle b) { return a.val_ - b.val_; }

    // Negative angles count back from 360: -90 -> 270, -360 -> 360; others wrap: 450 -> 90.
    static float Trim(float degrees);
    // The clockwise sweep from `from` to `to`.
    static DegAngle GetSectionLength(DegAngle from, DegAngle to);
    // The middle of the clockwise section from `from` to `to`.
    static DegAngle FindCenterAngle(DegAngle from, DegAngle to);
    // Compass bearing of a vector, clockwise from north: (1, 0) -> 90, (0, -1) -> 180. A zero or
    // non-finite vector has no bearing and gives NaN.
    static float GetVectorAngle(Vector2 vector);

  private:
    float val_;
};

}  // namespace VarnFramework::Utils::Math
