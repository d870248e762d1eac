#pragma once
// The shipped world map scene on the in-memory store of the city-state fixture, with the shipped configuration.
#include <string>

#include "../Utils/CityStateFixture.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Scenes/GlobalMapSceneBuilder.h"
#include "Scripts/CameraPack/TransparentCamera.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameStatics.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/GameTutorial/TutorialController.h"
#include "Scripts/GlobalMap/AirBalloonPath.h"
#include "Scripts/GlobalMap/CityLevelView.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/GlobalMap/GlobalMapScene.h"
#include "Scripts/GlobalMap/GlobalMapServices.h"
#include "Scripts/GlobalMap/KingdomView.h"
#include "Scripts/GlobalMap/KingdomsController.h"
#include "Scripts/GlobalMap/Nodes/CityNode.h"
#include "Scripts/GlobalMap/Nodes/KingdomNode.h"
#include "Scripts/Setups/GlobalMapSceneConfig.h"
#include "Scripts/UI/GlobalMapCanvas.h"

namespace GameTests
{
class MapSceneFixture : public CityStateFixture
{
public:
    using NodeState = GlobalMap::NodeState;

    void SetUp() override
    {
        Core::ResetGameStatics();
        CityStateFixture::SetUp();
        configs = Setups::KingdomConfigs::Load();
        sceneConfig = Setups::GlobalMapSceneConfig::Load();
        GlobalMap::GlobalMapServices::SetSceneConfig(&sceneConfig);
    }
    void TearDown() override
    {
        CityStateFixture::TearDown();
        Core::ResetGameStatics();
        GlobalMap::GlobalMapServices::SetSceneConfig(nullptr);
    }

    /// Forgets what one map visit left behind (for a second case in one test).
    void ResetMapState()
    {
        GlobalMap::GlobalMapScene::ResetForTests();
        TransparentCamera::ResetForTests();
        GlobalMap::AirBalloonPath::ResetForTests();
        GlobalMapCanvas::ResetForTests();
        GameTutorial::TutorialController::ResetForTests();
        CodeBase::ApplicationLibrary::Common::Messenger::ResetForTests();
        store.longs.clear();
        store.strings.clear();
    }

    /// Opens the map (after Start) through the game's scene manager, so the context knows the map is the current
    /// scene (menu actions that load the map when away from it must not reload it); withTutorial places a
    /// tutorial controller in the scene.
    GlobalMap::GlobalMapScene& OpenMap(bool withTutorial = false, double settle = 0.5)
    {
        Engine::SceneBuilder builder = [](Engine::Scene& scene) { Scenes::BuildGlobalMapScene(scene); };
        if (withTutorial)
            builder = [](Engine::Scene& scene) {
                // In the game the controller has declared its steps long before the map opens.
                scene.CreateObject("Tutorial").AddComponent<GameTutorial::TutorialController>().Initialize();
                Scenes::BuildGlobalMapScene(scene);
            };
        app().scenes().Register("GlobalMap", 1000, std::move(builder));
        Core::Context::SceneManager::LoadScene(SCENES_TYPE::GLOBAL_MAP);
        app().RunFrame();
        app().Step(settle);
        return *GlobalMap::GlobalMapScene::Instance();
    }

    GlobalMap::KingdomsController& Kingdoms()
    {
        return *GlobalMap::GlobalMapScene::Instance()->GetKingdomsController();
    }
    GlobalMap::CityNode& Node(int k, int c) { return *Kingdoms().GetCityNode(k, c); }
    GlobalMap::CityLevelView& View(int k, int c)
    {
        return *dynamic_cast<GlobalMap::CityLevelView*>(Node(k, c).LevelViewBehaviour());
    }
    GlobalMap::KingdomView& KingdomViewOf(int k)
    {
        return *dynamic_cast<GlobalMap::KingdomView*>(Kingdoms().GetKingdomNode(k)->KingdomViewBehaviour());
    }
    void StoreCity(int k, int c, NodeState s)
    {
        store.SetLong("IsCityNodeOpened_" + std::to_string(k) + "_" + std::to_string(c), static_cast<int64_t>(s));
    }
    void StoreKingdom(int k, NodeState s)
    {
        store.SetLong("KingdomCityStates_" + std::to_string(k), static_cast<int64_t>(s));
    }
    /// The player has just destroyed (k, c) for the first time (after Start).
    void DestroyCity(int k, int c, int stars = 2)
    {
        Utils::CitiesUtils::SaveCityTimer(k, c, 40);
        auto city = Utils::GlobalMapUtils::GetGlobalMapCity(k, c);
        city->DestroyByPlayerTime = 40;
        city->RatingStars = stars;
        Utils::CitiesUtils::SetCurrentCity(city);
        Utils::GlobalMapUtils::SetLastCompletedCity(city);
    }
    /// Where a city of the shipped map stands in the world.
    static Engine::Vector3 PlaceOf(int k, int c)
    {
        for (const auto& place : Scenes::ShippedMapPlaces())
            if (place.kingdomId == k && place.cityId == c)
            {
                const Engine::Vector2 centre = Scenes::KingdomLandCentre(k);
                return {centre.x + place.position.x, centre.y + place.position.y, 0.0f};
            }
        return {};
    }
    Engine::Vector3 CameraPosition() { return Engine::Camera::main()->transform().position(); }

    Setups::GlobalMapSceneConfig sceneConfig;
};
} // namespace GameTests
