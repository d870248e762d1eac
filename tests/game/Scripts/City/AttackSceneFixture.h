#pragma once
// The attack scene as the game builds it (Scenes::BuildHomeScene), on a world map of the test's own making: the
// city state of CityStateFixture, the scene's instances forgotten around each test.
#include <stdexcept>

#include "../Utils/CityStateFixture.h"
#include "Engine/Scene.h"
#include "Scenes/HomeScene.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/ResourceCounter.h"

namespace GameTests
{
class AttackSceneFixture : public CityStateFixture
{
protected:
    void SetUp() override
    {
        CityStateFixture::SetUp();
        ForgetSceneInstances();
    }
    void TearDown() override
    {
        ForgetSceneInstances();
        CityStateFixture::TearDown();
    }
    static void ForgetSceneInstances()
    {
        SceneController::ResetForTests();
        ResourceCounter::ResetForTests();
    }

    /// A new player for the next attack: an empty store and a fresh game state.
    void Fresh()
    {
        ResetAll();
        store = {};
        state.Restart();
        Utils::GlobalMapUtils::SetKingdomConfigs(&configs);
        ForgetSceneInstances();
    }

    /// The attack scene on a one-city map of that layout, after its first frame; the city it built.
    CityController& StartAttack(CITIES layout)
    {
        SetMap({{{layout}}});
        Start();
        attackScene = &LoadTestScene(Scenes::BuildHomeScene, "Home");
        app().RunFrame();
        SceneController* controller = SceneController::instance.Get();
        if (!controller || !controller->GetCityController())
            throw std::runtime_error("the attack scene built no city");
        return *controller->GetCityController();
    }

    Engine::Scene* attackScene = nullptr;
};
} // namespace GameTests
