// Layout for notched screens. SafeArea stretches its rectangle over the screen minus the unsafe
// margins (notch, rounded corners, system bars), measured in the units of its canvas; with
// `ignoreTop` it keeps the screen's top edge. It lays itself out when it wakes and again after
// every frame, so a change of screen or of margins is followed. iPhoneX removes its own object
// when created, so it never shows anything.
#pragma once

#include "platform/scene/component.h"

namespace VarnFramework::UI {

class SafeArea : public platform::Component {
  public:
    bool ignoreTop = false;

    void Refresh();

  protected:
    void Awake() override { Refresh(); }
    void LateUpdate() override { Refresh(); }
};

class iPhoneX : public platform::Component {
  protected:
    void Awake() override;
};

}  // namespace VarnFramework::UI
