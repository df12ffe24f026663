/*
 * Drives EventSystem against a real SceneManager: the tests place objects with Tip or by hand,
 * queue events in screen pixels, call Dispatch and compare what was recorded with the exact
 * sequence expected. The receivers append to one shared log, so the order of calls across objects
 * is checked as well as the calls themselves. Nothing reaches a handler until Dispatch runs, so a
 * test can play a whole gesture in one dispatch or spread it over several frames.
 */
#include "platform/input/event_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log.h"
#include "platform/input/collider_2d.h"
#include "platform/input/pointer_handlers.h"
#include "platform/scene/scene_manager.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// 100 pixels a world unit, world y up while screen y runs down.
class TestCamera : public IScreenToWorld {
  public:
    // For example, screen (150, 108) becomes world (1.5, -1.08, 0).
    Vector3 ScreenToWorld(Vector2 p) const override { return {p.x / 100, -p.y / 100, 0}; }
};

// Logs every pointer event it receives as "name.Event".
class Receiver : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
  public:
    // Implementing all six interfaces makes one object the press, click and drag receiver, so
    // crossing the threshold sends it no early OnPointerUp.
    explicit Receiver(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(const PointerEventData& e) override {
        Write(e.button == PointerButton::Right    ? "Down(right)"
              : e.button == PointerButton::Middle ? "Down(middle)"
                                                  : "Down");
    }
    void OnPointerUp(const PointerEventData& e) override {
        Write(e.dragging ? "Up(dragging)" : "Up");
    }
    void OnPointerClick(const PointerEventData&) override { Write("Click"); }
    void OnBeginDrag(const PointerEventData&) override { Write("BeginDrag"); }
    void OnDrag(const PointerEventData& e) override {
        Write("Drag");
        lastWorld = e.worldPosition;
    }
    void OnEndDrag(const PointerEventData&) override { Write("EndDrag"); }
    Vector3 lastWorld;

  private:
    void Write(const char* what) { log_.push_back(gameObject().name() + "." + what); }
    std::vector<std::string>& log_;
};

// Receives presses and clicks only, as a button does.
class PressOnly : public Component,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerClickHandler {
  public:
    // Without IDragHandler, the search for a drag receiver passes over this object and goes on to
    // its parent.
    explicit PressOnly(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(const PointerEventData&) override { log_.push_back("button.Down"); }
    void OnPointerUp(const PointerEventData& e) override {
        log_.push_back(e.dragging ? "button.Up(dragging)" : "button.Up");
    }
    void OnPointerClick(const PointerEventData&) override { log_.push_back("button.Click"); }

  private:
    std::vector<std::string>& log_;
};

// Members are built in this order and destroyed in reverse: the clock exists before the routines,
// calls and scenes that are built from it, and the log outlives the scenes whose components write
// to it.
class Pointers : public ::testing::Test {
  protected:
    std::vector<std::string> log;
    GameTime time;
    RoutineScheduler routines{time};
    DelayedCalls calls{time};
    SceneManager scenes{time, routines, calls};
    EventSystem events{scenes};
    TestCamera camera;

    void SetUp() override { events.SetCamera(&camera); }

    // A receiver with a unit box collider centred on the world point under `screen`.
    Receiver& Tip(const char* name, Vector2 screen) {
        GameObject& object = scenes.CreateGameObject(name);
        // The centre goes through the same camera as the pointer, so a press at `screen` lands in
        // the middle of the box, which reaches 50 px to each side.
        object.transform().SetPosition(camera.ScreenToWorld(screen));
        object.AddComponent<BoxCollider2D>();
        return object.AddComponent<Receiver>(log);
    }
};

TEST_F(Pointers, NoDragBelowTheThresholdAndAClickOnRelease) {
    Tip("tip", {100, 100});
    events.PointerDown({100, 100});
    events.PointerMove({109, 100});  // 9 px of the 10
    events.PointerUp({109, 100});
    events.Dispatch();
    EXPECT_THAT(log, ElementsAre("tip.Down", "tip.Up", "tip.Click"));
}

TEST_F(Pointers, PastTheThresholdDragEventsFollowAndNoClick) {
    Receiver& tip = Tip("tip", {100, 100});
    events.PointerDown({100, 100});
    events.Dispatch();
    // The comparison includes the threshold itself, so this single move yields both BeginDrag and
    // the first Drag.
    events.PointerMove({106, 108});  // exactly 10 px away
    events.Dispatch();
    events.PointerMove({106, 108});  // no movement: no drag event
    events.PointerMove({150, 108});
    events.Dispatch();
    events.PointerUp({150, 108});
    events.Dispatch();
    EXPECT_THAT(log, ElementsAre("tip.Down", "tip.BeginDrag", "tip.Drag", "tip.Drag",
                                 "tip.Up(dragging)", "tip.EndDrag"));
    // The release sends no OnDrag, so lastWorld still holds the move to (150, 108): 150 / 100 and
    // -108 / 100.
    EXPECT_FLOAT_EQ(tip.lastWorld.x, 1.5f);
    EXPECT_FLOAT_EQ(tip.lastWorld.y, -1.08f);
}

TEST_F(Pointers, ADragOverAButtonInsideADraggableReleasesTheButtonAtOnce) {
    // A scrolling list (drag receiver) holding a button (press receiver).
    GameObject& list = scenes.CreateGameObject("list");
    list.AddComponent<BoxCollider2D>().size = {10, 10};
    list.AddComponent<Receiver>(log);
    // As a child of the list, the button lets the drag search climb to the list, while the press
    // search stops at the button.
    GameObject& button = scenes.CreateGameObject("button", &list.transform());
    button.AddComponent<PressOnly>(log);
    struct OnlyButton : IPointerHitTester {
        GameObject* button;
        GameObject* HitTest(Vector2) const override { return button; }
    } tester;
    tester.button = &button;
    events.AddHitTester(&tester);

    events.PointerDown({0, 0});
    events.PointerMove({0, 30});
    events.PointerUp({0, 30});
    events.Dispatch();
    // The button is let go between BeginDrag and the first Drag. The release then adds only
    // list.EndDrag, because the press receiver was cleared when the drag began.
    EXPECT_THAT(log, ElementsAre("button.Down", "list.BeginDrag", "button.Up(dragging)",
                                 "list.Drag", "list.EndDrag"));
}

TEST_F(Pointers, AClickNeedsTheReleaseOverThePressedReceiver) {
    Tip("a", {100, 100});
    Tip("b", {105, 300});
    events.SetDragThreshold(1000);
    events.PointerDown({100, 100});
    events.PointerUp({105, 300});
    events.Dispatch();
    // The boxes lie about 200 px apart, so the release hits b. That object handles clicks but did
    // not receive the press, so neither of the two gets a Click.
    EXPECT_THAT(log, ElementsAre("a.Down", "a.Up"));
}

TEST_F(Pointers, TheInterfaceCatchesFirstAndBlocksWithoutAHandler) {
    Tip("tile", {100, 100});
    // The panel carries no handler, so the press finds no receiver there, and the tile beneath
    // must still hear nothing.
    GameObject& panel = scenes.CreateGameObject("panel");
    struct Panel : IPointerHitTester {
        GameObject* panel;
        bool covering = true;
        GameObject* HitTest(Vector2) const override { return covering ? panel : nullptr; }
    } ui;
    ui.panel = &panel;
    events.AddHitTester(&ui);
    events.PointerDown({100, 100});
    events.PointerUp({100, 100});
    events.Dispatch();
    EXPECT_THAT(log, IsEmpty()) << "the panel swallows the touch";
    // A null result lets the point through to the colliders, so the same gesture now reaches the
    // tile.
    ui.covering = false;
    events.PointerDown({100, 100});
    events.PointerUp({100, 100});
    events.Dispatch();
    EXPECT_THAT(log, ElementsAre("tile.Down", "tile.Up", "tile.Click"));
}

TEST_F(Pointers, TwoFingersAreTrackedApart) {
    Tip("left", {100, 100});
    Tip("right", {400, 100});
    events.PointerDown({100, 100}, 0);
    events.PointerDown({400, 100}, 1);
    // This move of 50 px begins a drag for pointer 1 only; pointer 0 has its own entry and still
    // ends in a click.
    events.PointerMove({400, 150}, 1);
    events.PointerUp({100, 100}, 0);
    events.PointerUp({400, 150}, 1);
    events.Dispatch();
    EXPECT_THAT(log, ElementsAre("left.Down", "right.Down", "right.BeginDrag", "right.Drag",
                                 "left.Up", "left.Click", "right.Up(dragging)", "right.EndDrag"));
}

TEST_F(Pointers, UnpairedPressesAndReleasesAreReported) {
    Tip("tip", {100, 100});
    std::vector<std::string> lines;
    const LogSink previous =
        SetLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    events.PointerUp({100, 100}, 3);
    events.PointerDown({100, 100});
    events.PointerDown({100, 100});
    events.Dispatch();
    // The previous sink must be back before `lines` goes out of scope, because the temporary one
    // writes to it by reference.
    SetLogSink(previous);
    EXPECT_THAT(
        lines,
        ElementsAre("[Input] Pointer 3 was released without being pressed; the release is ignored.",
                    "[Input] Pointer 0 was pressed again before being released; the earlier "
                    "press is released first."));
    // The second press first releases the earlier one at its last position, still over the tip,
    // which counts as a click. Its own Down follows and leaves the pointer held.
    EXPECT_THAT(log, ElementsAre("tip.Down", "tip.Up", "tip.Click", "tip.Down"));
    EXPECT_TRUE(events.IsPointerDown());
}

TEST_F(Pointers, TheBackKeyHoldsForOneDispatchAndFocusReachesComponents) {
    struct FocusProbe : Component {
        std::vector<bool> seen;
        void OnApplicationFocus(bool focus) override { seen.push_back(focus); }
    };
    FocusProbe& probe = scenes.CreateGameObject("probe").AddComponent<FocusProbe>();
    events.BackKey();
    events.SetApplicationFocus(false);
    events.Dispatch();
    EXPECT_TRUE(events.backKeyReleased());
    EXPECT_FALSE(events.hasFocus());
    events.SetApplicationFocus(true);
    events.Dispatch();
    EXPECT_FALSE(events.backKeyReleased());
    EXPECT_THAT(probe.seen, ElementsAre(false, true));
}

TEST_F(Pointers, APressSaysWhichButtonAndTheWheelAddsUpForOneDispatch) {
    Tip("tip", {100, 100});
    events.PointerDown({100, 100}, 0, PointerButton::Right);
    events.PointerUp({100, 100});
    events.PointerDown({100, 100}, 0, PointerButton::Middle);
    events.PointerUp({100, 100});
    events.PointerDown({100, 100});
    events.PointerUp({100, 100});
    events.Scroll(1);
    events.Scroll(-3);
    events.Dispatch();
    EXPECT_THAT(log, ElementsAre("tip.Down(right)", "tip.Up", "tip.Click", "tip.Down(middle)",
                                 "tip.Up", "tip.Click", "tip.Down", "tip.Up", "tip.Click"));
    // The notches add up to 1 - 3 = -2, and the next dispatch, with an empty queue, starts again
    // from 0.
    EXPECT_EQ(events.scrollDelta(), -2);
    events.Dispatch();
    EXPECT_EQ(events.scrollDelta(), 0);
}

TEST_F(Pointers, AReceiverDestroyedMidGestureGetsNothingMore) {
    Receiver& tip = Tip("tip", {100, 100});
    events.PointerDown({100, 100});
    events.Dispatch();
    // Destroying the object leaves the Refs held for this pointer empty. Otherwise the move of 100
    // px would send BeginDrag and Drag, and the release Up and EndDrag.
    scenes.DestroyImmediate(tip.gameObject());
    events.PointerMove({100, 200});
    events.PointerUp({100, 200});
    events.Dispatch();
    EXPECT_THAT(log, ElementsAre("tip.Down"));
}

}  // namespace
}  // namespace platform
