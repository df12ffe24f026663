/*
 * Turns colour schemes between JSON and ColorConfig, and lays override JSON over schemes already
 * loaded. The readers check each field and throw errors that begin with its path; the callers
 * above them put the file name or list index in front, so a message leads to the exact value. An
 * override goes through the same path as a file: the existing scheme is written to JSON, the given
 * members replace its own, and the result is read back. The writers must therefore produce every
 * member in a form the readers accept.
 */
#include "board/color_config.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <type_traits>

#include "core/json_text.h"

namespace {

using Json = nlohmann::ordered_json;

// The most particles one particle entry of a skin may keep alive: the background must never cost
// the board its frame rate, whatever a remote value says.
constexpr int MAX_LIVE_PARTICLES = 1000;

// ParseColor throws invalid_argument, which is not a runtime_error. It is rethrown as one because
// ApplyColorConfigOverride catches only runtime_error when it adds the list index.
platform::Color ReadColor(const Json& json, const std::string& field) {
    if (!json.is_string())
        throw std::runtime_error(field + ": expected a colour string like \"#FF8800\"");
    try {
        return ParseColor(json.get<std::string>());
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(field + ": " + error.what());
    }
}

// A number that must be finite; whole when T is an integer type.
template <class T>
T ReadNumber(const Json& object, const char* name, T fallback, const std::string& path) {
    // A missing member is not an error: the caller's fallback stands.
    if (!object.contains(name))
        return fallback;
    const Json& value = object[name];
    // Integers are checked as int64_t before narrowing, so a huge value cannot wrap into the
    // allowed range; 3.0 is refused because JSON holds it as a floating-point number. Other
    // numbers are tested after the cast to T, since 1e39 is finite as a double but not as a float.
    if constexpr (std::is_integral_v<T>) {
        if (!value.is_number_integer() || value.get<int64_t>() < 0 ||
            value.get<int64_t>() > MAX_LIVE_PARTICLES)
            throw std::runtime_error(path + "." + name + ": expected a whole number from 0 to " +
                                     std::to_string(MAX_LIVE_PARTICLES));
    } else if (!value.is_number() || !std::isfinite(static_cast<T>(value.get<double>()))) {
        throw std::runtime_error(path + "." + name + ": expected a number");
    }
    return value.get<T>();
}

// How many particles the settings keep alive at once, at most: one burst's worth for each burst
// that can still be alive (bursts come at most once a frame).
double LiveParticles(const ColorConfigParticles& particles) {
    const double count = particles.settings.count, lifetime = particles.settings.lifetime;
    // Without a repeat there is a single burst.
    if (particles.repeatEvery <= 0)
        return count;
    // Count 20, lifetime 2 and repeatEvery 0.5 give 4 overlapping bursts, so 80 particles. A
    // repeatEvery of 0.001 is raised to 1/60, so a lifetime of 1 counts as 60 bursts rather than
    // 1000. A lifetime of 0 gives no bursts here, and the next line raises that to one.
    const double bursts = std::ceil(lifetime / std::max(particles.repeatEvery, 1.0f / 60));
    return count * std::max(bursts, 1.0);
}

ColorConfigParticles ReadParticles(const Json& json, const std::string& path) {
    if (!json.is_object())
        throw std::runtime_error(path + ": expected an object");
    ColorConfigParticles particles;
    platform::ParticleSettings& s = particles.settings;
    // Each fallback is the field's own current value, so a member left out keeps the default of
    // ParticleSettings.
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
    // Checked before LiveParticles, which would take a negative repeatEvery for a single burst and
    // let it pass.
    if (s.lifetime < 0 || particles.repeatEvery < 0)
        throw std::runtime_error(path + ": lifetime and repeatEvery cannot be negative");
    // The limit on count alone is not enough: count 300 with lifetime 4 and repeatEvery 1 passes
    // the field checks but would keep 1200 alive.
    if (const double live = LiveParticles(particles); live > MAX_LIVE_PARTICLES)
        throw std::runtime_error(path + ": would keep " + std::to_string(std::lround(live)) +
                                 " particles alive at once (count x lifetime / repeatEvery); at "
                                 "most " +
                                 std::to_string(MAX_LIVE_PARTICLES));
    return particles;
}

// The member names must match those ReadParticles looks up. A misspelt one would be ignored there,
// and an override of the scheme would quietly reset that field to its default.
Json WriteParticles(const ColorConfigParticles& particles) {
    const platform::ParticleSettings& s = particles.settings;
    return {{"count", s.count},
            {"lifetime", s.lifetime},
            {"speedMin", s.speedMin},
            {"speedMax", s.speedMax},
            {"sizeStart", s.sizeStart},
            {"sizeEnd", s.sizeEnd},
            {"direction", s.direction},
            {"spread", s.spread},
            {"gravity", s.gravity},
            {"color", FormatColor(s.color)},
            {"repeatEvery", particles.repeatEvery}};
}

ColorConfigSprite ReadSprite(const Json& json) {
    if (!json.is_object())
        throw std::runtime_error(
            "backgroundSprite: expected an object like {\"pattern\": \"dots\"}");
    ColorConfigSprite sprite;
    if (const auto pattern = json.find("pattern"); pattern != json.end()) {
        // A pattern that is not a string is treated like an unknown name, so both get the message
        // listing the valid ones.
        const auto known = pattern->is_string()
                               ? platform::BackgroundPatternNamed(pattern->get<std::string>())
                               : std::nullopt;
        if (!known)
            throw std::runtime_error("backgroundSprite.pattern: expected one of " +
                                     platform::BackgroundPatternNames());
        sprite.pattern = *known;
    }
    if (json.contains("color"))
        sprite.color = ReadColor(json["color"], "backgroundSprite.color");
    return sprite;
}

// The name, the tile colours and the two plain colours are required; the background sprite and the
// particles may be left out. Members it does not know are ignored.
ColorConfig ReadColorConfig(const Json& json) {
    if (!json.is_object())
        throw std::runtime_error("expected an object");
    ColorConfig config;
    if (!json.contains("name") || !json["name"].is_string() ||
        json["name"].get<std::string>().empty())
        throw std::runtime_error("name: expected a non-empty string");
    config.name = json["name"];
    // ColorOf divides by the length of this list, so an empty one must not get through.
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
    if (json.contains("backgroundSprite"))
        config.backgroundSprite = ReadSprite(json["backgroundSprite"]);
    if (json.contains("particles")) {
        if (!json["particles"].is_array())
            throw std::runtime_error("particles: expected a list");
        for (size_t i = 0; i < json["particles"].size(); ++i)
            config.particles.push_back(
                ReadParticles(json["particles"][i], "particles[" + std::to_string(i) + "]"));
    }
    return config;
}

// Optional parts are written too, with their current values, so that an override which leaves them
// out keeps them.
Json WriteColorConfig(const ColorConfig& config) {
    Json colors = Json::array();
    for (const platform::Color& color : config.tileDedicatedColors)
        colors.push_back(FormatColor(color));
    Json particles = Json::array();
    for (const ColorConfigParticles& p : config.particles)
        particles.push_back(WriteParticles(p));
    return {{"name", config.name},
            {"tileDedicatedColors", colors},
            {"tileForegroundColor", FormatColor(config.tileForegroundColor)},
            {"backgroundColor", FormatColor(config.backgroundColor)},
            {"backgroundSprite",
             {{"pattern", platform::BackgroundPatternName(config.backgroundSprite.pattern)},
              {"color", FormatColor(config.backgroundSprite.color)}}},
            {"particles", particles}};
}

// Returns -1 for a character that is not a hex digit; both cases are accepted.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One scheme of an override: the named scheme's members with the given ones put over them.
void ApplySchemeOverride(const Json& scheme, ColorConfigContainer& container) {
    if (!scheme.is_object())
        throw std::runtime_error("expected an object");
    const auto name = scheme.find("name");
    if (name == scheme.end() || !name->is_string())
        throw std::runtime_error("name: expected the name of the scheme it changes or adds");
    auto& configs = container.colorConfigs;
    const auto found = std::find_if(configs.begin(), configs.end(), [&](const ColorConfig& c) {
        return c.name == name->get<std::string>();
    });
    // A name not found starts from an empty object, so a new scheme must bring all the required
    // members itself.
    Json merged = found != configs.end() ? WriteColorConfig(*found) : Json::object();
    // Members are replaced whole, not merged deeper. An override giving backgroundSprite only a
    // pattern drops the scheme's sprite colour back to the default, and a particles list replaces
    // the entire old list.
    for (const auto& [member, value] : scheme.items())
        merged[member] = value;
    // Read in full before the container is touched, so a bad override leaves the existing scheme
    // as it was.
    ColorConfig changed = ReadColorConfig(merged);
    // A changed scheme keeps its place in the list; a new one goes to the end.
    if (found != configs.end())
        *found = std::move(changed);
    else
        configs.push_back(std::move(changed));
}

}  // namespace

// Values count from 1 and wrap round: with 6 colours, value 1 and value 7 both give the first. The
// value must be at least 1 and the list must not be empty.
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
    // Alpha starts at 1 and keeps it when the text has only six digits.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            throw bad();
        // In "#FF8000" the green pair 80 is 8 * 16 + 0 = 128, which becomes about 0.502.
        channels[c] = (high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// Channels are rounded to the nearest of 256 steps, so text from ParseColor comes back the same
// apart from upper case and a dropped FF alpha. A channel of 0.5 gives 127.5, rounded to 128 and
// written as 80. The clamp keeps each channel within two digits.
std::string FormatColor(platform::Color color) {
    const auto byte = [](float channel) {
        return static_cast<unsigned>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
    };
    // Room for the # sign, eight digits and the closing zero.
    char text[10];
    if (byte(color.a) == 255)
        std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(color.r), byte(color.g),
                      byte(color.b));
    else
        std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(color.r), byte(color.g),
                      byte(color.b), byte(color.a));
    return text;
}

ColorConfigContainer ReadColorConfigContainer(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // Given an error code, the iterator does not throw when the folder cannot be opened: the loop
    // runs zero times and the check below reports the cause. The extension must be lower case to
    // match.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    if (error)
        throw std::runtime_error(folder.string() +
                                 ": cannot read the colour schemes: " + error.message());
    if (files.empty())
        throw std::runtime_error(folder.string() + ": holds no colour scheme (*.json)");
    // Directory order is unspecified; sorting makes the order of the schemes follow the file names
    // on every machine.
    std::sort(files.begin(), files.end());
    ColorConfigContainer container;
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        // One unreadable scheme stops the whole load. Catching std::exception also covers errors
        // thrown by the JSON library, so these carry the file name too.
        try {
            std::ifstream in(file);
            container.colorConfigs.push_back(ReadColorConfig(ReadJsonText(in)));
        } catch (const std::exception& problem) {
            throw std::runtime_error(name + ": " + problem.what());
        }
    }
    return container;
}

// Has the same shape as ApplyColorConfigOverride expects, so the output can serve as an override.
nlohmann::ordered_json WriteColorConfigContainer(const ColorConfigContainer& container) {
    Json schemes = Json::array();
    for (const ColorConfig& config : container.colorConfigs)
        schemes.push_back(WriteColorConfig(config));
    return {{"colorConfigs", schemes}};
}

void ApplyColorConfigOverride(const nlohmann::ordered_json& fields,
                              ColorConfigContainer& container) {
    if (!fields.is_object())
        throw std::runtime_error("expected an object like {\"colorConfigs\": [...]}");
    const auto schemes = fields.find("colorConfigs");
    // Without the member there is nothing to change, and the container stays as it is.
    if (schemes == fields.end())
        return;
    if (!schemes->is_array())
        throw std::runtime_error("colorConfigs: expected a list of colour schemes");
    // Entries are applied in order, so a later one builds on what an earlier one changed under the
    // same name. If one throws, those before it stay applied; a caller that wants all or nothing
    // must pass a copy.
    for (size_t i = 0; i < schemes->size(); ++i) {
        try {
            ApplySchemeOverride((*schemes)[i], container);
        } catch (const std::runtime_error& error) {
            // The inner message starts with a field path, so the parts join into one, such as
            // "colorConfigs[1].backgroundColor: missing".
            throw std::runtime_error("colorConfigs[" + std::to_string(i) + "]." + error.what());
        }
    }
}
