/*
 * Builds the templates for feared dreams, the healing aura around them and a white burst. A
 * template here is a name plus a function that fills an empty root object, so nothing is created
 * until the template is built. The registration call hands three dream templates to the fears
 * setup, and each dream carries a heal aura template of its own. Drawing order is shared by
 * offsets from DreamSortingOrder: the aura lies just below it, the frames and their border above
 * it, and the burst over them all.
 */
#include "Templates/CityLifeTemplates.h"

#include "Engine/GameObject.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Physics2D.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/Effects/HealAura.h"
#include "Scripts/Entities/FearedDream.h"
#include "Scripts/Entities/FearedDreamFrame.h"
#include "Scripts/Setups/FearsSetup.h"
#include "Templates/BurstTemplate.h"

namespace Templates
{
namespace
{
constexpr float AuraHeight = 0.5f;

// Takes up two sorting orders, `order` for the background and `order + 1` for the foreground, so
// frames that overlap must be at least two apart. The renderers get no sprite here; the picture
// names go to FearedDream instead.
FearedDreamFrame& MakeFrame(Engine::GameObject& parent, const char* name, int order)
{
    auto& object = Engine::CreateObject(name, &parent);
    auto& background = object.AddComponent<Engine::SpriteRenderer>();
    background.SetSortingOrder(order);
    auto& foregroundObject = Engine::CreateObject("Foreground", &object);
    auto& foreground = foregroundObject.AddComponent<Engine::SpriteRenderer>();
    foreground.SetSortingOrder(order + 1);
    auto& frame = object.AddComponent<FearedDreamFrame>();
    frame.SetRenderers(&background, &foreground);
    return frame;
}
} // namespace

void CityLifeTemplates::RegisterFearedDreams(Setups::FearsSetup& setup)
{
    // The number in each call equals the length of that dream's two lists, here 4 pairs. A picture
    // added to or removed from a dream changes both lists and this number together.
    setup.RegisterFearedDream(
        FearedDreamTemplate("FearedDreamMoon", {"dream_bg_night", "dream_bg_dusk", "dream_bg_violet", "dream_bg_dawn"},
                            {"dream_moon", "dream_star", "dream_moon", "dream_star"}),
        4);
    setup.RegisterFearedDream(FearedDreamTemplate("FearedDreamCat",
                                                  {"dream_bg_dusk", "dream_bg_night", "dream_bg_violet"},
                                                  {"dream_cat", "dream_cat", "dream_star"}),
                              3);
    setup.RegisterFearedDream(
        FearedDreamTemplate("FearedDreamBalloon",
                            {"dream_bg_dawn", "dream_bg_violet", "dream_bg_night", "dream_bg_dusk"},
                            {"dream_balloon", "dream_balloon", "dream_star", "dream_moon"}),
        4);
}

// Backgrounds and foregrounds are paired by index, so both lists need the same length. They are
// taken by value and moved into the build function, which then owns them for as long as the
// template lives.
Engine::Template CityLifeTemplates::FearedDreamTemplate(std::string name, std::vector<std::string> backgrounds,
                                                        std::vector<std::string> foregrounds)
{
    return Engine::Template{
        name, [backgrounds = std::move(backgrounds), foregrounds = std::move(foregrounds)](Engine::GameObject& root) {
            // All visible parts hang from this child. Only the child is raised by DreamHeight, so
            // the root stays at the house's foot, where the aura's own offset is measured from.
            auto& content = Engine::CreateObject("Picture", &root);
            content.transform().SetLocalPosition({0.0f, DreamHeight, 0.0f});
            // The frame on top; its renderer gives the pointer collider its sorting.
            auto& frameArt = content.AddComponent<Engine::SpriteRenderer>();
            frameArt.SetSprite("dream_frame");
            // 420 + 6 = 426. The back frame uses 421 and 422 and the front frame 423 and 424, so
            // the border covers both with one order to spare.
            frameArt.SetSortingOrder(DreamSortingOrder + 6);
            content.AddComponent<Engine::BoxCollider2D>(Engine::BoxCollider2DDef{.size = {1.2f, 1.0f}});
            auto& back = MakeFrame(content, "BackFrame", DreamSortingOrder + 1);
            auto& front = MakeFrame(content, "FrontFrame", DreamSortingOrder + 3);
            auto& dream = root.AddComponent<FearedDream>();
            // The sprite lists are copied rather than moved, because the same template can be
            // built again and needs them intact. The aura is passed as a template, so no aura
            // object exists yet at this point.
            dream.SetParts({.frontFrame = &front,
                            .backFrame = &back,
                            .backgroundSprites = backgrounds,
                            .foregroundSprites = foregrounds,
                            .healAura = HealAuraTemplate()});
            dream.SetTutorHandTarget(&content);
        }};
}

Engine::Template CityLifeTemplates::HealAuraTemplate()
{
    return Engine::Template{"HealAura", [](Engine::GameObject& root) {
                                root.SetLayer(Engine::Layers::IgnoreRaycast);
                                // Around the body of the dream's house, which it reaches first, and its neighbours.
                                root.transform().SetLocalPosition({0.0f, AuraHeight, 0.0f});
                                auto& imageObject = Engine::CreateObject("Image", &root);
                                auto& image = imageObject.AddComponent<Engine::SpriteRenderer>();
                                image.SetSprite("heal_aura");
                                image.SetColor({1.0f, 1.0f, 1.0f, 0.55f});
                                // 419, one under the dream's base order, which keeps the glow
                                // behind both frames. The particles below use the same order.
                                image.SetSortingOrder(DreamSortingOrder - 1);
                                auto& particlesObject = Engine::CreateObject("Particles", &root);
                                auto& particles = particlesObject.AddComponent<Engine::ParticleSystem>();
                                auto& settings = particles.main();
                                settings.startSpeed = Engine::MinMax{0.4f, 0.8f};
                                settings.startSize = Engine::MinMax{0.06f, 0.12f};
                                settings.startLifetime = Engine::MinMax{0.8f, 1.4f};
                                settings.startColor = Engine::MinMaxColor::Constant({0.55f, 1.0f, 0.65f, 0.8f});
                                settings.rateOverTime = 12.0f;
                                // At 12 particles a second living at most 1.4 seconds, about 17
                                // are alive at once, so the cap of 40 is not reached at these
                                // settings.
                                settings.maxParticles = 40;
                                settings.shapeScale = {1.6f, 1.6f};
                                particles.SetSortingOrder(DreamSortingOrder - 1);
                                auto& aura = root.AddComponent<Effects::HealAura>();
                                // The image and the particles must exist before this call, since
                                // the aura receives their addresses.
                                aura.SetParts(&image, &particles);
                                aura.SetRotationSpeed(20.0f);
                            }};
}

Engine::Template CityLifeTemplates::WhiteExplosionTemplate()
{
    // Order 430 puts the burst over the dream's border at 426.
    return BurstTemplate("WhiteExplosion", {.count = 24,
                                            .speed = {1.5f, 3.0f},
                                            .size = {0.1f, 0.25f},
                                            .lifetime = {0.4f, 0.8f},
                                            .color = {1.0f, 1.0f, 1.0f, 0.95f},
                                            .sortingOrder = DreamSortingOrder + 10});
}
} // namespace Templates
