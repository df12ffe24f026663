// What a button mediator plays when its button is clicked (varn_button_mediator.h). The audio
// feature sits above the framework, so the mediator asks for this interface: the audio module
// binds the configured click sound to it, and a context without audio keeps the silent one that
// every context starts with.
#pragma once

#include "framework/injection_container.h"

namespace VarnFramework {

class IButtonSounds : public Context::Injectable {
  public:
    virtual void PlayClick() = 0;
};

class NullButtonSounds final : public IButtonSounds {
  public:
    void PlayClick() override {}
};

}  // namespace VarnFramework
