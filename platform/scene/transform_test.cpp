/*
 * These tests pin down the arithmetic and hierarchy rules of Transform on objects made through a
 * real SceneManager. Each test builds its own World, so no objects carry over between them. No
 * frame is stepped, because placement and parenting take effect at once.
 */
#include "platform/scene/transform.h"

#include <gtest/gtest.h>

#include "core/log.h"
#include "platform/scene/scene_manager.h"

namespace platform {
namespace {

// Members are built in declaration order, so time exists before what is constructed from it, and
// scenes is destroyed first.
struct World {
    GameTime time;
    RoutineScheduler routines{time};
    DelayedCalls calls{time};
    SceneManager scenes{time, routines, calls};
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    // Exact comparison would fail, as the float cosine of 90 degrees is not quite 0.
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Transform, WorldPlacementComposesParentScaleRotationAndPosition) {
    World world;
    Transform& board = world.scenes.CreateGameObject("Board").transform();
    board.SetLocalPosition({10, 5, 0});
    board.SetLocalRotation(90);
    board.SetLocalScale({2, 2, 1});
    Transform& tile = world.scenes.CreateGameObject("Tile", &board).transform();
    tile.SetLocalPosition({1, 0, 0});
    tile.SetLocalRotation(45);

    ExpectNear(tile.position(), {10, 7, 0});  // (1, 0) scaled to (2, 0), turned to (0, 2)
    EXPECT_FLOAT_EQ(tile.rotation(), 135);
    ExpectNear(tile.lossyScale(), {2, 2, 1});
    ExpectNear(board.InverseTransformPoint(tile.position()), {1, 0, 0});

    // Relative to the board the target is (-6, 0); turned back by 90 degrees it is (0, 6), and
    // halved by the scale (0, 3).
    tile.SetPosition({4, 5, 0});
    ExpectNear(tile.localPosition(), {0, 3, 0});
    ExpectNear(tile.position(), {4, 5, 0});
}

TEST(Transform, ReparentingKeepsWorldPlacementOrLocalValues) {
    World world;
    Transform& a = world.scenes.CreateGameObject("A").transform();
    a.SetLocalPosition({3, 0, 0});
    a.SetLocalScale({2, 2, 2});
    Transform& b = world.scenes.CreateGameObject("B").transform();
    b.SetLocalPosition({1, 1, 0});

    // From A the world point (1, 1) lies at (-2, 1), halved to (-1, 0.5). The local scale becomes
    // 0.5, which A's 2 brings back to 1.
    b.SetParent(&a);
    ExpectNear(b.position(), {1, 1, 0});
    ExpectNear(b.localPosition(), {-1, 0.5f, 0});
    ExpectNear(b.lossyScale(), {1, 1, 1});

    Transform& c = world.scenes.CreateGameObject("C").transform();
    c.SetLocalPosition({1, 1, 0});
    // The local (1, 1) is kept, so the object jumps in the world: doubled to (2, 2) and moved by 3
    // to (5, 2).
    c.SetParent(&a, false);
    ExpectNear(c.localPosition(), {1, 1, 0});
    ExpectNear(c.position(), {5, 2, 0});
}

TEST(Transform, SiblingOrderMovesAndClamps) {
    World world;
    Transform& parent = world.scenes.CreateGameObject("Parent").transform();
    for (const char* name : {"a", "b", "c", "d"})
        world.scenes.CreateGameObject(name, &parent);
    auto order = [&] {
        std::string names;
        for (int i = 0; i < parent.childCount(); ++i)
            names += parent.GetChild(i).gameObject().name();
        return names;
    };
    // Each step works on the order the previous one left, so the steps cannot be swapped freely.
    parent.GetChild(0).SetSiblingIndex(2);
    EXPECT_EQ(order(), "bcad");
    parent.GetChild(3).SetAsFirstSibling();
    EXPECT_EQ(order(), "dbca");
    // 99 is clamped to 3, the last index, which moves b to the end.
    parent.GetChild(1).SetSiblingIndex(99);
    EXPECT_EQ(order(), "dcab");
    parent.GetChild(2).SetAsLastSibling();
    EXPECT_EQ(order(), "dcba");
    EXPECT_EQ(parent.GetChild(1).GetSiblingIndex(), 1);
    try {
        // Valid indices are 0 to 3, so this is the first one past the end.
        parent.GetChild(4);
        ADD_FAILURE() << "no child 4";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Transform::GetChild: 'Parent' has 4 children, no child 4");
    }
}

TEST(Transform, FindFollowsAPathOfNames) {
    World world;
    Transform& root = world.scenes.CreateGameObject("Root").transform();
    Transform& board = world.scenes.CreateGameObject("Board", &root).transform();
    Transform& tile = world.scenes.CreateGameObject("Tile 3", &board).transform();
    EXPECT_EQ(root.Find("Board/Tile 3"), &tile);
    EXPECT_EQ(root.Find("Board/Tile 4"), nullptr);
    // Each name is looked up among direct children, so a grandchild is not found by its name
    // alone.
    EXPECT_EQ(root.Find("Tile 3"), nullptr);
}

TEST(Transform, RefusesToParentUnderItsOwnDescendant) {
    World world;
    Transform& a = world.scenes.CreateGameObject("A").transform();
    Transform& b = world.scenes.CreateGameObject("B", &a).transform();
    std::string line;
    // The sink writes to a local variable, so the previous one is put back before that variable
    // goes out of scope.
    const LogSink previous = SetLogSink([&](LogLevel, std::string_view text) { line = text; });
    a.SetParent(&b);
    SetLogSink(previous);
    EXPECT_EQ(
        line,
        "[Scene] Cannot put 'A' under 'B': that is the object itself or one of its descendants.");
    // A refused move leaves both parents untouched.
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(a.parent(), nullptr);
}

}  // namespace
}  // namespace platform
