#include "Scenes/HomeSceneLife.h"

#include "Engine/FrameAnimator.h"
#include "Engine/GameObject.h"
#include "Engine/Physics2D.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Crowd/CrowController.h"
#include "Scripts/Entities/BlackVehicle.h"
#include "Scripts/Entities/Lantern.h"
#include "Scripts/Entities/VehicleController.h"
#include "Scripts/Entities/WhiteVehicle.h"

namespace Scenes
{
namespace
{
/// Above the front row of houses and the crowd on the street.
constexpr int VehicleSortingOrder = 200;
constexpr float VehicleScale = 0.8f;

template <class T> T& MakeVehicle(Engine::Scene& scene, Engine::GameObject& parent, const char* name, const char* art)
{
    auto& object = scene.CreateObject(name, &parent);
    object.transform().SetPosition({6.2f, -5.0f, 0.0f});
    object.transform().SetLocalScale({VehicleScale, VehicleScale, 1.0f});
    auto& body = object.AddComponent<Engine::SpriteRenderer>();
    body.SetSprite(art);
    body.SetFlipX(true);
    body.SetSortingOrder(VehicleSortingOrder);
    auto& animator = object.AddComponent<Engine::FrameAnimator>();
    animator.SetController("vehicle");

    // The headlight at the front (the vehicles drive to the left).
    auto& lanternObject = scene.CreateObject("Lantern", &object);
    lanternObject.transform().SetLocalPosition({-0.78f, -0.02f, 0.0f});
    lanternObject.transform().SetLocalScale({0.35f, 0.3f, 1.0f});
    auto& light = lanternObject.AddComponent<Engine::SpriteRenderer>();
    light.SetSprite("lantern");
    light.SetSortingOrder(VehicleSortingOrder + 1);
    auto& lantern = lanternObject.AddComponent<Lantern>();

    auto& vehicle = object.AddComponent<T>();
    vehicle.SetAnimator(&animator);
    vehicle.SetLantern(&lantern);
    vehicle.SetCrowdMemberObject(CrowController::MakeMemberTemplate());
    return vehicle;
}
} // namespace

void AddVehicles(Engine::Scene& scene, SceneController& controller)
{
    auto& vehiclesObject = scene.CreateObject("Vehicles");
    vehiclesObject.SetActive(false);
    auto& vehicles = vehiclesObject.AddComponent<VehicleController>();
    auto& start = scene.CreateObject("StartPoint", &vehiclesObject);
    auto& target = scene.CreateObject("TargetPointWhiteVehicle", &vehiclesObject);
    auto& end = scene.CreateObject("EndPoint", &vehiclesObject);
    auto& white = MakeVehicle<WhiteVehicle>(scene, vehiclesObject, "WhiteVehicle", "van_white");
    auto& black = MakeVehicle<BlackVehicle>(scene, vehiclesObject, "BlackVehicle", "van_black");
    // Tapped, the black van takes the press before the tap area behind it.
    black.gameObject().AddComponent<Engine::BoxCollider2D>(Engine::BoxCollider2DDef{.size = {1.5f, 0.8f}});
    vehicles.SetVehicles(&white, &black);
    vehicles.SetPoints(&start, &target, &end);
    controller.SetVehicleController(&vehicles);
}
} // namespace Scenes
