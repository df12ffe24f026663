// Plain float vectors for screen-space maths: drag offsets (Vector2) and positions handed to the
// drawing layer (Vector3). Grid positions are integer Point2D values instead.
#pragma once

namespace VarnFramework::Utils::Math {

struct Vector2 {
    float x = 0;
    float y = 0;

    friend bool operator==(const Vector2&, const Vector2&) = default;
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend bool operator==(const Vector3&, const Vector3&) = default;
};

}  // namespace VarnFramework::Utils::Math
