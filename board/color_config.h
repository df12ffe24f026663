// The board's colour schemes (skins): each gives every path colour value its colour, the colour of
// empty tiles and of every flash, the background with its picture and its ambient particles. The
// schemes are content, one JSON file each in content/skins/, read in file-name order:
//   {"name": "default", "tileDedicatedColors": ["#FF330A", ...], "tileForegroundColor": "#2B3143",
//    "backgroundColor": "#1C1F2B",
//    "backgroundSprite": {"pattern": "dots", "color": "#FFFFFF10"},
//    "particles": [{"count": 24, ..., "color": "#F7E08A"}]}
// Colours are "#RRGGBB" or "#RRGGBBAA". "backgroundSprite" and "particles" may be left out (a
// plain background).
//
// Plain data. The game's copy is a configuration asset (economy/color_config_container.h) that
// remote values may change; the board reads it through the bridge.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/render/particle_burst.h"
#include "platform/sprites/background_patterns.h"

struct ColorConfigParticles {
    platform::ParticleSettings settings;
    float repeatEvery = 0;  // seconds between bursts; 0 for one burst

    friend bool operator==(const ColorConfigParticles&, const ColorConfigParticles&) = default;
};

// The picture behind the board: a pattern drawn by the game, tinted (alpha included) so that it
// stays faint over the background colour.
struct ColorConfigSprite {
    platform::BackgroundPattern pattern = platform::BackgroundPattern::None;
    platform::Color color = platform::Color::white();

    friend bool operator==(const ColorConfigSprite&, const ColorConfigSprite&) = default;
};

struct ColorConfig {
    std::string name;
    // The colour of path colour value v is element v - 1.
    std::vector<platform::Color> tileDedicatedColors;
    // Empty tiles, every flash and the victory wave.
    platform::Color tileForegroundColor;
    platform::Color backgroundColor;
    ColorConfigSprite backgroundSprite;
    std::vector<ColorConfigParticles> particles;

    // Colour value v (1-based); a value past the list wraps around rather than fail a level that
    // holds more paths than the scheme has colours. Precondition: v >= 1.
    platform::Color ColorOf(int value) const;

    friend bool operator==(const ColorConfig&, const ColorConfig&) = default;
};

struct ColorConfigContainer {
    std::vector<ColorConfig> colorConfigs;

    friend bool operator==(const ColorConfigContainer&, const ColorConfigContainer&) = default;
};

// "#RRGGBB" or "#RRGGBBAA"; throws std::invalid_argument naming the text otherwise.
platform::Color ParseColor(std::string_view text);
// "#RRGGBB" for an opaque colour, else "#RRGGBBAA"; ParseColor reads it back.
std::string FormatColor(platform::Color color);

// Every *.json file of `folder`, in file-name order. Throws std::runtime_error naming the file and
// the field ("00_classic.json: tileDedicatedColors[3]: ...") for a broken scheme, and for a folder
// without schemes.
ColorConfigContainer ReadColorConfigContainer(const std::filesystem::path& folder);

// The schemes in the form an override takes: {"colorConfigs": [scheme, ...]}, each scheme as its
// file holds it.
nlohmann::ordered_json WriteColorConfigContainer(const ColorConfigContainer& container);

// Applies an override in that form: each scheme object names its scheme by "name"; the members it
// gives replace that scheme's (a list as a whole), the others stay. A name the container does not
// hold adds a scheme, which must then be complete. Throws std::runtime_error naming the member at
// fault ("colorConfigs[0].tileDedicatedColors[2]: ..."); `container` may then be half changed, so
// callers apply overrides to a copy.
void ApplyColorConfigOverride(const nlohmann::ordered_json& fields,
                              ColorConfigContainer& container);
