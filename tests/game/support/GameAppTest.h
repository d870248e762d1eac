#pragma once
// A headless application with the game's scenes registered and the game's static state reset around each test.
#include "Engine/Application.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Scenes/GameScenes.h"
#include "Scripts/Core/GameStatics.h"
#include "TestSupport.h"

namespace GameTests
{
class GameAppTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        Core::ResetGameStatics();
        HeadlessAppTest::SetUp();
        Scenes::RegisterAll(app());
    }
    void TearDown() override
    {
        HeadlessAppTest::TearDown();
        Engine::Time::SetTimeScale(1.0f);
        Core::ResetGameStatics();
    }
    std::string ActiveSceneName()
    {
        auto* scene = app().scenes().activeScene();
        return scene ? scene->name() : std::string();
    }
    /// Runs frames until the named scene is active or the seconds of game time run out; the seconds it took.
    double RunUntilScene(const std::string& name, double maxSeconds)
    {
        double elapsed = 0.0;
        while (ActiveSceneName() != name && elapsed < maxSeconds)
        {
            app().RunFrame();
            elapsed += Engine::Application::HeadlessFrameSeconds;
        }
        return elapsed;
    }
};
} // namespace GameTests
