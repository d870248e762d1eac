/*
 * Turns the city layouts of a config asset into object trees. Load reads the asset and runs
 * Validate against the rosters; MakeTemplate then wraps a copy of one layout in a template whose
 * builder is BuildCity. BuildCity puts a CityController on the root and hands it, step by step,
 * the fog, the way points, the street, the crowd, the optional tree, the houses and at last the
 * towers. That order matters in two places: the crowd needs the way point controller, and a tower
 * finds its linked houses among those already added to the city. Within a city, drawing order
 * follows from an object's y, with small fixed offsets for the parts of a house or tower.
 */
#include "Scripts/City/CityTemplates.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "Engine/GameObject.h"
#include "Engine/Physics2D.h"
#include "Engine/SpriteCatalogue.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TrailRenderer.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/CityLayers.h"
#include "Scripts/City/EnergyShieldController.h"
#include "Scripts/City/EnergyTowerController.h"
#include "Scripts/City/GhostVisitor.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/HouseVisualsTemplates.h"
#include "Scripts/City/HousesWindowsController.h"
#include "Scripts/City/VisitorsController.h"
#include "Scripts/Crowd/CrowController.h"
#include "Scripts/Crowd/WayPoint.h"
#include "Scripts/Crowd/WayPointController.h"
#include "Scripts/Entities/Garland.h"
#include "Scripts/Entities/Lantern.h"
#include "Scripts/Entities/LanternGroup.h"
#include "Scripts/Entities/TerribleTree.h"
#include "Scripts/Utils/CitiesUtils.h"

namespace City
{
namespace
{
// Shared by TemplateName, which puts it in front, and the TemplateRef overload of MakeTemplate,
// which cuts it off again, so a name made by one is understood by the other.
constexpr std::string_view Prefix = "City_";

/// Front houses (lower y) draw over back ones.
int SortingOrderFor(float y) { return 100 - static_cast<int>(std::lround(y * 10.0f)); }

// Size of a sprite before the object's own scale. BuildHouse derives colliders, shield and offsets
// from it, so a sprite missing from the catalogue still needs a size above zero.
Engine::Vector2 SpriteWorldSize(const std::string& sprite)
{
    if (const auto* info = Engine::SpriteCatalogue::Instance().Find(sprite))
        return info->worldSize();
    // With this fallback a house body comes out 1.024 wide and 1.088 high, so the house can still
    // be hit and pressed.
    return {1.28f, 1.28f};
}

// Builds one house with its children and ends by adding its controller to the city, which is where
// BuildTower later looks for it. Children are placed in the house's local units and take on its
// scale from the transform.
void BuildHouse(Engine::GameObject& buildings, CityController& city, const CityTemplates::HouseDef& def)
{
    auto& object = Engine::CreateObject("House_" + Engine::EnumName(def.house), &buildings);
    object.SetTag("Building");
    object.transform().SetLocalPosition({def.position.x, def.position.y, 0.0f});
    object.transform().SetLocalScale({def.size.x, def.size.y, 1.0f});
    // Base for the parts below: a house at y -1.5 gets 115, one at y 2 gets 80. The parts add up
    // to 25 to it, while one unit of y is worth 10, so a ghost at +25 still draws over a house
    // standing one unit further forward, but window lights at +5 do not.
    const int order = SortingOrderFor(def.position.y);

    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(def.sprite);
    renderer.SetColor(def.color);
    renderer.SetSortingOrder(order);

    // The art's pivot is at its bottom centre: the colliders cover the drawn body above it.
    const Engine::Vector2 art = SpriteWorldSize(def.sprite);
    // With the centre at 0.45 of the art's height and the body 0.85 high, the box runs from 0.025
    // to 0.875 of that height. For art 1.28 high that is 0.032 to 1.12, so the topmost part of the
    // picture takes neither presses nor hits.
    const Engine::Vector2 body{art.x * 0.8f, art.y * 0.85f};
    const Engine::Vector2 centre{0.0f, art.y * 0.45f};
    object.AddComponent<Engine::BoxCollider2D>(Engine::BoxCollider2DDef{.offset = centre, .size = body});

    // Where a pointing hand presses: the middle of the drawn body.
    Engine::CreateObject("tutor_hand_target", &object).transform().SetLocalPosition({centre.x, centre.y, 0.0f});

    // Collisions are filtered by the layer of an object, so the damage box needs an object of its
    // own beside the pointer collider. It repeats the same offset and size; change both together,
    // or a house will be hit somewhere other than where it is pressed.
    auto& damage = Engine::CreateObject("DamageTrigger", &object);
    damage.SetLayer(CityLayers::HouseDamage);
    damage.AddComponent<Engine::BoxCollider2D>(
        Engine::BoxCollider2DDef{.offset = centre, .isTrigger = true, .size = body});

    // Window lights: a grid over the front wall.
    auto& windows = Engine::CreateObject("Windows", &object);
    // Read reports a count outside 0 to 12; the clamp covers a definition filled in by code, where
    // a negative count gives a house without lights.
    const int count = std::max(0, def.windows);
    // One window gives 1 column, two to four give 2, five or more give 3.
    const int columns = count <= 2 ? count : 2 + (count > 4 ? 1 : 0);
    for (int i = 0; i < count; ++i)
    {
        // Windows fill row by row from the top, and the columns are centred on the house. With 4
        // windows there are 2 columns, so i = 3 is column 1, row 1: x = (1 - 0.5) * 0.32 = 0.16
        // and y = 0.62 - 0.3 = 0.32.
        const int column = columns > 0 ? i % columns : 0;
        const int row = columns > 0 ? i / columns : 0;
        const float x = (static_cast<float>(column) - (static_cast<float>(columns) - 1.0f) * 0.5f) * 0.32f;
        const float y = 0.62f - static_cast<float>(row) * 0.3f;
        auto& light = Engine::CreateObject("Window_" + std::to_string(i + 1), &windows);
        light.transform().SetLocalPosition({x, y, 0.0f});
        light.transform().SetLocalScale({0.55f, 0.55f, 1.0f});
        auto& lit = light.AddComponent<Engine::SpriteRenderer>();
        lit.SetSprite("window_lit");
        lit.SetSortingOrder(order + 5);
    }
    auto& blocks = Engine::CreateObject("WindowsBlocks", &object);
    blocks.SetActive(false);

    // The ghosts that haunt the ruin: one fading in by the roof, one that drifts to the other ruins.
    auto& visitorsObject = Engine::CreateObject("Visitors", &object);
    auto& visitors = visitorsObject.AddComponent<VisitorsController>();
    {
        // Splits the configured position: x goes to the ghost's own object, which stays on the
        // house's base line, and y to the child that carries the sprite. The trail hangs below
        // that child, so it follows the sprite and not the base.
        auto makeGhost = [&](const char* name, Engine::Vector2 at, bool withTrail) -> GhostVisitor& {
            auto& ghostObject = Engine::CreateObject(name, &visitorsObject);
            ghostObject.transform().SetLocalPosition({at.x, 0.0f, 0.0f});
            auto& look = Engine::CreateObject("Look", &ghostObject);
            look.transform().SetLocalPosition({0.0f, at.y, 0.0f});
            look.transform().SetLocalScale({0.9f, 0.9f, 1.0f});
            auto& sprite = look.AddComponent<Engine::SpriteRenderer>();
            sprite.SetSprite("visitor_ghost");
            sprite.SetSortingOrder(order + 25);
            Engine::GameObject* trail = nullptr;
            if (withTrail)
            {
                trail = &Engine::CreateObject("Trail", &look);
                auto& line = trail->AddComponent<Engine::TrailRenderer>();
                line.SetTime(0.6f);
                line.SetStartWidth(0.18f);
                line.SetEndWidth(0.0f);
                line.SetStartColor({0.9f, 0.95f, 1.0f, 0.5f});
                line.SetEndColor({0.9f, 0.95f, 1.0f, 0.0f});
                // One below the ghost's sprite, so the ghost covers the start of its own trail.
                line.SetSortingOrder(order + 24);
                // Starts switched off; the ghost gets the pointer through SetParts below, or null
                // when it has no trail.
                trail->SetActive(false);
            }
            auto& ghost = ghostObject.AddComponent<GhostVisitor>();
            ghost.SetParts(&sprite, "visitor_ghost_up", "visitor_ghost", trail);
            return ghost;
        };
        // The temporary string behind c_str() lives until the full statement ends, so the name is
        // still valid while makeGhost uses it. Do not store the pointer beyond the call.
        for (size_t i = 0; i < def.visitors.staticVisitors.size(); ++i)
            visitors.AddStaticVisitor(
                makeGhost(("StaticGhost_" + std::to_string(i)).c_str(), def.visitors.staticVisitors[i], false));
        for (size_t i = 0; i < def.visitors.movableVisitors.size(); ++i)
            visitors.AddMovableVisitor(
                makeGhost(("MovingGhost_" + std::to_string(i)).c_str(), def.visitors.movableVisitors[i], true));
    }

    // The house's one light: a lantern, a group of lanterns switched off together, or a garland.
    auto makeLantern = [&](Engine::GameObject& parent, const std::string& name,
                           const CityTemplates::LightDef& light) -> Lantern& {
        // Serves both the single lantern and the group. The returned reference points at a
        // component on the new object, which the group passes on to AddLantern.
        auto& lanternObject = Engine::CreateObject(name, &parent);
        lanternObject.transform().SetLocalPosition({light.position.x, light.position.y, 0.0f});
        lanternObject.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
        auto& sprite = lanternObject.AddComponent<Engine::SpriteRenderer>();
        sprite.SetSprite("lantern");
        sprite.SetSortingOrder(order + 15);
        auto& lantern = lanternObject.AddComponent<Lantern>();
        lantern.SetStartDelay(light.startDelay);
        return lantern;
    };
    // Lanterns win over a garland if a definition holds both; Read reports that combination, so it
    // should not come out of the asset.
    if (def.lanterns.size() == 1)
        makeLantern(object, "Lantern", def.lanterns.front());
    else if (def.lanterns.size() > 1)
    {
        // The group object is not moved from the house's origin, so the lantern positions remain
        // local to the house, just as for a single lantern.
        auto& groupObject = Engine::CreateObject("Lanterns", &object);
        auto& group = groupObject.AddComponent<LanternGroup>();
        for (size_t i = 0; i < def.lanterns.size(); ++i)
            group.AddLantern(makeLantern(groupObject, "Lantern_" + std::to_string(i + 1), def.lanterns[i]));
    }
    else if (def.garland)
    {
        auto& garlandObject = Engine::CreateObject("Garland", &object);
        auto& garland = garlandObject.AddComponent<Garland>();
        // The bulbs share this one duration; their separate start delays are what can set them
        // apart from one another.
        garland.SetBlinkingDuration(def.garland->blinkingDuration);
        for (size_t i = 0; i < def.garland->bulbs.size(); ++i)
        {
            const auto& bulb = def.garland->bulbs[i];
            auto& bulbObject = Engine::CreateObject("Bulb_" + std::to_string(i + 1), &garlandObject);
            bulbObject.transform().SetLocalPosition({bulb.position.x, bulb.position.y, 0.0f});
            auto& sprite = bulbObject.AddComponent<Engine::SpriteRenderer>();
            sprite.SetSprite("garland_bulb");
            sprite.SetSortingOrder(order + 15);
            garland.AddBulb(sprite, bulb.startDelay);
        }
    }

    auto& house = object.AddComponent<HouseController>();
    // offsetPosition is multiplied by the house's scale here, unlike the colliders and children,
    // which get the scale from the transform. Art 1.28 high at size 1.5 gives 1.28 * 1.5 * 0.6 =
    // 1.152. AddHouseVisuals below receives the height without the scale.
    house.Setup({.houses = def.house,
                 .offsetPosition = {0.0f, art.y * def.size.y * 0.6f},
                 .needFlipXForFears = def.needFlipXForFears,
                 .pathIndex = def.pathIndex,
                 .startIndexPoint = def.startIndexPoint});
    HouseVisualsTemplates::AddHouseVisuals(object, house, HouseVisualsTemplates::SharedWindowsConfig(), art.y);

    // Only the main house carries a shield. Its parts use +19 and +20, above the window lights
    // (+5) and lanterns (+15) and below the ghosts and their trails (+24, +25).
    if (def.house == HOUSES::MAIN_HOME)
    {
        auto& shieldObject = Engine::CreateObject("Shield", &object);
        shieldObject.transform().SetLocalPosition({0.0f, art.y * 0.45f, 0.0f});
        // Follows the house's art, so another sprite resizes the dome with it. Art of 1.28 by 1.28
        // gives a scale of 2.6 by 2.4, on top of the house's own scale.
        shieldObject.transform().SetLocalScale({art.x * 1.3f / 0.64f, art.y * 1.2f / 0.64f, 1.0f});
        // A faint dome with a bright rim; its honeycomb of cells lights up when a hit is refused. Both stay thin
        // enough that the house reads clearly through them.
        auto& dome = shieldObject.AddComponent<Engine::SpriteRenderer>();
        dome.SetSprite("shield_dome");
        dome.SetColor({0.55f, 0.88f, 1.0f, 0.6f});
        dome.SetSortingOrder(order + 20);
        auto& material = dome.material();
        material.SetFloat(EnergyShieldController::EnergyShieldRenderModule::GhostColorBoost, 1.0f);
        material.SetFloat(EnergyShieldController::EnergyShieldRenderModule::WaveStrength, 0.0f);
        material.SetFloat(EnergyShieldController::EnergyShieldRenderModule::GlitchAmount, 0.0f);
        material.SetFloat(EnergyShieldController::EnergyShieldRenderModule::Glow, 0.0f);
        auto& cellsObject = Engine::CreateObject("Cells", &shieldObject);
        auto& cells = cellsObject.AddComponent<Engine::SpriteRenderer>();
        cells.SetSprite("shield_cells");
        cells.SetSortingOrder(order + 19);
        // Has to exist before the cells get their colour, because their starting alpha is read
        // from the controller's _cellsMinAlpha. Setting it from there keeps the first frame in
        // step with the controller's own value.
        auto& shield = shieldObject.AddComponent<EnergyShieldController>();
        cells.SetColor({0.6f, 0.92f, 1.0f, shield._cellsMinAlpha});
        shield.SetRenderers(&dome, &cells);
        house.SetShield(&shield);
    }
    city.AddHouse(house);
}

// Builds one tower and links it to houses the city already holds, so the houses must be built
// first.
void BuildTower(Engine::GameObject& root, CityController& city, const CityTemplates::TowerDef& def,
                const std::string& name)
{
    // The parts use this order, +1 for the windows and +2 for the line. At y 0 that is 98, 99 and
    // 100, so the tower body and its windows stay behind a house standing at the same y.
    const int order = SortingOrderFor(def.position.y) - 2;
    auto& object = Engine::CreateObject(name, &root);
    object.transform().SetLocalPosition({def.position.x, def.position.y, 0.0f});
    auto& tower = object.AddComponent<Engine::SpriteRenderer>();
    tower.SetSprite("energy_tower");
    tower.SetSortingOrder(order);
    // The energy line runs from the orb on top down to the houses below.
    auto& lineObject = Engine::CreateObject("EnergyLine", &object);
    lineObject.transform().SetLocalPosition({0.0f, 0.86f, 0.0f});
    lineObject.transform().SetLocalScale({0.05f / 0.04f, 0.22f / 0.04f, 1.0f});
    auto& line = lineObject.AddComponent<Engine::SpriteRenderer>();
    line.SetSprite("white");
    line.SetColor({0.45f, 0.85f, 1.0f, 1.0f});
    line.SetSortingOrder(order + 2);
    auto& windowsObject = Engine::CreateObject("Windows", &object);
    std::vector<Engine::GameObject*> lights;
    // A tower without linked houses still gets one window. The heights cycle through 0.16, 0.34
    // and 0.52.
    for (size_t i = 0; i < std::max<size_t>(def.linkedHouses.size(), 1); ++i)
    {
        auto& light = Engine::CreateObject("Window_" + std::to_string(i + 1), &windowsObject);
        light.transform().SetLocalPosition({0.0f, 0.16f + 0.18f * static_cast<float>(i % 3), 0.0f});
        light.transform().SetLocalScale({0.3f, 0.3f, 1.0f});
        auto& lit = light.AddComponent<Engine::SpriteRenderer>();
        lit.SetSprite("window_lit");
        lit.SetSortingOrder(order + 1);
        lights.push_back(&light);
    }
    auto& blocks = Engine::CreateObject("WindowsBlocks", &object);
    blocks.SetActive(false);
    // One window per linked house: without the houses' steps, each fall darkens its share at once.
    auto& windows = object.AddComponent<HousesWindowsController>();
    // The list is moved into the controller and must not be used after this; the blocks object is
    // handed over while still inactive.
    windows.SetWindows(std::move(lights), &blocks);
    auto& controller = object.AddComponent<EnergyTowerController>();
    controller.SetParts(&tower, &line, &windows);
    // Matches by address, so houses are linked in the order the city lists them, not in the order
    // of linkedHouses. An address without a house in the city adds nothing and raises no error
    // here; Validate is the step that reports it.
    for (auto* house : city.Houses())
        for (HOUSES linked : def.linkedHouses)
            if (house->GetHouseType() == linked)
                controller.AddLinkedHouse(*house);
}

// Runs when the template is built, on the copy of the layout that the template holds. It does not
// check the layout again: indices and rosters are Validate's concern.
void BuildCity(Engine::GameObject& root, const CityTemplates::CityDef& def)
{
    auto& city = root.AddComponent<CityController>();

    // The ground runs from just above the feet of the front row down past the bottom of any screen, where the
    // spirit stands on it.
    float front = 0.0f;
    // Starts from 0, so front is the lowest house's y but never above 0, also when there are no
    // houses.
    for (const auto& house : def.houses)
        front = std::min(front, house.position.y);
    constexpr float GroundHeight = 14.0f;
    auto& ground = Engine::CreateObject("Ground", &root);
    // GroundHeight enters both the position and the scale, so a change to it moves the bottom edge
    // while the top stays 0.5 above front. With the front row at y -2 the centre is at -2 + 0.5 -
    // 7 = -8.5 and the top at -1.5.
    ground.transform().SetLocalPosition({0.0f, front + 0.5f - GroundHeight * 0.5f, 0.0f});
    ground.transform().SetLocalScale({12.0f / 0.04f, GroundHeight / 0.04f, 1.0f});
    auto& groundSprite = ground.AddComponent<Engine::SpriteRenderer>();
    groundSprite.SetSprite("white");
    groundSprite.SetColor(def.groundColor);
    // Ground at -50 and fog at -40 lie behind the houses: a house's order would drop to -40 only
    // at y 14.
    groundSprite.SetSortingOrder(-50);

    // The haze hangs across the whole width behind the back row.
    float back = front;
    // Starting from front rather than 0 lets a city whose houses all stand below 0 get its true
    // back row. Houses at -2 and 1.5 give back = 1.5 and a fog centre at 2.4.
    for (const auto& house : def.houses)
        back = std::max(back, house.position.y);
    auto& fog = Engine::CreateObject("Fog", &root);
    fog.transform().SetLocalPosition({0.0f, back + 0.9f, 0.0f});
    fog.transform().SetLocalScale({14.0f / 0.04f, 2.4f / 0.04f, 1.0f});
    auto& fogSprite = fog.AddComponent<Engine::SpriteRenderer>();
    fogSprite.SetSprite("white");
    fogSprite.SetColor(def.fogColor);
    fogSprite.SetSortingOrder(-40);
    city.SetFog(&fogSprite);

    auto& wayPoints = Engine::CreateObject("WayPoints", &root);
    auto& wayPointController = wayPoints.AddComponent<WayPointController>();
    // Paths and points keep the order of the layout, because a house refers to them by pathIndex
    // and startIndexPoint. An empty path is pushed as well; skipping it would shift the indices of
    // the paths after it.
    for (size_t p = 0; p < def.paths.size(); ++p)
    {
        Point path;
        for (size_t i = 0; i < def.paths[p].points.size(); ++i)
        {
            const auto& pointDef = def.paths[p].points[i];
            auto& object = Engine::CreateObject("WayPoint_" + std::to_string(p) + "_" + std::to_string(i), &wayPoints);
            object.SetLayer(CityLayers::WayPoints);
            object.transform().SetLocalPosition({pointDef.position.x, pointDef.position.y, 0.0f});
            object.AddComponent<Engine::CircleCollider2D>(
                Engine::CircleCollider2DDef{.isTrigger = true, .radius = 0.06f});
            auto& point = object.AddComponent<WayPoint>();
            point.Setup(pointDef.black, pointDef.white, pointDef.indexLayer, pointDef.isPathPart);
            path.WayPoints.emplace_back(&point);
        }
        wayPointController.WayPoints.push_back(std::move(path));
    }
    city.SetWayPointController(&wayPointController);

    // The street below the front row: the vehicles' points and the way points their passengers walk in along,
    // turning left towards the houses' own paths.
    auto& street = Engine::CreateObject("Street", &root);
    CityController::Street vehiclesStreet;
    auto streetPoint = [&street](const char* name, Engine::Vector2 position) {
        auto& object = Engine::CreateObject(name, &street);
        object.transform().SetLocalPosition({position.x, position.y, 0.0f});
        return Engine::Ref<Engine::GameObject>(&object);
    };
    vehiclesStreet.start = streetPoint("VehicleStart", def.vehicles.start);
    vehiclesStreet.whiteTarget = streetPoint("VehicleWhiteTarget", def.vehicles.whiteTarget);
    vehiclesStreet.end = streetPoint("VehicleEnd", def.vehicles.end);
    // The street takes the layer of the last point of the first path, the end that meets the
    // street, so walkers keep one layer as they pass from one to the other. The emptiness tests
    // come first in the condition because front() and back() need an element; 1010 is also the
    // default of a way point.
    const int streetLayer =
        def.paths.empty() || def.paths.front().points.empty() ? 1010 : def.paths.front().points.back().indexLayer;
    for (size_t i = 0; i < def.crowdPath.size(); ++i)
    {
        auto& object = Engine::CreateObject("CrowdPath_" + std::to_string(i), &street);
        object.SetLayer(CityLayers::WayPoints);
        object.transform().SetLocalPosition({def.crowdPath[i].x, def.crowdPath[i].y, 0.0f});
        object.AddComponent<Engine::CircleCollider2D>(Engine::CircleCollider2DDef{.isTrigger = true, .radius = 0.06f});
        auto& point = object.AddComponent<WayPoint>();
        // Not part of a house's path: a frightened healer counts only the house's own way points back.
        point.Setup(WAY_POINT_TYPE::LEFT, WAY_POINT_TYPE::LEFT, streetLayer, false);
        vehiclesStreet.crowdPath.WayPoints.emplace_back(&point);
    }
    city.SetVehiclesStreet(std::move(vehiclesStreet));
    auto& crowd = Engine::CreateObject("Crowd", &root);
    auto& crowController = crowd.AddComponent<CrowController>();
    // Needs the way point controller filled in above, which the city and the crowd share.
    crowController.Setup(&wayPointController, CrowController::MakeMemberTemplate());
    city.SetCrowController(&crowController);

    if (def.hasTree)
    {
        auto& tree = Engine::CreateObject("TerribleTree", &root);
        // The height 2.8 appears again in the sorting order below, which comes to 72. Move the
        // tree by changing both, or it will draw at the wrong depth among the houses.
        tree.transform().SetLocalPosition({-3.0f, 2.8f, 0.0f});
        city.SetTerribleTree(&Entities::TerribleTree::Build(tree, SortingOrderFor(2.8f)));
    }

    // The parent stays at the root's origin, so house positions count as positions in the city.
    auto& buildings = Engine::CreateObject("Buildings", &root);
    for (const auto& house : def.houses)
        BuildHouse(buildings, city, house);

    for (size_t t = 0; t < def.towers.size(); ++t)
        BuildTower(root, city, def.towers[t], "EnergyTower_" + std::to_string(t));
}
} // namespace

// A house must name its address and position; the other fields keep their defaults when left out.
// The range checks come after the fields are read, so they see the final values, defaults
// included.
void CityTemplates::HouseDef::Read(Engine::ConfigReader& reader)
{
    reader.Required("house", house)
        .Required("position", position)
        .Field("size", size)
        .Field("sprite", sprite)
        .Field("color", color)
        .Field("windows", windows)
        .Field("pathIndex", pathIndex)
        .Field("startIndexPoint", startIndexPoint)
        .Field("needFlipXForFears", needFlipXForFears);
    reader.Field("visitors", visitors).Field("lanterns", lanterns).Field("garland", garland);
    if (windows < 0 || windows > 12)
        reader.Fail("windows: Valid range: from 0 to 12");
    // The size becomes the object's scale, and zero would flatten the house together with its
    // colliders and children.
    if (size.x <= 0.0f || size.y <= 0.0f)
        reader.Fail("size: Valid range: above 0");
    // BuildHouse would build the lanterns and silently drop the garland.
    if (!lanterns.empty() && garland)
        reader.Fail("lanterns, garland: a house has one light, either its lanterns or a garland");
}

void CityTemplates::LightDef::Read(Engine::ConfigReader& reader)
{
    reader.Required("position", position).Field("startDelay", startDelay);
    // Written as a negation so that NaN, for which the comparison is false, is reported too. The
    // test startDelay < 0 would let it through.
    if (!(startDelay >= 0.0f))
        reader.Fail("startDelay: Valid range: 0 or more seconds");
}

void CityTemplates::GarlandDef::Read(Engine::ConfigReader& reader)
{
    reader.Field("blinkingDuration", blinkingDuration).Required("bulbs", bulbs);
    // Rejects zero and NaN as well as negative values.
    if (!(blinkingDuration > 0.0f))
        reader.Fail("blinkingDuration: Valid range: above 0 seconds");
    if (bulbs.empty())
        reader.Fail("bulbs: a garland needs 1 bulb or more");
}

// The keys in the asset differ from the member names, since static is a reserved word in C++. Both
// lists may be left out, which gives a house without ghosts.
void CityTemplates::VisitorsDef::Read(Engine::ConfigReader& reader)
{
    reader.Field("static", staticVisitors).Field("moving", movableVisitors);
}

void CityTemplates::WayPointDef::Read(Engine::ConfigReader& reader)
{
    reader.Required("position", position)
        .Field("black", black)
        .Field("white", white)
        .Field("indexLayer", indexLayer)
        .Field("isPathPart", isPathPart);
}

// An empty list passes here; Validate reports a house that tries to start on such a path, since no
// index fits it.
void CityTemplates::PathDef::Read(Engine::ConfigReader& reader) { reader.Required("points", points); }

// paths and crowdPath may be missing as far as reading goes. For a layout with a roster, Validate
// still asks for 2 crowd points or more and for a path that fits each house other than the main
// one.
void CityTemplates::CityDef::Read(Engine::ConfigReader& reader)
{
    reader.Required("city", city)
        .Field("fogColor", fogColor)
        .Field("groundColor", groundColor)
        .Field("hasTree", hasTree)
        .Required("houses", houses)
        .Field("paths", paths)
        .Field("crowdPath", crowdPath)
        .Required("vehicles", vehicles)
        .Field("towers", towers);
}

// All three points are required, so the defaults in the struct count only for a definition made
// without reading an asset.
void CityTemplates::VehiclesDef::Read(Engine::ConfigReader& reader)
{
    reader.Required("start", start).Required("whiteTarget", whiteTarget).Required("end", end);
}

void CityTemplates::TowerDef::Read(Engine::ConfigReader& reader)
{
    reader.Required("position", position).Required("linkedHouses", linkedHouses);
}

void CityTemplates::Read(Engine::ConfigReader& reader) { reader.Field("_cities", _cities); }

// Throws instead of returning templates that do not match the rosters, so a caller gets either a
// checked set or an error.
CityTemplates CityTemplates::Load()
{
    CityTemplates templates;
    templates.LoadAsset(AssetPath);
    const auto problems = templates.Validate();
    if (!problems.empty())
    {
        // Names the first problem and counts the rest: with three problems the text ends in "(and
        // 2 more)". Call Validate directly for the full list.
        std::string text = "assets/" + std::string(AssetPath) + ": " + problems.front();
        if (problems.size() > 1)
            text += " (and " + std::to_string(problems.size() - 1) + " more)";
        throw Engine::ConfigError(text);
    }
    return templates;
}

// Collects problems instead of stopping at the first. It walks the rosters, not the templates, so
// a template whose city has no roster is not examined.
std::vector<std::string> CityTemplates::Validate() const
{
    std::vector<std::string> problems;
    for (const auto& roster : Utils::CitiesUtils::Rosters())
    {
        const std::string layout = Engine::EnumName(roster.city);
        const CityDef* def = Find(roster.city);
        if (!def)
        {
            problems.push_back(layout + ": no city template");
            // The checks below need the layout, so a missing one yields this single problem.
            continue;
        }
        // A multiset keeps repeated addresses, which a plain set would merge; the count below
        // relies on that to notice a house placed twice.
        std::multiset<HOUSES> placed;
        for (const auto& house : def->houses)
            placed.insert(house.house);
        const std::multiset<HOUSES> wanted(roster.houses.begin(), roster.houses.end());
        for (HOUSES house : wanted)
            if (!placed.contains(house))
                problems.push_back(layout + ": missing house " + Engine::EnumName(house));
        for (HOUSES house : placed)
        {
            if (!wanted.contains(house))
                problems.push_back(layout + ": house " + Engine::EnumName(house) + " is not in its roster");
            else if (placed.count(house) > 1)
                problems.push_back(layout + ": house " + Engine::EnumName(house) + " placed twice");
        }
        for (size_t i = 0; i < def->houses.size(); ++i)
        {
            const auto& house = def->houses[i];
            // The main house is exempt from the path checks, so its two indices may hold values
            // that fit no path.
            if (house.house == HOUSES::MAIN_HOME)
                continue;
            const std::string field = layout + ": houses[" + std::to_string(i) + "].";
            // With 2 paths the valid indices are 0 and 1. The start point is looked at only once
            // the path index is known to be in range, which also makes the cast to size_t and the
            // element access below it valid.
            if (house.pathIndex < 0 || house.pathIndex >= static_cast<int>(def->paths.size()))
                problems.push_back(field + "pathIndex: " + std::to_string(house.pathIndex) + " is outside the " +
                                   std::to_string(def->paths.size()) + " paths");
            else if (const auto& path = def->paths[static_cast<size_t>(house.pathIndex)].points;
                     house.startIndexPoint < 0 || house.startIndexPoint >= static_cast<int>(path.size()))
                problems.push_back(field + "startIndexPoint: " + std::to_string(house.startIndexPoint) +
                                   " is outside the " + std::to_string(path.size()) + " points of path " +
                                   std::to_string(house.pathIndex));
        }
        // Compared with the roster, not with the houses placed: a linked house that is in the
        // roster but missing from the layout has already been reported above.
        for (size_t t = 0; t < def->towers.size(); ++t)
            for (size_t h = 0; h < def->towers[t].linkedHouses.size(); ++h)
                if (const HOUSES linked = def->towers[t].linkedHouses[h]; !wanted.contains(linked))
                    problems.push_back(layout + ": towers[" + std::to_string(t) + "].linkedHouses[" +
                                       std::to_string(h) + "]: " + Engine::EnumName(linked) + " is not in the roster");
        if (def->crowdPath.size() < 2)
            problems.push_back(layout + ": crowdPath: needs 2 points or more, has " +
                               std::to_string(def->crowdPath.size()));
    }
    return problems;
}

// Returns the first match, so a second entry for the same city is never used. The pointer leads
// into _cities and becomes invalid when that vector is changed or destroyed; null means there is
// no such layout.
const CityTemplates::CityDef* CityTemplates::Find(CITIES city) const
{
    for (const auto& def : _cities)
        if (def.city == city)
            return &def;
    return nullptr;
}

std::string CityTemplates::TemplateName(CITIES city) { return std::string(Prefix) + Engine::EnumName(city); }

Engine::Template CityTemplates::MakeTemplate(CITIES city) const
{
    const CityDef* def = Find(city);
    if (!def)
        return {};
    // The layout is captured by value, so the template stays usable after this CityTemplates is
    // gone, and later edits to _cities do not reach it.
    return Engine::Template{TemplateName(city), [def = *def](Engine::GameObject& root) { BuildCity(root, def); }};
}

Engine::Template CityTemplates::MakeTemplate(const Engine::TemplateRef& ref) const
{
    // Names of other templates end here with an empty template, so a caller can try a reference
    // without knowing its kind. The test also guarantees that substr starts within the name.
    if (!ref.name.starts_with(Prefix))
        return {};
    // "City_CITY_1" leaves "CITY_1" to parse. An unknown city gives an empty template here, and a
    // known one without a layout gets the same from the other overload.
    const auto city = Engine::EnumParse<CITIES>(std::string_view(ref.name).substr(Prefix.size()));
    return city ? MakeTemplate(*city) : Engine::Template{};
}
} // namespace City
