/*
 * Assembles widgets from nested rectangles. Each widget builder makes a root under the canvas,
 * hangs images and texts below it, collects pointers to them in a def structure and passes that to
 * the controller component, which comes last because it needs the finished parts. Rectangles are
 * given as two anchors, a position and a size; where the anchors differ, the rectangle stretches
 * with its parent and a negative size is a margin taken off that span.
 */
#include "Scripts/UI/HudBuilder.h"

#include <string>

#include "ApplicationLibrary/Canvas/SafeAreaBottomResizer.h"
#include "ApplicationLibrary/Canvas/SafeAreaTopResizer.h"
#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scenes/SceneKit.h"
#include "Scripts/LevelProgressScrollbar.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/StarLevelProgressScrollBar.h"
#include "Scripts/btnQuickUpgradeController.h"

namespace UI
{
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using Utils::ResourceType;

namespace
{
const Color BarColor{0.08f, 0.06f, 0.16f, 0.78f};
const Color TextColor{1.0f, 0.96f, 0.86f, 1.0f};

// Raycasts are off unless asked for, so a decoration laid over a button does not take its taps.
// Only the background of the quick-upgrade button asks for them.
Engine::Ui::Image& AddPlainImage(GameObject& object, const std::string& sprite, Color color, bool raycast = false)
{
    Engine::Ui::ImageDef def;
    def.sprite = sprite;
    def.color = color;
    def.raycastTarget = raycast;
    return object.AddComponent<Engine::Ui::Image>(def);
}

Engine::Ui::Text& AddLabel(GameObject& object, const std::string& text, float size, TextAnchor alignment)
{
    Engine::Ui::Text& label = Scenes::AddText(object, text, size, TextColor, alignment);
    label.SetBold(true);
    label.SetOutlineWidth(2.0f);
    // A number too long for its rectangle runs past the edge and does not wrap onto a second line.
    label.SetHorizontalOverflow(Engine::Ui::HorizontalWrapMode::Overflow);
    return label;
}

std::string CounterName(ResourceType type) { return "Counter" + std::string(Engine::EnumName(type)); }
} // namespace

std::string HudBuilder::IconSprite(ResourceType type)
{
    const Engine::SpriteRef* icon = UISpriteContainer::GetResourceIcon(type);
    return icon ? icon->name : std::string();
}

ResourceCounter& HudBuilder::AddCounter(GameObject& canvas, ResourceType type, Vector2 anchor, Vector2 position,
                                        bool useLocalCounter)
{
    GameObject& root = Scenes::MakeRect(canvas, CounterName(type), anchor, anchor, position, {220.0f, 60.0f});
    // With the pivot equal to the anchor, the position is measured between matching corners. For
    // anchor {1, 1} and position {-16, -120}, the counter's right edge lies 16 inside the canvas's
    // right edge and its top 120 below the canvas's top.
    if (auto* rect = root.GetComponent<Engine::Ui::RectTransform>())
        rect->SetPivot(anchor);

    // Stretched over the 220 x 60 root, the bar comes to 196 x 48. The shift of 12 moves it to the
    // right, so it runs from 24 to 220 and its left end lies under the icon, which covers 0 to 60.
    GameObject& barObject = Scenes::MakeRect(root, "Bar", {0.0f, 0.0f}, {1.0f, 1.0f}, {12.0f, 0.0f}, {-24.0f, -12.0f});
    Engine::Ui::Image& bar = AddPlainImage(barObject, "ui_bar_back", BarColor);

    GameObject& iconObject = Scenes::MakeRect(root, "Icon", {0.0f, 0.5f}, {0.0f, 0.5f}, {30.0f, 0.0f}, {60.0f, 60.0f});
    Engine::Ui::Image& icon = AddPlainImage(iconObject, IconSprite(type), Color::white());

    // The text is 220 - 84 = 136 wide and centred at 110 + 34 = 144, so it runs from 76 to 212 and
    // stays clear of the icon, which ends at 60.
    GameObject& textObject = Scenes::MakeRect(root, "Count", {0.0f, 0.0f}, {1.0f, 1.0f}, {34.0f, 0.0f}, {-84.0f, 0.0f});
    Engine::Ui::Text& text = AddLabel(textObject, "0", 34.0f, TextAnchor::MiddleCenter);

    ResourceCounterDef def;
    def.resourceType = type;
    def.icon = &icon;
    def.bar = &bar;
    def.txtCounter = &text;
    def.useLocalCounter = useLocalCounter;
    return root.AddComponent<ResourceCounter>(def);
}

void HudBuilder::AddCounters(GameObject& canvas)
{
    AddCounter(canvas, ResourceType::MONEY, {0.0f, 1.0f}, {16.0f, -120.0f});
    // The rows are 68 apart: the money counter is 60 high and ends at -180, which leaves a gap of
    // 8 above this one. A change to the counter's height has to be carried over to these
    // positions.
    AddCounter(canvas, ResourceType::DREAMS, {0.0f, 1.0f}, {16.0f, -188.0f});
    AddCounter(canvas, ResourceType::PREM_MONEY, {1.0f, 1.0f}, {-16.0f, -120.0f});
}

btnQuickUpgradeController& HudBuilder::AddQuickUpgradeButton(GameObject& canvas)
{
    // Below the lowest houses of every city, so the button hides none of them from taps.
    GameObject& root =
        Scenes::MakeRect(canvas, "btnQuickUpgrade", {1.0f, 0.0f}, {1.0f, 0.0f}, {-104.0f, 70.0f}, {190.0f, 120.0f});
    // This image takes the raycasts for the whole button, since the icons and other images on it
    // let them through.
    Engine::Ui::Image& background = AddPlainImage(root, "ui_button_green", Color::white(), true);
    Engine::Ui::SelectableDef selectable;
    selectable.transition = Engine::Ui::Transition::Scale;
    auto& button = root.AddComponent<Engine::Ui::Button>(selectable);
    button.SetTargetGraphic(&background);

    GameObject& iconObject =
        Scenes::MakeRect(root, "TypeIcon", {0.0f, 0.5f}, {0.0f, 0.5f}, {44.0f, 8.0f}, {64.0f, 64.0f});
    Engine::Ui::Image& icon = AddPlainImage(iconObject, "", Color::white());

    // The damage takes the upper half of the button and the cost row the lower. Its width is 190 -
    // 90 = 100 around a centre at 95 + 40 = 135, so it runs from 85 to 185, past the type icon,
    // which ends at 44 + 32 = 76.
    GameObject& damageObject =
        Scenes::MakeRect(root, "Damage", {0.0f, 0.5f}, {1.0f, 1.0f}, {40.0f, -4.0f}, {-90.0f, -8.0f});
    Engine::Ui::Text& damage = AddLabel(damageObject, "0", 28.0f, TextAnchor::MiddleCenter);

    GameObject& costRow = Scenes::MakeRect(root, "Cost", {0.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 4.0f}, {-12.0f, -8.0f});
    GameObject& coin = Scenes::MakeRect(costRow, "Coin", {0.0f, 0.5f}, {0.0f, 0.5f}, {30.0f, 0.0f}, {36.0f, 36.0f});
    AddPlainImage(coin, IconSprite(ResourceType::MONEY), Color::white());
    // The row is 190 - 12 = 178 wide. The text takes 178 - 52 = 126 of it, from 52 to 178, and so
    // begins just after the coin, which covers 12 to 48.
    GameObject& costObject =
        Scenes::MakeRect(costRow, "CostText", {0.0f, 0.0f}, {1.0f, 1.0f}, {26.0f, 0.0f}, {-52.0f, 0.0f});
    Engine::Ui::Text& cost = AddLabel(costObject, "0", 28.0f, TextAnchor::MiddleCenter);

    QuickUpgradeButtonDef def;
    def.txtCost = &cost;
    def.txtDmg = &damage;
    def.imgTypeUpgrade = &icon;
    def.btnUpgrade = &button;
    root.AddComponent<CodeBase::ApplicationLibrary::ScreenFitting::SafeAreaBottomResizer>();
    // Hidden until the first check shows it.
    root.transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    return root.AddComponent<btnQuickUpgradeController>(std::move(def));
}

LevelProgressScrollbar& HudBuilder::AddLevelProgressBar(GameObject& canvas)
{
    GameObject& root =
        Scenes::MakeRect(canvas, "LevelProgressScrollbar", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -52.0f}, {440.0f, 40.0f});
    GameObject& back = Scenes::MakeFullRect(root, "Back");
    AddPlainImage(back, "ui_bar_back", BarColor);

    // The fill keeps a rim of 4 on each side: 440 x 40 less 8 in both directions leaves 432 x 32.
    GameObject& fillObject = Scenes::MakeRect(root, "Fill", {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-8.0f, -8.0f});
    Engine::Ui::ImageDef fill;
    fill.sprite = "ui_bar_fill";
    fill.color = Color{0.45f, 0.5f, 1.0f, 1.0f};
    // A filled image is cut to its fill amount while its rectangle keeps its size, so progress
    // changes the visible part alone and moves nothing else on the bar.
    fill.type = Engine::Ui::ImageType::Filled;
    fill.fillMethod = Engine::FillMethod::Horizontal;
    fill.fillOrigin = 0;
    fill.raycastTarget = false;
    auto& slider = fillObject.AddComponent<Engine::Ui::Image>(fill);

    // Markers sit at their thresholds along the bar: the fill is the night left over the 1-star time.
    auto marker = [&root](const char* name, float along, const char* sprite) -> StarLevelProgressScrollBar& {
        // Both anchors share the same fraction of the bar's width, so a marker is centred there:
        // 0.25 of 440 is 110 from the left end, 0.5 is 220 and 0.75 is 330. These fractions are
        // fixed here, so other thresholds need other values.
        GameObject& object = Scenes::MakeRect(root, name, {along, 0.5f}, {along, 0.5f}, {}, {44.0f, 44.0f});
        Engine::Ui::Image& image = AddPlainImage(object, sprite, Color::white());
        GameObject& label =
            Scenes::MakeRect(object, "Text", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, -14.0f}, {60.0f, 24.0f});
        Engine::Ui::Text& text = AddLabel(label, "", 18.0f, TextAnchor::MiddleCenter);
        return object.AddComponent<StarLevelProgressScrollBar>(&image, &text);
    };
    StarLevelProgressScrollBar& star1 = marker("Star1", 0.02f, "icon_star");
    StarLevelProgressScrollBar& star2 = marker("Star2", 0.25f, "icon_star");
    StarLevelProgressScrollBar& star3 = marker("Star3", 0.5f, "icon_star");
    StarLevelProgressScrollBar& prize = marker("Prize", 0.75f, "icon_gem");
    // Dawn has the same place as Star1, 0.02 of 440 or 8.8 from the left end, so the two would
    // cover each other if both were shown. It starts switched off.
    StarLevelProgressScrollBar& dawn = marker("Dawn", 0.02f, "circle");
    dawn.gameObject().SetActive(false);

    // The sun is centred 34 outside the left end and is 52 wide, which leaves a gap of 8 to the
    // bar. The moon mirrors it on the right. An alpha of 0.1 makes the sun start almost invisible,
    // while the moon starts opaque.
    GameObject& sunObject = Scenes::MakeRect(root, "Sun", {0.0f, 0.5f}, {0.0f, 0.5f}, {-34.0f, 0.0f}, {52.0f, 52.0f});
    Engine::Ui::Image& sun = AddPlainImage(sunObject, "circle", Color{1.0f, 0.82f, 0.3f, 0.1f});
    GameObject& moonObject = Scenes::MakeRect(root, "Moon", {1.0f, 0.5f}, {1.0f, 0.5f}, {34.0f, 0.0f}, {52.0f, 52.0f});
    Engine::Ui::Image& moon = AddPlainImage(moonObject, "moon", Color::white());

    // Below the markers' labels, which hang 8 px under the bar.
    GameObject& clockObject =
        Scenes::MakeRect(root, "Clock", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, -52.0f}, {160.0f, 40.0f});
    Engine::Ui::Text& clock = AddLabel(clockObject, "04:00", 30.0f, TextAnchor::MiddleCenter);

    // Below a notch, when the screen has one.
    root.AddComponent<CodeBase::ApplicationLibrary::ScreenFitting::SafeAreaTopResizer>();

    // The def takes plain pointers to parts that all sit below root, so the controller and the
    // parts it drives belong to one object tree.
    LevelProgressScrollbarDef def;
    def.txtCounter = &clock;
    def.imgSlider = &slider;
    def.star1 = &star1;
    def.star2 = &star2;
    def.star3 = &star3;
    def.prize = &prize;
    def.dawn = &dawn;
    def.sunIcon = &sun;
    def.moonIcon = &moon;
    return root.AddComponent<LevelProgressScrollbar>(def);
}

void HudBuilder::AddAttackHud(GameObject& canvas)
{
    AddLevelProgressBar(canvas);
    AddCounters(canvas);
    AddQuickUpgradeButton(canvas);
}
} // namespace UI
