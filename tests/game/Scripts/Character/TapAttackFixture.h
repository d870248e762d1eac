/*
 * Lets tests tap on houses through the real path: a scripted screen tap, the event system and
 * raycaster, the touch area, and the colliders of the houses. SetUp registers the setups and
 * collision rules, and BuildScene then creates the objects and runs one frame. TapAt and Step
 * drive the scene after that, with positions given in world units. Collision rules and static
 * controllers are global, so TearDown puts them back.
 */
#pragma once
// A headless attack scene of the test's own making: camera, event system, the tap area, the wave pools and a
// city whose houses are built like the city templates' (pointer box, damage trigger on its own layer, window
// lights, health bar), on the roster of a one-city world map.
#include <memory>
#include <vector>

#include "../Utils/CityStateFixture.h"
#include "Engine/Camera.h"
#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Physics2D.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Time.h"
#include "Scripts/Character/TouchAttackTemplates.h"
#include "Scripts/Character/TouchesArea.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/CityLayers.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/HouseVisualsTemplates.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/GameTutorial/TutorHelper.h"
#include "Scripts/ObjectPools/PoolsManager.h"
#include "Scripts/ObjectPools/PoolsSetup.h"
#include "Scripts/Setups/BuildingWindowsConfig.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/Setups/TapsUpgradeSetup.h"
#include "Scripts/Utils/SkillUtils.h"
#include "Scripts/Utils/StatsUtils.h"

namespace GameTests
{
// Unlike the fireball fixture, this one places its houses by hand, so a test knows exactly where
// each stands.
class TapAttackFixture : public CityStateFixture
{
protected:
    // Pairs a house of the current city's roster with the place where its object is put.
    struct HouseSpot
    {
        HOUSES address;
        Engine::Vector2 position;
    };

    void SetUp() override
    {
        CityStateFixture::SetUp();
        // Run at both ends of a test: first against leftovers, later to drop references to this
        // fixture's members.
        ResetTapState();
        GameBalance::SetKingdomConfigs(&configs);
        attackSetup.playerTouchAttackType = TOUCH_ATTACK_TYPE::DAMAGE_EXPANDING_AREA;
        // Registered by address, so changes a test makes to attackSetup afterwards are seen by the
        // game code.
        TouchesArea::SetAttackSetup(&attackSetup);
        GameBalance::SetPlayerAttackSetup(&attackSetup);
        City::CityLayers::ConfigureCollisions();
    }
    void TearDown() override
    {
        // The collision matrix outlives the scene; without the reset the layer rules would carry
        // over into other tests.
        Engine::Physics2D::ResetLayerCollisionMatrix();
        ResetTapState();
        CityStateFixture::TearDown();
    }
    static void ResetTapState()
    {
        TouchesArea::ResetForTests();
        PoolsManager::ResetForTests();
        SceneController::ResetForTests();
        Utils::SkillUtils::SetUpgradesMapSetup(nullptr);
        // A plain global flag that no ResetForTests call here covers, so it is cleared by hand.
        GameTutorial::TutorHelper::Own().IsHelperActive = false;
    }

    /// Builds the scene on the current city's roster, with houses at the given spots, and starts it.
    void BuildScene(std::vector<HouseSpot> spots)
    {
        scene = &LoadTestScene([this, spots](Engine::Scene& s) {
            auto& cameraObject = s.CreateObject("Main Camera");
            cameraObject.SetTag("MainCamera");
            cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
            camera = &cameraObject.AddComponent<Engine::Camera>();
            camera->SetOrthographicSize(6.4f);
            // The raycaster on the camera and the event system below work together: one finds the
            // collider under a tap, the other delivers the event.
            cameraObject.AddComponent<Engine::Physics2DRaycaster>();
            s.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();

            auto setup = std::make_shared<PoolsSetup>(Character::TouchAttackTemplates::PoolEntries(4));
            s.CreateObject("Pools").AddComponent<PoolsManager>().SetPoolsSetup(setup);

            area = &Character::TouchAttackTemplates::MakeTouchesArea(s, *camera);

            auto& cityObject = s.CreateObject("City");
            // Assigned before the loop because AddHouse registers every house with this
            // controller.
            city = &cityObject.AddComponent<CityController>();
            auto& buildings = s.CreateObject("Buildings", &cityObject);
            // Houses are appended in the order of the spots, so houses[i] belongs to spots[i] when
            // the scene is built once per test.
            for (const auto& spot : spots)
                houses.push_back(&AddHouse(buildings, spot));
        });
        app().RunFrame();
    }

    // Assembles the object from the outside in: colliders, windows and blocks first, then the
    // controller with its address, then the visuals that need both. Registering with the city
    // comes last, when the house is complete.
    HouseController& AddHouse(Engine::GameObject& buildings, const HouseSpot& spot)
    {
        auto& object = Engine::CreateObject("House", &buildings);
        object.transform().SetLocalPosition({spot.position.x, spot.position.y, 0.0f});
        object.AddComponent<Engine::SpriteRenderer>().SetSprite("house");
        // The offset is half the height of 1.1, so the box stands on the house's origin. A house
        // at (2, 1) covers x from 1.5 to 2.5 and y from 1 to 2.1.
        const Engine::Vector2 centre{0.0f, 0.55f};
        const Engine::Vector2 body{1.0f, 1.1f};
        object.AddComponent<Engine::BoxCollider2D>(Engine::BoxCollider2DDef{.offset = centre, .size = body});
        auto& damage = Engine::CreateObject("DamageTrigger", &object);
        // Same shape as the pointer box, but a trigger on another layer, so taps and damage areas
        // can be told apart by the collision rules.
        damage.SetLayer(City::CityLayers::HouseDamage);
        damage.AddComponent<Engine::BoxCollider2D>(
            Engine::BoxCollider2DDef{.offset = centre, .isTrigger = true, .size = body});
        auto& windows = Engine::CreateObject("Windows", &object);
        for (int i = 0; i < 4; ++i)
            Engine::CreateObject("Window", &windows).AddComponent<Engine::SpriteRenderer>().SetSprite("window_lit");
        // Created inactive, since a house at full health shows no blocks.
        Engine::CreateObject("WindowsBlocks", &object).SetActive(false);
        auto& house = object.AddComponent<HouseController>();
        house.Setup({.houses = spot.address});
        City::HouseVisualsTemplates::AddHouseVisuals(object, house, windowsConfig, 1.28f);
        city->AddHouse(house);
        return house;
    }

    /// The screen point of a world point.
    Engine::Vector2 Screen(Engine::Vector2 world) const
    {
        // Needs the camera, so this and TapAt work only after BuildScene.
        const auto p = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
        return {p.x, p.y};
    }
    void TapAt(Engine::Vector2 world) { Engine::Input::script().Tap(Screen(world)); }
    void Step(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame: 0.29 s is 17.4 frames and runs 17.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i)
            app().RunFrame();
    }

    Setups::PlayerAttackSetup attackSetup;
    // One constant config shared by all the houses; the shared pointer keeps it alive for as long
    // as a house uses it.
    std::shared_ptr<const Setups::BuildingWindowsConfig> windowsConfig =
        std::make_shared<const Setups::BuildingWindowsConfig>();
    // These point into the loaded scene, which owns the objects; they stay null or empty until
    // BuildScene has run.
    Engine::Scene* scene = nullptr;
    Engine::Camera* camera = nullptr;
    TouchesArea* area = nullptr;
    CityController* city = nullptr;
    std::vector<HouseController*> houses;
};
} // namespace GameTests
