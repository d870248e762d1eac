/*
 * Builds the visual parts of a house in code and connects them. AddHouseVisuals gathers the window
 * objects, fills their blocks, then adds the windows controller, the health bar with its label and
 * last the HouseVisualsLink, handing controller and bar to the house on the way. The windows
 * config is loaded once and can be shared by many houses. Damage numbers are separate:
 * DamageTextTemplate describes the object and SetupDamageText gives one its amount and place.
 */
#include "Scripts/City/HouseVisualsTemplates.h"

#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/WorldText.h"
#include "Scripts/City/HealthBar.h"
#include "Scripts/City/HealthBarParts.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/HouseLayerOrderFixer.h"
#include "Scripts/City/HouseVisualsLink.h"
#include "Scripts/City/HousesWindowsController.h"
#include "Scripts/City/VFXTxtDmg.h"
#include "Scripts/Setups/BuildingWindowsConfig.h"

namespace City::HouseVisualsTemplates
{
namespace
{
void FillBlocks(Engine::GameObject& blocks, const std::vector<Engine::GameObject*>& windows)
{
    // Blocks that already have children are kept, so a second call adds no duplicates.
    if (blocks.childCount() > 0)
        return;
    for (auto* window : windows)
    {
        auto& pane = Engine::CreateObject("Block", &blocks);
        // Positions and scales are local, so a pane covers its window only while both parent
        // objects have the same transform.
        pane.transform().SetLocalPosition(window->transform().localPosition());
        pane.transform().SetLocalScale(window->transform().localScale());
        auto& sprite = pane.AddComponent<Engine::SpriteRenderer>();
        sprite.SetSprite("window_lit");
        sprite.SetColor({0.16f, 0.15f, 0.22f, 1.0f});
    }
}
} // namespace

std::shared_ptr<const Setups::BuildingWindowsConfig> SharedWindowsConfig()
{
    // The initializer runs once, on the first call. A failed load is logged and its default config
    // is kept too, so later calls do not try the file again.
    static const std::shared_ptr<const Setups::BuildingWindowsConfig> config = [] {
        try
        {
            return std::make_shared<const Setups::BuildingWindowsConfig>(Setups::BuildingWindowsConfig::Load());
        }
        catch (const std::exception& error)
        {
            Engine::Log::Error(std::string("[HouseVisuals] ") + error.what() + "; the class defaults are used");
            return std::make_shared<const Setups::BuildingWindowsConfig>();
        }
    }();
    return config;
}

void AddHouseVisuals(Engine::GameObject& houseObject, HouseController& house,
                     std::shared_ptr<const Setups::BuildingWindowsConfig> config, float height)
{
    auto* houseSprite = houseObject.GetComponent<Engine::SpriteRenderer>();
    // Without a house sprite the order counts from 0, which puts the bar at 30 and its text at 33.
    const int order = houseSprite ? houseSprite->sortingOrder() : 0;

    std::vector<Engine::GameObject*> windows;
    if (auto* lights = houseObject.FindChild("Windows"))
        for (const auto& child : lights->children())
            windows.push_back(child.get());
    auto* blocks = houseObject.FindChild("WindowsBlocks");
    if (blocks)
        FillBlocks(*blocks, windows);

    auto& controller = houseObject.AddComponent<HousesWindowsController>();
    controller.SetConfig(std::move(config));
    controller.SetWindows(windows, blocks);
    // With a step of 5 the blocks reach the house's order + 10, below the bar at + 30 and its text
    // at + 33. Raising the step to 15 would bring the blocks level with the bar. No lantern is
    // passed, so none is reordered here.
    if (houseSprite)
        HouseLayerOrderFixer::FixLayerOrders(*houseSprite, windows, blocks, nullptr, 5);
    house.SetWindowsController(&controller);

    // The bar keeps its world size whatever the house's scale.
    const auto scale = houseObject.transform().localScale();
    auto& bar = Engine::CreateObject("HealthBar", &houseObject);
    // Dividing by the scale cancels the house's own scaling: height 2 and scale 0.5 give a local y
    // of 4.36, which lands at 2.18. A zero scale is replaced by 1 to avoid dividing by zero.
    bar.transform().SetLocalPosition({0.0f, (height + 0.18f) / (scale.y != 0.0f ? scale.y : 1.0f), 0.0f});
    bar.transform().SetLocalScale(
        {scale.x != 0.0f ? 1.0f / scale.x : 1.0f, scale.y != 0.0f ? 1.0f / scale.y : 1.0f, 1.0f});
    const HealthBarParts::Sliders sliders = HealthBarParts::Add(bar, {0.86f, 0.2f, 0.3f, 1.0f}, order + 30);
    auto& label = Engine::CreateObject("HP", &bar);
    label.transform().SetLocalPosition({0.0f, 0.16f, 0.0f});
    auto& text = label.AddComponent<Engine::WorldText>();
    text.SetFontSize(0.18f);
    text.SetSize({1.4f, 0.3f});
    text.SetSortingOrder(order + 33);
    auto& healthBar = bar.AddComponent<HealthBar>();
    healthBar.SetParts(sliders.upper, sliders.lower, &text);
    // This must precede the link, whose OnCreate fetches the bar from the house to fill and hide
    // it.
    house.SetHealthBar(&healthBar);
    // After the house on its object, so the house has bound its building when the link shows the first look.
    houseObject.AddComponent<HouseVisualsLink>();
}

Engine::Template DamageTextTemplate()
{
    return {"DamageText", [](Engine::GameObject& root) {
                auto& text = root.AddComponent<Engine::WorldText>();
                text.SetFontSize(0.34f);
                text.SetSize({2.0f, 0.5f});
                text.SetBold(true);
                text.SetOutline({0.05f, 0.03f, 0.08f, 1.0f}, 0.03f);
                text.SetColor(Engine::Color::white());
                text.SetSortingOrder(DamageTextOrder);
                // The effect gets a pointer to the text on its own object, so both belong to the
                // same root.
                root.AddComponent<VFXTxtDmg>().SetText(&text);
            }};
}

void SetupDamageText(Engine::GameObject& number, double dmg, DMG_PLACE place)
{
    // An object without the effect component is left unchanged.
    if (auto* vfx = number.GetComponent<VFXTxtDmg>())
        vfx->Setup(dmg, place);
}
} // namespace City::HouseVisualsTemplates
