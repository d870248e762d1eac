/*
 * Builds the inventory dialog, the equipment list with its item cards and perk lines, and the
 * skill upgrade dialog as trees of UI objects. The small helpers lay out labels, pictures,
 * buttons, cards and rows; the Build functions combine them and store pointers to the parts in the
 * fields of the view components. Those pointers own nothing, since the parts belong to the object
 * tree. The public functions pair a name with a Build function, and the list and the card hold
 * such templates for their entries. Some parts are found again by child name, so those names must
 * stay in step.
 */
#include "Templates/InventoryTemplates.h"

#include <cctype>
#include <string>

#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/SkeletonView.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/ContentSizeFitter.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/LayoutElement.h"
#include "Engine/Ui/RectMask2D.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/ScrollRect.h"
#include "Engine/Ui/SkeletonGraphic.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/VerticalLayoutGroup.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Character/PlayerController.h"
#include "Scripts/Dialogs/EquipmentItemView.h"
#include "Scripts/Dialogs/EquipmentListView.h"
#include "Scripts/Dialogs/EquipmentSlotView.h"
#include "Scripts/Dialogs/PerkEntry.h"
#include "Scripts/Dialogs/PlayerCustomizationDialog.h"
#include "Scripts/Dialogs/SkillUpgradeDialog.h"
#include "Scripts/UI/BonusView.h"
#include "Scripts/UI/SkillInfo.h"
#include "Scripts/UI/SkillUpgradeEntry.h"
#include "Scripts/UI/TapsUpgradeEntry.h"
#include "Templates/GenericDialogTemplates.h"

namespace Templates
{
namespace
{
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Scenes::AddImage;
using Scenes::AddText;
using Scenes::MakeFullRect;
using Scenes::MakeRect;

// The term is looked up while the dialog is being built and the label keeps the resulting string;
// nothing here looks it up a second time.
std::string Translate(const std::string& term) { return Engine::Localization::Translate(term); }

const Color TextColor{0.93f, 0.90f, 1.0f, 1.0f};
const Color DimText{0.75f, 0.72f, 0.88f, 1.0f};
const Color CardColor{0.16f, 0.12f, 0.28f, 0.95f};
/// The numbers on the orange quick-upgrade buttons: light or gold ones do not read on them.
const Color OnOrangeText{0.24f, 0.12f, 0.02f, 1.0f};

// Shared by the inventory and the equipment list. Positions count from the panel's centre, so its
// right edge lies at 340 and its top at 530; the close button of both therefore lands at 292, 480.
constexpr float PanelWidth = 680.0f;
constexpr float PanelHeight = 1060.0f;

// The position is an offset from the parent's centre. The label gives up its raycasts so that a
// tap on text lying over a button still reaches the button.
Engine::Ui::Text& Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 position,
                        Vector2 size, float fontSize, bool bold = false,
                        Engine::TextAnchor anchor = Engine::TextAnchor::MiddleCenter)
{
    auto& label =
        AddText(MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size), text, fontSize, TextColor, anchor);
    label.SetBold(bold);
    label.SetRaycastTarget(false);
    return label;
}

// With the aspect kept, the size is a box the sprite fits into rather than the size it is
// stretched to. Backgrounds and sliced panels must fill their rectangle, so they call AddImage
// directly instead.
Engine::Ui::Image& Picture(GameObject& parent, const std::string& name, const std::string& sprite, Vector2 position,
                           Vector2 size, Color color = Color::white())
{
    auto& image = AddImage(MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size), sprite, color);
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    return image;
}

Engine::Ui::Button& TextButton(GameObject& parent, const std::string& name, const std::string& label, Vector2 position,
                               Vector2 size, const std::string& sprite = "ui_button", float fontSize = 28.0f)
{
    Scenes::ButtonDef def;
    def.sprite = sprite;
    def.sliced = true;
    def.label = label;
    def.fontSize = fontSize;
    def.boldLabel = true;
    return Scenes::MakeButton(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size, def);
}

// Depends on the text child of a button being named "Label". The result is null when there is no
// such child or it carries no Text, and the callers here store it in their view as it is.
Engine::Ui::Text* ButtonLabel(Engine::Ui::Button& button)
{
    GameObject* label = button.gameObject().Find("Label");
    return label ? label->GetComponent<Engine::Ui::Text>() : nullptr;
}

/// The dialog's root, its dimming shadow and the panel with the title.
GameObject& Frame(GameObject& root, Dialog& dialog, const std::string& titleTerm, Vector2 panelSize, float panelY)
{
    DialogParts::MakeRoot(root);
    // The name matters: BuildSkillDialog looks this child up as "HideArea" and takes its Button,
    // while the dialog's own HideArea field gets the Image.
    auto& shadow = DialogParts::AddShadow(root, "HideArea");
    auto* shade = shadow.GetComponent<Engine::Ui::Image>();
    shade->SetAlpha(0.7f);
    dialog.HideArea = shade;
    GameObject& panel = MakeRect(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, panelY}, panelSize);
    AddImage(panel, "ui_panel", Color::white()).SetType(Engine::Ui::ImageType::Sliced);
    // The title is 180 narrower than the panel, which leaves 90 free at either side for the close
    // button and a header icon. An empty term skips the translation but still makes the label,
    // because the equipment list finds it by the name "Title" and keeps it as its header.
    Label(panel, "Title", titleTerm.empty() ? std::string() : Translate(titleTerm), {0.0f, panelSize.y * 0.5f - 56.0f},
          {panelSize.x - 180.0f, 70.0f}, 42.0f, true);
    return panel;
}

/// A vertical scroll view filling `area`; returns its content (children stacked from the top).
GameObject& ScrollColumn(GameObject& area, Engine::Ui::ScrollRect*& scrollOut, float spacing)
{
    GameObject& viewport = MakeFullRect(area, "Viewport");
    viewport.AddComponent<Engine::Ui::RectMask2D>();
    // Anchored to both top corners with no extra width, the content is as wide as the viewport.
    // Its height starts at zero and comes from the size fitter below.
    GameObject& content = MakeRect(viewport, "Content", {0.0f, 1.0f}, {1.0f, 1.0f}, {}, {0.0f, 0.0f});
    // With the pivot on the top edge, a change of height extends the content downwards and the
    // first child stays in place.
    content.GetComponent<Engine::Ui::RectTransform>()->SetPivot({0.5f, 1.0f});
    Engine::Ui::LinearLayoutDef layout;
    layout.spacing = spacing;
    layout.childAlignment = Engine::TextAnchor::UpperCenter;
    // The layout only stacks. It neither sizes nor stretches the children, which arrive with a
    // fixed size of their own.
    layout.childControlWidth = false;
    layout.childControlHeight = false;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    content.AddComponent<Engine::Ui::VerticalLayoutGroup>(layout);
    Engine::Ui::ContentSizeFitterDef fit;
    // The height follows the stack. On the skills page, three cards of 230, one of 150, a row of
    // 130 and four gaps of 14 make 1026, while the page is 850 high, so 176 is left to scroll.
    fit.verticalFit = Engine::Ui::FitMode::PreferredSize;
    content.AddComponent<Engine::Ui::ContentSizeFitter>(fit);
    Engine::Ui::ScrollRectDef def;
    def.horizontal = false;
    auto& scroll = area.AddComponent<Engine::Ui::ScrollRect>(def);
    scroll.SetContent(content.GetComponent<Engine::Ui::RectTransform>());
    scroll.SetViewport(viewport.GetComponent<Engine::Ui::RectTransform>());
    // Handed out by reference because the return value is already the content. The equipment list
    // stores it; the inventory has no further use for it.
    scrollOut = &scroll;
    return content;
}

/// Makes a layout group give the object exactly `size`.
void KeepSize(GameObject& object, Vector2 size)
{
    // Each caller passes the size its rectangle already has, so the two sizes have to be changed
    // together.
    Engine::Ui::LayoutElementDef element;
    element.preferredWidth = size.x;
    element.preferredHeight = size.y;
    object.AddComponent<Engine::Ui::LayoutElement>(element);
}

/// A fixed-size card in a scroll column.
GameObject& Card(GameObject& parent, const std::string& name, Vector2 size)
{
    // The position stays at zero because the column's layout places the card.
    GameObject& card = MakeRect(parent, name, {0.5f, 1.0f}, {0.5f, 1.0f}, {}, size);
    AddImage(card, "ui_panel", CardColor).SetType(Engine::Ui::ImageType::Sliced);
    KeepSize(card, size);
    return card;
}

/// The sprite of an equipment kind or a skill: the prefix and the value's name in lower case.
template <class E> std::string IconSprite(const std::string& prefix, E value)
{
    // The sprite name depends on the spelling of the enum value: STAFF with the prefix
    // "ui_equip_slot_" gives "ui_equip_slot_staff". Renaming a value therefore means renaming its
    // sprite too.
    std::string name = Engine::EnumName(value);
    // The cast to unsigned char is required, since std::tolower is undefined for a negative char.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return prefix + name;
}

/// A square tile that is one button: its plain background takes the taps.
struct Tile
{
    // Both references point into the object tree, so a Tile is only good for as long as its object
    // exists. The callers unpack it at once.
    GameObject& root;
    Engine::Ui::Button& button;
};

Tile SquareTile(GameObject& parent, const std::string& name, Vector2 position, float side)
{
    GameObject& root = MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {side, side});
    auto& back = AddImage(root, "", Color{0.30f, 0.24f, 0.50f, 1.0f});
    auto& button = root.AddComponent<Engine::Ui::Button>();
    button.SetTargetGraphic(&back);
    return {root, button};
}

/// The hidden dot in a corner that tells something can be bought.
GameObject& NotifierDot(GameObject& parent, Vector2 offset, float side)
{
    // Anchored to the parent's top right corner, so negative offsets move the dot inwards: -16,
    // -16 puts it 16 from both edges.
    GameObject& dot = MakeRect(parent, "Notifier", {1.0f, 1.0f}, {1.0f, 1.0f}, offset, {side, side});
    AddImage(dot, "menu_dot", Color::white()).SetRaycastTarget(false);
    dot.SetActive(false);
    return dot;
}

/// A green upgrade button with a coin before its price label.
Engine::Ui::Button& PriceButton(GameObject& parent, Vector2 position, Vector2 size, float coinX, float coinSide)
{
    // The price label is made empty and is reached through ButtonLabel. The coin's x counts from
    // the button's centre: on a button 200 wide, a coin of 34 at -70 covers -87 to -53 and stays
    // inside the left edge at -100.
    auto& button = TextButton(parent, "UpgradeButton", "", position, size, "ui_button_green");
    Picture(button.gameObject(), "Coin", "ui_icon_money", {coinX, 0.0f}, {coinSide, coinSide});
    return button;
}

std::string SlotSprite(EQUIPMENT_TYPE type) { return IconSprite("ui_equip_slot_", type); }
std::string SkillSprite(SKILLS skill) { return IconSprite("ui_skill_", skill); }

EquipmentSlotView& Slot(GameObject& parent, const std::string& name, EQUIPMENT_TYPE type, Vector2 position)
{
    auto [root, button] = SquareTile(parent, name, position, 170.0f);
    // The same sprite is drawn twice: a faint copy of 150 that no field of the view refers to, and
    // over it the icon of 120 that the view holds and can change.
    Picture(root, "Frame", SlotSprite(type), {}, {150.0f, 150.0f}, Color{1.0f, 1.0f, 1.0f, 0.35f});
    auto& icon = Picture(root, "Icon", SlotSprite(type), {}, {120.0f, 120.0f});
    auto& slot = root.AddComponent<EquipmentSlotView>();
    slot._type = type;
    slot._icon = &icon;
    slot._showListButton = &button;
    slot._notifier = &NotifierDot(root, {-16.0f, -16.0f}, 34.0f);
    return slot;
}

// Builds the parts for both states of a skill on top of each other: the two pictures share one
// spot, and the lock overlaps the damage block. Nothing is hidden here; the SkillInfo component
// gets a pointer to each part instead.
void SkillTile(GameObject& parent, SKILLS skill, Vector2 position)
{
    auto [root, button] = SquareTile(parent, "SkillInfo" + Engine::EnumName(skill), position, 190.0f);
    auto& unavailable = Picture(root, "Unavailable", SkillSprite(skill), {0.0f, 30.0f}, {96.0f, 96.0f},
                                Color{0.45f, 0.45f, 0.5f, 0.8f});
    auto& available = Picture(root, "Available", SkillSprite(skill), {0.0f, 30.0f}, {96.0f, 96.0f});
    auto& lock = Picture(root, "Lock", "menu_icon_lock", {0.0f, -50.0f}, {56.0f, 56.0f});
    GameObject& damage = MakeRect(root, "Damage", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -42.0f}, {180.0f, 80.0f});
    auto& damageText = Label(damage, "DamageText", "", {0.0f, 18.0f}, {180.0f, 36.0f}, 28.0f, true);
    // The price line is a child of the damage block, so switching off that one object takes the
    // damage text, the coin and the price with it.
    GameObject& price = MakeRect(damage, "Price", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -20.0f}, {180.0f, 36.0f});
    Picture(price, "Coin", "ui_icon_money", {-62.0f, 0.0f}, {30.0f, 30.0f});
    auto& priceText = Label(price, "PriceText", "", {14.0f, 0.0f}, {140.0f, 36.0f}, 24.0f);
    priceText.SetColor({1.0f, 0.88f, 0.45f, 1.0f});
    auto& tile = root.AddComponent<SkillInfo>();
    tile._skill = skill;
    tile._availableImage = &available;
    tile._unavailableImage = &unavailable;
    tile._lock = &lock;
    tile._damageParent = &damage;
    tile._infoButton = &button;
    tile._priceField = &priceText;
    tile._damageField = &damageText;
    // This is the rectangle of the whole price line, coin included, and not that of the text
    // alone.
    tile.RectTransformTextPrice = price.GetComponent<Engine::Ui::RectTransform>();
}

/// A perk row of a skill card or dialog: icon, name, value, progress slider and step text.
struct Row
{
    // Plain pointers, so that a Row can start out empty and be filled part by part. They own
    // nothing, and copying a Row copies no objects.
    GameObject* root;
    Engine::Ui::Image* icon;
    Engine::Ui::Text* name;
    Engine::Ui::Text* value;
    Engine::Ui::Slider* slider;
    Engine::Ui::Text* progress;
};

// Icon, name and value are placed from the left edge, slider and progress text from the right, so
// extra width opens up between value and slider. At width 480 the icon is centred at -218, the
// slider covers 40 to 180 and the progress text 180 to 240.
Row PerkRow(GameObject& parent, const std::string& name, Vector2 position, float width)
{
    Row row{};
    GameObject& root = MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {width, 44.0f});
    row.root = &root;
    row.icon = &Picture(root, "Icon", "ui_perk_none", {-width * 0.5f + 22.0f, 0.0f}, {40.0f, 40.0f});
    row.name = &Label(root, "Name", "", {-width * 0.5f + 130.0f, 0.0f}, {170.0f, 40.0f}, 22.0f, false,
                      Engine::TextAnchor::MiddleLeft);
    row.value = &Label(root, "Value", "", {-width * 0.5f + 250.0f, 0.0f}, {90.0f, 40.0f}, 24.0f, true);
    GameObject& track =
        MakeRect(root, "Slider", {0.5f, 0.5f}, {0.5f, 0.5f}, {width * 0.5f - 130.0f, 0.0f}, {140.0f, 16.0f});
    // A light track, so that an empty bar still shows on the dark cards.
    AddImage(track, "ui_bar_track", Color::white()).SetRaycastTarget(false);
    GameObject& fillArea = MakeFullRect(track, "FillArea");
    // Both anchors lie on the left edge and the width is zero, so the bar starts out empty. The
    // slider gets this rectangle as the part that shows its value.
    GameObject& fill = MakeRect(fillArea, "Fill", {0.0f, 0.0f}, {0.0f, 1.0f}, {}, {0.0f, 0.0f});
    AddImage(fill, "ui_bar_fill", Color::white()).SetRaycastTarget(false);
    row.slider = &track.AddComponent<Engine::Ui::Slider>();
    row.slider->SetFillRect(fill.GetComponent<Engine::Ui::RectTransform>());
    // The bar only shows: without the disabled tint, which would draw its track at half strength.
    row.slider->SetInteractable(false);
    row.slider->SetTransition(Engine::Ui::Transition::None);
    row.progress = &Label(root, "Progress", "", {width * 0.5f - 30.0f, 0.0f}, {60.0f, 40.0f}, 22.0f);
    row.progress->SetColor({0.49f, 0.77f, 0.4f, 1.0f});
    return row;
}

void SkillCard(GameObject& content, SKILLS skill)
{
    GameObject& card = Card(content, "SkillUpgradeEntry" + Engine::EnumName(skill), {640.0f, 230.0f});
    auto& background =
        Picture(card, "IconBackground", "circle", {-250.0f, 40.0f}, {110.0f, 110.0f}, Color{0.3f, 0.25f, 0.5f, 1.0f});
    auto& foreground = Picture(card, "Icon", SkillSprite(skill), {-250.0f, 40.0f}, {90.0f, 90.0f});
    auto& level = Label(card, "Level", "", {-250.0f, -50.0f}, {120.0f, 40.0f}, 26.0f, true);
    // The perk rows and the locked message take up the same area of the card. Both are built
    // active, and the entry holds a pointer to each parent so that either can be switched as a
    // whole.
    GameObject& rows = MakeRect(card, "PerkRows", {0.5f, 0.5f}, {0.5f, 0.5f}, {60.0f, 18.0f}, {480.0f, 180.0f});
    GameObject& locked = MakeRect(card, "Locked", {0.5f, 0.5f}, {0.5f, 0.5f}, {60.0f, 0.0f}, {480.0f, 200.0f});
    Picture(locked, "Lock", "menu_icon_lock", {-170.0f, 0.0f}, {64.0f, 64.0f});
    // The city comes from a constant of SkillInfo and not from the skill, so every card is built
    // with the same message.
    Label(locked, "Message", SkillUpgradeEntry::GetSafeTermTranslation(SkillInfo::OpenXCityTerm, SkillInfo::LockedCity),
          {40.0f, 0.0f}, {380.0f, 120.0f}, 24.0f)
        .SetColor(DimText);
    auto& upgrade = PriceButton(card, {200.0f, -78.0f}, {200.0f, 60.0f}, -70.0f, 34.0f);
    auto* price = ButtonLabel(upgrade);
    auto& entry = card.AddComponent<SkillUpgradeEntry>();
    entry._skillType = skill;
    entry._iconForegound = &foreground;
    entry._iconBackgound = &background;
    // Both states get the same circle, so changing this one alone would make the two backgrounds
    // differ.
    entry._availableIconBackground = {"circle"};
    entry._lockedIconBackground = {"circle"};
    entry._levelText = &level;
    entry._perkUpgradesParent = rows.GetComponent<Engine::Ui::RectTransform>();
    entry._upgradeButton = &upgrade;
    entry._upgradePriceText = price;
    entry._lockedMessageParent = &locked;
    for (int i = 0; i < 3; ++i)
    {
        // Rows sit at 66, 20 and -26. The step of 46 leaves 2 between rows 44 high, and all three
        // stay within the 180 of their parent. A fourth would need a smaller step or a taller
        // card.
        const Row row =
            PerkRow(rows, "Perk" + std::to_string(i), {0.0f, 66.0f - 46.0f * static_cast<float>(i)}, 480.0f);
        // Views are added from top to bottom, so index 0 is the top row. The vector may move its
        // elements as it grows, which does no harm, because they only hold pointers to objects in
        // the tree.
        SkillUpgradeEntry::PerkUpgradeView view;
        view._nameText = row.name;
        view._valueText = row.value;
        view._slider = row.slider;
        view._valueProgressText = row.progress;
        view._imgPerk = row.icon;
        entry._perkUpgradeViews.push_back(view);
    }
}

void TapsCard(GameObject& content)
{
    GameObject& card = Card(content, "TapsUpgradeEntry", {640.0f, 150.0f});
    Picture(card, "Icon", "wave", {-250.0f, 10.0f}, {90.0f, 90.0f});
    auto& level = Label(card, "Level", "", {-250.0f, -50.0f}, {120.0f, 36.0f}, 24.0f, true);
    Label(card, "DamageIcon", "\xE2\x9A\x94", {-130.0f, 30.0f}, {40.0f, 40.0f}, 28.0f);
    // Damage and growth share their centre and width and are both aligned left, so the two texts
    // start at the same x, -110, one under the other.
    auto& damage =
        Label(card, "Damage", "", {-50.0f, 30.0f}, {120.0f, 40.0f}, 30.0f, true, Engine::TextAnchor::MiddleLeft);
    auto& growth =
        Label(card, "Growth", "", {-50.0f, -20.0f}, {120.0f, 40.0f}, 26.0f, false, Engine::TextAnchor::MiddleLeft);
    growth.SetColor({0.49f, 0.77f, 0.4f, 1.0f});
    auto& upgrade = PriceButton(card, {200.0f, 0.0f}, {200.0f, 64.0f}, -70.0f, 34.0f);
    auto& entry = card.AddComponent<TapsUpgradeEntry>();
    entry._levelText = &level;
    entry._currentDamageText = &damage;
    entry._damageGrowthText = &growth;
    entry._priceText = ButtonLabel(upgrade);
    entry._upgradeButton = &upgrade;
}

// Put together by hand rather than with TextButton, because it shows two texts, the value and the
// cost, each with its own picture. The root's image is both the button's target graphic and the
// image handed to the view.
void BonusButton(GameObject& row, const std::string& name, ATTACK_TYPE_BTN type, float x, const std::string& icon)
{
    GameObject& root = MakeRect(row, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0.0f}, {300.0f, 120.0f});
    auto& image = AddImage(root, "ui_button", Color::white());
    image.SetType(Engine::Ui::ImageType::Sliced);
    Picture(root, "Icon", icon, {-100.0f, 10.0f}, {70.0f, 70.0f});
    auto& value = Label(root, "Value", "", {40.0f, 24.0f}, {200.0f, 40.0f}, 28.0f, true);
    value.SetColor(OnOrangeText);
    Picture(root, "Coin", "ui_icon_money", {-10.0f, -26.0f}, {30.0f, 30.0f});
    auto& cost = Label(root, "Cost", "", {70.0f, -26.0f}, {150.0f, 36.0f}, 24.0f);
    cost.SetColor(OnOrangeText);
    auto& button = root.AddComponent<Engine::Ui::Button>();
    button.SetTargetGraphic(&image);
    auto& view = root.AddComponent<BonusView>();
    view.AttackTypeBtn = type;
    view._productValueText = &value;
    view._costText = &cost;
    view._button = &button;
    view._spriteRenderer = &image;
}

void BuildInventory(GameObject& root)
{
    // The component is added before the frame is built, because Frame writes the shadow's image
    // into the dialog it is given. The other two dialogs follow the same order.
    auto& dialog = root.AddComponent<Dialogs::PlayerCustomizationDialog>();
    GameObject& panel = Frame(root, dialog, "INVENTORY", {PanelWidth, PanelHeight}, 60.0f);
    const float top = PanelHeight * 0.5f;
    dialog._closeButton = &DialogParts::AddCloseButton(panel, {PanelWidth * 0.5f - 48.0f, top - 50.0f});

    dialog._equipmentTabButton =
        &TextButton(panel, "EquipmentTab", Translate("TAB_EQUIPMENT"), {-150.0f, top - 130.0f}, {280.0f, 64.0f});
    dialog._skillsTabButton =
        &TextButton(panel, "SkillsTab", Translate("TAB_SKILLS"), {150.0f, top - 130.0f}, {280.0f, 64.0f});
    // The tab of the page shown takes no tap: it is drawn in full colour and the other tab dimmed, so the disabled
    // tint marks the page the player is on.
    Engine::Ui::ColorBlock tabColors;
    tabColors.normalColor = Engine::Color::FromRGBA8(130, 130, 140);
    tabColors.pressedColor = Engine::Color::FromRGBA8(110, 110, 120);
    tabColors.disabledColor = Engine::Color::white();
    dialog._equipmentTabButton->SetColors(tabColors);
    dialog._skillsTabButton->SetColors(tabColors);
    // Must agree with the end of this function, where the skills page is switched off: the dialog
    // opens on the equipment page, so its tab is the one that takes no tap.
    dialog._equipmentTabButton->SetInteractable(false);

    // The equipment page: the figure in the middle, the prisoners, settings and hall at its sides, the slots and
    // the skill tiles beneath.
    GameObject& equipment = MakeRect(panel, "EquipmentPage", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -80.0f},
                                     {PanelWidth, PanelHeight - 200.0f});
    // The page is 860 high and centred at -80, so it reaches from -510 up to 350. The tabs end at
    // 368, which leaves 18 between them and the page.
    dialog._equipmentPage = &equipment;
    GameObject& figure = MakeRect(equipment, "Figure", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 200.0f}, {420.0f, 420.0f});
    AddImage(MakeRect(figure, "Glow", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -10.0f}, {380.0f, 380.0f}), "circle",
             Color{0.45f, 0.35f, 0.8f, 0.25f})
        .SetRaycastTarget(false);
    GameObject& spirit = MakeFullRect(figure, "Spirit");
    auto& skeleton = spirit.AddComponent<Engine::SkeletonView>();
    // The name is taken from the player controller rather than spelled out again, so a change
    // there reaches this figure as well.
    skeleton.SetSkeleton(Character::PlayerController::SkeletonName);
    dialog._skeletonGraphic = &spirit.AddComponent<Engine::Ui::SkeletonGraphic>(
        Engine::Ui::SkeletonGraphicDef{.unitSize = 250.0f, .rootPivot = {0.5f, 0.06f}});

    GameObject& prisoners =
        MakeRect(equipment, "Prisoners", {0.5f, 0.5f}, {0.5f, 0.5f}, {-250.0f, 360.0f}, {140.0f, 130.0f});
    Picture(prisoners, "Icon", "icon_fear", {0.0f, 22.0f}, {70.0f, 70.0f});
    // The two texts read as one. The number is aligned right and ends at x 4, the maximum is
    // aligned left and starts at 5 with its own slash, so 3 and "/8" appear as 3/8. Whoever sets
    // the maximum has to keep the slash.
    dialog._prisonersNumberText = &Label(prisoners, "Number", "0", {-26.0f, -40.0f}, {60.0f, 40.0f}, 30.0f, true,
                                         Engine::TextAnchor::MiddleRight);
    dialog._prisonersMaxNumberText =
        &Label(prisoners, "Max", "/0", {40.0f, -40.0f}, {70.0f, 40.0f}, 26.0f, false, Engine::TextAnchor::MiddleLeft);
    dialog._prisonersMaxNumberText->SetColor(DimText);
    // At the panel's right edge, clear of the figure's staff.
    dialog._settingsButton =
        &TextButton(equipment, "SettingsButton", "\xE2\x9A\x99", {280.0f, 380.0f}, {96.0f, 96.0f}, "ui_button", 44.0f);
    dialog._hallButton = &TextButton(equipment, "HallButton", "", {280.0f, 260.0f}, {96.0f, 96.0f});
    Picture(dialog._hallButton->gameObject(), "Icon", "menu_icon_prison", {}, {70.0f, 70.0f});

    // Slots are 170 wide and 200 apart, which leaves gaps of 30. They end at y -155, and the skill
    // tiles below start at -195.
    dialog._staffSlot = &Slot(equipment, "StaffSlot", EQUIPMENT_TYPE::STAFF, {-200.0f, -70.0f});
    dialog._necklaceSlot = &Slot(equipment, "NecklaceSlot", EQUIPMENT_TYPE::NECKLACE, {0.0f, -70.0f});
    dialog._catcherSlot = &Slot(equipment, "CatcherSlot", EQUIPMENT_TYPE::CATCHER, {200.0f, -70.0f});
    // Unlike the slots, these tiles are not stored in the dialog; each carries its skill in its
    // own SkillInfo.
    SkillTile(equipment, SKILLS::FOG, {-210.0f, -290.0f});
    SkillTile(equipment, SKILLS::SPOOKY_PARTY, {0.0f, -290.0f});
    SkillTile(equipment, SKILLS::HAND, {210.0f, -290.0f});

    // The skills page: a card per skill, the tap card and the two quick upgrades, in a scroll column.
    GameObject& skills = MakeRect(panel, "SkillsPage", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -90.0f},
                                  {PanelWidth - 20.0f, PanelHeight - 210.0f});
    dialog._skillsPage = &skills;
    Engine::Ui::ScrollRect* scroll = nullptr;
    GameObject& content = ScrollColumn(skills, scroll, 14.0f);
    // The order of creation is the order in the column: the skill cards, then the tap card, then
    // the quick upgrades.
    for (SKILLS skill : {SKILLS::FOG, SKILLS::SPOOKY_PARTY, SKILLS::HAND})
        SkillCard(content, skill);
    TapsCard(content);
    GameObject& bonuses = MakeRect(content, "Bonuses", {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {640.0f, 130.0f});
    KeepSize(bonuses, {640.0f, 130.0f});
    // At -160 and 160 the two buttons, each 300 wide, leave 20 between them and 10 at either end
    // of the row.
    BonusButton(bonuses, "BonusTouch", ATTACK_TYPE_BTN::TOUCH, -160.0f, "wave");
    BonusButton(bonuses, "BonusFireball", ATTACK_TYPE_BTN::FIREBALL, 160.0f, "fireball");
    skills.SetActive(false);
}

void BuildPerkEntry(GameObject& root)
{
    // The root of this template does not come from MakeRect, so it has to get its rectangle and
    // size here before children are placed in it. The item card does the same.
    root.AddComponent<Engine::Ui::RectTransform>();
    root.GetComponent<Engine::Ui::RectTransform>()->SetSizeDelta({300.0f, 34.0f});
    KeepSize(root, {300.0f, 34.0f});
    auto& entry = root.AddComponent<Dialogs::PerkEntry>();
    entry._icon = &Picture(root, "Icon", "ui_perk_none", {-132.0f, 0.0f}, {32.0f, 32.0f});
    entry._description =
        &Label(root, "Description", "", {20.0f, 0.0f}, {264.0f, 34.0f}, 22.0f, false, Engine::TextAnchor::MiddleLeft);
}

void BuildItemCard(GameObject& root)
{
    root.AddComponent<Engine::Ui::RectTransform>();
    root.GetComponent<Engine::Ui::RectTransform>()->SetSizeDelta({640.0f, 200.0f});
    KeepSize(root, {640.0f, 200.0f});
    // The frame around the card shows the worn item's colour.
    auto& background = AddImage(root, "", Color::white());
    auto& card = root.AddComponent<Dialogs::EquipmentItemView>();
    card._mainBackground = &background;
    // Stretched over the whole card but 12 smaller in both directions, which leaves a border 6
    // wide on each side where the background's colour shows.
    GameObject& inner = MakeRect(root, "Inner", {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-12.0f, -12.0f});
    AddImage(inner, "ui_panel", CardColor).SetType(Engine::Ui::ImageType::Sliced);
    card._icon = &Picture(inner, "Icon", "ui_equip_unknown", {-240.0f, 0.0f}, {140.0f, 140.0f});
    card._name =
        &Label(inner, "Name", "", {-20.0f, 70.0f}, {300.0f, 40.0f}, 28.0f, true, Engine::TextAnchor::MiddleLeft);
    GameObject& perks = MakeRect(inner, "Perks", {0.5f, 0.5f}, {0.5f, 0.5f}, {-20.0f, -20.0f}, {300.0f, 130.0f});
    // The list hangs from its top edge, so perks are added downwards. Moving the pivot changes
    // what the position refers to, hence the new position: the top is at 48 and the bottom at -82.
    // Three lines of 34 with gaps of 2 use 106 of the 130.
    perks.GetComponent<Engine::Ui::RectTransform>()->SetPivot({0.5f, 1.0f});
    perks.GetComponent<Engine::Ui::RectTransform>()->SetAnchoredPosition({-20.0f, 48.0f});
    Engine::Ui::LinearLayoutDef layout;
    layout.spacing = 2.0f;
    layout.childControlWidth = false;
    layout.childControlHeight = false;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    perks.AddComponent<Engine::Ui::VerticalLayoutGroup>(layout);
    card._perksListView = perks.GetComponent<Engine::Ui::RectTransform>();
    // No perk line is built here; the card only gets the template and the parent to put lines
    // under.
    card._perkEntryOriginal = PerkEntryTemplate();

    auto& button = TextButton(inner, "EquipButton", "", {214.0f, -34.0f}, {190.0f, 70.0f}, "ui_button_green", 24.0f);
    card._equipButton = &button;
    card._equipButtonImg = button.gameObject().GetComponent<Engine::Ui::Image>();
    card._equipButtonText = ButtonLabel(button);
    GameObject& price = MakeRect(inner, "Price", {0.5f, 0.5f}, {0.5f, 0.5f}, {214.0f, 44.0f}, {190.0f, 48.0f});
    card._imgBGCounter = &AddImage(price, "ui_panel", Color{0.08f, 0.06f, 0.14f, 1.0f});
    card._imgBGCounter->SetType(Engine::Ui::ImageType::Sliced);
    card._imgICOCounter = &Picture(price, "Coin", "ui_icon_money", {-60.0f, 0.0f}, {34.0f, 34.0f});
    card._priceText = &Label(price, "PriceText", "", {16.0f, 0.0f}, {130.0f, 44.0f}, 26.0f, true);
    card._priceText->SetColor({1.0f, 0.88f, 0.45f, 1.0f});
    // The parent of the price's background, coin and text, so the whole price can be switched at
    // one place.
    card._priceField = &price;
    card._notifier = &NotifierDot(inner, {-14.0f, -14.0f}, 32.0f);
    // Lies over the left end of the price, where the coin is. Both start out active, and the view
    // has a pointer to each.
    GameObject& ads = MakeRect(inner, "AdsChecker", {0.5f, 0.5f}, {0.5f, 0.5f}, {140.0f, 44.0f}, {40.0f, 40.0f});
    AddImage(ads, "ui_video", Color::white()).SetRaycastTarget(false);
    card._adsChecker = &ads;
    // The button itself is built with the green sprite; this one is only handed to the view as
    // another look for it.
    card.spriteGoldBtn = {"ui_button"};
    card._spriteBGGold = {"ui_booster_accent"};
}

void BuildEquipmentList(GameObject& root)
{
    auto& list = root.AddComponent<Dialogs::EquipmentListView>();
    GameObject& panel = Frame(root, list, "", {PanelWidth, PanelHeight}, 60.0f);
    const float top = PanelHeight * 0.5f;
    list._closeButton = &DialogParts::AddCloseButton(panel, {PanelWidth * 0.5f - 48.0f, top - 50.0f});
    // Frame made this label with no text. The lookup is by name and its result is used without a
    // check, so the name in Frame must not change on its own.
    list._txtHeader = panel.Find("Title")->GetComponent<Engine::Ui::Text>();
    list._imgHeader =
        &Picture(panel, "HeaderIcon", "ui_equip_slot_staff", {-PanelWidth * 0.5f + 70.0f, top - 56.0f}, {72.0f, 72.0f});
    // These are the names SlotSprite would form for the three kinds, written out here; a renamed
    // sprite has to be changed in both places.
    list._icoStaff = {"ui_equip_slot_staff"};
    list._icoNecklace = {"ui_equip_slot_necklace"};
    list._icoCatcher = {"ui_equip_slot_catcher"};
    // Reaches from -510 to 410, below the header icon that ends at 438. Its width of 660 leaves 10
    // on either side of cards 640 wide.
    GameObject& area = MakeRect(panel, "Scroll", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -50.0f},
                                {PanelWidth - 20.0f, PanelHeight - 140.0f});
    Engine::Ui::ScrollRect* scroll = nullptr;
    GameObject& content = ScrollColumn(area, scroll, 12.0f);
    list._scrollRect = scroll;
    list._scrollViewContent = content.GetComponent<Engine::Ui::RectTransform>();
    // The list holds the card as a template too, so it is built without any cards in its column.
    list._equipmentItemViewOriginal = EquipmentItemViewTemplate();
}

void BuildSkillDialog(GameObject& root)
{
    auto& dialog = root.AddComponent<Dialogs::SkillUpgradeDialog>();
    GameObject& panel = Frame(root, dialog, "SKILL_UPGRADE", {600.0f, 620.0f}, 0.0f);
    dialog._closeButton = &DialogParts::AddCloseButton(panel, {252.0f, 262.0f});
    dialog._hideArea = root.Find("HideArea")->GetComponent<Engine::Ui::Button>();
    dialog._icon = &Picture(panel, "Icon", "ui_skill_fog", {-190.0f, 140.0f}, {120.0f, 120.0f});
    dialog._levelText = &Label(panel, "Level", "", {60.0f, 140.0f}, {300.0f, 80.0f}, 32.0f, true);
    for (int i = 0; i < 4; ++i)
    {
        // Rows sit at 40, -16, -72 and -128. The last ends at -150, well above the upgrade button,
        // whose top is at -198.
        const Row row =
            PerkRow(panel, "Perk" + std::to_string(i), {0.0f, 40.0f - 56.0f * static_cast<float>(i)}, 520.0f);
        // This dialog uses the row without its name, and the value text takes over that room. At
        // -80 and 260 wide it covers -210 to 50 and stops short of the slider, which starts at 60
        // in a row 520 wide.
        row.name->gameObject().SetActive(false);
        row.value->gameObject().GetComponent<Engine::Ui::RectTransform>()->SetAnchoredPosition({-80.0f, 0.0f});
        row.value->gameObject().GetComponent<Engine::Ui::RectTransform>()->SetSizeDelta({260.0f, 40.0f});
        row.value->SetAlignment(Engine::TextAnchor::MiddleLeft);
        Dialogs::SkillUpgradeDialog::PerkUpgradeView view;
        view._valueText = row.value;
        view._slider = row.slider;
        view._valueProgressText = row.progress;
        view._imgPerk = row.icon;
        dialog._perkUpgradeViews.push_back(view);
    }
    auto& upgrade = PriceButton(panel, {0.0f, -240.0f}, {260.0f, 84.0f}, -90.0f, 40.0f);
    dialog._upgradeButton = &upgrade;
    dialog._upgradePriceText = ButtonLabel(upgrade);
}
} // namespace

Engine::Template PlayerCustomizationDialogTemplate()
{
    // Only the function is passed on; the object tree comes into being when the template's
    // function is run on a root.
    return Engine::Template{"PlayerCustomizationDialog", BuildInventory};
}
Engine::Template EquipmentListViewTemplate() { return Engine::Template{"EquipmentListView", BuildEquipmentList}; }
Engine::Template EquipmentItemViewTemplate() { return Engine::Template{"EquipmentItemView", BuildItemCard}; }
Engine::Template PerkEntryTemplate() { return Engine::Template{"PerkEntry", BuildPerkEntry}; }
Engine::Template SkillUpgradeDialogTemplate() { return Engine::Template{"SkillUpgradeDialog", BuildSkillDialog}; }
} // namespace Templates
