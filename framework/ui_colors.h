// The colour theme of the interface: four colours in a configuration asset, and the components
// that paint a graphic, a tab toggle or a switch with them when their view registers (their
// Apply runs after injection).
//
// The theme is the first UIColorConfig among the loaded configuration assets, looked up on first
// use; without one every colour is white. Colours are written "#rrggbb" or "#rrggbbaa"; a colour
// that is not is white, with an error line naming it.
#pragma once

#include <string>

#include "framework/abstract_config.h"
#include "framework/varn_view.h"
#include "platform/scene/math.h"

namespace VarnFramework::UI {

enum class ColorType { Normal = 0, Accent1 = 1, Accent2 = 2, Accent3 = 3 };

class UIColorConfig : public Config::Config<UIColorConfig> {
  public:
    template <class V>
    void Fields(V& v) {
        v("normalColor", normalColor);
        v("accentColor1", accentColor1);
        v("accentColor2", accentColor2);
        v("accentColor3", accentColor3);
    }

    std::string normalColor = "#ffffff";
    std::string accentColor1 = "#ffffff";
    std::string accentColor2 = "#ffffff";
    std::string accentColor3 = "#ffffff";

    // The colour of a type; white for a value outside the four.
    platform::Color Get(ColorType type) const;
};

// "#rrggbb" or "#rrggbbaa"; white, after an error line naming the text, for anything else.
platform::Color ParseColor(const std::string& text);

class UIColor : public VarnView {
  public:
    void PostConstruct() override { Apply(); }
    virtual void Apply() = 0;

  protected:
    // The theme; null when no asset of it is loaded.
    const UIColorConfig* Colors();

  private:
    const UIColorConfig* colors = nullptr;
};

class GraphicColor final : public UIColor {
  public:
    ColorType colorType = ColorType::Normal;  // set in the scene
    // Paints the graphic on the object; a type outside the four changes nothing.
    void Apply() override;
};

class TabToggleColor final : public UIColor {
  public:
    void Apply() override;
};

class VarnToggleColor final : public UIColor {
  public:
    void Apply() override;
};

}  // namespace VarnFramework::UI
