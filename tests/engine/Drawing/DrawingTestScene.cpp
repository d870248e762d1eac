/*
 * Builds the one scene the pixel checks read: a camera with a known background colour, then
 * objects standing at the positions the header names, so a test finds each pixel through the same
 * constants. Sprites go through one helper that returns the renderer, which lets each call add
 * just the setting it is about, such as order, layer, material value or mask interaction. Where
 * two sprites share a position, the colour seen there tells which one was drawn on top.
 */
#include "DrawingTestScene.h"

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/LineRenderer.h"
#include "Engine/SpriteMask.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/WorldText.h"

using namespace Engine;

namespace DrawingTestScene
{
namespace
{
SpriteRenderer& Sprite(Scene& scene, const char* name, const char* sprite, Vector2 at, Color color, float scale = 2.0f)
{
    GameObject& o = scene.CreateObject(name);
    o.transform().SetPosition({at.x, at.y, 0});
    o.transform().SetLocalScale({scale, scale, 1});
    auto& r = o.AddComponent<SpriteRenderer>();
    r.SetSprite(sprite);
    r.SetColor(color);
    return r;
}
} // namespace

void Build(Scene& scene)
{
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>().SetBackgroundColor(Background);

    Sprite(scene, "Red", "square", RedSquare, Color::red());

    // Same layer: the higher order is drawn on top, although it comes first in the hierarchy.
    Sprite(scene, "Blue", "circle", BlueOverGreen, Color::blue()).SetSortingOrder(1);
    Sprite(scene, "Green", "circle", BlueOverGreen, Color::green());

    // The layer wins over the order: green on "UIScene" covers red on "Default" with order 100.
    Sprite(scene, "UpperLayer", "square", LayerOverOrder, Color::green()).SetSortingLayerName("UIScene");
    Sprite(scene, "HighOrder", "square", LayerOverOrder, Color::red()).SetSortingOrder(100);

    // The tint stays white here and in the next line, so a pixel that is not white comes from the
    // material value and not from the colour.
    Sprite(scene, "Dark", "square", Darkened, Color::white()).material().SetFloat("_ColorMultiplier", 0.0f);
    Sprite(scene, "Grad", "ui_button", GradientBlended, Color::white()).material().SetFloat("_GradBlend", 1.0f);

    GameObject& maskObject = scene.CreateObject("Mask");
    maskObject.transform().SetPosition({Masked.x, Masked.y, 0});
    // The mask and the square share a centre. The mask reaches 0.25 units from it and the square
    // 0.64, so a pixel 0.4 to the side lies on the square but outside the mask.
    auto& mask = maskObject.AddComponent<SpriteMask>();
    mask.SetSize({0.5f, 0.5f});
    auto& masked = Sprite(scene, "MaskedSquare", "square", Masked, Color::white());
    // The sprite already stands at Masked in world units, as its new parent does. Read again as a
    // local offset, that position would put it at (-3, -3), away from the mask.
    masked.gameObject().SetParent(&maskObject, true);
    masked.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);

    Sprite(scene, "Missing", "no-such-sprite-in-test-scene", Missing, Color::white(), 1.0f);

    GameObject& lineObject = scene.CreateObject("Line");
    auto& line = lineObject.AddComponent<LineRenderer>();
    line.SetPositions({{-2.0f, LineY, 0}, {2.0f, LineY, 0}});
    line.SetWidth(0.2f);
    line.SetColor(Color::yellow());

    GameObject& labelObject = scene.CreateObject("Label");
    labelObject.transform().SetPosition({Label.x, Label.y, 0});
    auto& label = labelObject.AddComponent<WorldText>();
    label.SetText("HAUNT");
    label.SetFontSize(0.6f);
    label.SetSize({4.0f, 1.0f});
}
} // namespace DrawingTestScene
