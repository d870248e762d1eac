// The simpler scene cameras: the transition camera's pinch stays within its sizes, and the vertical scroller's
// fling is refused when it would leave the heights it allows.
#include <gtest/gtest.h>

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Scene.h"
#include "Engine/Tweens.h"
#include "Scenes/SceneKit.h"
#include "Scripts/CameraPack/CameraTransitionController.h"
#include "Scripts/CameraPack/MoveCamera.h"
#include "Scripts/Core/GameStatics.h"
#include "TestSupport.h"

namespace
{
// Fixture with a scene that holds just a main camera; each test adds the controller it needs to
// that camera. The game statics are reset on both sides of a test so that nothing carries over.
class MapCamerasTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        Core::ResetGameStatics();
        HeadlessAppTest::SetUp();
        LoadTestScene([](Engine::Scene& s) { Scenes::MakeMainCamera(s, Engine::Color::black()); }, "Cameras");
        // Borrowed from the scene, so it can be fetched only after the scene is loaded.
        camera = Engine::Camera::main();
    }
    void TearDown() override
    {
        HeadlessAppTest::TearDown();
        Core::ResetGameStatics();
    }
    Engine::Camera* camera = nullptr;
};

TEST_F(MapCamerasTest, APinchOnTheTransitionCameraStaysWithinItsSizes)
{
    camera->gameObject().AddComponent<CameraTransitionController>();
    app().RunFrame();
    struct Case
    {
        const char* name;
        float from;
        float to;
        float expected;
    };
    const Case cases[] = {{"apart", 20.0f, 340.0f, 4.0f}, {"together", 340.0f, 10.0f, 18.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both cases share one camera, so the size is put back to 10, between the expected limits
        // 4 and 18.
        camera->SetOrthographicSize(10.0f);
        auto& script = Engine::Input::script();
        script.Press({360.0f - c.from, 640.0f}, 1).Together().Press({360.0f + c.from, 640.0f}, 2);
        for (int i = 1; i <= 10; ++i)
        {
            // Both fingers keep the same distance from x = 360, so the pinch centre stays put. For
            // "apart" the first step gives 20 + 320 / 10 = 52 and the last gives 340.
            const float half = c.from + (c.to - c.from) * static_cast<float>(i) / 10.0f;
            script.Move({360.0f - half, 640.0f}, 1).Together().Move({360.0f + half, 640.0f}, 2);
        }
        script.Release(1).Together().Release(2);
        // Press, ten moves and release make 12 steps; 14 frames leave two to spare.
        app().RunFrames(14);
        EXPECT_FLOAT_EQ(camera->orthographicSize(), c.expected);
    }
}

TEST_F(MapCamerasTest, AFlingThatWouldLeaveTheHeightsIsNotStarted)
{
    auto& mover = camera->gameObject().AddComponent<MoveCamera>();
    mover.SetYConstraints(-100.0f, 100.0f);
    app().RunFrame();
    struct Case
    {
        const char* name;
        float startY;
        bool flings;
    };
    const Case cases[] = {{"inside", 10.0f, true}, {"past the top", 24.9f, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fling left from the previous case would still be tweening this transform and spoil the
        // check below.
        Engine::Tweens::KillAll();
        // The drag is the same 600 pixels in both cases, so the start height alone decides whether
        // the fling is allowed.
        camera->transform().SetPosition({0.0f, c.startY, -10.0f});
        // The finger moves down: the camera climbs.
        Engine::Input::script().Drag({360.0f, 900.0f}, {360.0f, 300.0f}, 6, 1);
        app().RunFrames(9);
        EXPECT_EQ(Engine::Tweens::IsTweening(&camera->transform()), c.flings);
    }
}
} // namespace
