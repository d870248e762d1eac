/*
 * Builds the home base under the given root from tables of scales, positions and camera target
 * types: the growing circle, the starting circle, the buildings and the trees in the dark. The
 * construction config is read first and shared by both circles and each building. The small
 * helpers make a child object, add its components and return a reference, so that BuildHomeBase
 * can then wire the parts to each other.
 */
#include "Scenes/HomeBaseBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "Engine/ConfigLoader.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Physics2D.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/WorldText.h"
#include "Scripts/CameraPack/TransparentCameraTarget.h"
#include "Scripts/PlayerMainLocation/Building.h"
#include "Scripts/PlayerMainLocation/BuildingEffect.h"
#include "Scripts/PlayerMainLocation/BuildingTimer.h"
#include "Scripts/PlayerMainLocation/DeterminantFogWar.h"
#include "Scripts/PlayerMainLocation/FirstFogWar.h"
#include "Scripts/PlayerMainLocation/FogMainLocationRotator.h"
#include "Scripts/PlayerMainLocation/FogWar.h"
#include "Scripts/Setups/BuildConfig.h"
#include "Templates/HomeBaseTemplates.h"
#include "Templates/HomeTreeTemplates.h"

namespace Scenes
{
namespace
{
using Engine::GameObject;
using PlayerMainLocation::Buildings::Building;
using PlayerMainLocation::Buildings::BuildingTimer;
using Templates::HomeEffect;

/// The circle's scale (its radius in world units) for each generator level, level 0 included: the generator
/// alone at 0; room of fear, laboratory, booster house and hall of fame at 1; the mansion at 2; wider ground after.
const std::vector<float> CircleScales = {1.3f, 3.6f, 5.4f, 6.6f, 7.8f, 9.0f};

// One row of the building table. The name also forms the object's name and picks out the
// generator, the position is local to the base's root, and the target type is used only where a
// building gets a camera target of its own.
struct Place
{
    BuildingName name;
    Engine::Vector2 position;
    TransparentCameraTargetType target;
};
/// The trees in the dark around the circle: the nearer ones fall to the first growths, the farther ones later.
const Engine::Vector2 TreePlaces[] = {{-2.6f, 2.4f},  {2.7f, 2.9f},  {-2.75f, -0.4f}, {2.8f, -0.6f},
                                      {-1.3f, -3.2f}, {1.5f, -3.4f}, {-2.3f, 4.9f},   {2.4f, 5.3f},
                                      {-2.5f, -4.7f}, {2.6f, -5.0f}, {0.9f, 6.3f},    {-0.8f, -6.2f}};

// BuildHomeBase makes one building per row, so a new building needs a row here. The Base row is
// the one that may take the shared camera target and that receives the fog's start effect.
const Place Places[] = {
    {BuildingName::Base, {0.0f, HomeBaseLayout::GeneratorY}, TransparentCameraTargetType::Base},
    {BuildingName::BuildingUpdateCharacter, {-2.1f, 1.3f}, TransparentCameraTargetType::BuildingUpdateCharacter},
    {BuildingName::BuildingSkillBranches, {2.1f, 1.3f}, TransparentCameraTargetType::BuildingSkillBranches},
    {BuildingName::BuildingBoosters, {-2.1f, -1.9f}, TransparentCameraTargetType::BuildingBoosters},
    {BuildingName::BuildingSeasons, {0.0f, 3.9f}, TransparentCameraTargetType::BuildingSeasons},
    {BuildingName::BuildingHallofFame, {2.1f, -1.9f}, TransparentCameraTargetType::BuildingHallofFame},
};

// Never returns null, so callers read the config without a check. A ConfigError is logged and the
// base is still built; any other exception passes through to the caller.
std::shared_ptr<const Setups::BuildConfig> LoadConfig()
{
    auto config = std::make_shared<Setups::BuildConfig>();
    try
    {
        *config = Setups::BuildConfig::Load();
        // Checked after the assignment: a config that loads but fails here is still returned with
        // its loaded values, while a throw from Load leaves the default-constructed ones.
        Templates::ValidateBuildTemplates(*config);
    }
    catch (const Engine::ConfigError& error)
    {
        Engine::Log::Error(std::string("[HomeBase] ") + error.what());
    }
    return config;
}

// The position is local to the parent. Callers also reach the new object through the returned
// renderer, to scale it or to add further components.
Engine::SpriteRenderer& AddSprite(GameObject& parent, const std::string& name, const std::string& sprite,
                                  Engine::Vector3 position, int order, Engine::Color color = Engine::Color::white())
{
    GameObject& object = Engine::CreateObject(name, &parent);
    object.transform().SetLocalPosition(position);
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSortingOrder(order);
    renderer.SetColor(color);
    return renderer;
}

// Makes a label above a bar of two sprites. Sorting orders rise by one from back to fill to label,
// so the fill covers the back and the text stays on top.
BuildingTimer& MakeTimer(GameObject& parent)
{
    GameObject& object = Engine::CreateObject("Timer", &parent);
    object.transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    // Switched off here, so a building shows no timer until something activates this object.
    object.SetActive(false);
    auto& label = object.AddComponent<Engine::WorldText>();
    label.SetFontSize(0.34f);
    label.SetSize({2.4f, 0.5f});
    label.SetBold(true);
    label.SetOutline(Engine::Color::black(), 0.04f);
    label.SetSortingOrder(Templates::HomeTimerOrder + 2);
    AddSprite(object, "BarBack", "home_timer_back", {0.0f, -0.32f, 0.0f}, Templates::HomeTimerOrder);
    // The x offset is minus half of the 1.32 width: for art with its pivot at the left edge the
    // bar runs from -0.66 to 0.66, centred under the label.
    auto& fill = AddSprite(object, "BarFill", "home_timer_fill", {-0.66f, -0.32f, 0.0f}, Templates::HomeTimerOrder + 1);
    fill.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    fill.SetSize({1.32f, 0.14f});
    auto& timer = object.AddComponent<BuildingTimer>();
    timer.SetWorldViews(&label, &fill);
    return timer;
}
} // namespace

void BuildHomeBase(Engine::Scene& scene, GameObject& root, GameObject& centreTarget)
{
    std::shared_ptr<const Setups::BuildConfig> config = LoadConfig();

    // The circle first: the first circle, the footprints and the generator look it up when created.
    GameObject& circle = scene.CreateObject("FogWar", &root);
    auto& circleSprite = circle.AddComponent<Engine::SpriteRenderer>();
    circleSprite.SetSprite("home_fog_circle");
    circleSprite.SetSortingOrder(Templates::HomeCircleOrder);
    AddSprite(circle, "Darkness", "home_fog_ring", {}, Templates::HomeFogOrder);
    auto& swirl = AddSprite(circle, "Swirl", "home_first_circle", {}, Templates::HomeCircleOrder,
                            Engine::Color{1.0f, 1.0f, 1.0f, 0.25f});
    // Relative to the circle: when the circle is at scale 1.3, the swirl is at 1.248, a little
    // inside it.
    swirl.transform().SetLocalScale({0.96f, 0.96f, 1.0f});
    swirl.gameObject().AddComponent<PlayerMainLocation::Building::FogMainLocationRotator>()._rotate = {0.0f, 0.0f,
                                                                                                       12.0f};
    auto& fog = circle.AddComponent<PlayerMainLocation::Buildings::FogWar>();
    fog.SetLevelCircle(CircleScales);
    fog.SetSprite(&circleSprite);
    fog.SetConfig(config);
    fog.SetSpeed(config->SpeedDarkGround);
    // The dark ground's creatures and the rim's motes live in the circle's own units, so they follow its growth.
    fog.SetParticles(&Templates::MakeHomeEffect(circle, HomeEffect::Bats),
                     &Templates::MakeHomeEffect(circle, HomeEffect::Ghosts));
    fog.SetCircleEffect(&Templates::MakeHomeEffect(circle, HomeEffect::CircleRim).gameObject());

    GameObject& first = scene.CreateObject("FirstFogWar", &root);
    // This circle is a sibling of FogWar and does not inherit its scale, so it takes the level 0
    // scale, 1.3, from the same table.
    first.transform().SetLocalScale({CircleScales.front(), CircleScales.front(), 1.0f});
    AddSprite(first, "Circle", "home_first_circle", {}, Templates::HomeCircleOrder + 1);
    auto& firstFog = first.AddComponent<PlayerMainLocation::Buildings::FirstFogWar>();
    firstFog.SetConfig(config);
    firstFog.SetFirstRadius(0.2f);

    for (const Place& place : Places)
    {
        GameObject& object = scene.CreateObject("Building" + Engine::EnumName(place.name), &root);
        object.transform().SetLocalPosition({place.position.x, place.position.y, 0.0f});
        // With the offset as its centre, the box covers x from -0.75 to 0.75 and y from -0.1 to
        // 1.5 around the building's position.
        object.AddComponent<Engine::BoxCollider2D>(
            Engine::BoxCollider2DDef{.offset = {0.0f, 0.7f}, .size = {1.5f, 1.6f}});
        // Starts at alpha 0, so the footprint stays unseen until its colour is changed.
        auto& footprint = AddSprite(object, "Footprint", "home_footprint", {0.0f, 0.4f, 0.0f},
                                    Templates::HomeGroundOrder, Engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
        footprint.transform().SetLocalScale({1.2f, 1.0f, 1.0f});
        auto& determinant = footprint.gameObject().AddComponent<PlayerMainLocation::Buildings::DeterminantFogWar>();
        BuildingTimer& timer = MakeTimer(object);
        TransparentCameraTarget* target = centreTarget.GetComponent<TransparentCameraTarget>();
        // The generator reuses the component on centreTarget and leaves its type as it was. The
        // other buildings, and the generator too if centreTarget has no such component, get a
        // target object 0.8 above their position, with the type from the table.
        if (place.name != BuildingName::Base || !target)
        {
            GameObject& targetObject = scene.CreateObject("CameraTarget", &object);
            targetObject.transform().SetLocalPosition({0.0f, 0.8f, 0.0f});
            target = &targetObject.AddComponent<TransparentCameraTarget>();
            target->type = place.target;
        }
        auto& building = object.AddComponent<Building>();
        building.BuildingName = place.name;
        building.Config = config;
        building.SetDeterminantFogWar(&determinant);
        building.SetBuildingTimer(&timer);
        building.SetCameraTarget(target);
        auto& effect = object.AddComponent<PlayerMainLocation::Buildings::BuildingEffect>();
        effect.DestroyOldBuilding = &Templates::MakeHomeEffect(object, HomeEffect::Demolition);
        effect.PlaceToBuilding = &Templates::MakeHomeEffect(object, HomeEffect::PlotGlimmer);
        effect.UpdateBuilding = &Templates::MakeHomeEffect(object, HomeEffect::Construction);
        // The start effect is tied to the generator's object, which exists only once the loop has
        // reached the Base row.
        if (place.name == BuildingName::Base)
            fog.SetStartEffect(Templates::CircleStartTemplate(), &object);
    }

    // After the circle: each tree tests its spot against the circle's scale once the circle has taken it.
    GameObject& trees = scene.CreateObject("Trees", &root);
    // Incremented before use, so the names run from Tree_1 to Tree_12.
    int index = 0;
    for (const Engine::Vector2& place : TreePlaces)
        Templates::HomeTreeTemplates::BuildTree(trees, "Tree_" + std::to_string(++index), place);
}
} // namespace Scenes
