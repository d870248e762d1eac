/*
 * Builds the scene that the pixel tests read back: anchored images, a title, a button, a masked
 * scroll view and a fading image on one canvas, with two world sprites sorted around it. Build
 * creates parents before their children and adds the rectangle before the graphics that fill it.
 * Sizes and offsets are tied to the constants the tests use for their probes, so a change on one
 * side has to be matched on the other. The ghost's motion starts later, when its component begins.
 */
#include "UiTestScene.h"

#include <string>

#include "Engine/Camera.h"
#include "Engine/Ease.h"
#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectMask2D.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/ScrollRect.h"
#include "Engine/Ui/Text.h"

using namespace Engine;
using namespace Engine::Ui;

namespace UiTestScene
{
namespace
{
// The reference screen shows 128 canvas units per world unit (1280 pixels over a camera of size 5).
constexpr float CanvasUnitsPerWorldUnit = 128.0f;

// Fields left out of `def` keep their defaults, which is how the centred elements get by with a
// position and a size.
GameObject& Element(Scene& scene, const char* name, GameObject& parent, const RectTransformDef& def)
{
    GameObject& o = scene.CreateObject(name, &parent);
    o.AddComponent<RectTransform>(def);
    return o;
}

// Both sprites sit at z 0, so depth does not decide anything between them; the sorting layer and
// order do.
void Sprite(Scene& scene, const char* name, Vector2 at, Color color, const char* layer, int order)
{
    GameObject& o = scene.CreateObject(name);
    o.transform().SetPosition({at.x, at.y, 0});
    auto& r = o.AddComponent<SpriteRenderer>();
    r.SetSprite("square");
    r.SetColor(color);
    r.SetSortingLayerName(layer);
    r.SetSortingOrder(order);
}
} // namespace

// Needs the RectTransform and Image on the same object, which Build adds before this component.
// Both tweens are linear, so after t of the duration the image is t of the way across and its
// alpha is 1 - t.
void GhostMotion::OnBegin()
{
    auto* rect = GetComponent<RectTransform>();
    auto* image = GetComponent<Image>();
    // The handle is kept because elapsed() reads the movement's progress from it.
    _move = Tweens::AnchorPosX(*rect, GhostToX, GhostSeconds).SetEase(Ease::Linear);
    _fade = Tweens::Fade(*image, 0.0f, GhostSeconds).SetEase(Ease::Linear);
}

void Build(Scene& scene)
{
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    // Pixels that nothing covers must equal Background, which the tests use to prove that an
    // element is absent.
    cam.AddComponent<Camera>().SetBackgroundColor(Background);
    scene.CreateObject("EventSystem").AddComponent<EventSystem>();

    // Declared before the canvas, so only the sorting layers put them above and below it.
    Sprite(scene, "AboveCanvas", AboveSpriteWorld, Color::red(), "UIDialogs", 0);
    Sprite(scene, "BelowCanvas", BelowSpriteWorld, Color::green(), "Default", 100);

    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>(CanvasDef{.sortingLayerName = "UIScene"});
    canvas.AddComponent<CanvasScaler>();
    canvas.AddComponent<GraphicRaycaster>();

    // The top-left pivot sits at (20, -20); half the size of 100 more gives the centre (70, -70)
    // in BadgeFromTopLeft.
    GameObject& badge = Element(scene, "Badge", canvas,
                                {.anchorMin = {0, 1},
                                 .anchorMax = {0, 1},
                                 .pivot = {0, 1},
                                 .anchoredPosition = {20, -20},
                                 .sizeDelta = {100, 100}});
    badge.AddComponent<Image>(ImageDef{.sprite = "square", .color = BadgeColor});

    // The anchors span the full width and add 0 to it, and the bottom pivot makes the height grow
    // upwards from the screen's edge.
    GameObject& footer =
        Element(scene, "Footer", canvas,
                {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .sizeDelta = {0, FooterHeight}});
    footer.AddComponent<Image>(ImageDef{.color = FooterColor});

    // Its top is 40 units under the screen's top, and half of the 80 unit height puts the centre
    // at TitleFromTop.
    GameObject& title = Element(scene, "Title", canvas,
                                {.anchorMin = {0.5f, 1},
                                 .anchorMax = {0.5f, 1},
                                 .pivot = {0.5f, 1},
                                 .anchoredPosition = {0, -40},
                                 .sizeDelta = {500, 80}});
    title.AddComponent<Text>(TextDef{.text = "NIGHTHAUNT",
                                     .fontSize = 56,
                                     .color = TitleColor,
                                     .alignment = TextAnchor::MiddleCenter,
                                     .bold = true});

    GameObject& button = Element(scene, "Button", canvas, {.anchoredPosition = ButtonCentre, .sizeDelta = {300, 100}});
    button.AddComponent<Image>(ImageDef{.color = ButtonColor});
    button.AddComponent<Button>();
    // Stretched over the whole button, so the centred text lands in the middle and leaves
    // ButtonProbe on plain colour.
    GameObject& label =
        Element(scene, "Label", button, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
    label.AddComponent<Text>(TextDef{
        .text = "PLAY", .fontSize = 36, .color = Color::FromRGBA8(40, 20, 0), .alignment = TextAnchor::MiddleCenter});

    // Position and height follow from the two edges: the centre is (0 - 300) / 2 = -150 and the
    // height 0 + 300 = 300.
    GameObject& view = Element(scene, "ScrollView", canvas,
                               {.anchoredPosition = {0, (ViewportTop + ViewportBottom) * 0.5f},
                                .sizeDelta = {400, ViewportTop - ViewportBottom}});
    view.AddComponent<Image>(ImageDef{.color = ViewportColor});
    view.AddComponent<RectMask2D>();
    // Clamping and no inertia make the content stay where a drag leaves it, so rows can be checked
    // at known places.
    auto& scroll = view.AddComponent<ScrollRect>(
        ScrollRectDef{.horizontal = false, .movementType = MovementType::Clamped, .inertia = false});
    // Six rows at 100 units each fill 600, twice the viewport, which leaves 300 to scroll.
    GameObject& content = Element(
        scene, "Content", view, {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 600}});
    scroll.SetContent(content.GetComponent<RectTransform>());
    scroll.SetViewport(view.GetComponent<RectTransform>());
    int index = 0;
    for (Color color : RowColors)
    {
        std::string name = "Row" + std::to_string(index);
        // A width of -20 against the stretched anchors gives 400 - 20 = 380. Row 2 has its top at
        // -200 and its centre at -245, the same as RowCentre(2).
        GameObject& row = Element(scene, name.c_str(), content,
                                  {.anchorMin = {0, 1},
                                   .anchorMax = {1, 1},
                                   .pivot = {0.5f, 1},
                                   .anchoredPosition = {0, -100.0f * static_cast<float>(index)},
                                   .sizeDelta = {-20, 90}});
        row.AddComponent<Image>(ImageDef{.color = color});
        ++index;
    }

    GameObject& ghost =
        Element(scene, "Ghost", canvas, {.anchoredPosition = {GhostFromX, GhostY}, .sizeDelta = {80, 80}});
    // Not a raycast target, so it cannot take a press while it moves. No colour is set, so it
    // keeps the default white that the grey checks expect.
    ghost.AddComponent<Image>(ImageDef{.raycastTarget = false});
    ghost.AddComponent<GhostMotion>();

    // World (0, -3.75) becomes canvas (0, -480) and 3 x 1 units become 384 x 128. This matches the
    // world sprites on the 720 x 1280 screen; on a taller one the camera and the canvas scale
    // differently.
    GameObject& stage = Element(scene, "Stage", canvas,
                                {.anchoredPosition = StageWorld * CanvasUnitsPerWorldUnit,
                                 .sizeDelta = Vector2{3, 1} * CanvasUnitsPerWorldUnit});
    stage.AddComponent<Image>(ImageDef{.color = StageColor});
}
} // namespace UiTestScene
