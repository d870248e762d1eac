#include "Scenes/HomeSceneNight.h"

#include <cmath>

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/Entities/ShamanController.h"
#include "Scripts/Entities/ShamanSpawner.h"
#include "Scripts/Entities/SkyArcFollower.h"
#include "Scripts/Entities/TimesOfDayController.h"

namespace Scenes
{
namespace
{
constexpr float WhiteSpriteSize = 0.04f; // "white" is 4 px at 100 px per unit
/// The moon's art is 1.28 world units wide at scale 1 and is drawn 110 canvas units wide; its arc is 64 canvas
/// units to either side of the middle and rises 30 above its centre.
constexpr float MoonSpriteWorldSize = 1.28f;
constexpr float MoonCanvasWidth = 110.0f;
constexpr float MoonArcHalfWidth = 64.0f;
constexpr float MoonArcHeight = 30.0f;
/// Where the moon starts on the sky circle: a little below the right end of its arc, so that the 215 degrees of
/// the night end a little below the left end.
constexpr float MoonStartAngle = -17.5f;
constexpr float SunriseDuration = 2.5f;
/// World units from the bottom edge to a shaman's feet.
constexpr float ShamanFeetAboveBottom = 3.05f;

float HalfWidth(const Engine::Camera& camera) { return camera.orthographicSize() * camera.aspect(); }
} // namespace

void AddNightClock(Engine::Scene& scene, const Engine::Camera& camera, Engine::GameObject& controllerObject,
                   Character::PlayerController* player)
{
    const float top = camera.orthographicSize();
    const float halfWidth = HalfWidth(camera);

    // The backdrop behind everything: night blue, lit to a dawn sky at sunrise.
    auto& ground = scene.CreateObject("Ground");
    ground.transform().SetPosition({0.0f, 0.0f, 0.0f});
    ground.transform().SetLocalScale({halfWidth * 2.2f / WhiteSpriteSize, top * 2.2f / WhiteSpriteSize, 1.0f});
    auto& groundSprite = ground.AddComponent<Engine::SpriteRenderer>();
    groundSprite.SetSprite("white");
    groundSprite.SetColor({0.07f, 0.06f, 0.15f, 1.0f});
    groundSprite.SetSortingOrder(-100);

    // The sky circle turns in the middle of the sky; the moon rides a flat arc across the top at its angle.
    auto& skyCircle = scene.CreateObject("SkyCircle");
    skyCircle.transform().SetPosition({0.0f, top - 2.25f, 0.0f});
    Engine::GameObject* moon = scene.Find("Moon");
    if (moon)
    {
        // The moon crosses the gap of the HUD between the counters, where the scene hangs it: the top of its arc
        // is that place, the ends a little lower to either side. Sizes in units of the 720-wide canvas, taken
        // from the moon's drawn width of 110 of them.
        const float canvasUnit = moon->transform().localScale().x * MoonSpriteWorldSize / MoonCanvasWidth;
        Entities::SkyArcFollower::Def arc;
        arc.skyCircle = &skyCircle;
        arc.radii = {MoonArcHalfWidth * canvasUnit, MoonArcHeight * canvasUnit};
        arc.center = moon->transform().position() - Engine::Vector3{0.0f, arc.radii.y, 0.0f};
        arc.startAngle = MoonStartAngle;
        moon->AddComponent<Entities::SkyArcFollower>(arc);
    }

    // The sun waits below the city and climbs to the sky at sunrise.
    auto& sun = scene.CreateObject("Sun");
    sun.transform().SetPosition({-halfWidth * 0.45f, -top - 1.5f, 0.0f});
    auto& sunSprite = sun.AddComponent<Engine::SpriteRenderer>();
    sunSprite.SetSprite("sun");
    sunSprite.SetSortingOrder(-38);
    auto& sunTarget = scene.CreateObject("SunTarget");
    sunTarget.transform().SetPosition({-halfWidth * 0.45f, top - 2.6f, 0.0f});

    controllerObject.SetTag("GameController");
    TimesOfDayController::Def def;
    def.skyCircle = &skyCircle;
    def.moon.CurrentPosition = moon;
    def.sun.CurrentPosition = &sun;
    def.sun.TargetPosition = &sunTarget;
    def.sun.MovingEase = Engine::Ease::OutCubic;
    def.ground.Renderer = &groundSprite;
    def.ground.IlluminatedColor = {0.55f, 0.68f, 0.86f, 1.0f};
    def.player = player;
    def.sunriseDuration = SunriseDuration;
    controllerObject.AddComponent<TimesOfDayController>(def);
}

void AddShamanSpawner(Engine::Scene& scene, const Engine::Camera& camera,
                      std::vector<PoolsManager::ObjectPoolEntity>& pools)
{
    const float top = camera.orthographicSize();
    const float halfWidth = HalfWidth(camera);
    Entities::ShamanSpawner::Def def;
    def.shaman = Entities::ShamanController::MakeTemplate();
    def.coolDown = 12.0f;
    // At the sides just above the x2 and quick-upgrade buttons, below the lowest houses.
    def.leftSpawnPoint = {-halfWidth + 0.6f, -top + ShamanFeetAboveBottom, 0.0f};
    def.rightSpawnPoint = {halfWidth - 0.6f, -top + ShamanFeetAboveBottom, 0.0f};
    scene.CreateObject("ShamanSpawner").AddComponent<Entities::ShamanSpawner>(std::move(def));

    PoolsManager::ObjectPoolEntity suns;
    suns._type = PooledObjectType::SHAMAN_SUN_PROJECTILE;
    suns.Prefab = Entities::ShamanController::MakeProjectileTemplate();
    suns.Count = 4;
    pools.push_back(std::move(suns));
}
} // namespace Scenes
