// The gameplay screen's picture joins each board when its load is announced, never before, and
// follows the screen's size.
#include <gtest/gtest.h>

#include "core/log_capture.h"
#include "framework/test_world.h"
#include "framework/varn_context_view.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/test_world.h"
#include "screens/gameplay_view_mediator.h"

namespace VarnFramework::Gameplay {
namespace {

using platform::Camera;
using platform::PixelSize;

// Binds just the signal and the view's mediator. No level is really loaded here: the tests make
// the camera and announce the load themselves, which lets them look at the state between the two.
class LoadsForTest final : public Context::ContextModule {
  public:
    void MapBindings() override {
        injectionBinder->Bind<GameplayLoadedSignal>();
        mediationBinder->Bind<GameplayView>().To<GameplayViewMediator>();
    }
};

// Start-up does nothing, so no load is announced before a test asks for one.
struct NoStartUp final : Context::IContextInitializer {
    void InitializeContext() override {}
};
class ViewContext final : public Context::VarnContext<NoStartUp> {
  protected:
    void AddModules() override { Add<LoadsForTest>(); }
};

class GameplayViewTest : public ::testing::Test {
  protected:
    GameplayViewTest() {
        // The builder runs during the constructor body, after the member initialisers, so the
        // pointers it stores in `picture` and `view` are not reset to null afterwards.
        world.scenes.RegisterScene("Main", [this](platform::Scene&) {
            platform::GameObject& screen = world.scenes.CreateGameObject("GameplayScreen");
            screen.AddComponent<platform::RectTransform>();
            screen.AddComponent<platform::Canvas>();
            picture = &screen.AddComponent<platform::RawImage>();
            view = &screen.AddComponent<GameplayView>();
            view->tabType = Tabs::TabType::Gameplay;
            view->rawImage = picture;
            view->renderer = &renderer;
            world.scenes.CreateGameObject("Context").AddComponent<VarnContextView<ViewContext>>();
        });
        world.scenes.LoadScene("Main");
        world.Step();
    }

    // A board scene's camera, in place of the one before, as a level load makes it.
    Camera& NewBoard() {
        // The old camera goes first, with a step before its successor is made, because the view
        // finds the board camera by name and must not meet two of them.
        if (platform::GameObject* old = world.scenes.Find(GameplayView::CAMERA_NAME))
            world.scenes.Destroy(*old);
        world.Step();
        Camera& camera =
            world.scenes.CreateGameObject(GameplayView::CAMERA_NAME).AddComponent<Camera>();
        // Gives the new camera a frame of its own without a load announced, so a view that joined
        // too early would be caught.
        world.Step();
        return camera;
    }
    // Dispatches on the context's own signal instance, the one the mediator is connected to. The
    // level passed is arbitrary, since the mediator ignores it.
    void AnnounceLoad() {
        world.scenes.FindObjectOfType<VarnContextView<ViewContext>>()
            ->GetContext()
            ->Container()
            .GetInstance<GameplayLoadedSignal>()
            .Dispatch({0, 0});
        world.Step();
    }

    // Declared before the world, so the screen and the renderer exist when the world is built and
    // outlive it when the members are destroyed in reverse order.
    platform::ScreenForTest screen{{540, 960}};
    platform::OffscreenRenderer renderer{540, 960};
    TestWorld world;
    LogCapture log;
    platform::RawImage* picture = nullptr;
    GameplayView* view = nullptr;
};

TEST_F(GameplayViewTest, ABoardIsJoinedWhenItsLoadIsAnnounced) {
    Camera& first = NewBoard();
    // The camera exists but has not been announced: neither it nor the picture may have a texture
    // yet.
    EXPECT_EQ(first.targetTexture.texture, 0);
    EXPECT_EQ(picture->texture, 0);

    AnnounceLoad();
    EXPECT_EQ(view->BoardCamera(), &first);
    ASSERT_NE(first.targetTexture.texture, 0);
    EXPECT_EQ(first.targetTexture.size, (PixelSize{540, 960}));
    EXPECT_EQ(picture->texture, first.targetTexture.texture);
    EXPECT_TRUE(first.enabled());

    view->Deactivate();  // another tab is shown while the next level loads
    // This destroys the first camera, so `first` must not be used from here on.
    Camera& second = NewBoard();
    AnnounceLoad();
    EXPECT_EQ(view->BoardCamera(), &second);
    EXPECT_EQ(picture->texture, second.targetTexture.texture);
    // A hidden view still joins the new board and gives it a texture, but leaves its camera
    // switched off.
    EXPECT_FALSE(second.enabled());
    EXPECT_FALSE(log.Contains(LogLevel::Error, "GameplayCamera not found"));
}

TEST_F(GameplayViewTest, AResizedScreenGetsAPictureOfItsSize) {
    Camera& camera = NewBoard();
    AnnounceLoad();
    // No second load is announced: a single step after the resize has to be enough for the view to
    // replace the texture and pass the new one to both camera and picture.
    platform::Screen::SetSize({700, 900});
    world.Step();
    EXPECT_EQ(camera.targetTexture.size, (PixelSize{700, 900}));
    EXPECT_EQ(renderer.TextureSize(camera.targetTexture.texture), (PixelSize{700, 900}));
    EXPECT_EQ(picture->texture, camera.targetTexture.texture);
}

// NewBoard is not called, so the announcement finds no camera: the view must log the error and
// hold a null camera.
TEST_F(GameplayViewTest, ALoadWithoutABoardCameraIsReported) {
    AnnounceLoad();
    EXPECT_EQ(view->BoardCamera(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Gameplay] GameplayCamera not found."));
}

}  // namespace
}  // namespace VarnFramework::Gameplay
