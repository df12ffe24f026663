/*
 * Turns a folder of JSON files into configuration objects. Load() reads the manifest and hands
 * each accepted name to LoadAsset(), which parses the file, finds its class in the table filled by
 * Register() and lets the new object read its own fields. An unusable manifest gives an empty
 * result, while a bad entry costs only itself. Classes have to be registered before Load() runs,
 * or their files are dropped as unknown.
 */
#include "framework/config_loader.h"

#include <fstream>
#include <optional>
#include <stdexcept>

#include "core/content_folder.h"
#include "core/json_text.h"
#include "core/log.h"

namespace VarnFramework::Config {

namespace {

// The file's JSON; none, after an error line, when it cannot be read or parsed.
std::optional<nlohmann::ordered_json> ReadJsonFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) {
        LogError("[Config] Cannot read config file: " + path.string() + ".");
        return std::nullopt;
    }
    try {
        return ReadJsonText(file);
    } catch (const JsonTextError& error) {
        LogError("[Config] Config file " + path.string() + " is not valid JSON: " + error.what());
        return std::nullopt;
    }
}

// A plain file name inside the folder: the manifest cannot reach outside it.
bool IsPlainFileName(const std::string& name) {
    // "a.json" equals its own filename() and passes; "sub/a.json" does not, its filename() being
    // "a.json". The names "." and ".." do equal theirs, hence the separate tests.
    const std::filesystem::path path(name);
    return !name.empty() && path.is_relative() && path.filename() == path && name != "." &&
           name != "..";
}

}  // namespace

ConfigLoader::ConfigLoader() : folder(ContentFolder() / "config") {}

void ConfigLoader::Register(const std::string& className, Make make) {
    // emplace leaves an existing entry untouched and reports false, so a clash of short names
    // throws instead of silently replacing the first class.
    if (!classes.emplace(className, make).second)
        throw std::logic_error("[Config] Two config classes are named " + className + ".");
}

std::vector<std::unique_ptr<AbstractConfig>> ConfigLoader::Load() const {
    std::vector<std::unique_ptr<AbstractConfig>> assets;
    const auto manifestPath = folder / "manifest.json";
    const auto manifest = ReadJsonFile(manifestPath);
    if (!manifest)
        return assets;
    if (!manifest->is_array()) {
        LogError("[Config] Config manifest " + manifestPath.string() +
                 " is not a list of file names.");
        return assets;
    }
    for (const auto& entry : *manifest) {
        // The type test comes first because get<std::string>() throws on a value that is not a
        // string.
        if (!entry.is_string() || !IsPlainFileName(entry.get<std::string>())) {
            LogError("[Config] Config manifest " + manifestPath.string() +
                     " lists something that is no file name of the folder: " + entry.dump() + ".");
            continue;
        }
        if (auto asset = LoadAsset(entry.get<std::string>()))
            assets.push_back(std::move(asset));
    }
    return assets;
}

std::unique_ptr<AbstractConfig> ConfigLoader::LoadAsset(const std::string& fileName) const {
    const auto path = folder / fileName;
    const auto json = ReadJsonFile(path);
    if (!json)
        return nullptr;
    // A file that is not an object and an object without "class" both end up as end(), so one
    // check below covers the two.
    const auto className = json->is_object() ? json->find("class") : json->end();
    if (className == json->end() || !className->is_string()) {
        LogError("[Config] Config file " + path.string() +
                 " does not name its class in \"class\".");
        return nullptr;
    }
    const auto make = classes.find(className->get<std::string>());
    if (make == classes.end()) {
        LogError("[Config] Config file " + path.string() +
                 " names an unknown class: " + className->get<std::string>() + ".");
        return nullptr;
    }
    auto asset = make->second();
    try {
        asset->Load(*json, make->first);
    } catch (const JsonFieldError& error) {
        LogError("[Config] Config file " + path.string() + ": " + error.what());
        // Loading may stop part-way through the fields; returning null destroys the partly filled
        // object, so the caller never receives it.
        return nullptr;
    }
    return asset;
}

}  // namespace VarnFramework::Config
