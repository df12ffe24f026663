// ScriptedGame: the game as a play script sees it. The script runner drives it only through what
// a player has (frames passing, pointer events at screen pixels, key presses) and reads back what
// a player would see (the scene, the board as drawn, the hint shown, whether the win went out).
// The game's headless run implements it; tests use a fake.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/gameplay_model.h"
#include "core/hint_data.h"
#include "core/point2d.h"
#include "core/tuple.h"
#include "platform/input/pointer_event_data.h"
#include "platform/render/geometry.h"
#include "platform/scene/math.h"

namespace varn {

class ScriptedGame {
  public:
    using Level = VarnFramework::Utils::Structures::Tuple<int, int>;

    // A button drawn on the screen: its name ("CloseWindowButton", "TabToggle:Marketplace"), the
    // rectangle it covers in pixels from the top-left corner, and whether it takes a press.
    struct ShownButton {
        std::string name;
        platform::RectF rect;
        bool interactable = true;
    };

    virtual ~ScriptedGame() = default;

    // Width and height of the screen in pixels.
    virtual platform::Vector2 ScreenSize() const = 0;
    // The screen takes this size, as a window resized by the player; the next frame is drawn at it.
    virtual void Resize(int width, int height) = 0;

    virtual void StepFrames(int frames) = 0;
    // As many frames as it takes game time to pass `seconds`.
    virtual void StepSeconds(double seconds) = 0;
    virtual std::int64_t FrameCount() const = 0;

    // What the level editor shows: the record's name and id, the colour value, the grid's size
    // and every cell that is not Empty (x outer, y inner).
    struct EditorCellState {
        VarnFramework::Utils::Math::Point2D position;
        std::string type;
        int parameter1 = 0;
    };
    struct EditorState {
        std::string name;
        int levelID = 0;
        int value = 1;
        VarnFramework::Utils::Math::Point2D size;
        std::vector<EditorCellState> cells;
    };

    // Pointer events at pixels from the top-left corner, seen by the game in the next frame.
    virtual void PointerDown(platform::Vector2 pixel, platform::PointerButton button) = 0;
    void PointerDown(platform::Vector2 pixel) { PointerDown(pixel, platform::PointerButton::Left); }
    virtual void PointerMove(platform::Vector2 pixel) = 0;
    virtual void PointerUp(platform::Vector2 pixel) = 0;
    // A press and release of "back", a letter "a" to "z" or a digit "0" to "9".
    virtual void PressKey(std::string_view name) = 0;
    // Mouse wheel notches in the next frame, positive up (away from the user).
    virtual void Scroll(float notches) = 0;

    // The frame as drawn now; throws std::runtime_error naming the file when it cannot be written.
    virtual void SaveScreenshot(const std::filesystem::path& file) = 0;

    virtual std::string SceneName() const = 0;
    // The level the board plays; none for a random level or when no board is loaded.
    virtual std::optional<Level> CurrentLevel() const = 0;
    // The rules of the board on screen; null while no board is playing.
    virtual const GameplayModel* Rules() const = 0;
    // Where the centre of a board cell is drawn now, in pixels. Defined for any coordinates, off
    // the grid too (one step beyond an edge is where a warp leads). Throws std::runtime_error
    // while no board is playing.
    virtual platform::Vector2 CellCentre(VarnFramework::Utils::Math::Point2D cell) const = 0;
    // The level editor's grid and choices while its scene is shown; none otherwise.
    virtual std::optional<EditorState> Editor() const = 0;
    // Where the centre of an editor cell is drawn now, in pixels. Throws std::runtime_error
    // naming the problem outside the editor or the grid.
    virtual platform::Vector2 EditorCellCentre(VarnFramework::Utils::Math::Point2D cell) const = 0;
    // The hint the board shows now; none while hints are off or nothing is left to hint.
    virtual std::optional<HintData> ShownHint() const = 0;
    // Whether the board has reported its win to the framework.
    virtual bool WinReported() const = 0;
    // The player's hint balance; none before the game's framework has started.
    virtual std::optional<int> Hints() const = 0;
    // The colour scheme the board is given; empty while none is chosen.
    virtual std::string Skin() const = 0;
    // No board animation is running and no tip is moving (being dragged or teleporting).
    virtual bool AnimationsIdle() const = 0;

    // The main screen shown ("LevelPacks", "Gameplay", "Marketplace"); none outside the main scene.
    virtual std::optional<std::string> Tab() const = 0;
    // The class names of the windows on the stack, top first.
    virtual std::vector<std::string> Windows() const = 0;
    // The buttons drawn now, in drawing order.
    virtual std::vector<ShownButton> Buttons() const = 0;
    // The texts drawn now, in drawing order.
    virtual std::vector<std::string> Texts() const = 0;
    // What a touch at `pixel` reaches: the name of the button it lands in, else the name of the
    // object that takes it; empty when it goes on to the world (the board).
    virtual std::string TouchedAt(platform::Vector2 pixel) const = 0;
};

}  // namespace varn
