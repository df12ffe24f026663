/*
 * Places colliders on real scene objects and probes them with world points, without an engine or
 * any frames. The first two tests check each shape under its object's transform, and the last
 * checks which colliders the point query returns and in what order.
 */
#include "platform/input/collider_2d.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/scene_manager.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Colliders : public ::testing::Test {
  protected:
    // Declared in the order they depend on each other: the scheduler and the delayed calls are
    // built from the clock, and the scene manager from all three.
    GameTime time;
    RoutineScheduler routines{time};
    DelayedCalls calls{time};
    SceneManager scenes{time, routines, calls};

    template <class T>
    T& Add(const char* name, Vector3 position) {
        GameObject& object = scenes.CreateGameObject(name);
        object.transform().SetLocalPosition(position);
        return object.AddComponent<T>();
    }
};

TEST_F(Colliders, BoxesTurnAndScaleWithTheirObject) {
    BoxCollider2D& box = Add<BoxCollider2D>("box", {10, 0, 0});
    box.size = {2, 1};
    box.offset = {1, 0};  // covers x 10..12, y −0.5..0.5
    EXPECT_TRUE(box.OverlapPoint({11.9f, 0.4f}));
    EXPECT_TRUE(box.OverlapPoint({12, 0.5f})) << "edges count";
    EXPECT_FALSE(box.OverlapPoint({9.9f, 0}));
    box.transform().SetLocalRotation(90);      // now x 9.5..10.5, y 0..2
    box.transform().SetLocalScale({1, 3, 1});  // local y stretched: x 8.5..11.5
    // Relative to the object the point is (-1.4, 1.9). Undoing the turn gives (1.9, 1.4), and
    // undoing the scale gives y of about 0.47, within the half height of 0.5.
    EXPECT_TRUE(box.OverlapPoint({8.6f, 1.9f}));
    EXPECT_FALSE(box.OverlapPoint({11.9f, 0.4f}));
}

TEST_F(Colliders, CirclesScaleByTheLargerAxis) {
    CircleCollider2D& circle = Add<CircleCollider2D>("circle", {0, 0, 0});
    circle.radius = 1;
    // The squared distance is 0.98 here, within 1, but 1.28 for the next point. At scale (0.5, 2)
    // the radius becomes 2, and 3.92 is within 4.
    EXPECT_TRUE(circle.OverlapPoint({0.7f, 0.7f}));
    EXPECT_FALSE(circle.OverlapPoint({0.8f, 0.8f}));
    circle.transform().SetLocalScale({0.5f, 2, 1});
    EXPECT_TRUE(circle.OverlapPoint({1.4f, 1.4f}));
}

TEST_F(Colliders, ThePointQueryListsNearestFirstThenNewestFirst) {
    BoxCollider2D& tile = Add<BoxCollider2D>("tile", {0, 0, 0});
    CircleCollider2D& tip = Add<CircleCollider2D>("tip", {0, 0, 0});
    BoxCollider2D& front = Add<BoxCollider2D>("front", {0, 0, -1});
    BoxCollider2D& back = Add<BoxCollider2D>("back", {0, 0, 2});
    BoxCollider2D& elsewhere = Add<BoxCollider2D>("elsewhere", {5, 0, 0});
    // The tip precedes the tile because both lie at z 0 and it was created later.
    EXPECT_THAT(OverlapPointAll(scenes, {0.1f, 0.1f}), ElementsAre(&front, &tip, &tile, &back));
    EXPECT_THAT(OverlapPointAll(scenes, {5, 0}), ElementsAre(&elsewhere));

    // One collider is switched off itself and the other through its object, and the query must
    // leave out both.
    front.SetEnabled(false);
    back.gameObject().SetActive(false);
    EXPECT_THAT(OverlapPointAll(scenes, {0.1f, 0.1f}), ElementsAre(&tip, &tile));
    EXPECT_THAT(OverlapPointAll(scenes, {3, 3}), IsEmpty());
}

}  // namespace
}  // namespace platform
