/*
 * Makes the home base's models, particle effects and building dialog in code. Models builds a
 * table of named templates once, HomeBaseModel looks a name up in it, and ValidateBuildTemplates
 * uses that lookup to reject a building config that names a missing model. Effects come in two
 * steps: MakeHomeEffect creates the particle object with its place and sorting order, then LookOf
 * fills in its settings. Level models carry their own poof effect and a reference to the falling
 * rocks template. The dialog template stands apart and wires its widgets into a DialogBuildLevel
 * component.
 */
#include "Templates/HomeBaseTemplates.h"

#include <map>
#include <optional>
#include <string>

#include "Engine/ConfigLoader.h"
#include "Engine/Enum.h"
#include "Engine/GameObject.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scenes/SceneKit.h"
#include "Scripts/PlayerMainLocation/BuildingTimer.h"
#include "Scripts/PlayerMainLocation/BuildingView.h"
#include "Scripts/PlayerMainLocation/DialogBuildLevel.h"
#include "Scripts/Setups/BuildConfig.h"

namespace Templates
{
namespace
{
using Engine::Color;
using Engine::GameObject;
using PlayerMainLocation::Buildings::BuildingView;

// Models exist for levels 1 to 5 of each building; a config that refers to a higher level fails
// validation until this is raised.
constexpr int MaxModelLevel = 5;

// Names without a case of their own, BuildingName::Base among them, get the generator's picture,
// so a new building shows up as a generator until it has a case here.
const char* BodySprite(BuildingName name)
{
    switch (name)
    {
    case BuildingName::BuildingUpdateCharacter:
        return "home_room_of_fear";
    case BuildingName::BuildingSkillBranches:
        return "home_laboratory";
    case BuildingName::BuildingBoosters:
        return "home_booster_house";
    case BuildingName::BuildingSeasons:
        return "home_mansion";
    case BuildingName::BuildingHallofFame:
        return "home_hall_of_fame";
    default:
        return "home_generator";
    }
}

// Creates a child with one sprite. The scale enlarges the picture alone; a caller that wants the
// position to follow has to scale it too, as LevelModel does for the body.
Engine::SpriteRenderer& AddModelSprite(GameObject& parent, const std::string& name, const std::string& sprite,
                                       Engine::Vector2 position, int order, float scale = 1.0f)
{
    GameObject& object = Engine::CreateObject(name, &parent);
    object.transform().SetLocalPosition({position.x, position.y, 0.0f});
    object.transform().SetLocalScale({scale, scale, 1.0f});
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSortingOrder(order);
    return renderer;
}

using Engine::MinMax;
using Engine::MinMaxColor;
using Engine::ParticleShape;
using Engine::ParticleSystem;

/// Seconds after which a one-shot effect removes itself (its longest particle has died by then).
constexpr float OneShotLifetime = 2.5f;

// Returns the system with its default settings, for the caller to fill. The active flag is applied
// last, once the component is in place.
ParticleSystem& AddParticles(GameObject& parent, const std::string& name, Engine::Vector2 position, int order,
                             bool active)
{
    GameObject& object = Engine::CreateObject(name, &parent);
    object.transform().SetLocalPosition({position.x, position.y, 0.0f});
    auto& system = object.AddComponent<ParticleSystem>();
    system.SetSortingOrder(order);
    object.SetActive(active);
    return system;
}

/// A single burst that does not loop.
void Burst(ParticleSystem::Settings& m, int count, float duration)
{
    // The rate is zero, so the particles come from the burst alone, and the limit equals the
    // count, so the whole burst fits.
    m.loop = false;
    m.duration = duration;
    m.rateOverTime = 0.0f;
    m.burstCount = count;
    m.maxParticles = count;
}

/// A looping cycle of `duration` seconds emitting `rate` particles a second. Without a limit of living particles
/// the system keeps the one it has (the fog sets the bats' and ghosts' by the circle's level).
void Stream(ParticleSystem::Settings& m, float duration, float rate, std::optional<int> maxParticles = std::nullopt)
{
    // Leaves loop and burstCount as they are, so it relies on the system's defaults for looping.
    m.duration = duration;
    m.rateOverTime = rate;
    if (maxParticles)
        m.maxParticles = *maxParticles;
}

/// What every effect of the base sets: the shape its particles are born in (of `radius`), and their start
/// lifetime, speed, size and colour.
void Emit(ParticleSystem::Settings& m, ParticleShape shape, float radius, MinMax lifetime, MinMax speed, MinMax size,
          MinMaxColor color)
{
    // Sprite, rotation, gravity and the end factors are not touched; an effect that needs them
    // sets them beside this call.
    m.shape = shape;
    m.radius = radius;
    m.startLifetime = lifetime;
    m.startSpeed = speed;
    m.startSize = size;
    m.startColor = color;
}

/// In the circle's own units (its radius is 1), so the particles follow it as it grows; born in the outer
/// `thickness` share of `radius`.
void AroundCircle(ParticleSystem::Settings& m, float thickness)
{
    // Does not set the radius, which comes from Emit, so the two calls can stand in either order.
    // The thickness is a share of that radius: 0.35 of 1.7 puts births between 1.7 x 0.65 = 1.105
    // and 1.7.
    m.worldSpace = false;
    m.radiusThickness = thickness;
}

// Fills the settings of a system that already exists, without touching its object's place, order
// or active state. MakeHomeEffect and LevelModel both rely on it, so a change to the poof here
// reaches both.
void LookOf(HomeEffect effect, ParticleSystem& system)
{
    ParticleSystem::Settings& m = system.main();
    // Set before the switch, so each effect's particles fade out completely by the end of their
    // life.
    m.endAlphaFactor = 0.0f;
    switch (effect)
    {
    case HomeEffect::Demolition:
        // Flying debris: 26 rocks with any starting angle, pulled down by weak gravity and
        // shrinking slightly. It must be started explicitly, as playOnAwake is off.
        Burst(m, 26, 0.8f);
        m.playOnAwake = false;
        m.sprite = "fx_rock";
        Emit(m, ParticleShape::Circle, 0.45f, {0.6f, 1.2f}, {1.2f, 2.6f}, {0.10f, 0.22f},
             {Color{0.54f, 0.49f, 0.59f, 1.0f}, Color{0.36f, 0.33f, 0.41f, 1.0f}});
        m.startRotation = {0.0f, 360.0f};
        m.gravityModifier = 0.35f;
        m.endSizeFactor = 0.8f;
        break;
    case HomeEffect::PlotGlimmer:
        m.playOnAwake = false;
        // At 5 a second and at most 2.2 seconds of life, about 11 motes live at once, so the limit
        // of 20 is a reserve and does not cut the stream.
        Stream(m, 2.0f, 5.0f, 20);
        Emit(m, ParticleShape::Edge, 0.55f, {1.4f, 2.2f}, {0.25f, 0.5f}, {0.05f, 0.10f},
             {Color{0.73f, 0.65f, 1.0f, 0.85f}, Color{0.66f, 1.0f, 0.82f, 0.85f}});
        break;
    // The braces give dust and d a scope of their own; without them the later case labels would
    // jump past their initialisation, which does not compile.
    case HomeEffect::Construction:
    {
        m.playOnAwake = false;
        Stream(m, 1.0f, 12.0f, 30);
        m.sprite = "fx_spark";
        Emit(m, ParticleShape::Cone, 0.5f, {0.35f, 0.7f}, {1.0f, 2.0f}, {0.05f, 0.09f},
             {Color{1.0f, 0.82f, 0.48f, 1.0f}, Color{1.0f, 0.6f, 0.24f, 1.0f}});
        m.angle = 35.0f;
        m.gravityModifier = 0.6f;
        m.endSizeFactor = 0.5f;
        // The dust at the site's foot is a system of its own below the sparks: both loop or stop together.
        ParticleSystem& dust = AddParticles(system.gameObject(), "Dust", {0.0f, -1.0f}, HomeEffectOrder - 1, true);
        // The dust lies 1.0 below the sparks; as MakeHomeEffect puts those at 1.3, the dust
        // appears 0.3 above the building's origin.
        ParticleSystem::Settings& d = dust.main();
        d.playOnAwake = false;
        Stream(d, 1.0f, 3.0f, 8);
        d.sprite = "fx_puff";
        Emit(d, ParticleShape::Edge, 0.6f, {1.0f, 1.5f}, {0.1f, 0.25f}, {0.18f, 0.3f},
             MinMaxColor::Constant({0.78f, 0.74f, 0.70f, 0.35f}));
        d.endSizeFactor = 1.5f;
        // Repeated for the dust, because the setting at the top of the function applies to the
        // sparks' system alone.
        d.endAlphaFactor = 0.0f;
        break;
    }
    case HomeEffect::Poof:
        // Unlike the three effects above, playOnAwake keeps its default here; the object itself is
        // created inactive and waits to be switched on. The puffs grow to 1.6 times their size
        // while they fade.
        Burst(m, 14, 0.4f);
        m.sprite = "fx_puff";
        Emit(m, ParticleShape::Circle, 0.5f, {0.5f, 0.9f}, {0.5f, 1.2f}, {0.35f, 0.6f},
             MinMaxColor::Constant({1.0f, 1.0f, 1.0f, 0.55f}));
        m.endSizeFactor = 1.6f;
        break;
    case HomeEffect::CircleRim:
        // Motes along the rim.
        AroundCircle(m, 0.06f);
        // With a thickness of 0.06 and a radius of 0.98 the motes are born between about 0.92 and
        // 0.98, just inside the rim. At 25 a second for about 2 seconds some 50 live at once,
        // close to the limit of 60.
        Stream(m, 2.0f, 25.0f, 60);
        Emit(m, ParticleShape::Circle, 0.98f, {1.5f, 2.5f}, {0.0f, 0.02f}, {0.05f, 0.1f},
             MinMaxColor::Constant({0.79f, 0.72f, 1.0f, 0.7f}));
        break;
    case HomeEffect::Bats:
        // Born in a band outside the rim (1.1 to 1.7 circle radii) and drifting outwards into the dark.
        AroundCircle(m, 0.35f);
        // No limit is passed, so the one already in the system decides how dense the bats get.
        // Unlimited, 12 a second living up to 4 seconds would come to about 48.
        Stream(m, 3.0f, 12.0f);
        m.sprite = "fx_bat";
        Emit(m, ParticleShape::Circle, 1.7f, {2.5f, 4.0f}, {0.06f, 0.14f}, {0.16f, 0.26f},
             {Color{0.48f, 0.36f, 0.75f, 1.0f}, Color{0.62f, 0.5f, 0.88f, 1.0f}});
        // A small tilt to either side keeps the bats upright, where the rocks may start at any
        // angle.
        m.startRotation = {-25.0f, 25.0f};
        break;
    case HomeEffect::Ghosts:
        // Further out (1.3 to 2.6 radii), fainter and slower than the bats.
        AroundCircle(m, 0.5f);
        // Also without a limit: 8 a second living up to 5 seconds would make about 40 ghosts.
        Stream(m, 4.0f, 8.0f);
        m.sprite = "fx_ghost";
        Emit(m, ParticleShape::Circle, 2.6f, {3.0f, 5.0f}, {0.03f, 0.08f}, {0.16f, 0.26f},
             MinMaxColor::Constant({0.9f, 0.93f, 1.0f, 0.4f}));
        break;
    }
}

/// The level model: the body grows by level; from level 2 on lamps stand beside it, one more per level.
Engine::Template LevelModel(BuildingName name, int level)
{
    // The name is the building's enum name followed by the level, with an ending such as
    // "_Level3". The config refers to models by this text, so changing the pattern breaks existing
    // configs.
    const std::string templateName = Engine::EnumName(name) + "_Level" + std::to_string(level);
    return {
        templateName, [name, level](GameObject& root) {
            // Gives 0.92 at level 1 and 1.4 at level 5. The body's height above the ground is
            // multiplied by the same factor, from about 0.51 to 0.77, so it rises as it grows.
            const float scale = 0.8f + 0.12f * static_cast<float>(level);
            auto& body = AddModelSprite(root, "Body", BodySprite(name), {0.0f, 0.55f * scale}, HomeModelOrder, scale);
            std::vector<Engine::SpriteRenderer*> dressing;
            // Odd lamps go left and even ones right, and the integer division moves each further
            // pair 0.12 outwards. At level 4 the scale is 1.28, so the three lamps stand at about
            // -0.92, 0.92 and -1.04. Level 1 has none.
            for (int i = 1; i < level; ++i)
            {
                const float side = i % 2 == 1 ? -1.0f : 1.0f;
                const float x = side * (0.72f * scale + 0.12f * static_cast<float>((i - 1) / 2));
                dressing.push_back(
                    &AddModelSprite(root, "Lamp" + std::to_string(i), "home_deco_lamp", {x, 0.3f}, HomeModelOrder + 1));
            }
            // Built inactive and handed to the view below, which receives it with the falling
            // rocks template as its effects.
            ParticleSystem& poof = AddParticles(root, "Poof", {0.0f, 0.5f}, HomeEffectOrder, false);
            LookOf(HomeEffect::Poof, poof);
            auto& view = root.AddComponent<BuildingView>();
            // The generator's model grows when the circle has finished growing; the others at once.
            view.Setup(name, std::to_string(level), &body.gameObject(), dressing, name != BuildingName::Base);
            view.SetEffects(FallingRocksTemplate(), &poof.gameObject());
        }};
}

// The table is filled on the first call and kept until the program ends. The transparent
// comparison std::less<> lets HomeBaseModel search with a string_view without making a string.
std::map<std::string, Engine::Template, std::less<>>& Models()
{
    static std::map<std::string, Engine::Template, std::less<>> models = [] {
        std::map<std::string, Engine::Template, std::less<>> made;
        // Each building gets eight entries: ruins, site, scaffold and five levels. The first three
        // look the same for all buildings and differ just in name, so the config can refer to them
        // building by building.
        for (BuildingName name : Engine::EnumValues<BuildingName>())
        {
            const std::string prefix = Engine::EnumName(name);
            made[prefix + "_Ruins"] = {prefix + "_Ruins", [](GameObject& root) {
                                           AddModelSprite(root, "Ruins", "home_ruins", {0.0f, 0.4f}, HomeModelOrder);
                                       }};
            made[prefix + "_Site"] = {prefix + "_Site", [](GameObject& root) {
                                          AddModelSprite(root, "Plot", "home_plot", {0.0f, 0.3f}, HomeModelOrder);
                                      }};
            // The order +3 draws the scaffold over the body at +0 and the lamps at +1.
            made[prefix + "_Scaffold"] = {
                prefix + "_Scaffold", [](GameObject& root) {
                    AddModelSprite(root, "Scaffold", "home_scaffold", {0.0f, 0.8f}, HomeModelOrder + 3);
                }};
            for (int level = 1; level <= MaxModelLevel; ++level)
            {
                Engine::Template model = LevelModel(name, level);
                // The key is taken from the template itself, so the two names cannot differ.
                made[model.name] = model;
            }
        }
        return made;
    }();
    return models;
}

// Turns a missing model into a ConfigError that names the asset, the field and the wanted name, so
// a typing mistake in the config can be found from the message alone.
void RequireTemplate(const Engine::TemplateRef& ref, const std::string& field)
{
    if (!HomeBaseModel(ref.name))
        throw Engine::ConfigError(std::string(Setups::BuildConfig::AssetPath) + ": " + field +
                                  ": no template named \"" + ref.name + "\"");
}

// One anchor serves for both corners, which keeps the size fixed whatever the parent's size. The
// default anchor is the parent's centre.
GameObject& Rect(GameObject& parent, const std::string& name, Engine::Vector2 position, Engine::Vector2 size,
                 Engine::Vector2 anchor = {0.5f, 0.5f})
{
    return Scenes::MakeRect(parent, name, anchor, anchor, position, size);
}
} // namespace

// Chooses the object's name, place, sorting order and initial state, then leaves the look to
// LookOf. A new HomeEffect needs a case in both switches: here it would otherwise have no name,
// there no settings of its own.
Engine::ParticleSystem& MakeHomeEffect(Engine::GameObject& parent, HomeEffect effect)
{
    struct Placement
    {
        const char* name;
        Engine::Vector2 position;
        int order;
        bool active;
    };
    Placement at{};
    switch (effect)
    {
    case HomeEffect::Demolition:
        at = {"DestroyOldBuilding", {0.0f, 0.5f}, HomeEffectOrder, false};
        break;
    case HomeEffect::PlotGlimmer:
        // One step above the plot's sprite, so the glimmer shows on it, yet still below a scaffold
        // at +3.
        at = {"PlaceToBuilding", {0.0f, 0.25f}, HomeModelOrder + 1, false};
        break;
    case HomeEffect::Construction:
        at = {"UpdateBuilding", {0.0f, 1.3f}, HomeEffectOrder, false};
        break;
    case HomeEffect::Poof:
        at = {"Poof", {0.0f, 0.5f}, HomeEffectOrder, false};
        break;
    case HomeEffect::CircleRim:
        // Drawn directly above the circle and kept inactive until it is wanted, while the bats and
        // ghosts below are active from the start and lie just above the fog.
        at = {"FXCircle", {}, HomeCircleOrder + 1, false};
        break;
    case HomeEffect::Bats:
        at = {"FXBat", {}, HomeFogOrder + 1, true};
        break;
    case HomeEffect::Ghosts:
        at = {"FXGhost", {}, HomeFogOrder + 1, true};
        break;
    }
    ParticleSystem& system = AddParticles(parent, at.name, at.position, at.order, at.active);
    LookOf(effect, system);
    return system;
}

// Here the root is the particle system itself. It starts 1.6 above the origin, and full gravity
// brings the rocks down. The template sets its own settings, including the fade-out, because it
// does not pass through LookOf.
Engine::Template FallingRocksTemplate()
{
    return {"FXRock", [](GameObject& root) {
                root.transform().SetLocalPosition({0.0f, 1.6f, 0.0f});
                auto& system = root.AddComponent<ParticleSystem>();
                system.SetSortingOrder(HomeEffectOrder);
                ParticleSystem::Settings& m = system.main();
                Burst(m, 10, 0.5f);
                m.endAlphaFactor = 0.0f;
                m.sprite = "fx_rock";
                Emit(m, ParticleShape::Cone, 0.4f, {0.7f, 1.1f}, {1.5f, 3.0f}, {0.08f, 0.16f},
                     {Color{0.54f, 0.49f, 0.59f, 1.0f}, Color{0.42f, 0.38f, 0.47f, 1.0f}});
                m.angle = 50.0f;
                m.startRotation = {0.0f, 360.0f};
                m.gravityModifier = 1.0f;
                // The burst lasts 0.5 seconds and a rock at most 1.1, so all are gone by about 1.6
                // seconds and the object's removal at 2.5 cuts nothing off.
                Engine::Destroy(&root, OneShotLifetime);
            }};
}

Engine::Template CircleStartTemplate()
{
    return {"FXStartDarkGround", [](GameObject& root) {
                auto& system = root.AddComponent<ParticleSystem>();
                // On the ground, under the models.
                system.SetSortingOrder(HomeCircleOrder + 1);
                ParticleSystem::Settings& m = system.main();
                // Forty particles start within 0.3 of the centre and fly outwards; the fastest and
                // longest-lived cover about 4.5 units. The last is gone by about 1.5 seconds, well
                // before the object is removed.
                Burst(m, 40, 0.5f);
                m.endAlphaFactor = 0.0f;
                Emit(m, ParticleShape::Circle, 0.3f, {0.6f, 1.0f}, {2.5f, 4.5f}, {0.08f, 0.16f},
                     {Color{0.66f, 0.6f, 1.0f, 1.0f}, Color{0.42f, 0.31f, 0.85f, 1.0f}});
                Engine::Destroy(&root, OneShotLifetime);
            }};
}

const Engine::Template* HomeBaseModel(std::string_view name)
{
    auto& models = Models();
    auto it = models.find(name);
    // The pointer leads into the static table, so callers may keep it; an unknown name gives null
    // rather than an error.
    return it == models.end() ? nullptr : &it->second;
}

// Checks the four stage models of each building and then its levels, and throws at the first
// missing one, so a single run reports a single mistake. A config without buildings passes.
void ValidateBuildTemplates(const Setups::BuildConfig& config)
{
    for (size_t b = 0; b < config._buildings.size(); ++b)
    {
        const auto& build = config._buildings[b];
        // Indexes count from zero: the first level of the third building is reported as
        // "_buildings[2]._buildingLevels[0].NewBuilding".
        const std::string field = "_buildings[" + std::to_string(b) + "].";
        RequireTemplate(build._oldBuild, field + "_oldBuild");
        RequireTemplate(build._placeToBuild, field + "_placeToBuild");
        RequireTemplate(build._firstUpdateBuild, field + "_firstUpdateBuild");
        RequireTemplate(build._updateBuild, field + "_updateBuild");
        for (size_t l = 0; l < build._buildingLevels.size(); ++l)
            RequireTemplate(build._buildingLevels[l].NewBuilding,
                            field + "_buildingLevels[" + std::to_string(l) + "].NewBuilding");
    }
}

Engine::Template DialogBuildLevelTemplate()
{
    using PlayerMainLocation::Buildings::BuildingTimer;
    using PlayerMainLocation::Buildings::DialogBuildLevel;
    // The root fills the screen, and the panel is a child that can slide between two marker
    // positions. Widgets that depend on the building's state start hidden, and the texts start
    // empty.
    return {"DialogBuildLevel", [](GameObject& root) {
                const Color title{0.95f, 0.92f, 1.0f, 1.0f};
                const Color body{0.80f, 0.78f, 0.92f, 1.0f};
                root.SetLayer(Engine::Layers::UI);
                Engine::Ui::RectTransformDef full;
                full.anchorMin = {0.0f, 0.0f};
                full.anchorMax = {1.0f, 1.0f};
                full.sizeDelta = {};
                root.AddComponent<Engine::Ui::RectTransform>(full);
                root.AddComponent<Engine::Ui::CanvasGroup>();
                auto& dialog = root.AddComponent<DialogBuildLevel>();
                dialog._fadeIn = false;

                // Covers the whole screen with a light dim and is itself a button, so a tap beside
                // the panel can reach the dialog.
                GameObject& area = Scenes::MakeFullRect(root, "CloseArea");
                Scenes::AddImage(area, "", Color{0.0f, 0.0f, 0.0f, 0.25f});
                dialog._closeAreaDialog = &area.AddComponent<Engine::Ui::Button>();

                // Both markers hang from the bottom edge, so the panel keeps its distance from it
                // on taller screens. Measured from the middle of the 540 px panel, 290 puts it
                // between 20 and 560 above the edge, and -300 puts its top 30 px below the edge,
                // out of sight.
                dialog._centerPosition = Rect(root, "CenterPosition", {0.0f, 290.0f}, {10.0f, 10.0f}, {0.5f, 0.0f})
                                             .GetComponent<Engine::Ui::RectTransform>();
                dialog._downPosition = Rect(root, "DownPosition", {0.0f, -300.0f}, {10.0f, 10.0f}, {0.5f, 0.0f})
                                           .GetComponent<Engine::Ui::RectTransform>();
                // Starts at the same place as DownPosition, so the first slide begins off the
                // screen; the two values have to change together.
                GameObject& panel = Rect(root, "Panel", {0.0f, -300.0f}, {680.0f, 540.0f}, {0.5f, 0.0f});
                Scenes::AddImage(panel, "home_dialog_panel", Color::white()).SetType(Engine::Ui::ImageType::Sliced);
                dialog._child = panel.GetComponent<Engine::Ui::RectTransform>();

                dialog._name = &Scenes::AddText(Rect(panel, "Name", {0.0f, 215.0f}, {520.0f, 70.0f}), "", 46.0f, title);
                dialog._name->SetBold(true);
                // The number is a child of the circle, so hiding the panel hides both.
                GameObject& levelPanel = Rect(panel, "LevelPanel", {-270.0f, 215.0f}, {90.0f, 90.0f});
                Scenes::AddImage(levelPanel, "circle", Color{0.42f, 0.33f, 0.75f, 1.0f});
                dialog._level = &Scenes::AddText(Rect(levelPanel, "Level", {}, {90.0f, 90.0f}), "", 40.0f, title);
                dialog._panelLevelBuilding = &levelPanel;
                levelPanel.SetActive(false);
                dialog._description =
                    &Scenes::AddText(Rect(panel, "Description", {0.0f, 130.0f}, {600.0f, 100.0f}), "", 28.0f, body);

                // The price row covers y -10 to 70 and the requirement row below it -85 to -15.
                // Each is hidden as one object and stored beside its parts.
                GameObject& price = Rect(panel, "PanelBuildPrice", {0.0f, 30.0f}, {600.0f, 80.0f});
                dialog._currencyPlace = &Scenes::AddImage(Rect(price, "Currency", {-90.0f, 0.0f}, {64.0f, 64.0f}),
                                                          "ui_icon_money", Color::white());
                // The text box starts at x = -60, next to the coin's right edge at -58, and the
                // left alignment keeps the number there whatever its length.
                dialog._priceToPlace = &Scenes::AddText(Rect(price, "Price", {30.0f, 0.0f}, {180.0f, 70.0f}), "", 44.0f,
                                                        title, Engine::TextAnchor::MiddleLeft);
                dialog._checkNecessaryPrice = &Scenes::AddImage(Rect(price, "Check", {230.0f, 0.0f}, {56.0f, 56.0f}),
                                                                "home_check_good", Color::white());
                dialog._panelBuildPrice = &price;
                price.SetActive(false);

                GameObject& need = Rect(panel, "PanelNecessaryPrice", {0.0f, -50.0f}, {600.0f, 70.0f});
                // Right alignment ends the text at x = 190, 12 px before the check mark, so the
                // mark stays beside short and long names alike.
                dialog._needBuildindToUpdate = &Scenes::AddText(Rect(need, "Building", {-20.0f, 0.0f}, {420.0f, 60.0f}),
                                                                "", 32.0f, body, Engine::TextAnchor::MiddleRight);
                dialog._checkNecessaryBuilding = &Scenes::AddImage(Rect(need, "Check", {230.0f, 0.0f}, {56.0f, 56.0f}),
                                                                   "home_check_good", Color::white());
                dialog._panelNecessaryPrice = &need;
                need.SetActive(false);

                // Covers y -80 to 80, nearly the same area as the price and requirement rows
                // together, so it is meant to be seen without them.
                GameObject& timerObject = Rect(panel, "Timer", {0.0f, 0.0f}, {600.0f, 160.0f});
                // Switched off before BuildingTimer is added, so the timer has its text and bar by
                // the time the object is first activated.
                timerObject.SetActive(false);
                auto& timerText =
                    Scenes::AddText(Rect(timerObject, "Time", {0.0f, 55.0f}, {400.0f, 56.0f}), "", 40.0f, title);
                GameObject& back = Rect(timerObject, "BarBack", {0.0f, 5.0f}, {440.0f, 34.0f});
                Scenes::AddImage(back, "ui_bar_back", Color::white()).SetType(Engine::Ui::ImageType::Sliced);
                GameObject& fill = Rect(back, "BarFill", {-215.0f, 0.0f}, {430.0f, 24.0f});
                // With the pivot on the left edge, a change of width moves the right end alone. At
                // full width the bar covers -215 to 215, 5 px inside its 440 px back; at half
                // width it ends at 0.
                fill.GetComponent<Engine::Ui::RectTransform>()->SetPivot({0.0f, 0.5f});
                Scenes::AddImage(fill, "ui_bar_fill_left", Color{0.45f, 0.9f, 1.0f, 1.0f})
                    .SetType(Engine::Ui::ImageType::Sliced);
                auto& timer = timerObject.AddComponent<BuildingTimer>();
                timer.SetText(&timerText);
                // The timer receives the bar's rectangle, not its image, so progress is a matter
                // of width and the sliced ends keep their shape.
                timer.SetFilledImage(fill.GetComponent<Engine::Ui::RectTransform>());
                dialog._buildingTimer = &timer;
                // The coin and the skip price sit inside the timer object, so they appear and
                // disappear with the countdown.
                dialog._currencyUpdateBuild = &Scenes::AddImage(
                    Rect(timerObject, "Currency", {-60.0f, -50.0f}, {60.0f, 60.0f}), "ui_icon_money", Color::white());
                dialog._priceToSkip = &Scenes::AddText(Rect(timerObject, "SkipPrice", {50.0f, -50.0f}, {180.0f, 64.0f}),
                                                       "", 42.0f, title, Engine::TextAnchor::MiddleLeft);

                Scenes::ButtonDef action;
                action.sprite = "ui_button_green";
                action.sliced = true;
                action.fontSize = 38.0f;
                action.boldLabel = true;
                auto& update = Scenes::MakeButton(panel, "Update", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -175.0f},
                                                  {380.0f, 110.0f}, action);
                dialog._update = &update;
                // The label is looked up by name and may be absent; then _textButton is left
                // unset, so the check has to stay.
                if (GameObject* label = update.gameObject().Find("Label"))
                    dialog._textButton = label->GetComponent<Engine::Ui::Text>();

                Scenes::ButtonDef close;
                close.sprite = "ui_close";
                // Hangs from the panel's top right corner, 40 px inwards both ways, so it follows
                // the corner if the panel's size changes.
                dialog._closeButtonDialog = &Scenes::MakeButton(panel, "Close", {1.0f, 1.0f}, {1.0f, 1.0f},
                                                                {-40.0f, -40.0f}, {72.0f, 72.0f}, close);
            }};
}
} // namespace Templates
