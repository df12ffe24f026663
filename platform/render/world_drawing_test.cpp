/*
 * Checks the path from scene objects to quads: sprites and particle systems built in an Engine and
 * seen through its main camera must come out with the expected place, tint, order and count. The
 * tests share a fixture with a 400 x 300 screen and a camera showing 3 units of height, so the
 * world origin falls on pixel (200, 150). Several tests draw or ask once before changing the
 * scene, to prove that cached component lists are rebuilt. The last two cover how cameras are
 * found and how they convert points.
 */
#include "platform/render/world_drawing.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"

namespace platform {
namespace {

class WorldDrawingTest : public testing::Test {
  protected:
    WorldDrawingTest() { Screen::SetSize({400, 300}); }
    // The size is set through a static call and outlives the fixture, so another one is put in
    // place for whatever runs next.
    ~WorldDrawingTest() override { Screen::SetSize({1080, 1920}); }

    SpriteRenderer& AddSprite(const char* name, TextureId texture, Transform* parent = nullptr) {
        GameObject& object = engine.scenes().CreateGameObject(name, parent);
        SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
        sprite.sprite = {texture, {64, 64}};
        return sprite;
    }
    std::vector<Quad> Draw() {
        std::vector<Quad> quads;
        // Uses the main camera's view at the time of the call, so a camera must exist.
        AppendWorldQuads(engine.scenes(), Camera::main(engine.scenes())->View(), quads);
        return quads;
    }

    Engine engine;
    // 100 pixels a unit on the 400 x 300 screen.
    Camera& camera = engine.scenes().CreateGameObject("Camera").AddComponent<Camera>();
    // A dummy member whose initialiser sets the camera up. Members are built in declaration order,
    // so it must stay below `camera`, and `camera` below `engine`. The size is half the view's
    // height: 300 pixels / (2 x 1.5) units = 100 pixels a unit.
    int setUp = (camera.orthographicSize = 1.5f, 0);
};

TEST_F(WorldDrawingTest, DrawsEnabledRenderersOnActiveObjectsOnly) {
    AddSprite("shown", 1);
    AddSprite("disabled", 2).SetEnabled(false);
    AddSprite("inactive", 3).gameObject().SetActive(false);
    SpriteRenderer& parent = AddSprite("parent", 4);
    // The child's own flag stays on; it is hidden because its parent is switched off afterwards,
    // which must reach children already there.
    AddSprite("child of inactive", 5, &parent.transform());
    parent.gameObject().SetActive(false);
    const std::vector<Quad> quads = Draw();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texture, 1);
}

TEST_F(WorldDrawingTest, ChildrenFollowTheirParentsPlacement) {
    SpriteRenderer& parent = AddSprite("parent", 1);
    parent.transform().SetLocalPosition({1, 0});
    parent.transform().SetLocalRotation(90);
    parent.transform().SetLocalScale({0.5f, 0.5f, 1});
    SpriteRenderer& child = AddSprite("child", 2, &parent.transform());
    // The parent's scale halves (2, 0) to (1, 0), its rotation turns that to (0, 1), and its
    // position moves it to (1, 1).
    child.transform().SetLocalPosition({2, 0});
    child.size = {1, 2};
    child.color = Color{1, 0, 0, 0.5f};
    child.sortingOrder = 3;
    const std::vector<Quad> quads = Draw();
    ASSERT_EQ(quads.size(), 2u);
    const Quad& q = quads[1];
    // At world (1, 1): pixel (300, 50) from the top; half a unit wide, one unit tall.
    EXPECT_EQ(q.dest, (RectF{275, 0, 50, 100}));
    // The parent's 90 degrees counter-clockwise comes out negated, as quad angles run the other
    // way.
    EXPECT_EQ(q.angle, -90);
    EXPECT_EQ(q.tint, child.color);
    EXPECT_EQ(q.order, 3);
}

TEST_F(WorldDrawingTest, FillHidesTheTailAndSlicingKeepsCorners) {
    SpriteRenderer& arrow = AddSprite("arrow", 1);
    arrow.material.SetFloat(FILL, 0.75f);
    SpriteRenderer& panel = AddSprite("panel", 2);
    panel.sprite.border = 16;
    panel.size = {2, 1};
    panel.drawMode = SpriteDrawMode::Sliced;
    const std::vector<Quad> quads = Draw();
    // One quad from the arrow and nine from the panel, whose 200 x 100 pixels centred on (200,
    // 150) start at (100, 100).
    ASSERT_EQ(quads.size(), 10u);
    EXPECT_EQ(quads[0].dest, (RectF{150, 100, 100, 25}));  // the top quarter is left
    EXPECT_EQ(quads[1].dest, (RectF{100, 100, 25, 25}));   // a 16-texel corner is 0.25 units
}

// The drawn components are looked up again only when components come or go: what comes is
// drawn in creation order between sprites and particles, what goes is not drawn.
TEST_F(WorldDrawingTest, SpritesAndParticlesThatComeAndGoAreDrawnInCreationOrder) {
    AddSprite("first", 1);
    // This draw fills the cached list, so the later ones show that it is rebuilt.
    EXPECT_EQ(Draw().size(), 1u);
    ParticleSystem& sparks =
        engine.scenes().CreateGameObject("sparks").AddComponent<ParticleSystem>();
    sparks.sprite = {9, {64, 64}};
    sparks.settings.count = 1;
    sparks.settings.lifetime = 5;
    SpriteRenderer& last = AddSprite("last", 3);
    engine.Step(0.1f);  // the particles start on their first frame
    std::vector<TextureId> drawn;
    for (const Quad& quad : Draw())
        drawn.push_back(quad.texture);
    // Texture 9 sits between the two sprites: both kinds share one list instead of being drawn
    // kind by kind.
    EXPECT_EQ(drawn, (std::vector<TextureId>{1, 9, 3}));

    // No Step follows, so the destroyed objects must be gone from the very next draw.
    engine.scenes().DestroyImmediate(last.gameObject());
    engine.scenes().DestroyImmediate(sparks.gameObject());
    drawn.clear();
    for (const Quad& quad : Draw())
        drawn.push_back(quad.texture);
    EXPECT_EQ(drawn, (std::vector<TextureId>{1}));
}

TEST_F(WorldDrawingTest, ParticlesBurstFadeAndStop) {
    GameObject& object = engine.scenes().CreateGameObject("sparks");
    object.transform().SetPosition({1, 0, 0});
    ParticleSystem& sparks = object.AddComponent<ParticleSystem>();  // plays on its first frame
    sparks.sprite = {9, {64, 64}};
    sparks.settings.count = 5;
    sparks.settings.lifetime = 0.5f;
    sparks.sortingOrder = 7;
    // Adding the component does not start it; the first Step does.
    EXPECT_FALSE(sparks.isPlaying());
    engine.Step(0.25f);
    EXPECT_TRUE(sparks.isPlaying());
    std::vector<Quad> quads = Draw();
    ASSERT_EQ(quads.size(), 5u);
    EXPECT_EQ(quads[0].texture, 9);
    EXPECT_EQ(quads[0].order, 7);
    // Half of the 0.5 second lifetime has passed, leaving half the alpha.
    EXPECT_NEAR(quads[0].tint.a, 0.5f, 1e-5);
    engine.Step(0.25f);
    EXPECT_FALSE(sparks.isPlaying());
    EXPECT_TRUE(Draw().empty());

    sparks.repeatEvery = 0.2f;
    sparks.Play();
    // 0.25 seconds passes the 0.2 second repeat once and stays below the 0.5 second lifetime, so
    // two bursts of 5 are alive.
    engine.Step(0.25f);
    EXPECT_EQ(Draw().size(), 10u);  // the first burst still fading, the second just out
    object.SetActive(false);
    // Deactivating the object stops the particles at once, without another Step.
    EXPECT_FALSE(sparks.isPlaying());
}

TEST_F(WorldDrawingTest, MainCameraConvertsBetweenWorldAndScreen) {
    Camera& second = engine.scenes().CreateGameObject("second").AddComponent<Camera>();
    // With both cameras enabled the one created first is main; the second takes over while the
    // first is disabled.
    EXPECT_EQ(Camera::main(engine.scenes()), &camera);
    camera.SetEnabled(false);
    EXPECT_EQ(Camera::main(engine.scenes()), &second);
    camera.SetEnabled(true);

    camera.transform().SetPosition({2, 1, -10});
    EXPECT_EQ(camera.pixelWidth(), 400);
    EXPECT_EQ(camera.pixelHeight(), 300);
    // One unit right of the camera is 200 + 100 = 300 pixels, and the same height is the middle
    // row, 150. The z of 4 passes through unchanged, not measured from the camera's -10.
    EXPECT_EQ(camera.WorldToScreenPoint({3, 1, 4}), (Vector3{300, 150, 4}));
    // Screen y runs downwards: the left edge is 2 - 2 = 0 and the bottom edge is 1 - 1.5 = -0.5.
    // The z of 7 is dropped for 0.
    EXPECT_EQ(camera.ScreenToWorldPoint({0, 300, 7}), (Vector3{0, -0.5f, 0}));
}

// The cameras are looked up again only when components come or go: one that comes or goes
// must be seen as it is at the next ask.
TEST_F(WorldDrawingTest, CamerasThatComeAndGoAreFoundAsTheyAre) {
    std::vector<Camera*> targets;
    Camera::targetCameras(engine.scenes(), targets);
    // The fixture's camera has no target texture, so it does not count as a target camera.
    EXPECT_TRUE(targets.empty());

    GameObject& boardObject = engine.scenes().CreateGameObject("board");
    Camera& board = boardObject.AddComponent<Camera>();
    board.targetTexture = {5, {40, 30}};
    Camera::targetCameras(engine.scenes(), targets);
    EXPECT_EQ(targets, std::vector<Camera*>{&board});
    EXPECT_EQ(Camera::screenCamera(engine.scenes()), &camera);

    engine.scenes().DestroyImmediate(camera.gameObject());
    // A camera drawing to a texture can still be main, but it is not a screen camera.
    EXPECT_EQ(Camera::main(engine.scenes()), &board);
    EXPECT_EQ(Camera::screenCamera(engine.scenes()), nullptr);
    engine.scenes().DestroyImmediate(boardObject);
    // `targets` still holds the destroyed board here, so the call must empty the list it is given.
    Camera::targetCameras(engine.scenes(), targets);
    EXPECT_TRUE(targets.empty());
    EXPECT_EQ(Camera::main(engine.scenes()), nullptr);
}

}  // namespace
}  // namespace platform
