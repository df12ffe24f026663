/*
 * Builds the editor scene and keeps its camera fitted to the grid. The registered callback runs at
 * every load and makes a new camera, provider, generator and view, while the LevelEditorController
 * is taken over from an earlier load if there is one. That is why each new view has to be attached
 * to it again. EditorCamera reads the grid's size from the same controller.
 */
#include "board/editor_scene.h"

#include <algorithm>

#include "board/level_generator_driver.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"

namespace {

// The editor draws in the classic scheme, whatever skin the player chose.
ColorConfig EditorColors(const ColorConfigContainer& schemes) {
    // Falls back to the first scheme when none is named "default", so the list must hold at least
    // one.
    const auto found = std::ranges::find(schemes.colorConfigs, "default", &ColorConfig::name);
    return found != schemes.colorConfigs.end() ? *found : schemes.colorConfigs.front();
}

}  // namespace

void EditorCamera::LateUpdate() {
    const auto* controller = LevelEditorController::Instance();
    if (!controller)
        return;
    const platform::PixelSize screen = platform::Screen::Size();
    // The lower bound of one pixel keeps the divisions below from dividing by zero or a negative
    // width when the panel is as wide as the window.
    const float width = std::max(static_cast<float>(screen.width) - panelWidth, 1.0f);
    const float height = std::max(static_cast<float>(screen.height), 1.0f);
    // Example: a 5 × 5 grid beside a 200 pixel panel on a 1000 × 600 screen has spans of 6 and a
    // free width of 800, so the size becomes max(6, 6 * 600 / 800 = 4.5) / 2 = 3.
    const float cellsWide = static_cast<float>(controller->size.x) + 1;
    const float cellsHigh = static_cast<float>(controller->size.y) + 1;
    // Half the view's height in world units, so that both sides fit.
    camera.orthographicSize = std::max(cellsHigh, cellsWide * height / width) / 2;
    // In the same example this is 2 * 3 / 600 = 0.01, and the camera moves left by 100 * 0.01 = 1
    // unit, to x = -1.5, which shifts the grid right, clear of the panel.
    const float unitsPerPixel = 2 * camera.orthographicSize / height;
    // The grid's centre (tiles stand at x - width / 2, centred on their position) at the centre
    // of the free part.
    transform().SetLocalPosition({-0.5f - panelWidth / 2 * unitsPerPixel, -0.5f, 0});
}

void RegisterEditorScene(platform::SceneManager& scenes, const BoardContent& content,
                         LevelEditorSettings settings, float panelWidth,
                         std::function<void(platform::Scene&)> addPanel) {
    scenes.RegisterScene(EDITOR_SCENE, [&content, settings, panelWidth,
                                        addPanel](platform::Scene& scene) {
        platform::SceneManager& manager = scene.manager();
        platform::GameObject& cameraObject = manager.CreateGameObject("EditorCamera");
        auto& camera = cameraObject.AddComponent<platform::Camera>();
        cameraObject.AddComponent<EditorCamera>(camera, panelWidth);

        platform::GameObject& editor = manager.CreateGameObject("LevelEditor");
        const ColorConfig colors = EditorColors(content.colorConfigContainer);
        camera.backgroundColor = colors.backgroundColor;
        editor.AddComponent<LevelEditorGraphicsProvider>(content.sprites, colors);
        editor.AddComponent<LevelGeneratorDriver>(content.generatorParameters, content.clock);
        LevelEditorController* controller = LevelEditorController::Instance();
        // `settings` counts only when the controller is made here; later loads keep the existing
        // one with the settings it has.
        if (!controller) {
            platform::GameObject& kept = manager.CreateGameObject("LevelEditorController");
            controller = &kept.AddComponent<LevelEditorController>(settings);
            manager.DontDestroyOnLoad(kept);
        }
        auto& view = manager.CreateGameObject("EditorLevelView").AddComponent<EditorLevelView>([] {
            return LevelEditorController::value();
        });
        controller->Attach(view);
        // Comes last, so that the panel finds the view made and attached to the controller.
        if (addPanel)
            addPanel(scene);
    });
}
