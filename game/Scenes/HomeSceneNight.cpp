#include "Scenes/HomeSceneNight.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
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
/// World units from the side edge to a shaman, and the height of its feet unless the city leaves a better place.
constexpr float ShamanFromEdge = 0.5f;
constexpr float ShamanFeetY = -0.5f;

float HalfWidth(const Engine::Camera& camera) { return camera.orthographicSize() * camera.aspect(); }

/// A shaman's drawn width and height (world units) around its feet.
constexpr float ShamanHalfWidth = 0.45f;
constexpr float ShamanHeight = 0.95f;
/// World units the HUD takes at the bottom (buttons, boosters, skills) and at the top.
constexpr float BottomHudHeight = 3.5f;
constexpr float TopHudHeight = 3.4f;

/// The feet height that centres a shaman standing at x in the tallest free stretch of [low, high] beside the
/// houses; `fallback` when no stretch is tall enough.
float FreeFeetHeight(const std::vector<Engine::Rect>& houses, float x, float low, float high, float fallback)
{
    std::vector<std::pair<float, float>> taken;
    for (const Engine::Rect& house : houses)
        if (house.x < x + ShamanHalfWidth && x - ShamanHalfWidth < house.x + house.width)
            taken.emplace_back(house.y - 0.1f, house.y + house.height + 0.1f);
    std::sort(taken.begin(), taken.end());
    float bestLow = 0.0f;
    float bestLength = -1.0f;
    float cursor = low;
    auto consider = [&](float from, float to) {
        if (to - from > bestLength)
        {
            bestLength = to - from;
            bestLow = from;
        }
    };
    for (const auto& [from, to] : taken)
    {
        if (from > cursor)
            consider(cursor, std::min(from, high));
        cursor = std::max(cursor, to);
        if (cursor >= high)
            break;
    }
    if (cursor < high)
        consider(cursor, high);
    if (bestLength < ShamanHeight)
        return fallback;
    return bestLow + (bestLength - ShamanHeight) * 0.5f;
}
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
    const float halfWidth = HalfWidth(camera);
    Entities::ShamanSpawner::Def def;
    def.shaman = Entities::ShamanController::MakeTemplate();
    def.coolDown = 12.0f;
    // In the margins beside the city: at each side, in the tallest stretch between the bottom and the top HUD
    // that no house of the built city reaches into.
    def.leftSpawnPoint = {-halfWidth + ShamanFromEdge, ShamanFeetY, 0.0f};
    def.rightSpawnPoint = {halfWidth - ShamanFromEdge, ShamanFeetY, 0.0f};
    const float top = camera.orthographicSize();
    def.fitSpawnPoints = [top](Engine::Vector3& left, Engine::Vector3& right) {
        const SceneController* controller = SceneController::instance.Get();
        const CityController* city = controller ? controller->GetCityController() : nullptr;
        if (!city)
            return;
        std::vector<Engine::Rect> houses;
        for (const HouseController* house : city->Houses())
            if (const auto* sprite = house->GetComponent<Engine::SpriteRenderer>())
                houses.push_back(sprite->bounds());
        for (Engine::Vector3* point : {&left, &right})
            point->y = FreeFeetHeight(houses, point->x, -top + BottomHudHeight, top - TopHudHeight, point->y);
    };
    scene.CreateObject("ShamanSpawner").AddComponent<Entities::ShamanSpawner>(std::move(def));

    PoolsManager::ObjectPoolEntity suns;
    suns._type = PooledObjectType::SHAMAN_SUN_PROJECTILE;
    suns.Prefab = Entities::ShamanController::MakeProjectileTemplate();
    suns.Count = 4;
    pools.push_back(std::move(suns));
}
} // namespace Scenes
