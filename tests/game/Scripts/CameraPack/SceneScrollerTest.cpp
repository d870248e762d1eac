// The scroller: limits, the glide after release, no glide without movement, and the freeze while a dialog is open.
#include <gtest/gtest.h>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Camera.h"
#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Scenes/SceneKit.h"
#include "Scripts/CameraPack/SceneScroller.h"
#include "Scripts/Core/GameStatics.h"
#include "TestSupport.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

// Drives the scroller by calling its pointer handlers directly, without the event system or
// scripted input. Tests give world points, and Screen turns them into the pixel positions the
// handlers expect, so distances can be compared with the content's position.
class SceneScrollerTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        Core::ResetGameStatics();
        HeadlessAppTest::SetUp();
        LoadTestScene([](Engine::Scene& s) { Scenes::MakeMainCamera(s, Engine::Color::black()); }, "Scroller");
        auto& scene = *Engine::Scenes().activeScene();
        content = &scene.CreateObject("Content");
        scroller = &scene.CreateObject("Scroller").AddComponent<SceneScroller>();
        scroller->SetCamera(Engine::Camera::main());
        scroller->SetMovableContent(content->transform());
        // Limits of -5 to 5 on x and -3 to 3 on y; the glide goal in the tests has to stay inside
        // them to be reached.
        scroller->SetConstraints(-5.0f, 5.0f, -3.0f, 3.0f);
        app().RunFrame();
    }
    void TearDown() override
    {
        HeadlessAppTest::TearDown();
        Core::ResetGameStatics();
    }
    /// Screen point of a world point.
    static Engine::Vector2 Screen(Engine::Vector2 world)
    {
        // The point lies on the plane z = 0, where the content is.
        return Engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0.0f});
    }
    void Press(Engine::Vector2 world)
    {
        Engine::PointerEventData data;
        data.position = Screen(world);
        scroller->OnPointerDown(data);
    }
    void Drag(Engine::Vector2 world)
    {
        Engine::PointerEventData data;
        data.position = Screen(world);
        scroller->OnDrag(data);
    }
    void Release(Engine::Vector2 world)
    {
        Engine::PointerEventData data;
        data.position = Screen(world);
        scroller->OnPointerUp(data);
    }
    Engine::Vector2 At() const { return content->transform().position(); }

    Engine::GameObject* content = nullptr;
    SceneScroller* scroller = nullptr;
};

TEST_F(SceneScrollerTest, ADragPastTheLimitStopsAtTheLimit)
{
    Press({0.0f, 0.0f});
    // One drag event covers just a part of the way to the finger, so it is repeated until the
    // content has had time to arrive. The finger at 20 is far past the limit of 5.
    for (int i = 0; i < 200; ++i)
        Drag({20.0f, 0.0f});
    EXPECT_NEAR(At().x, 5.0f, 1e-3f);
    // The tolerance above would accept a slight overshoot; this does not.
    EXPECT_LE(At().x, 5.0f);
}

TEST_F(SceneScrollerTest, AReleaseAfterAFastDragGlidesOnByTwelveTimesTheLagAndSettles)
{
    Press({0.0f, 0.0f});
    Drag({0.2f, 0.0f}); // the content covers 15 % of the way: 0.03, a lag of 0.17
    // Read before the release, while the content still trails the finger. With a lag of 0.2 - 0.03
    // = 0.17 the goal is 0.2 + 12 * 0.17 = 2.24, well inside the limit of 5.
    const float lag = 0.2f - At().x;
    Release({0.2f, 0.0f});
    const float goal = 0.2f + 12.0f * lag;
    app().Step(20.0);
    EXPECT_EQ(scroller->State(), SceneScroller::ScrollerState::Resting);
    EXPECT_NEAR(At().x, goal, 0.002f);
    EXPECT_NEAR(At().y, 0.0f, 1e-4f);
    EXPECT_TRUE(SceneScroller::ApproximatelyEquals(At(), {goal, 0.0f}) || std::abs(At().x - goal) < 0.002f);
}

TEST_F(SceneScrollerTest, APressAndReleaseWithoutMovementDoesNotGlide)
{
    // The content sits away from the pressed point, so a scroller that pulled it to the finger on
    // press or release would be noticed.
    content->transform().SetPosition({1.0f, 1.0f, 0.0f});
    Press({2.0f, 2.0f});
    Release({2.0f, 2.0f});
    app().Step(3.0);
    EXPECT_NEAR(At().x, 1.0f, 1e-4f);
    EXPECT_NEAR(At().y, 1.0f, 1e-4f);
}

TEST_F(SceneScrollerTest, WhileADialogIsOpenNothingMovesUntilItCloses)
{
    // Leaves a glide pending: the content covers 0.15 of the 1.0, and the release at a lag of 0.85
    // starts it.
    Press({0.0f, 0.0f});
    Drag({1.0f, 0.0f});
    Release({1.0f, 0.0f});
    Messenger::Broadcast(MessengerKeys::ON_DIALOG_OPENED);
    const Engine::Vector2 before = At();
    // This press and drag must be dropped entirely. If they replaced the waiting glide or moved
    // the content, one of the two checks below would fail.
    Press({0.0f, 0.0f});
    Drag({4.0f, 2.0f});
    app().Step(2.0);
    EXPECT_EQ(At(), before) << "presses, drags and the glide wait";
    Messenger::Broadcast(MessengerKeys::ON_DIALOG_CLOSED);
    app().Step(5.0);
    EXPECT_GT(At().x, before.x) << "the glide goes on once the dialog is closed";
}
} // namespace
