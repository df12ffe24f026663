#include "board/color_config.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "board/varn_api.h"
#include "core/json_text.h"
#include "generation/random_source.h"
#include "platform/scene/scene_manager.h"

namespace {

using Json = nlohmann::json;

platform::Color ReadColor(const Json& json, const std::string& field) {
    if (!json.is_string())
        throw std::runtime_error(field + ": expected a colour string like \"#FF8800\"");
    try {
        return ParseColor(json.get<std::string>());
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(field + ": " + error.what());
    }
}

template <class T>
T ReadNumber(const Json& object, const char* name, T fallback, const std::string& path) {
    if (!object.contains(name))
        return fallback;
    if (!object[name].is_number())
        throw std::runtime_error(path + "." + name + ": expected a number");
    return object[name].get<T>();
}

ColorConfigParticles ReadParticles(const Json& json, const std::string& path) {
    if (!json.is_object())
        throw std::runtime_error(path + ": expected an object");
    ColorConfigParticles particles;
    platform::ParticleSettings& s = particles.settings;
    s.count = ReadNumber(json, "count", s.count, path);
    s.lifetime = ReadNumber(json, "lifetime", s.lifetime, path);
    s.speedMin = ReadNumber(json, "speedMin", s.speedMin, path);
    s.speedMax = ReadNumber(json, "speedMax", s.speedMax, path);
    s.sizeStart = ReadNumber(json, "sizeStart", s.sizeStart, path);
    s.sizeEnd = ReadNumber(json, "sizeEnd", s.sizeEnd, path);
    s.direction = ReadNumber(json, "direction", s.direction, path);
    s.spread = ReadNumber(json, "spread", s.spread, path);
    s.gravity = ReadNumber(json, "gravity", s.gravity, path);
    if (json.contains("color"))
        s.color = ReadColor(json["color"], path + ".color");
    particles.repeatEvery = ReadNumber(json, "repeatEvery", 0.0f, path);
    return particles;
}

ColorConfig ReadColorConfig(const Json& json) {
    if (!json.is_object())
        throw std::runtime_error("expected an object");
    ColorConfig config;
    if (!json.contains("name") || !json["name"].is_string() ||
        json["name"].get<std::string>().empty())
        throw std::runtime_error("name: expected a non-empty string");
    config.name = json["name"];
    if (!json.contains("tileDedicatedColors") || !json["tileDedicatedColors"].is_array() ||
        json["tileDedicatedColors"].empty())
        throw std::runtime_error("tileDedicatedColors: expected a non-empty list of colours");
    const Json& colors = json["tileDedicatedColors"];
    for (size_t i = 0; i < colors.size(); ++i)
        config.tileDedicatedColors.push_back(
            ReadColor(colors[i], "tileDedicatedColors[" + std::to_string(i) + "]"));
    for (const char* name : {"tileForegroundColor", "backgroundColor"}) {
        if (!json.contains(name))
            throw std::runtime_error(std::string(name) + ": missing");
    }
    config.tileForegroundColor = ReadColor(json["tileForegroundColor"], "tileForegroundColor");
    config.backgroundColor = ReadColor(json["backgroundColor"], "backgroundColor");
    if (json.contains("particles")) {
        if (!json["particles"].is_array())
            throw std::runtime_error("particles: expected a list");
        for (size_t i = 0; i < json["particles"].size(); ++i)
            config.particles.push_back(
                ReadParticles(json["particles"][i], "particles[" + std::to_string(i) + "]"));
    }
    return config;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

platform::Color ColorConfig::ColorOf(int value) const {
    const int count = static_cast<int>(tileDedicatedColors.size());
    return tileDedicatedColors[(value - 1) % count];
}

platform::Color ParseColor(std::string_view text) {
    const auto bad = [&] {
        return std::invalid_argument("\"" + std::string(text) +
                                     "\" is not a colour like \"#RRGGBB\" or \"#RRGGBBAA\"");
    };
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        throw bad();
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            throw bad();
        channels[c] = (high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

ColorConfigContainer ReadColorConfigContainer(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    if (error)
        throw std::runtime_error(folder.string() +
                                 ": cannot read the colour schemes: " + error.message());
    if (files.empty())
        throw std::runtime_error(folder.string() + ": holds no colour scheme (*.json)");
    std::sort(files.begin(), files.end());
    ColorConfigContainer container;
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        try {
            std::ifstream in(file);
            container.colorConfigs.push_back(ReadColorConfig(ReadJsonText(in)));
        } catch (const std::exception& problem) {
            throw std::runtime_error(name + ": " + problem.what());
        }
    }
    return container;
}

const ColorConfig& ColorConfigProvider::GetColorConfig(const platform::SceneManager& scenes) {
    const auto* provider = scenes.FindObjectOfType<ColorConfigProvider>();
    if (!provider)
        throw std::logic_error("[Board] The scene has no ColorConfigProvider");
    return provider->GetColorConfig();
}

void ColorConfigProvider::Awake() {
    const auto& configs = colorConfigContainer.colorConfigs;
    const auto named = std::find_if(configs.begin(), configs.end(), [](const ColorConfig& c) {
        return c.name == VarnApi::currentSkin;
    });
    index = named != configs.end() ? static_cast<int>(named - configs.begin())
                                   : RandomInt(0, static_cast<int>(configs.size()));
}
