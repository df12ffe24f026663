// An object template (what other engines call a prefab): a name and a function that fills a
// fresh object with components and children. Instantiating runs the function on a new object,
// so every copy is built anew; Awake and OnEnable run only after the whole copy exists, so
// components may refer to each other from the start.
//
// Lifetime: a plain value; copies made from it are independent of it.
#pragma once

#include <functional>
#include <string>

namespace platform {

class GameObject;

struct ObjectTemplate {
    std::string name;
    std::function<void(GameObject&)> build;
};

}  // namespace platform
