/*
 * Turns numbers into text and writes it to the Text beside the component. Every setter stores its
 * value first and then rewrites the whole label.
 */
#include "framework/ui_texts.h"

#include <array>

#include "platform/scene/game_object.h"
#include "platform/ui/text.h"

namespace VarnFramework::UI {
namespace {

void Write(platform::Component& owner, const std::string& text) {
    if (auto* label = owner.gameObject().GetComponent<platform::Text>())
        label->text = text;
}

}  // namespace

// The label is rewritten after each setter, so the order shows: on a new counter SetValue1(3)
// compares 3 with 0 and reads "100%" until SetValue2(10) makes it "3/10".
void IntCounter::SetValue1(int value) {
    value1 = value;
    Refresh();
}

void IntCounter::SetValue2(int value) {
    value2 = value;
    Refresh();
}

std::string IntCounter::Shown() const {
    if (textWhenFull.empty() || value1 < value2)
        return std::to_string(value1) + separator + std::to_string(value2);
    return textWhenFull;
}

void IntCounter::Refresh() {
    Write(*this, Shown());
}

std::string RomanInt::Numeral(int value) {
    static const std::array<const char*, 10> NUMERALS = {"I",  "II",  "III",  "IV", "V",
                                                         "VI", "VII", "VIII", "IX", "X"};
    // The range check comes before the index: 4 reads entry 3, "IV", while 0 and 11 never reach
    // the array.
    return value >= 1 && value <= 10 ? NUMERALS[static_cast<std::size_t>(value - 1)] : "?";
}

void RomanInt::SetValue(int newValue) {
    value = newValue;
    Write(*this, Numeral(value));
}

}  // namespace VarnFramework::UI
