// The level editor's scene, "Editor": a camera that fits the grid into the screen beside the
// tool panel, the editor's graphics provider and generator, the grid view, and the level editor
// controller of the run (made by the first load, kept by the later ones).
#pragma once

#include <functional>

#include "board/gameplay_scene.h"
#include "board/level_editor_controller.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_manager.h"

// Fits the camera to show the whole grid, a margin of half a cell around it, in the part of the
// screen right of `panelWidth` pixels; every frame, so that a resized window keeps it whole.
class EditorCamera : public platform::Component {
  public:
    EditorCamera(platform::Camera& camera, float panelWidth)
        : camera(camera), panelWidth(panelWidth) {}

    platform::Camera& camera;
    float panelWidth;

  protected:
    void LateUpdate() override;
};

// Registers "Editor"; `content` must outlive the scene manager. `addPanel` adds the tool panel
// to each new editor scene (null: none); `panelWidth` is the screen width it keeps.
void RegisterEditorScene(platform::SceneManager& scenes, const BoardContent& content,
                         LevelEditorSettings settings, float panelWidth = 0,
                         std::function<void(platform::Scene&)> addPanel = {});
