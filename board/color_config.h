// The board's colour schemes (skins): each gives every path colour value its colour, the colour of
// empty tiles and of every flash, the background and its ambient particles. The schemes are
// content, one JSON file each in content/skins/, read in file-name order:
//   {"name": "default", "tileDedicatedColors": ["#FF330A", ...], "tileForegroundColor": "#2B3143",
//    "backgroundColor": "#1C1F2B", "particles": [{"count": 24, ...,
//    "color": "#F7E08A"}]}
// Colours are "#RRGGBB" or "#RRGGBBAA".
//
// Plain data, read once at start-up; the provider keeps the one chosen for a board scene.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/particle_burst.h"
#include "platform/scene/component.h"

struct ColorConfigParticles {
    platform::ParticleSettings settings;
    float repeatEvery = 0;  // seconds between bursts; 0 for one burst
};

struct ColorConfig {
    std::string name;
    // The colour of path colour value v is element v - 1.
    std::vector<platform::Color> tileDedicatedColors;
    // Empty tiles, every flash and the victory wave.
    platform::Color tileForegroundColor;
    platform::Color backgroundColor;
    std::vector<ColorConfigParticles> particles;

    // Colour value v (1-based); a value past the list wraps around rather than fail a level that
    // holds more paths than the scheme has colours. Precondition: v >= 1.
    platform::Color ColorOf(int value) const;
};

struct ColorConfigContainer {
    std::vector<ColorConfig> colorConfigs;
};

// "#RRGGBB" or "#RRGGBBAA"; throws std::invalid_argument naming the text otherwise.
platform::Color ParseColor(std::string_view text);

// Every *.json file of `folder`, in file-name order. Throws std::runtime_error naming the file and
// the field ("00_classic.json: tileDedicatedColors[3]: ...") for a broken scheme, and for a folder
// without schemes.
ColorConfigContainer ReadColorConfigContainer(const std::filesystem::path& folder);

// Keeps the skin chosen for one board scene: the scheme named by the bridge's current skin, or a
// random one when no name matches. The choice is made when the provider awakes and holds.
class ColorConfigProvider : public platform::Component {
  public:
    explicit ColorConfigProvider(const ColorConfigContainer& colorConfigContainer)
        : colorConfigContainer(colorConfigContainer) {}

    const ColorConfig& GetColorConfig() const { return colorConfigContainer.colorConfigs[index]; }
    // The provider of the loaded scenes; throws std::logic_error when the scene has none.
    static const ColorConfig& GetColorConfig(const platform::SceneManager& scenes);

    const ColorConfigContainer& colorConfigContainer;
    int index = 0;

  protected:
    void Awake() override;
};
