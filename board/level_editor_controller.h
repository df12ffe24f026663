// The level editor: a designer's tool in a scene of its own ("Editor") for drawing stored levels
// by hand and turning generated levels into stored ones. The controller holds the record being
// edited and carries out the operations the panel and the keys name (C create, L load, S save,
// W save with hints, G generate, P play, X clear; 1-5 and the wheel choose the colour value).
//
// One controller for the whole run: the editor scene makes it when none exists and keeps it
// across scene loads, so that Play can show the record in the real "Gameplay" scene and the back
// key comes back to the editor with the grid as it was. Each editor scene's grid view attaches
// itself on its first frame. Main thread only.
//
// Records are JSON files NAME.json in `folder` (names: generation/level_editor_grid.h
// CheckLevelName). Nothing is overwritten silently: saving over an existing record asks (the
// panel's question, answered with ConfirmOverwrite) unless `force` is set.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "board/editor_level_view.h"
#include "core/callback.h"
#include "core/level_model.h"
#include "core/scoped_connection.h"
#include "core/serialized_level_model.h"
#include "generation/level_editor_grid.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

inline constexpr const char* EDITOR_SCENE = "Editor";

struct LevelEditorSettings {
    VarnFramework::Utils::Math::Point2D size{5, 9};
    std::filesystem::path folder;
    // The record to start on: loaded when its file exists, otherwise the name for saving.
    std::string levelName;
    // Saving over an existing record does not ask (scripted runs).
    bool force = false;
};

class LevelEditorController : public platform::Component {
  public:
    // The colour value for new sources, destinations and forced-colour tiles (1 at first).
    static int value() { return selection_.value; }
    static constexpr int maxValue = EditorValueSelection::MAX_VALUE;

    explicit LevelEditorController(LevelEditorSettings settings);

    std::string levelName;
    int levelID = 0;
    std::optional<SerializedLevelModel> currentLoadedLevel;
    bool playMode = false;
    VarnFramework::Utils::Math::Point2D size;
    // The grid of the editor scene shown now; null while the board plays.
    EditorLevelView* editorLevelView() const { return view_.Get(); }
    // Raised after a value change, so that a panel can redraw.
    Callback<> WantRepaint;

    // The current record when an editor exists, otherwise none.
    static const SerializedLevelModel* GetCurrentLoadedLevel();
    // The record the board scene is to play: the current one while the editor plays it.
    static const SerializedLevelModel* PlayedLevel();
    // The editor of the run, or null.
    static LevelEditorController* Instance();

    // The operations. Problems are logged ("[Editor] No level specified.") and shown as the
    // status line; the operation then stops and nothing is written.
    bool Create();
    void Load();
    void Save(bool create);
    void SaveWithHints();
    void GenerateLevel();
    void Play();
    void Clear();

    // A save over an existing record that waits for the designer's answer; ConfirmOverwrite
    // writes it, CancelOverwrite drops it.
    const std::optional<std::filesystem::path>& pendingOverwrite() const {
        return pendingOverwrite_;
    }
    void ConfirmOverwrite();
    void CancelOverwrite() { pendingOverwrite_.reset(), pendingRecord_.reset(); }

    // The last message of an operation, for the panel: what was saved, or what went wrong.
    const std::string& status() const { return status_; }
    bool statusIsError() const { return statusIsError_; }
    const std::filesystem::path& folder() const { return settings_.folder; }
    // Whether the last play of the board won, on the grid as it is now (what W needs).
    bool HasWinningPlay() const;

    // A key of the window or the script: the operation letters and the value digits. Ignored
    // outside the editor scene.
    void OnKey(char key);
    // The grid view of a new editor scene.
    void Attach(EditorLevelView& view);

    // Seconds since 2018-01-01 00:00 to `localTime`, the number of a generated level.
    static std::int32_t GeneratedLevelNumber(std::chrono::system_clock::time_point now);
    // The name a record saved without one gets: the local time as yyMMdd-HHmm.
    static std::string DefaultLevelName(std::chrono::system_clock::time_point now);

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void OnGenerationComplete(LevelModel& level, int seed);
    bool InEditor() const;
    void Report(const std::string& message, bool error);
    void Write(const std::filesystem::path& path, const SerializedLevelModel& record);
    void LeavePlay();

    static inline EditorValueSelection selection_;
    static inline LevelEditorController* instance_ = nullptr;

    LevelEditorSettings settings_;
    platform::Ref<EditorLevelView> view_;
    bool attached_ = false;
    std::optional<char> pendingKey_;
    std::string status_;
    bool statusIsError_ = false;
    std::optional<std::filesystem::path> pendingOverwrite_;
    std::optional<SerializedLevelModel> pendingRecord_;
    // The last play: the record played, its moves and whether it was won.
    std::optional<SerializedLevelModel> playedRecord_;
    std::vector<SerializedGameplayEventData> playedMoves_;
    bool playWon_ = false;
    ScopedConnection generation_;
};
