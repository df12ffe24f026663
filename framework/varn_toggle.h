// An on/off switch: a button whose knob slides between its start position and the mirrored one
// while the background takes the active or inactive colour, with a squash of the knob. A click
// flips it when `toggleOnClick` is set; the other click callbacks run either way. The background
// and the knob are set in the scene; a toggle without them logs an error and only clicks.
#pragma once

#include "framework/varn_button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace VarnFramework {

class VarnToggle : public VarnButton {
  public:
    static constexpr float SWITCH_DURATION = 0.25f;
    static constexpr float SQUASH_DURATION = 0.125f;

    platform::Color activeColor = platform::Color::white();
    platform::Color inactiveColor = platform::Color::white();
    platform::Image* background = nullptr;      // set in the scene
    platform::RectTransform* button = nullptr;  // the knob, set in the scene
    bool toggleOnClick = true;

    bool IsActive() const { return isActive; }
    void SetActive(bool active);
    void SetActiveColor(platform::Color color);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Toggle();
    void Refresh();

    float startX = 0;
    bool isActive = false;
    ScopedConnection toggleConnection;  // while enabled
};

}  // namespace VarnFramework
