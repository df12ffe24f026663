#include "framework/ui_colors.h"

#include <cstdlib>

#include "core/log.h"
#include "framework/config_model.h"
#include "framework/tab_toggle.h"
#include "framework/varn_toggle.h"
#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"

namespace VarnFramework::UI {

platform::Color ParseColor(const std::string& text) {
    const bool shaped = text.size() == 7 || text.size() == 9;
    char* end = nullptr;
    const unsigned long value =
        shaped && text[0] == '#' ? std::strtoul(text.c_str() + 1, &end, 16) : 0;
    if (!end || *end != '\0') {
        LogError("[UI] Not a colour: '" + text + "' (expected #rrggbb or #rrggbbaa).");
        return platform::Color::white();
    }
    const unsigned long rgba = text.size() == 7 ? (value << 8) | 0xff : value;
    const auto channel = [rgba](int shift) { return ((rgba >> shift) & 0xff) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

platform::Color UIColorConfig::Get(ColorType type) const {
    switch (type) {
        case ColorType::Normal:
            return ParseColor(normalColor);
        case ColorType::Accent1:
            return ParseColor(accentColor1);
        case ColorType::Accent2:
            return ParseColor(accentColor2);
        case ColorType::Accent3:
            return ParseColor(accentColor3);
    }
    return platform::Color::white();
}

const UIColorConfig* UIColor::Colors() {
    if (colors)
        return colors;
    auto* context = Context::VarnContextBase::Started();
    if (!context || !context->Container().HasBinding<Config::ConfigModel>())
        return nullptr;
    for (Config::AbstractConfig* config :
         context->Container().GetInstance<Config::ConfigModel>().GetAllConfigs()) {
        if ((colors = dynamic_cast<const UIColorConfig*>(config)))
            break;
    }
    return colors;
}

void GraphicColor::Apply() {
    const UIColorConfig* theme = Colors();
    auto* graphic = gameObject().GetComponent<platform::Graphic>();
    const int type = static_cast<int>(colorType);
    if (theme && graphic && type >= 0 && type <= 3)
        graphic->color = theme->Get(colorType);
}

void TabToggleColor::Apply() {
    const UIColorConfig* theme = Colors();
    if (auto* toggle = gameObject().GetComponent<Tabs::TabToggle>(); theme && toggle)
        toggle->SetColors(theme->Get(ColorType::Normal), theme->Get(ColorType::Accent1));
}

void VarnToggleColor::Apply() {
    const UIColorConfig* theme = Colors();
    if (auto* toggle = gameObject().GetComponent<VarnToggle>(); theme && toggle)
        toggle->SetActiveColor(theme->Get(ColorType::Accent2));
}

}  // namespace VarnFramework::UI
