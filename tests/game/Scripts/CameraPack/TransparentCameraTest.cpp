// The map camera: the capped pan, the zoom clamps, the edges, what keeps the player's input away, and the
// scripted sequences.
#include <gtest/gtest.h>

#include <memory>

#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Scene.h"
#include "Scenes/SceneKit.h"
#include "Scripts/CameraPack/Commands/TranslateTransparentCommand.h"
#include "Scripts/CameraPack/Commands/VectorTranslateTransparentCommand.h"
#include "Scripts/CameraPack/Commands/ZoomTransparentCommand.h"
#include "Scripts/CameraPack/TransparentCamera.h"
#include "Scripts/CameraPack/TransparentCameraProvider.h"
#include "Scripts/CameraPack/TransparentCameraTarget.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameStatics.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/DialogTemplates.h"
#include "Scripts/GameTutorial/TutorialController.h"
#include "Scripts/GlobalMap/GlobalMapScene.h"
#include "Scripts/UI/Switcher.h"
#include "TestGameState.h"
#include "TestSupport.h"

namespace
{
using namespace CameraPack::Commands;
using GlobalMap::SceneVariant;

// Fixture for the map camera tests. MakeCamera builds a scene around a fully configured camera;
// tests then feed it scripted input or command sequences, let frames run and read the result from
// the main camera. Statics such as the touch switch outlive a scene, hence the reset before and
// after each test.
class TransparentCameraTest : public TestSupport::HeadlessAppTest
{
protected:
    // Declared before state, which keeps working with it and must be destroyed first.
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};

    void SetUp() override
    {
        Core::ResetGameStatics();
        HeadlessAppTest::SetUp();
    }
    void TearDown() override
    {
        HeadlessAppTest::TearDown();
        Core::ResetGameStatics();
    }

    /// A camera at (50, 50) over bounds 0-100 on both axes, default zoom 5, largest 10.
    TransparentCamera& MakeCamera(bool withDialogs = false)
    {
        auto& scene = LoadTestScene(
            [withDialogs](Engine::Scene& s) {
                Scenes::MakeMainCamera(s, Engine::Color::black());
                if (withDialogs)
                    Dialogs::AddDialogsCanvas(s);
            },
            "CameraScene");
        // The first root object is taken as the camera's, so the scene builder has to create the
        // main camera before the dialogs canvas.
        auto& object = *Engine::Camera::main()->gameObject().scene()->rootObjects().front();
        (void)scene;
        object.transform().SetPosition({50.0f, 50.0f, -10.0f});
        auto& camera = object.AddComponent<TransparentCamera>();
        Setups::GlobalMapSceneConfig config;
        config._kingdomsMapDefaultZoom = 5.0f;
        config._kingdomsMapMaxZoom = 10.0f;
        config._playerBaseDefaultCameraZoom = 4.0f;
        config._playerBaseMaxCameraZoom = 8.0f;
        camera.SetSceneConfig(config);
        // One entry, for the Kingdoms variant. These are the raw map edges; Init narrows them by
        // the visible area, as the edges test shows.
        camera._cameraBounds = {{SceneVariant::Kingdoms, 100.0f, 100.0f, 0.0f, 0.0f}};
        camera.moveSpeed = 3.0f;
        camera.maxDistancePerSwipe = 50.0f;
        camera.swipeSmoothness = 0.1f;
        camera.zoomSpeed = 1.0f;
        // Comes after the config, bounds and speeds are in place, since it works from them. A
        // camera that has not had this call ignores input and does not clamp.
        camera.Init(SceneVariant::Kingdoms);
        camera.SetSceneVariantCameraSettings(SceneVariant::Kingdoms);
        // Set after Init and between the limits 5 and 10, so a zoom in either direction has room
        // to show.
        Engine::Camera::main()->SetOrthographicSize(7.0f);
        app().RunFrame();
        return camera;
    }
    Engine::Vector3 Position() { return Engine::Camera::main()->transform().position(); }
};

TEST_F(TransparentCameraTest, OneSampleMovesTheTargetByTheCapOppositeToTheFinger)
{
    for (bool touch : {true, false})
    {
        SCOPED_TRACE(touch ? "finger" : "mouse");
        // Set before the camera is made, so it runs with the chosen input from its first frame.
        TransparentCamera::Statics().UseTouchInput = touch;
        TransparentCamera& camera = MakeCamera();
        const int finger = touch ? 1 : 0;
        // The pointer jumps 500 pixels in one sample, ten times the cap. Uncapped, the target
        // would move by 500 * 3 * 0.02 = 30 units instead of 3.
        Engine::Input::script().Press({100.0f, 600.0f}, finger).Move({600.0f, 600.0f}, finger);
        app().RunFrames(2);
        // The target is compared with where the camera is now, not with the start at 50, because
        // the smoothing may already have carried the camera part of the way.
        const Engine::Vector3 position = Position();
        // 50 pixels x moveSpeed 3 x the fixed step of 0.02 s, against the finger's direction.
        EXPECT_NEAR(camera.TargetPosition().x, position.x - 3.0f, 0.2f);
        EXPECT_TRUE(TransparentCamera::IsManualMoving()) << "a moving finger or a held mouse that moves is a drag";
        Engine::Input::script().Release(finger);
        app().Step(1.0);
        EXPECT_FALSE(TransparentCamera::IsManualMoving());
        EXPECT_LT(Position().x, 50.0f);
    }
}

TEST_F(TransparentCameraTest, ZoomStaysWithinTheVariantsLimits)
{
    struct Case
    {
        const char* name;
        bool touch;
        float wheel;
        float pinch; // finger spread change in pixels
        float expected;
    };
    // The large values overshoot on purpose to reach the clamps: the default zoom 5 is the
    // smallest size and 10 the largest. One notch changes the size by 0.1, from 7 to 6.9, which
    // shows the step where no clamp hides it.
    const Case cases[] = {
        {"wheel in", false, 200.0f, 0.0f, 5.0f},        {"wheel out", false, -200.0f, 0.0f, 10.0f},
        {"one notch", false, 1.0f, 0.0f, 6.9f},         {"pinch apart", true, 0.0f, 400.0f, 5.0f},
        {"pinch together", true, 0.0f, -400.0f, 10.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TransparentCamera::Statics().UseTouchInput = c.touch;
        // A new scene for each case puts the size back to 7.
        MakeCamera();
        if (c.wheel != 0.0f)
            Engine::Input::script().Scroll(c.wheel);
        else
        {
            // A shrinking pinch starts wide so that the fingers don't cross: 250 - 200 = 50 pixels
            // from the centre remain. A growing one starts at 50 and ends at 250.
            const float half = c.pinch < 0.0f ? 250.0f : 50.0f;
            const float after = half + c.pinch * 0.5f;
            Engine::Input::script().Press({360.0f - half, 640.0f}, 1).Together().Press({360.0f + half, 640.0f}, 2);
            Engine::Input::script().Move({360.0f - after, 640.0f}, 1).Together().Move({360.0f + after, 640.0f}, 2);
        }
        app().RunFrames(4);
        EXPECT_NEAR(Engine::Camera::main()->orthographicSize(), c.expected, 0.01f);
    }
}

// The same tests' camera on a 640 x 1280 screen, where half the view's width is exactly a quarter
// of its height and the edges come out as round numbers.
class TransparentCameraEdgesTest : public TransparentCameraTest
{
protected:
    void SetUp() override
    {
        TransparentCameraTest::SetUp();
        auto config = TestSupport::HeadlessConfig(_dir.path());
        config.width = 640;
        config.height = 1280;
        // The old application is destroyed before the new one is built. With the assignment alone,
        // make_unique would construct the second while the first still exists.
        _app.reset();
        _app = std::make_unique<Engine::Application>(config);
    }
};

TEST_F(TransparentCameraEdgesTest, EdgesShrinkByTheDefaultViewOnAScreenTwiceAsHighAsWide)
{
    TransparentCamera& camera = MakeCamera();
    const auto* bounds = camera.CurrentCameraBounds();
    ASSERT_NE(bounds, nullptr);
    // An orthographic size is half the view's height, so the default zoom of 5 takes 5 units off
    // the top and bottom, and 5 * 640 / 1280 = 2.5 off the sides. The current size of 7 plays no
    // part; it would give 7 and 3.5.
    EXPECT_FLOAT_EQ(bounds->LeftEdgeLenght, 2.5f);
    EXPECT_FLOAT_EQ(bounds->RightEdgeLenght, 97.5f);
    EXPECT_FLOAT_EQ(bounds->DownEdgeLenght, 5.0f);
    EXPECT_FLOAT_EQ(bounds->UpperEdgeLenght, 95.0f);
    // Outside on both axes, past the left and the upper edge, so one frame has to correct x and y
    // together.
    Engine::Camera::main()->transform().SetPosition({-20.0f, 120.0f, -10.0f});
    camera.SetManualFreeze(false); // the target where the camera is: only the clamp moves it
    app().RunFrame();
    EXPECT_FLOAT_EQ(Position().x, 2.5f);
    EXPECT_FLOAT_EQ(Position().y, 95.0f);
}

TEST_F(TransparentCameraTest, EachBusyRuleKeepsTheInputAndTheClampAway)
{
    // Each case puts the camera or the game into one state in which the player's input must be
    // ignored. The loop then applies the same input and the same out-of-bounds position to each.
    struct Case
    {
        const char* name;
        std::function<void(TransparentCamera&)> makeBusy;
    };
    const Case cases[] = {
        {"a sequence runs",
         [](TransparentCamera& camera) {
             auto sequence = std::make_shared<TransparentCommandsSequence>();
             auto zoom = std::make_shared<ZoomTransparentCommand>();
             // The zoom aims at the size the camera already has and its 100 s far outlast the
             // frames run here, so the sequence is still busy when the checks are made.
             zoom->TargetZoom = 7.0f;
             zoom->Duration = 100.0f;
             sequence->Commands = {zoom};
             camera.AppendCommand(sequence);
         }},
        {"not initialised", [](TransparentCamera&) {}},
        {"frozen", [](TransparentCamera& camera) { camera.SetManualFreeze(true); }},
        {"the menu is elsewhere",
         [](TransparentCamera&) { Switcher::SetCurrentActiveToggle(SwitcherElementType::UPGRADES_MAP); }},
        {"a dialog is open",
         [](TransparentCamera&) {
             // An object under the dialogs container is enough to count as an open dialog, which
             // is why the cameras here are made with the dialogs canvas.
             auto* container = Dialogs::CanvasDialogsController::DialogsContainer();
             Engine::Scenes().activeScene()->CreateObject("OpenDialog", &container->gameObject());
         }},
        {"the blackout is up", [](TransparentCamera&) { GameTutorial::TutorialController::SetBlackoutActive(true); }},
    };
    TransparentCamera::Statics().UseTouchInput = false;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The menu toggle and the blackout are static and would keep the next case busy for the
        // wrong reason.
        Core::ResetGameStatics();
        TransparentCamera& camera = MakeCamera(true);
        // This case can't be set up by its callback, because MakeCamera has already initialised
        // its camera. It builds a second one, checks that and skips the common part, which looks
        // at the main camera.
        if (std::string(c.name) == "not initialised")
        {
            // A camera the scene never initialised.
            auto& other = Engine::Scenes().activeScene()->CreateObject("Other");
            other.AddComponent<Engine::Camera>();
            // Switched off so that the uninitialised camera is the one under test.
            camera.SetEnabled(false);
            auto& fresh = other.AddComponent<TransparentCamera>();
            // With bounds present and x = -30 outside them, there is something to clamp to;
            // staying put is then due to the missing Init and not to missing bounds.
            fresh._cameraBounds = camera._cameraBounds;
            other.transform().SetPosition({-30.0f, 50.0f, -10.0f});
            app().RunFrames(3);
            EXPECT_FLOAT_EQ(other.transform().position().x, -30.0f);
            continue;
        }
        c.makeBusy(camera);
        // Lets the busy state take hold before the camera is moved and the input arrives.
        app().RunFrame();
        // Moved left of the allowed range, so a clamp that still ran would pull the camera back in
        // and show in x.
        Engine::Camera::main()->transform().SetPosition({-30.0f, 50.0f, -10.0f});
        // A drag of 200 pixels and a scroll of 5 notches: enough to change both position and size
        // if either got through.
        Engine::Input::script().Press({100.0f, 600.0f}).Move({300.0f, 600.0f}).Release().Scroll(5.0f);
        app().RunFrames(6);
        EXPECT_FLOAT_EQ(Position().x, -30.0f) << "neither panned nor clamped";
        EXPECT_FALSE(TransparentCamera::IsManualMoving());
        if (std::string(c.name) != "a sequence runs")
        {
            EXPECT_FLOAT_EQ(Engine::Camera::main()->orthographicSize(), 7.0f);
        }
    }
}

TEST_F(TransparentCameraTest, AScriptedMoveIsNotUndoneByTheSmoothing)
{
    TransparentCamera& camera = MakeCamera();
    // A short drag first, so that the smoothing has a pan target of its own near the start. If the
    // scripted move did not replace it, the camera would drift back there.
    Engine::Input::script().Press({100.0f, 600.0f}).Move({150.0f, 600.0f}).Release();
    app().RunFrames(3);
    auto sequence = std::make_shared<TransparentCommandsSequence>();
    auto move = std::make_shared<VectorTranslateTransparentCommand>();
    // The z of 3 is there to be ignored: the camera must keep its depth of -10.
    move->TargetPosition = {80.0f, 20.0f, 3.0f};
    move->Duration = 0.3f;
    sequence->Commands = {move};
    bool done = false;
    sequence->CompleteCallback = [&] { done = true; };
    camera.AppendCommand(sequence);
    // Runs far beyond the 0.3 s of the move, giving the smoothing time to pull the camera away if
    // it still could.
    app().Step(2.0);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(Position().x, 80.0f);
    EXPECT_FLOAT_EQ(Position().y, 20.0f);
    EXPECT_FLOAT_EQ(Position().z, -10.0f);
}

TEST_F(TransparentCameraTest, AMissingTargetIsLoggedAndTheSequenceGoesOn)
{
    TransparentCamera& camera = MakeCamera();
    auto sequence = std::make_shared<TransparentCommandsSequence>();
    auto missing = std::make_shared<TranslateTransparentCommand>();
    // No object with this type is in the scene yet, so the lookup fails when the command runs.
    missing->TargetType = TransparentCameraTargetType::TEST_1;
    auto move = std::make_shared<VectorTranslateTransparentCommand>();
    move->TargetPosition = {60.0f, 60.0f, 0.0f};
    // The failing command comes first; the camera arriving at 60 proves that the next one still
    // ran.
    sequence->Commands = {missing, move};
    bool done = false;
    sequence->CompleteCallback = [&] { done = true; };
    TestSupport::LogCapture log;
    // Goes through the provider instead of the camera, so the test also covers how it hands a
    // sequence on to the active camera.
    Core::Context::TransparentCameraProvider().AppendCommandSequence(sequence);
    app().Step(0.5);
    EXPECT_TRUE(log.Contains("Can not get target with type:[TEST_1]"));
    EXPECT_TRUE(done);
    EXPECT_FALSE(camera.IsBusyByCommands());
    EXPECT_FLOAT_EQ(Position().x, 60.0f);

    // A registered target of the type is found.
    auto& target = Engine::Scenes().activeScene()->CreateObject("Target");
    target.transform().SetPosition({30.0f, 40.0f, 0.0f});
    target.AddComponent<TransparentCameraTarget>().type = TransparentCameraTargetType::TEST_1;
    // The target lies at z = 0 but the answer has z = -10, the camera's own depth, so that moving
    // to a target does not change the distance to the map.
    const Engine::Vector3 found = Core::Context::TransparentCameraProvider().TargetsCollection.GetTargetPosition(
        TransparentCameraTargetType::TEST_1);
    EXPECT_EQ(found, (Engine::Vector3{30.0f, 40.0f, -10.0f}));
}

TEST_F(TransparentCameraTest, TwoSequencesRunInTheOrderTheyCame)
{
    TransparentCamera& camera = MakeCamera();
    std::vector<std::string> events;
    // The callbacks run long after this lambda has returned, so they copy the name; the list is
    // captured by reference and belongs to the test.
    auto make = [&](const std::string& name, float x) {
        auto sequence = std::make_shared<TransparentCommandsSequence>();
        auto move = std::make_shared<VectorTranslateTransparentCommand>();
        move->TargetPosition = {x, 50.0f, 0.0f};
        move->Duration = 0.2f;
        move->CompleteCallback = [&events, name] { events.push_back(name + " moved"); };
        sequence->Commands = {move};
        sequence->CompleteCallback = [&events, name] { events.push_back(name + " done"); };
        return sequence;
    };
    auto first = make("first", 20.0f);
    camera.AppendCommand(first);
    // Queued twice, the same sequence would add a second pair of "first" entries to the list.
    camera.AppendCommand(first); // already waiting: not queued twice
    camera.AppendCommand(make("second", 70.0f));
    app().Step(1.0);
    // Within a sequence the command reports before the sequence does, and the second sequence
    // reports nothing until the first is done. The two moves take 0.2 s each, well inside the
    // second that was stepped.
    EXPECT_EQ(events, (std::vector<std::string>{"first moved", "first done", "second moved", "second done"}));
    EXPECT_FLOAT_EQ(Position().x, 70.0f);
}
} // namespace
