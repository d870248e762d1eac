/*
 * Fills the scene around the city with two vans, the dreams' spawner and the night sky. Each Add
 * function creates its objects, sets up their components and, for the vans and dreams, hands the
 * result to the scene controller; the sky runs on its own components. Sorting orders hold the
 * layers together: the sky parts count up from one base far behind the city, while the vans and
 * their lights are drawn in front of it.
 */
#include "Scenes/HomeSceneLife.h"

#include <memory>

#include "Engine/Camera.h"
#include "Engine/FrameAnimator.h"
#include "Engine/GameObject.h"
#include "Engine/Physics2D.h"
#include "Engine/Random.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Crowd/CrowController.h"
#include "Scripts/Effects/CloudController.h"
#include "Scripts/Effects/CloudsController.h"
#include "Scripts/Effects/CloudsMoving.h"
#include "Scripts/Effects/Meteor.h"
#include "Scripts/Effects/Moon.h"
#include "Scripts/Effects/Star.h"
#include "Scripts/Entities/BlackVehicle.h"
#include "Scripts/Entities/FearsSpawner.h"
#include "Scripts/Entities/Lantern.h"
#include "Scripts/Entities/VehicleController.h"
#include "Scripts/Entities/WhiteVehicle.h"
#include "Scripts/Setups/FearsSetup.h"
#include "Templates/CityLifeTemplates.h"

namespace Scenes
{
namespace
{
/// Above the front row of houses and the crowd on the street.
constexpr int VehicleSortingOrder = 200;
constexpr float VehicleScale = 0.8f;

// Shared by both vans, which differ only in component type, name and art. T must offer
// SetAnimator, SetLantern and SetCrowdMemberObject; it is added after the animator and the lantern
// because it is given pointers to them. Both vans start on the same spot.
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
    // Local to the van, so its scale applies too: -0.78 at a scale of 0.8 puts the light 0.624
    // world units to the left of the van's centre.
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
/// Behind the city's haze (-40), its ground (-50) and the moon (-60).
constexpr int SkySortingOrder = -70;

// Scale and alpha are captured by value because the template runs its function later, when this
// call and its arguments are gone.
Engine::Template CloudTemplate(const char* name, float scale, float alpha)
{
    return Engine::Template{name, [scale, alpha](Engine::GameObject& root) {
                                root.transform().SetLocalScale({scale, scale, 1.0f});
                                auto& sprite = root.AddComponent<Engine::SpriteRenderer>();
                                sprite.SetSprite("cloud");
                                sprite.SetColor({1.0f, 1.0f, 1.0f, alpha});
                                sprite.SetSortingOrder(SkySortingOrder + 2);
                                root.AddComponent<CloudController>();
                            }};
}
} // namespace

void AddFearsSpawner(Engine::Scene& scene, SceneController& controller)
{
    auto setup = std::make_shared<Setups::FearsSetup>(Setups::FearsSetup::Load());
    // Runs while the setup is still owned here and can be changed. The spawner takes the pointer
    // two lines below, and after that move the local one is null.
    Templates::CityLifeTemplates::RegisterFearedDreams(*setup);
    auto& spawner = scene.CreateObject("FearsSpawner").AddComponent<FearsSpawner>();
    spawner.SetSetup(std::move(setup));
    controller.SetExplosionTemplate(Templates::CityLifeTemplates::WhiteExplosionTemplate());
}

void AddSky(Engine::Scene& scene, const Engine::Camera& camera)
{
    const float top = camera.orthographicSize();
    auto& sky = scene.CreateObject("Sky");
    // The stars fill the sky above the back row of houses, up to the top of the view.
    constexpr int StarsCount = 40;
    for (int i = 0; i < StarsCount; ++i)
    {
        auto& object = scene.CreateObject("Star_" + std::to_string(i), &sky);
        // Positions are drawn anew for each scene. The height range needs a view whose half height
        // is above 2.9: at 6.4 the stars lie between 2.6 and 6.1, but at 2.9 the range shrinks to
        // nothing.
        object.transform().SetPosition({Engine::Random::Range(Assets::Scripts::Effects::Star::SceneConstraints::Left,
                                                              Assets::Scripts::Effects::Star::SceneConstraints::Right),
                                        Engine::Random::Range(2.6f, top - 0.3f), 0.0f});
        const float size = Engine::Random::Range(0.7f, 1.5f);
        object.transform().SetLocalScale({size, size, 1.0f});
        auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
        sprite.SetSprite("sky_star");
        sprite.SetSortingOrder(SkySortingOrder);
        object.AddComponent<Assets::Scripts::Effects::Star>();
    }
    auto& meteorObject = scene.CreateObject("Meteor", &sky);
    meteorObject.transform().SetPosition({0.0f, 10.0f, 0.0f});
    auto& meteorSprite = meteorObject.AddComponent<Engine::SpriteRenderer>();
    meteorSprite.SetSprite("meteor");
    meteorSprite.SetSortingOrder(SkySortingOrder + 1);
    auto& meteor = meteorObject.AddComponent<Assets::Scripts::Effects::Meteor>();
    meteor.SetSelfSpeedRange({{-3.0f, 3.0f}, {-2.5f, -1.2f}});

    auto& clouds = scene.CreateObject("Clouds", &sky).AddComponent<CloudsController>();
    // The height is tied to the top of the view, so the clouds keep 3.2 units below it on a taller
    // or shorter view.
    clouds.SetSpawnPlace({9.0f, top - 3.2f, 0.0f}, 0.8f);
    clouds.SetDurations(45.0f, 70.0f);
    clouds.SetTimeBetween(14.0f);
    clouds.SetClouds({CloudTemplate("CloudWide", 1.6f, 0.55f), CloudTemplate("CloudSmall", 1.0f, 0.45f)});

    // A band of haze over the horizon, two elements wide, scrolling right by one element.
    auto& band = scene.CreateObject("HazeBand", &sky);
    band.transform().SetPosition({0.0f, 2.6f, 0.0f});
    Engine::SpriteRenderer* first = nullptr;
    // The pieces get a scale but no position, so all three start on the band's origin. Spacing
    // them is left to the CloudsMoving component added below, which receives the first piece as
    // its element.
    for (int i = 0; i < 3; ++i)
    {
        auto& piece = scene.CreateObject("Haze_" + std::to_string(i), &band);
        piece.transform().SetLocalScale({4.5f, 0.8f, 1.0f});
        auto& sprite = piece.AddComponent<Engine::SpriteRenderer>();
        sprite.SetSprite("cloud");
        sprite.SetColor({0.8f, 0.75f, 1.0f, 0.25f});
        // The sky's front layer: stars at -70, the meteor at -69, clouds at -68 and haze at -67,
        // all still behind the moon at -60.
        sprite.SetSortingOrder(SkySortingOrder + 3);
        if (!first)
            first = &sprite;
    }
    auto& moving = band.AddComponent<CloudsMoving>();
    moving.SetElement(first);
    moving.SetDuration(60.0f);
    // Called last, when the pieces, the element and the duration are all set.
    moving.ShrinkToFit();

    // The moon must have been created before this call. Without one the sky is still built, just
    // with no pulsing moon.
    if (auto* moonObject = scene.Find("Moon"))
        moonObject->AddComponent<Effects::Moon>();
}

void AddVehicles(Engine::Scene& scene, SceneController& controller)
{
    auto& vehiclesObject = scene.CreateObject("Vehicles");
    // Switched off before the vans and points are added beneath it, so they stay hidden and idle
    // until this one object is activated.
    vehiclesObject.SetActive(false);
    auto& vehicles = vehiclesObject.AddComponent<VehicleController>();
    // The three points are left without positions here and start on the parent's origin, so they
    // must be placed before the vans can use them as a route.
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
