/*
 * Builds the attack controls of a canvas in code: a row of booster buttons at the bottom left, a
 * row of skill buttons at the bottom right and a catcher button above that row. Each builder
 * creates its rectangles first, adds images, texts and a button to them, and adds the behaviour
 * component last, handing it pointers to the finished parts. The file-local helpers Picture and
 * Label give images and texts the same defaults everywhere, above all that they ignore touches.
 * The panels are placed by hand-computed offsets that depend on each other, so a changed size or
 * position usually means changing its neighbours too.
 */
#include "Scripts/UI/AttackPanelsBuilder.h"

#include <string>

#include "ApplicationLibrary/View/CountdownTimer.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Boosters/BoosterView.h"
#include "Scripts/Boosters/BoostersManager.h"
#include "Scripts/Character/Skills/UISkillsController.h"
#include "Scripts/UI/CatcherSkillController.h"
#include "Scripts/UI/UIRotate.h"

namespace UI
{
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;

namespace
{
const Color TextColor{1.0f, 0.96f, 0.86f, 1.0f};

// Touches are off unless asked for. Pass true for the image that a button on the same object uses
// as its target, as it has to receive the press; a decorative image with raycast on could catch
// presses meant for the button under it.
Engine::Ui::Image& Picture(GameObject& object, const std::string& sprite, Color color = Color::white(),
                           bool raycast = false)
{
    Engine::Ui::ImageDef def;
    def.sprite = sprite;
    def.color = color;
    def.raycastTarget = raycast;
    return object.AddComponent<Engine::Ui::Image>(def);
}

// The text starts empty and is filled later through the returned reference. Raycast is off because
// labels such as RestTime and Damage cover their whole button. Horizontal overflow lets a long
// value run past its box instead of wrapping, which matters in the 36-unit badge.
Engine::Ui::Text& Label(GameObject& object, float size)
{
    Engine::Ui::Text& text = Scenes::AddText(object, "", size, TextColor, TextAnchor::MiddleCenter);
    text.SetBold(true);
    text.SetOutlineWidth(2.0f);
    text.SetRaycastTarget(false);
    text.SetHorizontalOverflow(Engine::Ui::HorizontalWrapMode::Overflow);
    return text;
}

// The strip between the bottom buttons and the lowest houses, in canvas units from the bottom edge.
constexpr float BoosterRowBottom = 146.0f;
// Unlike BoosterRowBottom this is the middle of a row, not its lower edge; the catcher button's
// height is derived from it as well.
constexpr float SkillRowCentre = 226.0f;
} // namespace

// Returns a string literal, so the caller never frees it. Every type without its own case gets the
// x2 icon, so a newly added type shows that picture until it has a case here.
const char* AttackPanelsBuilder::BoosterIcon(BoosterType type)
{
    switch (type)
    {
    case BoosterType::RAVEN:
        return "ui_icon_booster_raven";
    case BoosterType::MULTISHOTS:
        return "ui_icon_booster_multishot";
    case BoosterType::EYE:
        return "ui_icon_booster_eye";
    default:
        return "ui_icon_booster_x2";
    }
}

// HAND has no case of its own and is served by the default, as is any skill added later.
const char* AttackPanelsBuilder::SkillIcon(SKILLS skill)
{
    switch (skill)
    {
    case SKILLS::FOG:
        return "ui_skill_fog";
    case SKILLS::SPOOKY_PARTY:
        return "ui_skill_spooky_party";
    default:
        return "ui_skill_hand";
    }
}

// centreX is counted from the panel's left edge, and the root stands on the panel's bottom: centre
// 60 with height 120 spans 0 to 120.
BoosterView& AttackPanelsBuilder::AddBoosterView(GameObject& panel, BoosterType type, float centreX)
{
    // 90 x 120: the icon on top, the countdown under it.
    GameObject& root = Scenes::MakeRect(panel, "Booster" + Engine::EnumName(type), {0.0f, 0.0f}, {0.0f, 0.0f},
                                        {centreX, 60.0f}, {90.0f, 120.0f});
    // Shares its anchor and offset with the icon so that both stay concentric; move them together.
    // At 98 units it is wider than the 90-unit root and sticks out 4 on each side.
    GameObject& ring = Scenes::MakeRect(root, "AccentRing", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -44.0f}, {98.0f, 98.0f});
    Picture(ring, "ui_booster_accent");
    GameObject& icon =
        Scenes::MakeRect(root, "Icon", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -44.0f}, {BoosterIconSize, BoosterIconSize});
    Engine::Ui::Image& iconImage = Picture(icon, BoosterIcon(type), Color::white(), true);
    Engine::Ui::SelectableDef selectable;
    selectable.transition = Engine::Ui::Transition::ColorTint;
    // Alpha stays at 1, so a disabled booster turns darker and slightly blue but does not become
    // see-through.
    selectable.colors.disabledColor = Color{0.72f, 0.72f, 0.78f, 1.0f};
    auto& button = icon.AddComponent<Engine::Ui::Button>(selectable);
    button.SetTargetGraphic(&iconImage);

    GameObject& badge = Scenes::MakeRect(icon, "Badge", {1.0f, 1.0f}, {1.0f, 1.0f}, {-8.0f, -8.0f}, {36.0f, 36.0f});
    Picture(badge, "ui_badge");
    GameObject& count = Scenes::MakeFullRect(badge, "Count");
    Engine::Ui::Text& countText = Label(count, 22.0f);
    // Label leaves the text empty, so this keeps the badge from being blank until a count is
    // written.
    countText.SetText("0");

    // Anchored across the root's full width, so the width of 0 means no difference from the
    // parent: the strip is 90 wide and 28 high.
    GameObject& timer = Scenes::MakeRect(root, "Countdown", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 14.0f}, {0.0f, 28.0f});
    Label(timer, 24.0f);
    auto& countdown = timer.AddComponent<Corvinth::Hexmoor::Library::View::CountdownTimer>();

    // The component is added before its parts are set, so nothing that runs inside AddComponent
    // can rely on them. The same holds for the managers and controllers below.
    auto& view = root.AddComponent<BoosterView>();
    view.SetType(type);
    view.SetButton(&button);
    view.SetAccentRing(&ring);
    view.SetTimer(&countdown);
    view.SetCounterText(&countText);
    return view;
}

BoostersManager& AttackPanelsBuilder::AddBoosterPanel(GameObject& canvas)
{
    // The panel touches the left screen edge: centre 141 with width 282 spans 0 to 282. Adding 60,
    // half the height, puts its lower edge exactly on BoosterRowBottom.
    GameObject& panel = Scenes::MakeRect(canvas, BoosterPanelName, {0.0f, 0.0f}, {0.0f, 0.0f},
                                         {141.0f, BoosterRowBottom + 60.0f}, {282.0f, 120.0f});
    GameObject& content = Scenes::MakeFullRect(panel, "Content");
    std::vector<BoosterView*> views;
    // Centres lie 92 apart, which leaves 2 units between the 90-wide views and 4 at both ends of
    // the 282-wide panel. A fourth view needs a wider panel.
    views.push_back(&AddBoosterView(content, BoosterType::RAVEN, 49.0f));
    views.push_back(&AddBoosterView(content, BoosterType::MULTISHOTS, 141.0f));
    views.push_back(&AddBoosterView(content, BoosterType::EYE, 233.0f));

    // Beside the x2 button, under the views: shown only while none of the three is owned.
    GameObject& cinema = Scenes::MakeRect(content, CinemaButtonName, {0.0f, 0.0f}, {0.0f, 0.0f},
                                          {213.0f, 63.0f - BoosterRowBottom}, {90.0f, 90.0f});
    // The offset is relative to Content, whose bottom lies at 146, so 63 - 146 = -83 puts the
    // button's centre 63 units above the canvas edge, outside the panel's own rectangle. Moving
    // the booster row leaves it in place.
    Engine::Ui::Image& cinemaImage = Picture(cinema, "ui_icon_cinema", Color::white(), true);
    auto& cinemaButton = cinema.AddComponent<Engine::Ui::Button>();
    cinemaButton.SetTargetGraphic(&cinemaImage);

    // The manager sits on the outer panel and receives Content separately, so switching Content
    // off hides views and cinema button while the manager's own object stays active.
    auto& manager = panel.AddComponent<BoostersManager>();
    manager.SetViews(views);
    manager.SetCinemaButton(&cinemaButton);
    manager.SetIsNeedCinema(true);
    manager.SetPanelContent(&content);
    return manager;
}

// centreX is counted from the panel's left edge; vertically the button is centred in the panel, so
// the row's height is set only in AddSkillsPanel.
UISkillsController& AttackPanelsBuilder::AddSkillButton(GameObject& panel, SKILLS skill, float centreX)
{
    GameObject& root = Scenes::MakeRect(panel, "Skill" + Engine::EnumName(skill), {0.0f, 0.5f}, {0.0f, 0.5f},
                                        {centreX, 0.0f}, {SkillButtonSize, SkillButtonSize});
    // The round background is the only part that takes touches, and it is also the button's target
    // graphic; everything layered on it lets presses through.
    Engine::Ui::Image& back = Picture(root, "circle", Color{0.1f, 0.08f, 0.2f, 0.9f}, true);
    GameObject& fillObject = Scenes::MakeFullRect(root, "Fill");
    Engine::Ui::ImageDef fill;
    fill.sprite = "ui_skill_fill";
    fill.color = Color{0.35f, 0.85f, 1.0f, 1.0f};
    fill.type = Engine::Ui::ImageType::Filled;
    fill.fillMethod = Engine::FillMethod::Radial360;
    fill.fillOrigin = 2;
    fill.raycastTarget = false;
    auto& fillImage = fillObject.AddComponent<Engine::Ui::Image>(fill);
    GameObject& icon = Scenes::MakeRect(root, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {64.0f, 64.0f});
    Picture(icon, SkillIcon(skill));
    GameObject& ring = Scenes::MakeRect(root, "Ring", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {96.0f, 96.0f});
    Picture(ring, "ui_skill_ring");
    GameObject& time = Scenes::MakeFullRect(root, "RestTime");
    Engine::Ui::Text& restTime = Label(time, 38.0f);
    GameObject& damage = Scenes::MakeFullRect(root, "Damage");
    Engine::Ui::Text& damageText = Label(damage, 18.0f);

    Engine::Ui::SelectableDef selectable;
    selectable.transition = Engine::Ui::Transition::Scale;
    auto& button = root.AddComponent<Engine::Ui::Button>(selectable);
    button.SetTargetGraphic(&back);
    auto& controller = root.AddComponent<UISkillsController>();
    // The controller keeps working with these children of its own root, so replacing one of them
    // at run time means setting the parts again.
    controller.SetParts({.skill = skill,
                         .button = &button,
                         .fill = &fillImage,
                         .damageText = &damageText,
                         .ring = &ring,
                         .restTimeText = &restTime});
    return controller;
}

void AttackPanelsBuilder::AddSkillsPanel(GameObject& canvas)
{
    // Anchored to the right corner: centre -140 with width 280 ends flush with the screen edge.
    GameObject& panel = Scenes::MakeRect(canvas, SkillsPanelName, {1.0f, 0.0f}, {1.0f, 0.0f}, {-140.0f, SkillRowCentre},
                                         {280.0f, SkillButtonSize});
    AddSkillButton(panel, SKILLS::FOG, 48.0f);
    AddSkillButton(panel, SKILLS::SPOOKY_PARTY, 140.0f);
    // 232 of 280 leaves 48 to the right edge, the same distance AddCatcherButton uses to stand
    // directly above this button.
    AddSkillButton(panel, SKILLS::HAND, 232.0f);
}

CatcherSkillController& AttackPanelsBuilder::AddCatcherButton(GameObject& canvas)
{
    GameObject& root =
        Scenes::MakeRect(canvas, "BtnCatcher", {1.0f, 0.0f}, {1.0f, 0.0f},
                         {-48.0f, SkillRowCentre + SkillButtonSize + 16.0f}, {SkillButtonSize, SkillButtonSize});
    // One button size plus 16 above the skill row's centre leaves a gap of 16 between the two
    // buttons, whatever SkillButtonSize is.
    Engine::Ui::Image& back = Picture(root, "circle", Color{0.1f, 0.08f, 0.2f, 0.9f}, true);
    GameObject& fillObject = Scenes::MakeFullRect(root, "Fill");
    Engine::Ui::ImageDef fill;
    fill.sprite = "ui_skill_fill";
    fill.color = Color{1.0f, 0.85f, 0.35f, 1.0f};
    fill.type = Engine::Ui::ImageType::Filled;
    fill.fillMethod = Engine::FillMethod::Radial360;
    fill.fillOrigin = 2;
    fill.raycastTarget = false;
    auto& fillImage = fillObject.AddComponent<Engine::Ui::Image>(fill);
    GameObject& icon = Scenes::MakeRect(root, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {64.0f, 64.0f});
    // The same sprite as _availableIconSprite below; change both together, or the icon starts with
    // a different picture from the available state.
    Engine::Ui::Image& iconImage = Picture(icon, "ui_equip_catcher_2");
    GameObject& spinner = Scenes::MakeRect(root, "Spinner", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {96.0f, 96.0f});
    Picture(spinner, "ui_skill_ring");
    // Rotation is put on the ring's own object, so icon and fill, which are its siblings, do not
    // turn with it.
    spinner.AddComponent<UIRotate>();

    Engine::Ui::SelectableDef selectable;
    selectable.transition = Engine::Ui::Transition::Scale;
    auto& button = root.AddComponent<Engine::Ui::Button>(selectable);
    button.SetTargetGraphic(&back);
    auto& controller = root.AddComponent<CatcherSkillController>();
    controller._activationButton = &button;
    controller._fillImage = &fillImage;
    controller._iconImage = &iconImage;
    controller._spinner = &spinner;
    controller._availableIconSprite = {"ui_equip_catcher_2"};
    controller._unavailableIconSprite = {"ui_equip_slot_catcher"};
    return controller;
}
} // namespace UI
