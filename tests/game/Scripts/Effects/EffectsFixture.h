/*
 * Gives effect tests a small city built in code. BuildCity fills the static building roster first,
 * then loads a scene whose houses take their addresses from that roster in the same order, runs
 * one frame and keeps the scene's CityController in `city`. House reads from that controller, so
 * BuildCity has to come first. SetUp and TearDown reset the shared scene, pool and tutorial state
 * around a test, so nothing leaks into the next one.
 */
#pragma once
// A headless scene with the debuff pools and a hand-made city: houses bound to the roster of the current city,
// placed where the test says.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../Utils/CityStateFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/GameTutorial/TutorHelper.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/ObjectPools/PoolsManager.h"
#include "Scripts/ObjectPools/PoolsSetup.h"
#include "Scripts/Utils/StatsUtils.h"

namespace GameTests
{
class EffectsFixture : public CityStateFixture
{
protected:
    void SetUp() override
    {
        CityStateFixture::SetUp();
        SceneController::ResetForTests();
        PoolsManager::ResetForTests();
        GameTutorial::TutorHelper::Own().IsHelperActive = false;
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the base fixture was set up first and is torn down last.
        GameTutorial::TutorHelper::Own().IsHelperActive = false;
        PoolsManager::ResetForTests();
        SceneController::ResetForTests();
        CityStateFixture::TearDown();
    }

    /// The roster of `layout` (every house of `hp`), and a scene with these pools and one house per position,
    /// in roster order.
    void BuildCity(CITIES layout, double hp, std::vector<Engine::Vector3> positions,
                   std::vector<PoolsManager::ObjectPoolEntity> pools = {})
    {
        Utils::CitiesUtils::InitializeCity(GlobalMap::GlobalMapCity(0, 0, layout, false));
        for (const auto& building : Utils::CitiesUtils::GetBuildings())
        {
            building->SetMaxHP(hp);
            building->SetHP(hp);
        }
        auto setup = std::make_shared<PoolsSetup>(std::move(pools));
        // Copied out before the scene loads, so the lambda below captures plain values.
        std::vector<HOUSES> addresses;
        for (const auto& building : Utils::CitiesUtils::GetBuildings())
            addresses.push_back(building->GetAddress());
        Engine::Scene& scene = LoadTestScene([setup, addresses, positions](Engine::Scene& s) {
            s.CreateObject("Pools").AddComponent<PoolsManager>().SetPoolsSetup(setup);
            auto& cityObject = s.CreateObject("City");
            auto& cityController = cityObject.AddComponent<CityController>();
            // The shorter list sets the count: 3 positions with a roster of 16 give 3 houses, and
            // positions beyond the roster are dropped.
            for (size_t i = 0; i < positions.size() && i < addresses.size(); ++i)
            {
                auto& houseObject = s.CreateObject(Engine::EnumName(addresses[i]), &cityObject);
                houseObject.transform().SetPosition(positions[i]);
                auto& house = houseObject.AddComponent<HouseController>();
                house.Setup({.houses = addresses[i]});
                cityController.AddHouse(house);
            }
        });
        app().RunFrame();
        city = scene.Find("City")->GetComponent<CityController>();
    }

    HouseController& House(size_t index) const { return *city->Houses().at(index); }

    // Owned by the scene; another BuildCity call replaces it.
    CityController* city = nullptr;
};
} // namespace GameTests
