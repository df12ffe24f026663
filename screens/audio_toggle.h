// The settings window's sound switches: a button that holds the sliding switch it shows. The
// button takes the click; its mediator stores the change and the switch then shows the stored
// state, so the inner switch never flips by itself. SfxToggle and MusicToggle are the two kinds,
// each with its own mediator (audio_toggle_mediator.h).
//
// Lifetime: a scene object of the settings window; `toggle` is set in the window's template and
// lives as long as the button.
#pragma once

#include "framework/varn_button.h"
#include "framework/varn_toggle.h"

namespace VarnFramework::Settings {

class AudioToggle : public VarnButton {
  public:
    VarnToggle* toggle = nullptr;  // set in the scene

    // Only a change moves the inner switch (so showing the same state again does not replay its
    // slide).
    void SetActive(bool active) {
        if (toggle && toggle->IsActive() != active)
            toggle->SetActive(active);
    }
    bool IsActive() const { return toggle && toggle->IsActive(); }
};

class SfxToggle final : public AudioToggle {};
class MusicToggle final : public AudioToggle {};

}  // namespace VarnFramework::Settings
