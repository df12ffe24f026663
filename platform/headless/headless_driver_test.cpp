/*
 * Drives a small board through the headless driver from start to end: screen points pass through a
 * test camera to colliders, and the event system calls the handlers on the objects it hits. The
 * components note frame numbers or count clicks, so the tests can check when an event arrived as
 * well as whether it did. Each test starts with a new driver and the same loaded scene.
 */
#include "platform/headless/headless_driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/collider_2d.h"
#include "platform/input/pointer_handlers.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

// 100 pixels a world unit, centred on screen point (500, 500), world y up.
class TestCamera : public IScreenToWorld {
  public:
    Vector3 ScreenToWorld(Vector2 p) const override {
        // The y difference is reversed because screen y grows downward: (700, 300) becomes world
        // (2, 2).
        return {(p.x - 500) / 100, (500 - p.y) / 100, 0};
    }
};

// A draggable piece that follows the finger, and a tile that counts taps; both note the frame.
class Piece : public Component,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
  public:
    std::vector<std::string> log;
    void OnBeginDrag(const PointerEventData&) override { Note("begin"); }
    void OnDrag(const PointerEventData& e) override {
        // Puts the piece's centre at the pointer, so after a drag its position is the world point
        // of the release.
        transform().SetPosition(e.worldPosition);
        Note("drag");
    }
    void OnEndDrag(const PointerEventData&) override { Note("end"); }

  private:
    void Note(const char* what) {
        // The engine's own frame number is used, so an entry such as "drag 3" ties the call to one
        // step.
        log.push_back(std::string(what) + " " + std::to_string(time().frameCount()));
    }
};

class TapCounter : public Component, public IPointerClickHandler {
  public:
    int taps = 0;
    void OnPointerClick(const PointerEventData&) override { ++taps; }
};

class Headless : public ::testing::Test {
  protected:
    HeadlessDriver driver;
    TestCamera camera;

    void SetUp() override {
        driver.SetCamera(&camera);
        driver.RegisterScene("Board", [](Scene& scene) {
            GameObject& piece = scene.CreateGameObject("Piece");
            piece.AddComponent<CircleCollider2D>();
            piece.AddComponent<Piece>();
            GameObject& tile = scene.CreateGameObject("Tile");
            tile.transform().SetPosition({3, 0, 0});
            tile.AddComponent<BoxCollider2D>();
            tile.AddComponent<TapCounter>();
        });
        driver.LoadScene("Board");
    }
};

TEST_F(Headless, DragsAndTapsReachTheSceneAtScreenPoints) {
    driver.Drag({500, 500}, {700, 300}, 4);
    Piece& piece = *driver.FindObjectOfType<Piece>();
    // The press takes frame 1, the four moves frames 2 to 5 and the release frame 6. The first
    // move both begins the drag and delivers a drag, so frame 2 appears twice.
    EXPECT_THAT(piece.log, ElementsAre("begin 2", "drag 2", "drag 3", "drag 4", "drag 5", "end 6"));
    EXPECT_EQ(piece.transform().position(), (Vector3{2, 2, 0}));
    EXPECT_EQ(driver.frameCount(), 6);

    // Screen (800, 500) is world (3, 0), the tile's centre. The piece now rests at (2, 2) with
    // radius 0.5, well clear of it.
    driver.Tap({800, 500});
    EXPECT_EQ(driver.Find("Tile")->GetComponent<TapCounter>()->taps, 1);
}

TEST_F(Headless, StepsSecondsAsWholeFramesOfTheVirtualClock) {
    driver.StepSeconds(0.3);
    // 0.3 s at 1/60 s a frame is 18 frames.
    EXPECT_EQ(driver.frameCount(), 18);
    EXPECT_NEAR(driver.time(), 0.3, 1e-9);
    driver.StepSeconds(0.01);  // less than a frame still takes one
    EXPECT_EQ(driver.frameCount(), 19);
}

TEST_F(Headless, LoadingAgainBuildsTheSceneAfresh) {
    // Leaves the piece at world (1, 0) with entries in its log, so a piece that survived the
    // reload would fail the checks below.
    driver.Drag({500, 500}, {600, 500}, 2);
    driver.LoadScene("Board");
    // Looked up after the load, because the reload replaces the earlier objects. The count of one
    // at the end shows that the old piece is no longer found beside the new one.
    Piece* piece = driver.FindObjectOfType<Piece>();
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->log.empty());
    EXPECT_EQ(piece->transform().position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(driver.FindObjectsOfType<Piece>().size(), 1u);
}

}  // namespace
}  // namespace platform
