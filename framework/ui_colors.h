// The colour theme of the interface: four colours in a configuration asset, and the components
// that paint a graphic, a tab toggle or a switch with them when their view registers (their
// Apply runs after injection).
//
// The theme is the game's own asset, content/config/ui_colors.json, read once on first use and
// not through the context (so no remote value changes it); without it, or with a broken one,
// every colour is white, after an error line. Colours are written "#rrggbb" or "#rrggbbaa"; a
// colour that is not is white, with an error line naming it.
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

    // The shipped theme, read on the first call.
    static const UIColorConfig& Shipped();
};

// "#rrggbb" or "#rrggbbaa"; white, after an error line naming the text, for anything else.
platform::Color ParseColor(const std::string& text);

class UIColor : public VarnView {
  public:
    void PostConstruct() override { Apply(); }
    virtual void Apply() = 0;

  protected:
    const UIColorConfig& Colors() const { return UIColorConfig::Shipped(); }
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
