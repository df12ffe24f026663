// Readable class names for log lines and for configuration ids ("LevelPacksConfig"), taken from
// the compiler's type information.
#pragma once

#include <string>
#include <typeindex>

namespace VarnFramework {

// The full name with namespaces, as written in the source ("VarnFramework::Config::ConfigModel").
std::string TypeName(std::type_index type);

// The name without its namespaces ("ConfigModel").
std::string ShortTypeName(std::type_index type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace VarnFramework
