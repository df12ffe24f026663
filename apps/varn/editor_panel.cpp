/*
 * Draws the level editor's tool column anew each frame and turns clicks into calls on the level
 * editor controller. Update finds the controller, opens a frame on the borrowed ImGui layer, lets
 * Build lay out the widgets and closes the frame. The panel keeps no editing state: the name and
 * id fields write straight into the controller, and the status and the pending overwrite are read
 * back from it. Operations run in the middle of the frame, so their results can already show
 * further down the column.
 */
#include "apps/varn/editor_panel.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <string>

#include "board/level_editor_controller.h"
#include "platform/scene/scene_manager.h"

namespace {

// Both the popup's title and its ImGui id, so opening, testing and drawing the popup must use this
// same text.
constexpr const char* OVERWRITE_QUESTION = "Save over it?";

struct Operation {
    const char* label;
    void (*run)(LevelEditorController&);
};

// The lambdas capture nothing and so convert to plain function pointers. The letters in brackets
// are only label text; no key is read here.
constexpr Operation OPERATIONS[] = {
    {"Create (C)", [](LevelEditorController& e) { e.Create(); }},
    {"Load (L)", [](LevelEditorController& e) { e.Load(); }},
    {"Save (S)", [](LevelEditorController& e) { e.Save(true); }},
    {"Save with hints (W)", [](LevelEditorController& e) { e.SaveWithHints(); }},
    {"Generate (G)", [](LevelEditorController& e) { e.GenerateLevel(); }},
    {"Play (P)", [](LevelEditorController& e) { e.Play(); }},
    {"Clear (X)", [](LevelEditorController& e) { e.Clear(); }},
};

void ValueRow(const LevelEditorController& editor, const platform::SceneManager& scenes) {
    const auto* view = editor.editorLevelView();
    ImGui::Text("Colour value: %d  (keys 1-%d, wheel)", LevelEditorController::value(),
                LevelEditorController::maxValue);
    // Without a level view the row ends at its text, before the graphics provider is looked up.
    if (!view)
        return;
    const auto& graphics = LevelEditorGraphicsProvider::Find(scenes);
    const platform::Color c = graphics.ValueColor(LevelEditorController::value());
    // ImGui takes "##value" as an id with no visible label. Alpha is fixed at 1, so the swatch is
    // opaque whatever the colour's own alpha.
    ImGui::ColorButton("##value", {c.r, c.g, c.b, 1}, ImGuiColorEditFlags_NoTooltip, {60, 20});
}

void OverwriteQuestion(LevelEditorController& editor) {
    // The pending overwrite can last many frames, so the popup is opened only while it is not open
    // yet.
    if (editor.pendingOverwrite() && !ImGui::IsPopupOpen(OVERWRITE_QUESTION))
        ImGui::OpenPopup(OVERWRITE_QUESTION);
    // EndPopup may be called only when this returns true, hence the early return.
    if (!ImGui::BeginPopupModal(OVERWRITE_QUESTION, nullptr, ImGuiWindowFlags_AlwaysAutoResize))
        return;
    // The popup can still be open when nothing is pending, so the path is tested before it is
    // dereferenced.
    if (editor.pendingOverwrite())
        ImGui::Text("%s exists already.", editor.pendingOverwrite()->filename().c_str());
    // Each answer settles the question in the controller and closes the popup in the same click;
    // an overwrite left pending would open it again.
    if (ImGui::Button("Save over it")) {
        editor.ConfirmOverwrite();
        ImGui::CloseCurrentPopup();
    }
    ImGui::SameLine();
    if (ImGui::Button("Keep the old one")) {
        editor.CancelOverwrite();
        ImGui::CloseCurrentPopup();
    }
    ImGui::EndPopup();
}

void Build(LevelEditorController& editor, const platform::SceneManager& scenes) {
    const ImGuiIO& io = ImGui::GetIO();
    // Position and size are set every frame before Begin, so the column follows the height of the
    // display.
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({EDITOR_PANEL_WIDTH, io.DisplaySize.y});
    ImGui::Begin("Level editor", nullptr,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    ImGui::PushItemWidth(170);
    ImGui::InputText("Name", &editor.levelName);
    ImGui::InputInt("Level id", &editor.levelID);
    ImGui::PopItemWidth();
    ImGui::Text("Grid: %d x %d", editor.size.x, editor.size.y);
    ValueRow(editor, scenes);
    ImGui::Separator();
    // A width of -1 stretches each button to the right edge of the column.
    for (const Operation& operation : OPERATIONS) {
        if (ImGui::Button(operation.label, {-1, 0}))
            operation.run(editor);
    }
    ImGui::Separator();
    ImGui::TextWrapped(
        "Cells: left click steps the kind forward, right click back, middle "
        "click keeps it. Play: Escape comes back.");
    ImGui::TextWrapped("Records: %s", editor.folder().c_str());
    if (!editor.status().empty()) {
        const ImVec4 colour =
            editor.statusIsError() ? ImVec4{1, 0.45f, 0.4f, 1} : ImVec4{0.6f, 0.9f, 0.6f, 1};
        ImGui::PushStyleColor(ImGuiCol_Text, colour);
        // Passed through "%s" so that a percent sign in the message is not read as a format.
        ImGui::TextWrapped("%s", editor.status().c_str());
        ImGui::PopStyleColor();
    }
    // Comes after the buttons, so a save that leaves an overwrite pending is questioned in the
    // same frame.
    OverwriteQuestion(editor);
    ImGui::End();
}

}  // namespace

void EditorPanel::Update() {
    // Returning before BeginFrame keeps frames paired: none is begun that is not ended.
    LevelEditorController* editor = LevelEditorController::Instance();
    if (!editor || editor->playMode)
        return;
    // Unscaled time keeps the panel's own timing going when game time is slowed or stopped.
    layer_.BeginFrame(static_cast<float>(scenes().time().unscaledDeltaTime()));
    Build(*editor, scenes());
    layer_.EndFrame();
}
