/*
 * Builds the menu on its own canvas: a bar with a horizontal layout, a Switcher on that bar and
 * five toggles as its children. MakeToggle creates the parts the toggles have in common and hands
 * their addresses to the toggle component. MakeBottomMenu chooses type, name and icon, stores each
 * toggle in the menu and gives the map toggle its extra sprites. The scene owns all the objects,
 * so the returned reference is valid only as long as the scene's bar.
 */
#include "Scenes/BottomMenuBuilder.h"

#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/HorizontalLayoutGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Scenes/SceneKit.h"
#include "Scripts/UI/Switcher.h"
#include "Scripts/UI/SwitcherElement.h"
#include "Scripts/UI/SwitcherElementMap.h"

namespace Scenes
{
namespace
{
// T is a parameter because the map toggle needs its own class. It must offer _type, _button,
// _icon, _background, _notifier and _lockedIcon, which are filled in after the component has been
// added.
template <class T>
T& MakeToggle(Engine::GameObject& bar, const std::string& name, SwitcherElementType type, const std::string& icon)
{
    // The position stays zero because the bar's layout group places the toggle. The size does
    // count: five toggles of 130 take 650 of the 720 reference units, before any spacing.
    auto& object = MakeRect(bar, name, {0.5f, 0.0f}, {0.5f, 0.0f}, {}, {130.0f, 130.0f});
    auto& background = MakeFullRect(object, "Background");
    auto& backgroundImage = AddImage(background, "menu_toggle_idle", Engine::Color::white());
    backgroundImage.SetRaycastTarget(false);
    auto& iconObject = MakeRect(object, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {84.0f, 84.0f});
    auto& iconImage = AddImage(iconObject, icon, Engine::Color::white());
    iconImage.SetRaycastTarget(false);
    iconImage.SetPreserveAspect(true);
    auto& dot = MakeRect(object, "Notifier", {1.0f, 1.0f}, {1.0f, 1.0f}, {-18.0f, -18.0f}, {30.0f, 30.0f});
    AddImage(dot, "menu_dot", Engine::Color::white()).SetRaycastTarget(false);
    // The dot starts hidden; the toggle keeps its address in _notifier.
    dot.SetActive(false);
    auto& button = object.AddComponent<Engine::Ui::Button>();
    button.SetTargetGraphic(&backgroundImage);
    auto& toggle = object.AddComponent<T>();
    toggle._type = type;
    toggle._button = &button;
    toggle._icon = &iconImage;
    toggle._background = &backgroundImage;
    toggle._notifier = &dot;
    toggle._lockedIcon = {"menu_icon_lock"};
    return toggle;
}
} // namespace

Switcher& MakeBottomMenu(Engine::Scene& scene)
{
    // A locked toggle's message shows the lock icon of the scene's sprite container.
    if (!scene.FindComponent<UISpriteContainer>())
        UISpriteContainer::Place(scene);
    auto& canvas = MakeCanvas(scene, "SwitcherCanvas", "UIScene", 500);
    // The bar's centre is lifted by half its height, 150 * 0.5 = 75 units, so its lower edge meets
    // the foot of the screen.
    auto& bar = MakeRect(canvas, "Switcher", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, BottomMenuHeight * 0.5f},
                         {0.0f, BottomMenuHeight});
    AddImage(bar, "menu_bar", {1.0f, 1.0f, 1.0f, 0.96f});
    Engine::Ui::LinearLayoutDef layout;
    layout.childAlignment = Engine::TextAnchor::MiddleCenter;
    // With size control and expansion both off, the layout only positions the toggles. They keep
    // their own size and stay together in the middle instead of being spread over the bar.
    layout.childControlWidth = false;
    layout.childControlHeight = false;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    bar.AddComponent<Engine::Ui::HorizontalLayoutGroup>(layout);

    // The menu object is made first so that its instance exists when the toggles are created.
    auto& menu = bar.AddComponent<Switcher>();
    menu._canvas = canvas.GetComponent<Engine::Ui::RectTransform>();
    menu._activeIconsBackground = {"menu_toggle_active"};
    menu._deactiveIconsBackground = {"menu_toggle_idle"};
    // The order of creation is the order in the bar, so moving one of these calls moves its
    // toggle. The map toggle comes third and thus sits in the centre.
    menu._playerCustomsToggle = &MakeToggle<SwitcherElement>(bar, "PlayerCustomsToggle",
                                                             SwitcherElementType::PLAYER_CUSTOMS, "menu_icon_customs");
    menu._upgradesMapToggle =
        &MakeToggle<SwitcherElement>(bar, "UpgradesMapToggle", SwitcherElementType::UPGRADES_MAP, "menu_icon_upgrades");
    auto& roadmap =
        MakeToggle<SwitcherElementMap>(bar, "RoadmapToggle", SwitcherElementType::GLOBALMAP, "map_switch_to_base");
    roadmap._kingdomsVariant = {"map_switch_to_base"};
    roadmap._playerBaseVariant = {"map_switch_to_map"};
    // MakeToggle gives every toggle the idle background, so the map toggle is switched here to
    // begin with the active one.
    roadmap._background->SetSprite("menu_toggle_active");
    menu._roadmapToggle = &roadmap;
    menu._prisonToggle =
        &MakeToggle<SwitcherElement>(bar, "PrisonToggle", SwitcherElementType::PRISON, "menu_icon_prison");
    menu._tasksToggle = &MakeToggle<SwitcherElement>(bar, "TasksToggle", SwitcherElementType::TASKS, "menu_icon_tasks");
    return menu;
}
} // namespace Scenes
