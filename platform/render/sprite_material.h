// The named float parameters of a sprite's material, the way a shader would take them. The sprite
// renderer understands FILL: the part of the sprite hidden from its bottom (its tail) upwards,
// 0..1, which is how the hint arrow empties. Unknown names are kept and read back, and change
// nothing on screen.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view FILL = "_Fill";

class SpriteMaterial {
  public:
    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    // 0 for a name never set.
    float GetFloat(std::string_view name) const {
        auto found = floats_.find(name);
        return found == floats_.end() ? 0 : found->second;
    }

  private:
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace platform
