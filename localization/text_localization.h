// Puts a text element into the player's language: placed beside a platform::Text, it replaces
// the key written into the text (or its own `key`, with `useKey`) by the current language's text
// on the next frame, and again whenever code writes a new key. A text that is no key stays as
// written, after a warning. In a right-to-left language the text's alignment is mirrored once
// (a left-aligned paragraph hugs the right edge, as Arabic reads). Uses the game's shared model
// unless given one (tests).
#pragma once

#include <string>

#include "localization/localization_model.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace VarnFramework::Localization {

class TextLocalization : public platform::Component {
  public:
    bool useKey = false;
    std::string key;
    const LocalizationModel* localizationModel = nullptr;

    // The element's text; empty without a text element.
    std::string Text() const;
    void SetText(std::string text);

    // Localizes at once rather than on the next frame (a text laid out this frame).
    void Refresh();

  protected:
    void Update() override;

  private:
    void MirrorAlignment();

    std::string lastHandledText;
    bool mirrored = false;
};

// Adds a TextLocalization to the object of `text`; returns the text for chaining.
platform::Text& Localize(platform::Text& text);

}  // namespace VarnFramework::Localization
