/*
 * Keeps a text element in step with the current language. Refresh replaces the element's key by
 * its text and records the result in lastHandledText, so the next frame recognizes its own output
 * and does not look it up as a key. Update calls Refresh each frame, and on the first one also
 * settles the mirroring for good.
 */
#include "localization/text_localization.h"

#include "platform/scene/game_object.h"

namespace VarnFramework::Localization {

std::string TextLocalization::Text() const {
    const auto* element = gameObject().GetComponent<platform::Text>();
    return element ? element->text : std::string();
}

void TextLocalization::SetText(std::string text) {
    if (auto* element = gameObject().GetComponent<platform::Text>())
        element->text = std::move(text);
}

void TextLocalization::Refresh() {
    // Compared in place: this runs every frame for every text and should not copy it.
    const auto* element = gameObject().GetComponent<platform::Text>();
    if ((element ? std::string_view(element->text) : std::string_view()) == lastHandledText)
        return;
    const std::string current = Text();
    const LocalizationModel& model =
        localizationModel ? *localizationModel : LocalizationModel::Shared();
    SetText(model.GetString(useKey ? key : current, current));
    // Read back from the element, so without one this stays empty and the comparison above keeps
    // returning early.
    lastHandledText = Text();
}

void TextLocalization::Update() {
    Refresh();
    // On the first frame, not when made: the code that builds a text sets its alignment after.
    if (!mirrored) {
        const LocalizationModel& model =
            localizationModel ? *localizationModel : LocalizationModel::Shared();
        if (model.CurrentLanguage() == Language::AR)
            MirrorAlignment();
        mirrored = true;
    }
}

void TextLocalization::MirrorAlignment() {
    mirrored = true;
    auto* element = gameObject().GetComponent<platform::Text>();
    if (!element)
        return;
    // Anchors count from 0 in rows of three, so 3 (row 1, column 0) becomes 5, while the middle
    // column stays put.
    const int anchor = static_cast<int>(element->alignment);
    const int row = anchor / 3, column = anchor % 3;
    element->alignment = static_cast<platform::TextAnchor>(row * 3 + (2 - column));
}

platform::Text& Localize(platform::Text& text) {
    // Localizing the same text twice adds no second component.
    if (!text.gameObject().GetComponent<TextLocalization>())
        text.gameObject().AddComponent<TextLocalization>().Refresh();
    return text;
}

}  // namespace VarnFramework::Localization
