/*
 * Builds a health bar from scaled copies of one white sprite: a back plate and two sliders,
 * returned for the caller to scale. The objects are created under the given bar.
 */
#include "Scripts/City/HealthBarParts.h"

#include <string>

#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"

namespace City::HealthBarParts
{
namespace
{
constexpr float WhiteSpriteSize = 0.04f; // "white" is 4 px at 100 px per unit

Engine::SpriteRenderer& AddBox(Engine::GameObject& object, Engine::Color color, Engine::Vector2 size, int order)
{
    // A width of 0.9 needs a scale of 0.9 / 0.04 = 22.5.
    object.transform().SetLocalScale({size.x / WhiteSpriteSize, size.y / WhiteSpriteSize, 1.0f});
    auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
    sprite.SetSprite("white");
    sprite.SetColor(color);
    sprite.SetSortingOrder(order);
    return sprite;
}

/// A bar whose x scale is the share, growing from the left edge.
Engine::GameObject& AddSlider(Engine::GameObject& bar, const std::string& name, Engine::Color color, int order)
{
    auto& slider = Engine::CreateObject(name, &bar);
    // The slider sits on the left edge and its fill half a width to the right, so scaling the
    // slider keeps that edge fixed: at 0.5 the fill spans -0.45 to 0.
    slider.transform().SetLocalPosition({-BarWidth * 0.5f, 0.0f, 0.0f});
    auto& fill = Engine::CreateObject("Fill", &slider);
    fill.transform().SetLocalPosition({BarWidth * 0.5f, 0.0f, 0.0f});
    AddBox(fill, color, {BarWidth, BarHeight}, order);
    return slider;
}
} // namespace

Sliders Add(Engine::GameObject& bar, Engine::Color upperColor, int order)
{
    auto& back = Engine::CreateObject("Back", &bar);
    // The extra 0.04 leaves a dark rim of 0.02 on each side.
    AddBox(back, {0.05f, 0.04f, 0.08f, 0.85f}, {BarWidth + 0.04f, BarHeight + 0.04f}, order);
    Sliders sliders;
    sliders.lower = &AddSlider(bar, "LowerSlider", {1.0f, 0.86f, 0.55f, 1.0f}, order + 1);
    sliders.upper = &AddSlider(bar, "UpperSlider", upperColor, order + 2);
    return sliders;
}
} // namespace City::HealthBarParts
