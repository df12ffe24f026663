/*
 * Carries one record, currentLoadedLevel, between the drawing grid, the JSON files, the level
 * generator and the board scene. Create reads the grid into it; Load, Attach and a finished
 * generation draw it back, and Save writes a copy. Play sets playMode and loads the board scene;
 * LeavePlay collects the moves and the result there, which SaveWithHints needs later. The
 * operations first ask InEditor, since the grid view goes with its scene while the controller
 * stays. Grid, file and record errors are caught and go to Report.
 */
#include "board/level_editor_controller.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "board/gameplay_controller.h"
#include "board/gameplay_scene.h"
#include "board/level_generator_driver.h"
#include "core/level_factory.h"
#include "core/level_record.h"
#include "core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

using Self = LevelEditorController;
namespace fs = std::filesystem;

namespace {

constexpr const char* NO_LEVEL = "No level specified.";
// A record file larger than this is no level of ours.
constexpr std::uintmax_t MAX_RECORD_BYTES = 4 << 20;

std::tm LocalTime(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

// Leaves out id and hints, so a new id or newly attached hints do not make a won play count as one
// of another grid.
bool SameGrid(const SerializedLevelModel& a, const SerializedLevelModel& b) {
    return a.size == b.size && a.stars == b.stars && a.serializedTiles == b.serializedTiles &&
           a.serializedTips == b.serializedTips;
}

SerializedLevelModel ReadRecordFile(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t bytes = fs::file_size(path, error);
    if (error)
        throw std::runtime_error("cannot read " + path.string() + ": " + error.message());
    if (bytes > MAX_RECORD_BYTES)
        throw std::runtime_error(path.string() + " is " + std::to_string(bytes) +
                                 " bytes, more than a level record can be");
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A failed open shows up here too, as the stream is then already in its failed state. An empty
    // file sets the failure on text instead, so it goes on to the parser.
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    try {
        return ParseLevelRecord(text.str());
    } catch (const LevelRecordError& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

}  // namespace

// levelName and size are declared above settings_, so they are copied before the settings are
// moved. Declaring settings_ first would make them read a moved-from object.
LevelEditorController::LevelEditorController(LevelEditorSettings settings)
    : levelName(settings.levelName), size(settings.size), settings_(std::move(settings)) {}

void LevelEditorController::Awake() {
    if (instance_ && instance_ != this) {
        // The editor of the run survives; a second one goes at once.
        scenes().Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void LevelEditorController::OnDestroy() {
    generation_.Disconnect();
    // A second editor destroyed in Awake comes here too and must not clear the pointer to the
    // first.
    if (instance_ == this)
        instance_ = nullptr;
}

LevelEditorController* LevelEditorController::Instance() {
    return instance_;
}

const SerializedLevelModel* LevelEditorController::GetCurrentLoadedLevel() {
    return instance_ && instance_->currentLoadedLevel ? &*instance_->currentLoadedLevel : nullptr;
}

const SerializedLevelModel* LevelEditorController::PlayedLevel() {
    return instance_ && instance_->playMode ? GetCurrentLoadedLevel() : nullptr;
}

void LevelEditorController::Attach(EditorLevelView& view) {
    view_ = &view;
    view.Initialize(size);
    const bool first = !std::exchange(attached_, true);
    if (first && !levelName.empty()) {
        // The record named on the command line is loaded when it exists; a new name waits for
        // its first save.
        std::error_code error;
        if (fs::exists(settings_.folder / (levelName + ".json"), error))
            Load();
        return;
    }
    // After play this holds what Create took from the grid in Play, so the drawing comes back as
    // it was left.
    if (!currentLoadedLevel)
        return;
    try {
        view.grid().LoadLevel(*currentLoadedLevel);
    } catch (const EditorGridError& e) {
        Report(e.what(), true);
    }
    view.Redraw();
}

bool LevelEditorController::InEditor() const {
    return !playMode && view_;
}

void LevelEditorController::Report(const std::string& message, bool error) {
    status_ = message;
    statusIsError_ = error;
    if (error)
        LogError("[Editor] " + message);
    else
        Log("[Editor] " + message);
}

bool LevelEditorController::Create() {
    if (!InEditor())
        return false;
    try {
        currentLoadedLevel = view_->grid().CreateLevel();
        return true;
    } catch (const EditorGridError& e) {
        Report(e.what(), true);
        return false;
    }
}

void LevelEditorController::Load() {
    if (!InEditor())
        return;
    if (!levelName.empty()) {
        try {
            CheckLevelName(levelName);
            const fs::path path = settings_.folder / (levelName + ".json");
            std::error_code error;
            if (!fs::exists(path, error))
                return Report(
                    "There is no record '" + levelName + "' in " + settings_.folder.string() + ".",
                    true);
            currentLoadedLevel = ReadRecordFile(path);
        } catch (const std::exception& e) {
            return Report(e.what(), true);
        }
    }
    // The file has been read by now, so a missing or broken one leaves the drawing untouched.
    view_->grid().Clear();
    view_->Redraw();
    if (!currentLoadedLevel)
        return Report(NO_LEVEL, true);
    // Save stamps levelID on what it writes, so the id of a loaded record carries over to its next
    // save.
    levelID = currentLoadedLevel->id;
    try {
        view_->grid().LoadLevel(*currentLoadedLevel);
        Report(
            "Loaded " + (levelName.empty() ? std::string("the current record") : levelName) + ".",
            false);
    } catch (const EditorGridError& e) {
        Report(e.what(), true);
    }
    view_->Redraw();
}

// With create the record is first read anew from the grid; without it currentLoadedLevel is saved
// as it stands, hints included.
void LevelEditorController::Save(bool create) {
    if (!InEditor() || (create && !Create()))
        return;
    if (!currentLoadedLevel)
        return Report(NO_LEVEL, true);
    if (levelName.empty())
        levelName = DefaultLevelName(std::chrono::system_clock::now());
    SerializedLevelModel record = *currentLoadedLevel;
    record.id = levelID;
    try {
        CheckLevelName(levelName);
        ValidateLevelRecord(record);
    } catch (const std::exception& e) {
        return Report(std::string("Not saved: ") + e.what(), true);
    }
    const fs::path path = settings_.folder / (levelName + ".json");
    std::error_code error;
    if (fs::exists(path, error) && !settings_.force) {
        // The record is set aside as it is now: changes to the grid before the answer do not reach
        // the file.
        pendingOverwrite_ = path;
        pendingRecord_ = std::move(record);
        return Report("Not saved: '" + levelName + "' exists already (" + path.string() +
                          "); confirm in the panel to save over it (scripts: --force).",
                      true);
    }
    Write(path, record);
}

void LevelEditorController::ConfirmOverwrite() {
    if (!pendingOverwrite_ || !pendingRecord_)
        return;
    // Both are emptied before writing, so a second confirmation finds nothing to do.
    const fs::path path = *std::exchange(pendingOverwrite_, std::nullopt);
    const SerializedLevelModel record = *std::exchange(pendingRecord_, std::nullopt);
    Write(path, record);
}

// Written beside its place and renamed in, so that a failed write leaves the old record whole.
void LevelEditorController::Write(const fs::path& path, const SerializedLevelModel& record) {
    std::error_code error;
    // The error is not looked at here: without the folder the open below fails, and the check
    // after close reports it.
    fs::create_directories(path.parent_path(), error);
    const fs::path partial = path.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << WriteLevelRecord(record).dump(2) << "\n";
        // Closed before the check, because buffered text may meet a write error only when it is
        // flushed.
        out.close();
        if (!out) {
            fs::remove(partial, error);
            return Report("Not saved: cannot write " + path.string() + ".", true);
        }
    }
    fs::rename(partial, path, error);
    if (error) {
        fs::remove(partial, error);
        return Report("Not saved: cannot write " + path.string() + ": " + error.message(), true);
    }
    Report("Saved " + path.string() + " (" + std::to_string(record.serializedHints.size()) +
               " hint moves).",
           false);
}

// Compares contents rather than tracking edits: a changed tile voids the win, and changing it back
// restores it. A grid that makes no level counts as no match.
bool LevelEditorController::HasWinningPlay() const {
    if (!playWon_ || !playedRecord_ || !view_)
        return false;
    try {
        return SameGrid(view_->grid().CreateLevel(), *playedRecord_);
    } catch (const EditorGridError&) {
        return false;
    }
}

void LevelEditorController::SaveWithHints() {
    if (!InEditor() || !Create())
        return;
    if (!HasWinningPlay())
        return Report(
            "Not saved: no won play of this grid to take the hints from; play it to a win (P), "
            "come back (Escape) and save with hints (W).",
            true);
    currentLoadedLevel->serializedHints = playedMoves_;
    // Passes false because another Create would replace the record that has just been given its
    // hints.
    Save(false);
}

void LevelEditorController::GenerateLevel() {
    if (!InEditor())
        return;
    auto* driver = scenes().FindObjectOfType<LevelGeneratorDriver>();
    if (!driver)
        return Report("The editor scene has no level generator.", true);
    const std::int32_t number = GeneratedLevelNumber(std::chrono::system_clock::now());
    Clear();
    // Connected before the search starts, as its first attempt runs inside the call below and may
    // already find a level.
    generation_ =
        LevelGeneratorWrapper::LevelGenerationComplete.Connect<&Self::OnGenerationComplete>(this);
    Report("Generating level " + std::to_string(number) + "...", false);
    driver->GenerateLevel(number, 0);
}

void LevelEditorController::OnGenerationComplete(LevelModel& level, int seed) {
    // The callback is static and shared; disconnecting takes one result per request, so a later
    // generation elsewhere does not replace the record.
    generation_.Disconnect();
    currentLoadedLevel = LevelFactory::SerializeLevelModel(level);
    if (!view_)
        return;
    try {
        view_->grid().LoadLevel(*currentLoadedLevel);
        Report("Generated a level (seed " + std::to_string(seed) + ").", false);
    } catch (const EditorGridError& e) {
        Report(e.what(), true);
    }
    view_->Redraw();
}

void LevelEditorController::Play() {
    if (!InEditor() || !Create())
        return;
    try {
        ValidateLevelRecord(*currentLoadedLevel);
        // A trial build whose result is dropped: what it throws is reported here, with the grid
        // still on screen, and not in the board scene.
        LevelFactory::CreateLevelModel(*currentLoadedLevel);
    } catch (const std::exception& e) {
        return Report(std::string("Cannot play this grid: ") + e.what(), true);
    }
    // Set before the scene loads, since PlayedLevel gives out the record only while this is true.
    playMode = true;
    Report("Playing; the back key (Escape) comes back to the editor.", false);
    scenes().LoadScene(GAMEPLAY_SCENE);
}

void LevelEditorController::LeavePlay() {
    // The board is asked before LoadScene replaces its scene; without a board or model the play
    // counts as not won.
    const auto* board = scenes().FindObjectOfType<GameplayController>();
    playedRecord_ = currentLoadedLevel;
    playedMoves_ = GameplayController::GetHintData();
    playWon_ = board && board->gameplayModel && board->gameplayModel->gameplayWon();
    playMode = false;
    Report(playWon_ ? "Back from a won play: W saves it with its moves as hints."
                    : "Back from play (not won).",
           false);
    scenes().LoadScene(EDITOR_SCENE);
}

void LevelEditorController::Clear() {
    if (!InEditor())
        return;
    view_->grid().Clear();
    view_->Redraw();
}

void LevelEditorController::OnKey(char key) {
    if (!InEditor())
        return;
    switch (key) {
        case 'c':
            Create();
            return;
        case 'l':
            return Load();
        case 's':
            return Save(true);
        case 'w':
            return SaveWithHints();
        case 'g':
            return GenerateLevel();
        case 'p':
            return Play();
        case 'x':
            return Clear();
        default:
            if (key >= '0' && key <= '9')
                pendingKey_ = key;
    }
}

void LevelEditorController::Update() {
    auto& input = platform::Engine::Current().input();
    if (playMode) {
        if (input.backKeyReleased())
            LeavePlay();
        return;
    }
    // Taken even when there is no view, so that an old digit is not applied to a later scene.
    const std::optional<char> key = std::exchange(pendingKey_, std::nullopt);
    if (!InEditor())
        return;
    const std::optional<int> number = key ? std::optional<int>(*key - '0') : std::nullopt;
    if (selection_.Update(scenes().time().time(), number, input.scrollDelta()))
        WantRepaint.Raise();
}

// Example: local time 2018-01-02 01:00:00 gives 86400 + 3600 = 90000 in any time zone. A clock
// before 2018 gives 0, and from January 2086 on the number stays at the largest int32_t.
std::int32_t LevelEditorController::GeneratedLevelNumber(
    std::chrono::system_clock::time_point now) {
    std::tm local = LocalTime(now);
    std::tm epoch{};
    epoch.tm_year = 2018 - 1900;
    epoch.tm_mday = 1;
    // Both as if they were UTC: the difference is then the local clock's.
    const std::int64_t seconds =
        static_cast<std::int64_t>(timegm(&local)) - static_cast<std::int64_t>(timegm(&epoch));
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<std::int32_t>::max()));
}

// For 14:07 on 5 March 2024 the name is 240305-1407. Seconds are left out, so two such names
// within one minute are equal, and the second save meets the overwrite question unless force is
// set.
std::string LevelEditorController::DefaultLevelName(std::chrono::system_clock::time_point now) {
    const std::tm local = LocalTime(now);
    char text[32];
    std::strftime(text, sizeof text, "%y%m%d-%H%M", &local);
    return text;
}
