#include "Scenes/HomeSceneParts.h"

#include "ApplicationLibrary/Canvas/SafeAreaBottomResizer.h"
#include "ApplicationLibrary/Canvas/SquareResizer.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Boosters/RavensFogController.h"
#include "Scripts/Character/GodTouch.h"
#include "Scripts/Character/PlayerController.h"
#include "Scripts/Character/Skills/SkillEyeController.h"
#include "Scripts/Character/Skills/SkillFogController.h"
#include "Scripts/Character/Skills/SkillHandController.h"
#include "Scripts/Character/TouchAttackTemplates.h"
#include "Scripts/Character/X2ReloadController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Effects/EffectTemplates.h"
#include "Scripts/Entities/Mandala.h"
#include "Scripts/GameTutorial/TapsTutor.h"
#include "Scripts/GameTutorial/TutorHand.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/ResourceItemView.h"
#include "Scripts/UI/AttackPanelsBuilder.h"
#include "Scripts/UI/CanvasLocationBuilder.h"
#include "Scripts/UI/HudBuilder.h"
#include "Templates/SeasonTasksTemplates.h"
#include "Templates/TutorialTemplates.h"

namespace Scenes
{
namespace
{
using Engine::Color;
using Engine::GameObject;

/// A tutorial hand on a screen canvas of its own just over the HUD and under the dialogs; it never takes a touch
/// and waits hidden until what owns it shows it.
GameTutorial::TutorHand& MakeHiddenHand(Engine::Scene& scene, const char* name)
{
    GameObject& object = scene.CreateObject(name);
    Templates::TutorHandTemplate().build(object);
    auto* hand = object.GetComponent<GameTutorial::TutorHand>();
    hand->SetSortingLayer("UIScene", 10);
    object.SetActive(false);
    return *hand;
}

/// The first-taps hint: a hand that presses on the attacked house when the player has not tapped enough.
void AddTapsTutor(Engine::Scene& scene)
{
    GameTutorial::TutorHand& hand = MakeHiddenHand(scene, "TapsTutorHand");
    scene.CreateObject("TapsTutor").AddComponent<GameTutorial::TapsTutor>()._tutorHand = &hand;
}

/// The x2 button at the bottom left, across from the quick-upgrade button and, like it, below the lowest houses
/// so it hides none of them from taps: a press throws an extra volley and spends a share of the gauge along its
/// foot. While the multishot booster runs, the god-touch hand rests on it and presses it by itself.
void AddX2Button(Engine::Scene& scene, GameObject& hud)
{
    GameObject& root = MakeRect(hud, "BtnX2", {0.0f, 0.0f}, {0.0f, 0.0f}, {84.0f, 66.0f}, {150.0f, 110.0f});
    Engine::Ui::Image& background = AddImage(root, "ui_button_green", Color::white());
    auto& button = root.AddComponent<Engine::Ui::Button>();
    button.SetTargetGraphic(&background);

    GameObject& icon = MakeRect(root, "Icon", {0.0f, 0.5f}, {0.0f, 0.5f}, {40.0f, 10.0f}, {60.0f, 60.0f});
    AddImage(icon, "ui_icon_booster_x2", Color::white()).SetRaycastTarget(false);
    icon.AddComponent<CodeBase::ApplicationLibrary::ScreenFitting::SquareResizer>();
    GameObject& label = MakeRect(root, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}, {30.0f, 10.0f}, {-70.0f, -30.0f});
    Engine::Ui::Text& text = AddText(label, "x2", 40.0f, {1.0f, 0.96f, 0.86f, 1.0f});
    text.SetBold(true);
    text.SetOutlineWidth(2.0f);
    text.SetRaycastTarget(false);

    GameObject& gaugeBack = MakeRect(root, "GaugeBack", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 20.0f}, {-28.0f, 18.0f});
    AddImage(gaugeBack, "ui_bar_back", {0.08f, 0.06f, 0.16f, 0.85f}).SetRaycastTarget(false);
    GameObject& gaugeFill = MakeRect(gaugeBack, "Gauge", {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-6.0f, -6.0f});
    Engine::Ui::ImageDef fill;
    fill.sprite = "ui_bar_fill";
    fill.type = Engine::Ui::ImageType::Filled;
    fill.fillMethod = Engine::FillMethod::Horizontal;
    fill.raycastTarget = false;
    auto& gauge = gaugeFill.AddComponent<Engine::Ui::Image>(fill);

    // Where the hand's fingertip presses.
    MakeRect(root, std::string(GodTouch::HandTarget), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 12.0f}, {0.0f, 0.0f});

    root.AddComponent<CodeBase::ApplicationLibrary::ScreenFitting::SafeAreaBottomResizer>();
    root.AddComponent<X2ReloadController>().SetParts(&gauge, &button);
    GameTutorial::TutorHand& hand = MakeHiddenHand(scene, "GodTouchHand");
    // At the foot of the screen the hand hangs above the button, pointing down at it.
    if (GameObject* pointer = hand.gameObject().Find("Pointer"))
        pointer->GetComponent<Engine::Ui::RectTransform>()->SetLocalRotationZ(180.0f);
    auto& godTouch = root.AddComponent<GodTouch>();
    godTouch.SetX2Button(&button);
    godTouch.SetHand(&hand);
    godTouch.SetPressedSprite("ui_button");
}

/// The darkness booster's strike: a flash of lightning on the house, gone at once.
Engine::Template LightningTemplate()
{
    return Engine::Template{"Lightning", [](GameObject& root) {
                                root.SetLayer(Engine::Layers::IgnoreRaycast);
                                root.transform().SetLocalScale({1.6f, 1.6f, 1.0f});
                                auto& sprite = root.AddComponent<Engine::SpriteRenderer>();
                                sprite.SetSprite("lightning");
                                sprite.SetSortingOrder(360);
                                Engine::Destroy(&root, 0.35f);
                            }};
}

/// The jaws effect (no skill uses it).
Engine::Template JawsTemplate()
{
    return Engine::Template{"Jaws", [](GameObject& root) {
                                root.SetLayer(Engine::Layers::IgnoreRaycast);
                                auto& sprite = root.AddComponent<Engine::SpriteRenderer>();
                                sprite.SetSprite("claw_marks");
                                sprite.SetSortingOrder(360);
                                Engine::Destroy(&root, 1.0f);
                            }};
}

/// The skill and booster effects the scene controller and the spirit place, the raven's fog over the city and
/// the darkness mandala behind the spirit (both off until a booster shows them).
void AddSkillAndBoosterParts(Engine::Scene& scene, Engine::Camera& camera, SceneController& controller, GameObject& hud)
{
    UI::AttackPanelsBuilder::AddBoosterPanel(hud);
    UI::AttackPanelsBuilder::AddSkillsPanel(hud);
    UI::AttackPanelsBuilder::AddCatcherButton(hud);
    controller.SetSkillFogTemplate(SkillFogController::MakeTemplate());
    controller.SetHandTemplate(SkillHandController::MakeTemplate());
    controller.SetLightningTemplate(LightningTemplate());
    controller.SetJawsTemplate(JawsTemplate());
    controller.SetEyeTemplate(SkillEyeController::MakeTemplate());

    GameObject& fog = scene.CreateObject("RavensFog");
    fog.SetLayer(Engine::Layers::IgnoreRaycast);
    const Engine::Vector3 centre = camera.transform().position();
    fog.transform().SetPosition({centre.x, centre.y, 0.0f});
    const float height = camera.orthographicSize() * 2.0f;
    fog.transform().SetLocalScale({height / 0.04f, height / 0.04f, 1.0f});
    auto& fogSprite = fog.AddComponent<Engine::SpriteRenderer>();
    fogSprite.SetSprite("white");
    Color clear = RavensFogController::FogColor();
    clear.a = 0.0f;
    fogSprite.SetColor(clear);
    // Over the houses, under the effects and the spirit.
    fogSprite.SetSortingOrder(200);
    fog.AddComponent<RavensFogController>();
    fog.SetActive(false);
    controller.SetRavensFog(&fog);

    if (Character::PlayerController* player = controller.GetPlayerController())
    {
        GameObject& mandalaObject = scene.CreateObject("Mandala");
        mandalaObject.SetLayer(Engine::Layers::IgnoreRaycast);
        mandalaObject.transform().SetPosition(player->transform().position() + Engine::Vector3{0.0f, 0.8f, 0.0f});
        auto& sprite = mandalaObject.AddComponent<Engine::SpriteRenderer>();
        sprite.SetSprite("mandala");
        sprite.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        sprite.SetSortingOrder(290);
        auto& mandala = mandalaObject.AddComponent<Mandala>();
        mandala.SetSpriteRenderer(&sprite);
        mandalaObject.SetActive(false);
        player->SetMandala(&mandala);
    }
}
} // namespace

void AddHomeSceneParts(Engine::Scene& scene, Engine::Camera& camera, SceneController& controller,
                       Engine::GameObject& hud, std::vector<PoolsManager::ObjectPoolEntity>& pools)
{
    UI::HudBuilder::AddAttackHud(hud);
    AddX2Button(scene, hud);
    Engine::GameObject* money = hud.Find("CounterMONEY");
    UI::CanvasLocationBuilder::AddCanvasLocation(hud, SCENES_TYPE::HOME,
                                                 money ? money->GetComponent<ResourceCounter>() : nullptr);
    controller.SetFearItemTemplate(ResourceItemView::MakeTemplate());
    controller.SetFlyingItemSetup(&ResourceItemView::SetupFlyingItem);
    Character::TouchAttackTemplates::MakeTouchesArea(scene, camera);
    for (auto& entry : Character::TouchAttackTemplates::PoolEntries())
        pools.push_back(std::move(entry));
    for (auto& entry : Effects::EffectTemplates::DebuffPoolEntries())
        pools.push_back(std::move(entry));
    AddSkillAndBoosterParts(scene, camera, controller, hud);
    // In the sky below the counters and above the highest roofs, over every other widget of the HUD.
    Templates::AddTaskNotificator(hud, -296.0f);
    AddTapsTutor(scene);
}
} // namespace Scenes
