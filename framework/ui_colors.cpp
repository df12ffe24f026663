/*
 * Turns the theme's colour texts into colours and paints them onto graphics and toggles. A
 * component's Apply asks the shared theme for a colour type, and Get parses the text anew on each
 * call, so a malformed colour logs an error each time it is used.
 */
#include "framework/ui_colors.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/content_folder.h"
#include "core/json_text.h"
#include "core/log.h"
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
    // Catches both kinds of bad text. With a wrong length or no '#', strtoul is not called and end
    // stays null; for "#12345g" it stops at the 'g', so end does not point at the terminator.
    if (!end || *end != '\0') {
        LogError("[UI] Not a colour: '" + text + "' (expected #rrggbb or #rrggbbaa).");
        return platform::Color::white();
    }
    // Six digits get an opaque alpha appended: "#2ec4b6" becomes 0x2ec4b6ff, whose red is 0x2e, or
    // 46 / 255.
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

const UIColorConfig& UIColorConfig::Shipped() {
    static UIColorConfig theme;
    // The static's initialiser runs once, so a failed read is not tried again. theme is declared
    // first because the lambda fills it.
    static const bool loaded = [] {
        const std::filesystem::path path = ContentFolder() / "config" / "ui_colors.json";
        try {
            std::ifstream file(path);
            if (!file)
                throw std::runtime_error("cannot be read");
            theme.Load(ReadJsonText(file), "UIColorConfig");
        } catch (const std::exception& error) {
            LogError("[UI] The colour theme " + path.string() + ": " + error.what() +
                     "; every colour is white.");
        }
        return true;
    }();
    (void)loaded;
    return theme;
}

void GraphicColor::Apply() {
    auto* graphic = gameObject().GetComponent<platform::Graphic>();
    // Checked as a number because a scene can hold a value outside the enum; Get would turn that
    // into white, while here the graphic keeps its colour.
    const int type = static_cast<int>(colorType);
    if (graphic && type >= 0 && type <= 3)
        graphic->color = Colors().Get(colorType);
}

void TabToggleColor::Apply() {
    if (auto* toggle = gameObject().GetComponent<Tabs::TabToggle>())
        toggle->SetColors(Colors().Get(ColorType::Normal), Colors().Get(ColorType::Accent1));
}

void VarnToggleColor::Apply() {
    if (auto* toggle = gameObject().GetComponent<VarnToggle>())
        toggle->SetActiveColor(Colors().Get(ColorType::Accent2));
}

}  // namespace VarnFramework::UI
