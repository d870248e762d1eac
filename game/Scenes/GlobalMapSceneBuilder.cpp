/*
 * Builds the world map in code from two sources: the kingdom configuration says which kingdoms and
 * cities exist, and a table of places says where each city stands. BuildGlobalMapScene makes the
 * camera and canvas, then the kingdoms with their cities, links the nodes into the graph that
 * decides what opens what, and adds the balloon and the home base. GlobalMapScene is set up near
 * the end, because it takes pointers to the finished parts. A city found in just one of the two
 * sources is logged and left out, so the rest of the map still works.
 */
#include "Scenes/GlobalMapSceneBuilder.h"

#include <string>
#include <vector>

#include "ApplicationLibrary/Canvas/GamePauseController.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Physics2D.h"
#include "Engine/Scene.h"
#include "Engine/SpriteMask.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/VerticalLayoutGroup.h"
#include "Scenes/BottomMenuBuilder.h"
#include "Scenes/HomeBaseBuilder.h"
#include "Scenes/MapCanvasBuilder.h"
#include "Scenes/MapMetaParts.h"
#include "Scenes/SceneKit.h"
#include "Scenes/UpgradesMapSceneBuilder.h"
#include "Scripts/CameraPack/CameraDebug.h"
#include "Scripts/CameraPack/CameraDebugSlider.h"
#include "Scripts/CameraPack/TransparentCamera.h"
#include "Scripts/CameraPack/TransparentCameraTarget.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Dialogs/DialogTemplates.h"
#include "Scripts/GlobalMap/AirBalloon.h"
#include "Scripts/GlobalMap/AirBalloonPath.h"
#include "Scripts/GlobalMap/CityLevelView.h"
#include "Scripts/GlobalMap/EnvironmentItemConverter.h"
#include "Scripts/GlobalMap/Fog.h"
#include "Scripts/GlobalMap/GeneratorGlobalMap.h"
#include "Scripts/GlobalMap/GlobalFogMover.h"
#include "Scripts/GlobalMap/GlobalMapScene.h"
#include "Scripts/GlobalMap/KingdomView.h"
#include "Scripts/GlobalMap/KingdomsController.h"
#include "Scripts/GlobalMap/Nodes/CityNode.h"
#include "Scripts/GlobalMap/Nodes/KingdomNode.h"
#include "Scripts/GlobalMap/Nodes/NodesValidator.h"
#include "Scripts/GlobalMap/ProtectiveDome.h"
#include "Scripts/ProgressMap/MapLevelStar.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Setups/GlobalMapSceneConfig.h"
#include "Scripts/Setups/KingdomConfigs.h"
#include "Scripts/UI/GlobalMapCanvas.h"
#include "Scripts/Utils/GlobalMapUtils.h"

namespace Scenes
{
namespace
{
using namespace GlobalMap;

// The map's world: kingdom lands 17 x 15 units stacked upwards from y 0 with a 1-unit strait between them, the
// home base far to the right.
constexpr Engine::Vector2 LandSize{17.0f, 15.0f};
// Land height 15 plus the strait of 1. KingdomLandCentre and the map's top edge are both derived
// from it, so a change to the land's height has to be made here too.
constexpr float LandPitch = 16.0f;
constexpr Engine::Vector3 PlayerBaseCentre{100.0f, 0.0f, 0.0f};

// Sorting orders of the map, bottom to top.
constexpr int SeaOrder = -60;
constexpr int LandOrder = -40;
constexpr int DarkGroundOrder = -39;
constexpr int BorderOrder = -30;
constexpr int DecorationOrder = -20;
constexpr int CityGroundOrder = 14;
constexpr int HouseOrder = 15;
// Fog lies above a city's ground and house (14 and 15) but below its stars and dome (25 and 26).
// Its particles use the next order, 21, so there must stay a free number above it.
constexpr int FogOrder = 20;
constexpr int StarOrder = 25;
constexpr int DomeOrder = 26;
constexpr int GeneratorOrder = 28;
constexpr int BalloonOrder = 40;

// clang-format off
constexpr MapCityPlace kShippedPlaces[] = {
    {0, 0, {-4.2f, -4.6f}}, {0, 1, {1.6f, -4.0f}}, {0, 2, {4.8f, -0.4f}}, {0, 3, {-1.6f, 0.6f}}, {0, 4, {1.2f, 4.7f}},
    {1, 0, {-4.4f, -4.8f}}, {1, 1, {0.8f, -4.4f}}, {1, 2, {5.0f, -1.8f}}, {1, 3, {0.4f, -0.2f}}, {1, 4, {-4.8f, 1.8f}},
    {1, 5, {1.8f, 4.7f}},
    {2, 0, {4.4f, -4.8f}}, {2, 1, {-0.8f, -4.4f}}, {2, 2, {-5.0f, -1.8f}}, {2, 3, {-0.4f, -0.2f}}, {2, 4, {4.8f, 1.8f}},
    {2, 5, {-1.8f, 4.7f}},
    {3, 0, {-4.4f, -4.8f}}, {3, 1, {0.8f, -4.4f}}, {3, 2, {5.0f, -1.8f}}, {3, 3, {0.4f, -0.2f}}, {3, 4, {-4.8f, 1.8f}},
    {3, 5, {1.8f, 4.7f}},
    {4, 0, {-4.4f, -5.0f}}, {4, 1, {0.8f, -4.8f}}, {4, 2, {5.2f, -2.6f}}, {4, 3, {1.0f, -0.9f}}, {4, 4, {-4.4f, 0.6f}},
    {4, 5, {-0.4f, 2.9f}}, {4, 6, {4.4f, 4.8f}},
};
// Decorations of each land, relative to its centre.
constexpr Engine::Vector2 kTrees[] = {{-7.0f, -6.2f}, {7.1f, -5.9f}, {-6.9f, 5.9f}, {7.0f, 6.0f}, {-1.5f, -6.5f}};
// clang-format on

Engine::SpriteRenderer& AddSprite(Engine::Scene& scene, Engine::GameObject& parent, const std::string& name,
                                  const std::string& sprite, Engine::Vector2 position, int order,
                                  Engine::Color color = Engine::Color::white())
{
    auto& object = scene.CreateObject(name, &parent);
    object.transform().SetLocalPosition({position.x, position.y, 0.0f});
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSortingOrder(order);
    renderer.SetColor(color);
    return renderer;
}

// Sliced mode makes the sprite take the given size in units instead of the size of its picture.
// That lets one land sprite serve as ground, dark ground and border at exactly the same extent.
Engine::SpriteRenderer& AddSizedSprite(Engine::Scene& scene, Engine::GameObject& parent, const std::string& name,
                                       const std::string& sprite, Engine::Vector2 position, Engine::Vector2 size,
                                       int order, Engine::Color color)
{
    auto& renderer = AddSprite(scene, parent, name, sprite, position, order, color);
    renderer.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    renderer.SetSize(size);
    return renderer;
}

// Scales the three colour channels and keeps alpha, so a darkened land stays as opaque as before.
// Nothing is clamped; a factor between 0 and 1 keeps the result in range.
Engine::Color Darker(Engine::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Remembers the boss flag next to the node, so the graph pass at the end needs no second look into
// the configuration. The pointer does not own the node; the scene object does.
struct BuiltCity
{
    CityNode* node = nullptr;
    bool boss = false;
};

// Makes the cover of one city, set 0.2 above the city's position. The particles neither start by
// themselves nor loop: they are a single burst handed to Fog for the moment the cover disappears.
Fog& MakeFog(Engine::Scene& scene, Engine::GameObject& parent, const std::string& name, Engine::Vector2 position)
{
    auto& object = scene.CreateObject(name, &parent);
    object.transform().SetLocalPosition({position.x, position.y + 0.2f, 0.0f});
    auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
    sprite.SetSprite("map_fog");
    sprite.SetSortingOrder(FogOrder);
    auto& particleObject = scene.CreateObject("FogParticle", &object);
    auto& particle = particleObject.AddComponent<Engine::ParticleSystem>();
    particle.main().playOnAwake = false;
    particle.main().loop = false;
    particle.main().burstCount = 12;
    particle.main().rateOverTime = 6.0f;
    particle.main().startSize = Engine::MinMax::Constant(0.35f);
    particle.main().startSpeed = Engine::MinMax::Constant(1.2f);
    particle.main().startColor = Engine::MinMaxColor::Constant({0.85f, 0.82f, 0.95f, 0.8f});
    particle.main().radius = 1.2f;
    particle.SetSortingOrder(FogOrder + 1);
    auto& fog = object.AddComponent<Fog>();
    fog.SetFogSpriteRenderer(&sprite);
    fog.SetDisappearParticle(&particle);
    return fog;
}

// Builds one city as a child of its kingdom: node, grounds, house, stars and, for a boss, the
// dome. The parts are collected first and handed to the view in one go, so the view's Setup sees a
// complete city.
CityNode& MakeCity(Engine::Scene& scene, Engine::GameObject& kingdomObject, KingdomNode& kingdom,
                   const Setups::CityConfig& config, Engine::Vector2 position, GlobalFogMover& fogMover)
{
    // Kingdom and city id together, for example "2_4", because city ids start again at 0 in each
    // kingdom and would not be unique alone.
    const std::string suffix = std::to_string(config.ParentKindgomId) + "_" + std::to_string(config.Id);
    // The fog stands beside the view, so a hidden view keeps its fog.
    Fog& fog = MakeFog(scene, kingdomObject, "Fog_" + suffix, position);
    fogMover.AddFog(fog);

    auto& object = scene.CreateObject("City_" + suffix, &kingdomObject);
    object.transform().SetLocalPosition({position.x, position.y, 0.0f});
    auto& node = object.AddComponent<CityNode>();
    node.SetConfig(config);
    node.SetRelatedKingdomNode(kingdom);
    auto& collider = object.AddComponent<Engine::BoxCollider2D>(Engine::BoxCollider2DDef{.size = {2.4f, 2.2f}});

    auto& ground = AddSprite(scene, object, "DefaultGround", "map_city_ground", {0.0f, -0.35f}, CityGroundOrder);
    auto& captured =
        AddSprite(scene, object, "CapturedGround", "map_city_ground_captured", {0.0f, -0.35f}, CityGroundOrder);
    // Both grounds share one place and one sorting order, so they are meant to be shown one at a
    // time. The city starts with the default one.
    captured.gameObject().SetActive(false);
    auto& house = AddSprite(scene, object, "House", "map_house", {0.0f, 0.25f}, HouseOrder);

    auto& stars = scene.CreateObject("Stars", &object);
    stars.transform().SetLocalPosition({0.0f, -1.15f, 0.0f});
    std::vector<MapLevelStar*> rateStars;
    // Places the stars at x -0.72, 0 and 0.72, centred under the house. The vector keeps them from
    // left to right, the order in which the view receives them.
    for (int i = 0; i < 3; ++i)
    {
        auto& starSprite = AddSprite(scene, stars, "Star" + std::to_string(i), "map_star_empty",
                                     {-0.72f + 0.72f * i, 0.0f}, StarOrder);
        auto& star = starSprite.gameObject().AddComponent<MapLevelStar>();
        star.Setup(starSprite, "map_star_empty", "map_star_full");
        rateStars.push_back(&star);
    }

    // Stays null for an ordinary city, and the view is given that null.
    ProtectiveDome* dome = nullptr;
    if (config.IsBossLevel)
    {
        auto& domeSprite = AddSprite(scene, object, "Dome", "map_dome", {0.0f, 0.1f}, DomeOrder);
        // The cells are a child of the dome, so hiding or moving the dome takes them along. They
        // are half transparent and one order higher, which lets the dome show through.
        auto& cells = AddSprite(scene, domeSprite.gameObject(), "Cells", "map_dome_cells", {}, DomeOrder + 1,
                                {1.0f, 1.0f, 1.0f, 0.5f});
        domeSprite.gameObject().AddComponent<Engine::CircleCollider2D>(Engine::CircleCollider2DDef{.radius = 1.3f});
        dome = &domeSprite.gameObject().AddComponent<ProtectiveDome>();
        dome->SetSprites(&domeSprite, &cells);
        // Enlarges the whole boss city, including its touch box: 2.4 * 1.15 = 2.76 wide. The fog
        // is a sibling under the kingdom and keeps its normal size.
        object.transform().SetLocalScale({1.15f, 1.15f, 1.0f});
    }
    MakePassiveIncome(scene, object, node);

    auto& view = object.AddComponent<CityLevelView>();
    CityLevelView::Parts parts;
    parts.cityNode = &node;
    parts.rateStars = rateStars;
    parts.starsParent = &stars;
    parts.houseIcon = &house;
    parts.defaultGround = &ground;
    parts.capturedGround = &captured;
    parts.protectiveDome = dome;
    parts.fogCover = &fog;
    parts.defaultHouseSprite = "map_house";
    parts.capturedHouseSprite = "map_house_captured";
    parts.touchCollider = &collider;
    view.Setup(parts);
    // View and node now point at each other. Setup has already run, so the node never holds a view
    // without its parts.
    node.SetLevelView(&view);
    return node;
}

// The index is the kingdom's position in the configured order and decides where its land lies; the
// configured id only names the object. The two need not be equal.
KingdomNode& MakeKingdom(Engine::Scene& scene, Engine::GameObject& parent, const Setups::KingdomConfig& config,
                         int index, GlobalMapCanvas& canvas)
{
    const Engine::Vector2 centre = KingdomLandCentre(index);
    auto& object = scene.CreateObject("Kingdom_" + std::to_string(config.Id), &parent);
    object.transform().SetLocalPosition({centre.x, centre.y, 0.0f});
    auto& node = object.AddComponent<KingdomNode>();
    node.SetConfig(config);

    const Engine::Color land = config._nodesColor;
    // The kingdom's node colour is reused for its land at 55 percent, so a channel of 0.8 becomes
    // 0.44 and nodes in the full colour stand out from the ground.
    AddSizedSprite(scene, object, "Land", "map_land", {}, LandSize, LandOrder, Darker(land, 0.55f));
    // Same sprite and size as the land but one order higher, so showing it covers the land
    // completely without the land having to be hidden.
    auto& dark = AddSizedSprite(scene, object, "DarkGround", "map_land", {}, LandSize, DarkGroundOrder,
                                {0.13f, 0.09f, 0.2f, 1.0f});
    dark.gameObject().SetActive(false);
    auto& maskObject = scene.CreateObject("LandMask", &object);
    auto& mask = maskObject.AddComponent<Engine::SpriteMask>();
    mask.SetSprite("map_land_mask");
    auto& border = AddSizedSprite(scene, object, "Border", "map_land_border", {}, LandSize, BorderOrder,
                                  {0.55f, 0.55f, 0.62f, 0.85f});

    std::vector<EnvironmentItemConverter*> items;
    // Each land gets its trees at the same offsets from its centre. Every tree has a converter
    // that knows its living and its dead sprite, and the view receives the converters as its
    // captured items.
    for (size_t i = 0; i < std::size(kTrees); ++i)
    {
        auto& tree = AddSprite(scene, object, "Tree" + std::to_string(i), "map_tree", kTrees[i], DecorationOrder);
        auto& converter = tree.gameObject().AddComponent<EnvironmentItemConverter>();
        converter.Setup(tree, "map_tree", "map_tree_dead");
        items.push_back(&converter);
    }

    // The bats are switched off twice: the object is inactive and the system does not play on
    // awake. Activating the object alone is therefore not enough to start them.
    auto& batsObject = scene.CreateObject("Bats", &object);
    batsObject.transform().SetLocalPosition({0.0f, 5.5f, 0.0f});
    auto& bats = batsObject.AddComponent<Engine::ParticleSystem>();
    bats.main().playOnAwake = false;
    bats.main().rateOverTime = 2.0f;
    bats.main().startLifetime = Engine::MinMax::Constant(3.0f);
    bats.main().startSpeed = Engine::MinMax::Constant(0.6f);
    bats.main().startSize = Engine::MinMax::Constant(0.25f);
    bats.main().startColor = Engine::MinMaxColor::Constant({0.1f, 0.06f, 0.14f, 0.9f});
    bats.main().radius = 5.0f;
    bats.SetSortingOrder(DecorationOrder + 1);
    batsObject.SetActive(false);

    // The generator belongs to the first kingdom in configured order, whatever its id. Elsewhere
    // the pointer stays null and is passed to the view as such. It starts hidden.
    GeneratorGlobalMap* generator = nullptr;
    if (index == 0)
    {
        auto& gen = AddSprite(scene, object, "Generator", "map_generator", {-6.0f, 3.4f}, GeneratorOrder);
        gen.gameObject().AddComponent<Engine::BoxCollider2D>(Engine::BoxCollider2DDef{.size = {1.4f, 1.7f}});
        generator = &gen.gameObject().AddComponent<GeneratorGlobalMap>();
        generator->SetCanvas(&canvas);
        generator->SetGenerator(&gen.gameObject());
        gen.gameObject().SetActive(false);
    }

    // As with the cities, the view is filled from one Parts value after its pieces exist, and only
    // then attached to the node. The cities are added to the kingdom later by the caller.
    auto& view = object.AddComponent<KingdomView>();
    KingdomView::Parts parts;
    parts.capturedLandPiece = &mask;
    parts.darkGround = &dark;
    parts.border = &border;
    parts.capturedItems = items;
    parts.fxBat = &bats;
    parts.isFirstGround = index == 0;
    parts.gen = generator;
    parts.startScaleSizeX = 18.0f;
    view.Setup(parts);
    node.SetKingdomView(&view);
    return node;
}

/// The map's canvas; the variant switch and the way to the other screens are the bottom menu's.
void MakeMapCanvas(Engine::Scene& scene, GlobalMapCanvas*& canvasOut) { canvasOut = &Scenes::MakeMapWidgets(scene); }

/// The camera tuning panel of debug builds: a show button in the top corner, one slider row per tuning field.
void MakeCameraDebug(Engine::Scene& scene, TransparentCamera& camera)
{
    // Order 900 puts the tuning panel far above the map's other canvases.
    auto& canvas = Scenes::MakeCanvas(scene, "CameraDebugCanvas", "UIDialogs", 900);
    auto& debug = canvas.AddComponent<CameraDebug>();
    // The listeners hold this reference instead of a plain pointer and test it on each click, so a
    // click that arrives after the panel's component is gone does nothing.
    Engine::Ref<CameraDebug> ref(&debug);
    // The helper captures its surroundings by reference, which is fine because it is used only
    // inside this function. The listener it registers outlives the call and so copies both the
    // reference and the action.
    auto button = [&](Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchor, Engine::Vector2 at,
                      std::function<void(CameraDebug&)> action) -> Engine::GameObject& {
        auto& object = MakeRect(parent, name, anchor, anchor, at, {90.0f, 90.0f});
        AddImage(object, "map_switch_to_map", Engine::Color::white());
        object.AddComponent<Engine::Ui::Button>().onClick.AddListener(Engine::Delegate<void()>([ref, action] {
            if (auto* d = ref.Get())
                action(*d);
        }));
        return object;
    };
    button(canvas, "ShowCameraDebug", {1.0f, 1.0f}, {-60.0f, -160.0f}, [](CameraDebug& d) { d.Show(); });
    auto& panel = MakeRect(canvas, "Panel", {0.05f, 0.35f}, {0.95f, 0.75f}, {}, {});
    AddImage(panel, "", {0.05f, 0.04f, 0.1f, 0.92f});
    // The rows fill the lower 80 percent of the panel; the strip above is left for the close and
    // frame rate buttons. The layout group stacks the rows, so they need no positions of their
    // own.
    auto& rows = MakeRect(panel, "Rows", {0.0f, 0.0f}, {1.0f, 0.8f}, {}, {});
    auto& layout = rows.AddComponent<Engine::Ui::VerticalLayoutGroup>();
    (void)layout;
    button(panel, "Close", {1.0f, 1.0f}, {-50.0f, -50.0f}, [](CameraDebug& d) { d.Close(); });
    auto& fps = button(panel, "FrameRate", {0.0f, 1.0f}, {50.0f, -50.0f}, [](CameraDebug& d) { d.SwitchFrameRate(); });
    CameraDebug::Parts parts;
    parts.camera = &camera;
    parts.panel = &panel;
    parts.rowsParent = &rows;
    parts.frameRateButton = &fps;
    // One row per tuning field: the label takes the upper half, the bar the lower 45 percent. The
    // slider sits on the bar and drives the fill, so the fill must be the bar's child. The label
    // starts empty, and CameraDebugSlider is given the text to write into.
    parts.rowTemplate = Engine::Template{"CameraDebugRow", [](Engine::GameObject& root) {
                                             auto& rect = root.AddComponent<Engine::Ui::RectTransform>();
                                             rect.SetSizeDelta({560.0f, 90.0f});
                                             auto& label = MakeRect(root, "Label", {0.0f, 0.5f}, {1.0f, 1.0f}, {}, {});
                                             auto& text = AddText(label, "", 24.0f, Engine::Color::white());
                                             auto& bar = MakeRect(root, "Bar", {0.0f, 0.0f}, {1.0f, 0.45f}, {}, {});
                                             AddImage(bar, "", {0.3f, 0.28f, 0.4f, 1.0f});
                                             auto& fill = MakeRect(bar, "Fill", {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
                                             AddImage(fill, "", {0.62f, 0.28f, 0.93f, 1.0f});
                                             auto& slider = bar.AddComponent<Engine::Ui::Slider>();
                                             slider.SetFillRect(fill.GetComponent<Engine::Ui::RectTransform>());
                                             root.AddComponent<CameraDebugSlider>().SetParts(&slider, &text);
                                         }};
    debug.Setup(std::move(parts));
}
} // namespace

// The span looks at a constant array with static lifetime, so a caller may keep it.
std::span<const MapCityPlace> ShippedMapPlaces() { return kShippedPlaces; }

// Half a pitch plus whole pitches: kingdom 0 is centred at y 8 and covers 0.5 to 15.5, kingdom 1
// at y 24 and covers 16.5 to 31.5. The index is not checked, and one past the last kingdom is used
// on purpose to find the map's top.
Engine::Vector2 KingdomLandCentre(int index) { return {0.0f, 8.0f + LandPitch * static_cast<float>(index)}; }

void BuildGlobalMapScene(Engine::Scene& scene) { BuildGlobalMapScene(scene, ShippedMapPlaces()); }

// Takes the places as a parameter so that another layout can be built with the same code. The span
// is read only during the call; the nodes keep no pointers into it.
void BuildGlobalMapScene(Engine::Scene& scene, std::span<const MapCityPlace> places)
{
    auto& camera = MakeMainCamera(scene, {0.05f, 0.07f, 0.16f, 1.0f});
    auto& mapCamera = camera.gameObject().AddComponent<TransparentCamera>();
    // A drag follows the finger about one to one at the kingdoms' zoom and settles within half a second.
    mapCamera.moveSpeed = 7.5f;
    mapCamera.swipeSmoothness = 0.1f;
    mapCamera.zoomSpeed = 6.0f;
    mapCamera.maxDistancePerSwipe = 60.0f;

    // No configuration counts as debug off, so the tuning panel is built only when the asset is
    // there and says so.
    if (auto* global = Core::Context::GlobalConfig(); global && global->IsDebugActive)
        MakeCameraDebug(scene, mapCamera);

    auto& pause = scene.CreateObject("GamePauseController").AddComponent<GamePauseController>();
    pause._resumeOnLoadScene = true;
    MakeScenePools(scene);
    Dialogs::AddDialogsCanvas(scene);
    // Has to be filled before the kingdoms are built, because MakeKingdom takes it by reference
    // for the generator. The opposite link, from canvas to scene, is made at the end, when the
    // scene component exists.
    GlobalMapCanvas* canvas = nullptr;
    MakeMapCanvas(scene, canvas);

    auto& controllerObject = scene.CreateObject("GlobalMapScene");
    auto& kingdomsRoot = scene.CreateObject("KingdomsMap", &controllerObject);
    auto& baseRoot = scene.CreateObject("PlayerBase", &controllerObject);

    // The kingdoms map.
    const Setups::KingdomConfigs* kingdomConfigs = Utils::GlobalMapUtils::KingdomConfigsAsset();
    const size_t kingdomCount = kingdomConfigs ? kingdomConfigs->ConfigWorkingClone.size() : 0;
    // Takes the centre of the land after the last and goes back half a pitch, which gives 16 per
    // kingdom: five kingdoms reach y 80. Without a configuration it is 0, and the map is just sea.
    const float mapTop = KingdomLandCentre(static_cast<int>(kingdomCount)).y - LandPitch * 0.5f;
    // The sea runs 20 units past the map at both ends: with the top at 80 it is centred at 40 and
    // 120 high, from -20 to 100.
    AddSizedSprite(scene, kingdomsRoot, "Sea", "map_sea", {0.0f, mapTop * 0.5f}, {60.0f, mapTop + 40.0f}, SeaOrder,
                   Engine::Color::white());
    auto& kingdomsCentre = scene.CreateObject("KingdomsCentre", &kingdomsRoot);
    kingdomsCentre.transform().SetLocalPosition({0.0f, 14.0f, 0.0f});
    kingdomsCentre.AddComponent<TransparentCameraTarget>().type = TransparentCameraTargetType::GlobalMapPlayerKingdom;

    auto& controllerNode = scene.CreateObject("KingdomsController", &kingdomsRoot);
    auto& kingdoms = controllerNode.AddComponent<KingdomsController>();
    controllerNode.AddComponent<NodesValidator>();
    // Made before the cities, because MakeCity registers each fog with it.
    auto& fogMover = scene.CreateObject("GlobalFogMover", &kingdomsRoot).AddComponent<GlobalFogMover>();

    std::vector<KingdomNode*> kingdomNodes;
    std::vector<std::vector<BuiltCity>> cities;
    // A plain search is enough for a table this small. If a city is listed twice the first entry
    // wins; null means the city has no place.
    auto placeOf = [&](int32_t k, int32_t c) -> const MapCityPlace* {
        for (const auto& place : places)
            if (place.kingdomId == k && place.cityId == c)
                return &place;
        return nullptr;
    };
    if (kingdomConfigs)
    {
        int index = 0;
        for (const auto& kingdomConfig : kingdomConfigs->ConfigWorkingClone)
        {
            // The index grows for each configured kingdom, even one whose cities are all left out,
            // so the lands keep their places in the stack.
            KingdomNode& kingdom = MakeKingdom(scene, controllerNode, kingdomConfig, index++, *canvas);
            kingdoms.AddKingdomNode(kingdom);
            kingdomNodes.push_back(&kingdom);
            std::vector<BuiltCity> built;
            for (const auto& cityConfig : kingdomConfig._citiesConfigs)
            {
                const MapCityPlace* place = placeOf(kingdomConfig.Id, cityConfig.Id);
                if (!place)
                {
                    Engine::Log::Error("[GlobalMap] kingdom " + std::to_string(kingdomConfig.Id) + " city " +
                                       std::to_string(cityConfig.Id) +
                                       ": the configured city has no map node or position; it is left out");
                    // A skipped city does not enter the built list either, so the graph below
                    // links its neighbours directly across the gap.
                    continue;
                }
                CityNode& city = MakeCity(scene, kingdom.gameObject(), kingdom, cityConfig, place->position, fogMover);
                kingdom.AddCityNode(city);
                built.push_back({&city, cityConfig.IsBossLevel});
            }
            // Pushed even when empty: the graph pass relies on cities[k] belonging to
            // kingdomNodes[k].
            cities.push_back(std::move(built));
        }
    }
    // The check in the other direction, for places without a configured city. If the configuration
    // is missing altogether, every place is reported.
    for (const auto& place : places)
        if (!kingdomConfigs || !kingdomConfigs->GetCityConfig(place.kingdomId, place.cityId))
            Engine::Log::Error("[GlobalMap] kingdom " + std::to_string(place.kingdomId) + " city " +
                               std::to_string(place.cityId) +
                               ": the map node names no configured city; it is left out");

    // The graph: city (0, 0) opens kingdom 0; the first other city of a kingdom is pre-opened; each ordinary city
    // opens the next ordinary one; bosses open themselves; kingdom k opens kingdom k + 1.
    for (size_t k = 0; k < kingdomNodes.size(); ++k)
    {
        auto& list = cities[k];
        bool firstOtherSeen = false;
        for (size_t c = 0; c < list.size(); ++c)
        {
            CityNode& city = *list[c].node;
            const bool openingCity = kingdomNodes[k]->Id() == 0 && city.Id() == 0;
            if (openingCity)
            {
                city.AddChild(*kingdomNodes[k]);
                // Skips the rest for the opening city: it gets the kingdom as its one child and
                // does not link to the next city. The flag stays unset, so the first ordinary city
                // after it is the one pre-opened in kingdom 0.
                continue;
            }
            if (!firstOtherSeen && !list[c].boss)
            {
                city.SetPreOpened(true);
                firstOtherSeen = true;
            }
            // A boss gets no child here and is passed over as a target below. With cities 0 to 5
            // and a boss at 3, the chain is 0, 1, 2, 4, 5 and the boss stands outside it.
            if (list[c].boss)
                continue;
            // Looks for the nearest later city that is not a boss and stops there, so a city opens
            // at most one other. The last ordinary city finds none and ends the chain.
            for (size_t n = c + 1; n < list.size(); ++n)
                if (!list[n].boss)
                {
                    city.AddChild(*list[n].node);
                    break;
                }
        }
        if (k + 1 < kingdomNodes.size())
            kingdomNodes[k]->AddChild(*kingdomNodes[k + 1]);
    }

    // The balloon flies along way points up the right side of the map.
    auto& pathObject = scene.CreateObject("AirBalloonPath", &kingdomsRoot);
    // Sets points at y 4, 10, 16 and so on while they are below the map's top. With the top at 80
    // there are 13, the last at 76; an empty map gets none.
    for (int i = 0; mapTop > 0.0f && 4.0f + 6.0f * static_cast<float>(i) < mapTop; ++i)
        scene.CreateObject("WayPoint" + std::to_string(i), &pathObject)
            .transform()
            .SetLocalPosition({6.2f, 4.0f + 6.0f * static_cast<float>(i), 0.0f});
    // Added after the way points, so they are already its object's children when the component is
    // created.
    pathObject.AddComponent<AirBalloonPath>();
    // Starts at (6.2, 4), exactly on the first way point, and is drawn above everything else on
    // the map.
    auto& balloonSprite = AddSprite(scene, kingdomsRoot, "AirBalloon", "map_balloon", {6.2f, 4.0f}, BalloonOrder);
    auto& bubble =
        AddSprite(scene, balloonSprite.gameObject(), "Bubble", "map_bubble", {0.95f, 0.95f}, BalloonOrder + 1);
    balloonSprite.gameObject().AddComponent<Engine::BoxCollider2D>(Engine::BoxCollider2DDef{.size = {1.2f, 1.7f}});
    auto& balloon = balloonSprite.gameObject().AddComponent<AirBalloon>();
    balloon.SetDialog(&bubble.gameObject());

    // The home base.
    baseRoot.transform().SetLocalPosition(PlayerBaseCentre);
    // The ground is 20 by 20 around the base's centre, matching the camera limits of 10 to each
    // side set below. Change one and the other has to follow, or the view runs past the ground or
    // stops short of it.
    AddSizedSprite(scene, baseRoot, "Ground", "map_base_ground", {}, {20.0f, 20.0f}, LandOrder, Engine::Color::white());
    MakePremShopBalloon(scene, baseRoot);
    auto& baseCentre = scene.CreateObject("PlayerBaseCentre", &baseRoot);
    baseCentre.AddComponent<TransparentCameraTarget>().type = TransparentCameraTargetType::Base;
    Scenes::BuildHomeBase(scene, baseRoot, baseCentre);

    const float kingdomsTop = mapTop + 1.0f;
    // One entry per variant, with the limits in the order top, right, bottom, left. For five
    // kingdoms that is 81, 11, -1, -11, which leaves 2.5 units beside the 17-wide lands; for the
    // base it is 10, 110, -10, 90. They are set this late because the top depends on the number of
    // kingdoms.
    mapCamera._cameraBounds = {
        {SceneVariant::Kingdoms, kingdomsTop, 11.0f, -1.0f, -11.0f},
        {SceneVariant::PlayerBase, PlayerBaseCentre.y + 10.0f, PlayerBaseCentre.x + 10.0f, PlayerBaseCentre.y - 10.0f,
         PlayerBaseCentre.x - 10.0f},
    };

    // The component goes onto the controller object only now, when both roots, both camera targets
    // and the kingdoms are complete. The upgrades map is passed as a template and not built here.
    auto& mapScene = controllerObject.AddComponent<GlobalMapScene>();
    GlobalMapScene::Parts parts;
    parts.upgradesMapOriginal = UpgradesMapOriginalTemplate();
    parts.kingdomsController = &kingdoms;
    parts.kingdomsMapParent = &kingdomsRoot;
    parts.playerBaseParent = &baseRoot;
    parts.kingdomsMapCentralizedCamTarget = &kingdomsCentre;
    parts.playerBaseCentralizedCamTarget = &baseCentre;
    mapScene.Setup(std::move(parts));
    canvas->SetScene(&mapScene);
    // The balloon leads to the shop, which opens from the sixth level on, as the home base's shop balloon does;
    // before that it stays away, so its tutorial step cannot stand in front of the first cities.
    if (Utils::GlobalMapUtils::CurrentLevelGlobalId() >= 6)
        balloon.OnStart();
    else
        balloon.gameObject().SetActive(false);
}
} // namespace Scenes
