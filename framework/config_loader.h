// Loads the configuration assets: the JSON files under a folder (content/config/ in the game),
// in the order its "manifest.json" lists them. Each file is one object naming its class in
// "class", with the asset settings and the fields of that class (see abstract_config.h).
//
// Classes are registered by the modules that own them while the context maps its bindings, and
// are known by their class name without namespaces. A file that cannot be read, names an unknown
// class or holds a member of the wrong type is left out with an error line naming the file and
// what is wrong; the other assets still load.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/abstract_config.h"
#include "framework/type_name.h"

namespace VarnFramework::Config {

class ConfigLoader {
  public:
    ConfigLoader();

    template <class T>
    void Register() {
        static_assert(std::is_base_of_v<AbstractConfig, T>);
        Register(ShortTypeName(typeid(T)), [] { return std::unique_ptr<AbstractConfig>(new T()); });
    }

    const std::filesystem::path& Folder() const { return folder; }
    void SetFolder(std::filesystem::path path) { folder = std::move(path); }

    std::vector<std::unique_ptr<AbstractConfig>> Load() const;

  private:
    using Make = std::unique_ptr<AbstractConfig> (*)();
    void Register(const std::string& className, Make make);
    std::unique_ptr<AbstractConfig> LoadAsset(const std::string& fileName) const;

    std::map<std::string, Make> classes;
    std::filesystem::path folder;
};

}  // namespace VarnFramework::Config
