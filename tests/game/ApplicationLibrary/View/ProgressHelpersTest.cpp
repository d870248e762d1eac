// Frame-driven progress: straight and curved moves, eased runs, scaling, and the end of a run.
#include <gtest/gtest.h>

#include <memory>

#include "ApplicationLibrary/View/AccelerateInterpolator.h"
#include "ApplicationLibrary/View/GameMovingObject.h"
#include "ApplicationLibrary/View/GameScalingObject.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "GameAppTest.h"

using namespace Corvinth::Hexmoor::Library::View;
using Engine::GameObject;
using Engine::Vector3;

namespace
{
// The cases start a run and then either step whole frames or write the progress directly, which
// applies it without any frame. A frame counts for a sixtieth of a second, so 18 frames are 0.3 s,
// half of a 0.6 s run.
class ProgressHelpersTest : public GameTests::GameAppTest
{
protected:
    void SetUp() override
    {
        GameAppTest::SetUp();
        LoadTestScene([this](Engine::Scene& s) { scene = &s; });
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            app().RunFrame();
    }
    Engine::Scene* scene = nullptr;
};

TEST_F(ProgressHelpersTest, AnEasedMoveCoversAQuarterAtHalfTimeAndCompletesOnce)
{
    GameObject& object = scene->CreateObject("Mover");
    auto& mover = object.AddComponent<GameMovingObject>();
    // The interpolator squares the elapsed share of the run. It is set before Move so that it
    // shapes the run from its first frame.
    mover.Interpolator = std::make_shared<AccelerateInterpolator>();
    int completions = 0;
    GameObject* completed = nullptr;
    mover.Move({0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, [&](GameObject& o) {
        ++completions;
        completed = &o;
    });
    EXPECT_EQ(object.transform().position().x, 0.0f) << "the start is applied at once";
    Frames(18); // 0.3 s of 0.6 s
    // Half of the time squared is 0.25, and a quarter of the distance 4 is 1.
    EXPECT_NEAR(object.transform().position().x, 1.0f, 1e-3f);
    // This makes 48 frames, 12 more than the run needs, so a completion that repeated after the
    // end would be counted here.
    Frames(30);
    EXPECT_NEAR(object.transform().position().x, 4.0f, 1e-5f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completed, &object);
    EXPECT_FALSE(mover.IsRunning());

    mover.SetProgress(1.5f);
    EXPECT_EQ(mover.Progress(), 1.0f) << "a written progress is clamped and applied";
    // Progress and position part here: the progress returns to zero while the object stays at the
    // destination.
    mover.Reset();
    EXPECT_EQ(mover.Progress(), 0.0f);
    EXPECT_NEAR(object.transform().position().x, 4.0f, 1e-5f) << "a reset applies nothing";
}

TEST_F(ProgressHelpersTest, CurvesPassTheirBezierPointAndFollowAMovingDestination)
{
    GameObject& object = scene->CreateObject("Mover");
    auto& mover = object.AddComponent<GameMovingObject>();
    // The middle argument is the control point of a quadratic Bezier curve and the last one the
    // destination. At one half the weights are 0.25, 0.5 and 0.25, so x = 0.5 * 1 + 0.25 * 2 = 1
    // and y = 0.5 * 1 = 0.5.
    mover.Move({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, Vector3{2.0f, 0.0f, 0.0f});
    mover.SetProgress(0.5f);
    EXPECT_NEAR(object.transform().position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(object.transform().position().y, 0.5f, 1e-5f);

    GameObject& target = scene->CreateObject("Target");
    target.transform().SetPosition({2.0f, 0.0f, 0.0f});
    mover.Move({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, target.transform());
    // The target moves after the run was started, yet the end of the curve is its new place: the
    // transform is read when progress is applied, not copied by Move.
    target.transform().SetPosition({4.0f, 2.0f, 0.0f});
    mover.SetProgress(1.0f);
    EXPECT_NEAR(object.transform().position().x, 4.0f, 1e-5f);
    EXPECT_NEAR(object.transform().position().y, 2.0f, 1e-5f);
    mover.Move({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, Vector3{9.0f, 9.0f, 0.0f});
    mover.SetProgress(1.0f);
    EXPECT_NEAR(object.transform().position().x, 4.0f, 1e-5f) << "a set destination transform stays preferred";
    // Without a control point the move is straight, and the transform kept from the earlier curve
    // plays no part.
    mover.Move({0.0f, 0.0f, 0.0f}, Vector3{9.0f, 9.0f, 0.0f});
    EXPECT_EQ(object.transform().position().x, 0.0f);
    mover.SetProgress(1.0f);
    EXPECT_EQ(object.transform().position().x, 9.0f) << "a straight move goes to its own destination";
}

TEST_F(ProgressHelpersTest, ARunOfNoDurationJumpsToTheEndWithoutCompletion)
{
    GameObject& object = scene->CreateObject("Scaler");
    auto& scaler = object.AddComponent<GameScalingObject>();
    scaler.SetDuration(0.0f);
    int completions = 0;
    // With no duration the final scale is there as soon as Scale returns. The frames that follow
    // make sure that no late completion arrives.
    scaler.Scale({1.0f, 1.0f, 1.0f}, {2.0f, 3.0f, 1.0f}, [&](GameObject&) { ++completions; });
    EXPECT_EQ(object.transform().localScale().y, 3.0f);
    Frames(3);
    EXPECT_EQ(completions, 0);

    scaler.SetDuration(0.6f);
    // Again a curve, with the control point (1, 1) and the end (2, 0). Half of the run gives x =
    // 0.5 + 0.5 = 1 and y = 0.5.
    scaler.Scale({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f});
    Engine::Time::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_EQ(scaler.Progress(), 0.0f) << "frame-driven progress uses the scaled frame time";
    // Scaled time has to run again before the next frames can advance the scaler; the 60 frames at
    // zero have used up none of its 0.6 s.
    Engine::Time::SetTimeScale(1.0f);
    Frames(18);
    EXPECT_NEAR(object.transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(object.transform().localScale().y, 0.5f, 1e-3f);
    scaler.Stop();
    Frames(30);
    EXPECT_NEAR(scaler.Progress(), 0.5f, 1e-3f) << "a stopped run stays where it is";
}
} // namespace
