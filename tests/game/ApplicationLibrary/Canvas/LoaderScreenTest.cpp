// The loading screen: where fears start and how they return to the pool, the version labels, and the loading
// panel the context hands out.
#include <gtest/gtest.h>

#include <set>

#include "ApplicationLibrary/Canvas/CanvasLoaderController.h"
#include "ApplicationLibrary/Canvas/GamePauseController.h"
#include "ApplicationLibrary/Canvas/LoaderGameVersionController.h"
#include "ApplicationLibrary/Canvas/LoaderMoveToHandFear.h"
#include "ApplicationLibrary/Canvas/LoaderSceneController.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/SystemInfo.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Text.h"
#include "Engine/WorldText.h"
#include "GameAppTest.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Core/Context.h"
#include "Scripts/ObjectPools/GameObjectPool.h"
#include "Scripts/Setups/GlobalConfig.h"

namespace
{
using Engine::Vector3;

class LoaderScreenTest : public GameTests::GameAppTest
{
protected:
    /// A loading screen with three start points at x = 0, 1, 2 and the hand at (0, -3).
    LoaderSceneController& LoadFears()
    {
        LoaderSceneController* loader = nullptr;
        LoadTestScene([&](Engine::Scene& s) {
            auto& hand = s.CreateObject("Hand");
            hand.transform().SetPosition({0.0f, -3.0f, 0.0f});
            loader = &s.CreateObject("Loader").AddComponent<LoaderSceneController>();
            loader->_fearEndPoint = Engine::Ref<Engine::GameObject>(&hand);
            for (int i = 0; i < 3; ++i)
            {
                auto& point = s.CreateObject("Start" + std::to_string(i));
                point.transform().SetPosition({static_cast<float>(i), 4.0f, 0.0f});
                loader->_fearStartPoint.emplace_back(&point);
            }
            // The tests find spawned fears by the root name "Fear", so this name and theirs must
            // agree.
            loader->_objFear =
                Engine::Template{"Fear", [](Engine::GameObject& root) { root.AddComponent<LoaderMoveToHandFear>(); }};
        });
        // A further frame after the load lets pending starts run before a test calls into the
        // loader.
        app().RunFrame();
        return *loader;
    }
};

// Forty spawns are made by hand without running a frame. The start points lie at x = 0, 1 and 2,
// and the expected set {0, 1} shows that the last one is never used. If the other two are equally
// likely, missing one of them in 40 draws has a chance of 2 in 2^40.
TEST_F(LoaderScreenTest, FearsStartOnlyFromAllButTheLastPointAndFlyBackIntoThePool)
{
    LoaderSceneController& loader = LoadFears();
    std::set<float> startX;
    std::set<Engine::GameObject*> seen;
    std::vector<Engine::GameObject*> fears;
    for (int i = 0; i < 40; ++i)
    {
        loader.SpawnFear();
        // Obtained fears are never freed before their flight ends, so each spawn is a new object, at the root.
        for (const auto& root : app().scenes().activeScene()->rootObjects())
            if (root->name() == "Fear" && seen.insert(root.get()).second)
            {
                // The position is read right after the spawn, before a frame can move the fear
                // away from its start point.
                startX.insert(root->transform().position().x);
                fears.push_back(root.get());
            }
        // Stops at the first spawn that reused an object or made none: after pass i there must be
        // i + 1 different fears.
        ASSERT_EQ(fears.size(), static_cast<size_t>(i + 1));
    }
    EXPECT_EQ(startX, (std::set<float>{0.0f, 1.0f}));

    // The length of this step matters. The forty fears must have landed, yet the repeating spawn
    // also runs meanwhile, at about 0.5, 0.7, 0.9, 1.1 and 1.3 seconds, and must not have changed
    // the free count. Changing either timing can break the 40 below.
    app().Step(1.4);
    EXPECT_EQ(loader.fearsPool()->GetFree(), 40);
    Engine::GameObject* fear = fears.front();
    EXPECT_TRUE(fear->activeSelf()) << "a freed fear stays where it landed";
    EXPECT_NEAR(fear->transform().position().y, -3.0f, 1e-4f);
    // A landed fear has shrunk to nothing, so it can stay active in the scene without being seen.
    EXPECT_NEAR(fear->transform().localScale().x, 0.0f, 1e-4f);
}

// The steps add up to 0.45, 0.55 and 0.95 seconds. The first comes before the spawn at 0.5, the
// second just after it, and the third after those at 0.7 and 0.9, which makes 0, 1 and 3 fears.
// Checking between spawns leaves room for frame rounding.
TEST_F(LoaderScreenTest, TheRepeatingSpawnStartsAfterHalfASecondThenEveryFifthOfASecond)
{
    LoaderSceneController& loader = LoadFears();
    auto fearCount = [this] {
        int count = 0;
        for (auto& root : app().scenes().activeScene()->rootObjects())
            count += root->name() == "Fear" ? 1 : 0;
        return count;
    };
    app().Step(0.45);
    EXPECT_EQ(fearCount(), 0);
    app().Step(0.1);
    EXPECT_EQ(fearCount(), 1);
    app().Step(0.4);
    EXPECT_EQ(fearCount(), 3);
    EXPECT_TRUE(loader.IsScheduled(LoaderSceneController::SpawnFearTimer));
}

TEST_F(LoaderScreenTest, VersionLabelsAndTheDebugMark)
{
    app().scenes().LoadScene(Scenes::LOADER_SCENE);
    // The first frame switches scenes at its end; the second runs the starts that fill in the
    // labels.
    app().RunFrame();
    app().RunFrame();
    ASSERT_NE(Core::Context::GlobalConfig(), nullptr);
    const std::string version = Engine::SystemInfo::AppVersion();
    Engine::Scene& loaderScene = *app().scenes().activeScene();
    EXPECT_EQ(loaderScene.FindComponent<LoaderSceneController>()->_appVersionText->text(), version);
    Engine::Ui::Text& plain = *loaderScene.FindComponent<LoaderGameVersionController>()->_txt;
    EXPECT_EQ(plain.text(), "v" + version);
    // Colour and size are copied because the label goes away with its scene when the next one is
    // loaded.
    const Engine::Color ownColor = plain.color();
    const float ownSize = plain.fontSize();
    // Shows that the label wasn't given the debug size while the flag was off.
    EXPECT_NE(ownSize, LoaderGameVersionController::DebugFontSize);
    EXPECT_NE(loaderScene.FindComponent<GamePauseController>(), nullptr);

    // Set before the second scene loads, since its label takes its text when the controller
    // starts.
    Core::Context::GlobalConfig()->IsDebugActive = true;
    Engine::Ui::Text* flagged = nullptr;
    LoadTestScene([&](Engine::Scene& s) {
        auto& canvas = Scenes::MakeCanvas(s, "C", "UIScene", 0);
        auto& label = Scenes::MakeFullRect(canvas, "Version");
        // The label starts at size 28 in the ordinary colour, so the red and the 45 expected below
        // must come from the controller.
        flagged = &Scenes::AddText(label, "", 28.0f, ownColor);
        label.AddComponent<LoaderGameVersionController>()._txt = Engine::Ref<Engine::Ui::Text>(flagged);
    });
    app().RunFrame();
    EXPECT_EQ(flagged->text(), "v" + version + " !!! DEBUG !!!");
    EXPECT_EQ(flagged->color(), (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(flagged->fontSize(), 45.0f);
}

TEST_F(LoaderScreenTest, TheContextsLoadingPanelRendersWithTheSceneCamera)
{
    // The loader scene goes first because, once it has run, the context holds the panel that
    // SpawnLoadingPanel needs.
    app().scenes().LoadScene(Scenes::LOADER_SCENE);
    app().RunFrame();
    app().RunFrame();
    ASSERT_NE(Core::Context::CanvasLoaderController(), nullptr);
    // This scene holds just a camera, so the panel found later is the spawned one and its canvas
    // must have picked up this scene's camera.
    LoadTestScene([](Engine::Scene& s) { Scenes::MakeMainCamera(s, Engine::Color::black()); });
    Core::Context::SpawnLoadingPanel();
    app().RunFrame();
    auto* panel = app().scenes().activeScene()->FindComponent<CanvasLoaderController>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->_canvas->worldCamera(), Engine::Camera::main());
}
} // namespace
