// How a window comes and goes. Each animation starts at once and gives its length in seconds, so
// the window model knows when a hidden window may be destroyed.
//
// DefaultWindowAnimation drops the window in from above its parent and lets it leave through the
// bottom, stretched vertically while it moves; its show waits for the end of three frames first
// (the layout settles), a wait its duration leaves out. FadeWindowAnimation only fades the canvas
// group; EmptyWindowAnimation does nothing. The animations hold plain pointers into their window,
// which owns them and outlives them; the tweens they start die with the window's objects.
#pragma once

#include <string>

#include "platform/scene/ref.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace VarnFramework::Windows {

class IWindowAnimation {
  public:
    virtual ~IWindowAnimation() = default;
    virtual float Show() = 0;
    virtual float Hide() = 0;
};

class DefaultWindowAnimation final : public IWindowAnimation {
  public:
    static constexpr float DURATION = 0.3f;
    static constexpr float SCALE = 1.5f;
    static constexpr float OVERSHOOT = 2;
    static constexpr int SETTLE_FRAMES = 3;

    // `parent` is the window's parent rectangle (null when its parent has none).
    DefaultWindowAnimation(platform::RectTransform* rect, platform::RectTransform* parent,
                           platform::CanvasGroup* canvasGroup, std::string name);

    float Show() override;
    float Hide() override;

  private:
    // Half the parent's height plus half the window's: far enough to stand outside the parent.
    // Logs the "[BUG]" error and gives 0 when a rectangle is missing.
    float OffscreenDistance() const;
    void Drop();

    platform::Ref<platform::RectTransform> rect;
    platform::Ref<platform::RectTransform> parent;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    std::string name;
    bool hiding = false;  // a hide that starts before the drop keeps the window from dropping
};

class FadeWindowAnimation final : public IWindowAnimation {
  public:
    static constexpr float DURATION = 0.2f;

    explicit FadeWindowAnimation(platform::CanvasGroup* canvasGroup) : canvasGroup(canvasGroup) {}

    float Show() override;
    float Hide() override;

  private:
    platform::Ref<platform::CanvasGroup> canvasGroup;
};

class EmptyWindowAnimation final : public IWindowAnimation {
  public:
    float Show() override { return 0; }
    float Hide() override { return 0; }
};

}  // namespace VarnFramework::Windows
