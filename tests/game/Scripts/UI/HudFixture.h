#pragma once
// A headless application with the currency, player, city and balance state on an in-memory store, and a scene
// whose heads-up canvas the test fills.
#include <functional>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "MemoryDataService.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Core/GameStatics.h"
#include "Scripts/GameBalance.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/Setups/TapsUpgradeSetup.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/PlayerUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/SkillUtils.h"
#include "Scripts/btnQuickUpgradeController.h"
#include "TestGameState.h"
#include "TestSupport.h"

namespace GameTests
{
class HudFixture : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        ResetAll();
    }
    void TearDown() override
    {
        ResetAll();
        HeadlessAppTest::TearDown();
    }
    static void ResetAll()
    {
        Core::ResetGameStatics();
        ResourceCounter::ResetForTests();
        Engine::Time::SetTimeScale(1.0f);
    }

    /// Loads a scene with a camera and one heads-up canvas, filled by `fill`, and runs its first frame (the
    /// components have begun).
    Engine::Scene& LoadHud(std::function<void(Engine::GameObject& canvas)> fill)
    {
        Engine::Scene& scene = LoadTestScene([fill](Engine::Scene& s) {
            Scenes::MakeMainCamera(s, Engine::Color::black());
            Engine::GameObject& canvas = Scenes::MakeCanvas(s, "HudCanvas", "UIScene", 0);
            fill(canvas);
        });
        app().RunFrame();
        return scene;
    }

    MemoryDataService store;
    GameTests::TestGameState state{store};
};
} // namespace GameTests
