// The level editor's tool panel: a Dear ImGui column at the left of the editor scene with the
// record's name and id, the colour value, every operation as a button with its key, the last
// message of an operation, and the question before a save over an existing record.
//
// One per editor scene; it borrows the ImGui layer of the run (platform/desktop/imgui_layer.h),
// which outlives every scene.
#pragma once

#include "platform/desktop/imgui_layer.h"
#include "platform/scene/component.h"

// The panel's width in window units; the editor camera keeps the grid right of it.
inline constexpr float EDITOR_PANEL_WIDTH = 300;

class EditorPanel : public platform::Component {
  public:
    explicit EditorPanel(platform::ImGuiLayer& layer) : layer_(layer) {}

  protected:
    void Update() override;

  private:
    platform::ImGuiLayer& layer_;
};
