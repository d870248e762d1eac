/*
 * Builds the cheat window's interface in code. The window and its pieces are templates whose
 * callbacks fill the root they are given: rectangles and controls come first and the behaviour
 * component last, because its definition carries pointers to the parts just made. Window hands on
 * the section and tab templates, and Section hands on those of the elements it can hold, so
 * registering the window brings them all along. AddDebugWindow instead acts at once, adding a
 * label to an existing canvas and a controller object to the scene.
 */
#include "Templates/CheatsTemplates.h"

#include <string>

#include "ApplicationLibrary/Canvas/CanvasResizer.h"
#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/HorizontalLayoutGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/RectMask2D.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/ScrollRect.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Toggle.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Core/Cheats/Cheats.h"
#include "Scripts/Core/Cheats/CheatsButton.h"
#include "Scripts/Core/Cheats/CheatsButtonWithInput.h"
#include "Scripts/Core/Cheats/CheatsLabel.h"
#include "Scripts/Core/Cheats/CheatsSection.h"
#include "Scripts/Core/Cheats/CheatsSlider.h"
#include "Scripts/Core/Cheats/CheatsTabButton.h"
#include "Scripts/Core/Cheats/CheatsToggle.h"
#include "Scripts/Core/Cheats/CheatsWindow.h"
#include "Scripts/Core/Cheats/DebugWindowController.h"
#include "Scripts/Core/Cheats/FrameRateMonitorView.h"

namespace Templates::CheatsTemplates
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

// Channels run from 0 to 1 with alpha last, so the backdrop lets 6% of the game show through.
const Color Backdrop{0.03f, 0.02f, 0.08f, 0.94f};
const Color StripColor{0.10f, 0.08f, 0.18f, 1.0f};
const Color TabColor{0.42f, 0.28f, 0.66f, 1.0f};
const Color HeaderColor{0.30f, 0.20f, 0.48f, 1.0f};
const Color ContentColor{0.09f, 0.08f, 0.15f, 1.0f};
const Color ButtonColor{0.22f, 0.40f, 0.72f, 1.0f};
const Color FieldColor{0.93f, 0.93f, 0.97f, 1.0f};
const Color FrameColor{0.70f, 0.60f, 0.92f, 1.0f};
const Color CloseColor{0.62f, 0.20f, 0.26f, 1.0f};
const Color TextColor = Color::white();

// Taken from the section component, so the header's height and the component's idea of where
// content begins remain one value.
constexpr float HeaderHeight = Core::Cheats::CheatsSection::ContentTop;
// The empty border round a body within its element. Two elements placed edge to edge therefore
// show a gap of 12 between their bodies.
constexpr float Inset = 6.0f;
/// A control's touch area is its rectangle less the inset: a finger high.
constexpr float ControlHeight = Scenes::FingerSize + 2.0f * Inset;
// Labels take no touches, so their height is not tied to the finger size.
constexpr float LabelHeight = 64.0f;

// The object must already have a RectTransform: the result of the lookup is dereferenced without a
// check.
Engine::Ui::RectTransform& RectOf(GameObject& object) { return *object.GetComponent<Engine::Ui::RectTransform>(); }

/// A rectangle stretched over its parent less `inset` on every side.
GameObject& InsetRect(GameObject& parent, const std::string& name, float inset)
{
    // The lower-left corner moves in by a positive offset and the upper-right by a negative one.
    // In a parent 200 wide, an inset of 6 leaves a body 188 wide, from 6 to 194, and it keeps
    // following the parent when that is resized.
    GameObject& object = MakeFullRect(parent, name);
    RectOf(object).SetOffsetMin({inset, inset});
    RectOf(object).SetOffsetMax({-inset, -inset});
    return object;
}

/// The root rectangle of a template made under another object.
Engine::Ui::RectTransform& RootRect(GameObject& root, Vector2 anchor, Vector2 pivot, Vector2 size)
{
    root.SetLayer(Engine::Layers::UI);
    // Both anchors lie on the same point, so sizeDelta is the size itself. With anchors apart it
    // would be added to the span between them.
    Engine::Ui::RectTransformDef def;
    def.anchorMin = anchor;
    def.anchorMax = anchor;
    def.pivot = pivot;
    def.sizeDelta = size;
    return root.AddComponent<Engine::Ui::RectTransform>(def);
}

// The text starts empty; callers fill it through the returned reference or hand it to a component.
Engine::Ui::Text& Caption(GameObject& parent, const std::string& name, Engine::TextAnchor alignment,
                          Color color = TextColor)
{
    GameObject& object = MakeFullRect(parent, name);
    auto& text = AddText(object, "", CaptionSize, color, alignment);
    // Without this the text, which covers its whole parent, would be hit in place of the graphic
    // beneath it.
    text.SetRaycastTarget(false);
    return text;
}

/// A clickable body inset in its element, with a caption.
Engine::Ui::Button& Body(GameObject& parent, const std::string& name, Color color, Engine::Ui::Text*& caption)
{
    // The caption goes back through the reference parameter and the button as the result, because
    // component definitions need pointers to both.
    GameObject& body = InsetRect(parent, name, Inset);
    auto& image = AddImage(body, "", color);
    auto& button = body.AddComponent<Engine::Ui::Button>();
    // The image serves both as the surface that is touched and as the graphic that shows the
    // button's state.
    button.SetTargetGraphic(&image);
    caption = &Caption(body, "Label", Engine::TextAnchor::MiddleCenter);
    caption->SetBold(true);
    return button;
}

// Elements stand in a holder anchored at its centre, placed by their top-left corner.
constexpr Vector2 ElementAnchor{0.5f, 0.5f};
constexpr Vector2 ElementPivot{0.0f, 1.0f};
} // namespace

Engine::Template Window()
{
    return {"CheatsWindow", [](GameObject& root) {
                root.SetLayer(Engine::Layers::UI);
                Engine::Ui::CanvasDef canvas;
                canvas.sortingLayerName = "Overlay";
                canvas.sortingOrder = 50;
                root.AddComponent<Engine::Ui::Canvas>(canvas);
                root.AddComponent<Engine::Ui::CanvasScaler>();
                root.AddComponent<CodeBase::ApplicationLibrary::ScreenFitting::CanvasResizer>();
                // Without a raycaster the canvas would draw but none of its controls would receive
                // touches.
                root.AddComponent<Engine::GraphicRaycaster>();

                // A dark screen over everything below that also takes every touch the panel does not.
                GameObject& shown = MakeFullRect(root, "Root");
                AddImage(shown, "", Backdrop);
                // The margin applies to the panel only; the backdrop around it still reaches the
                // screen edges.
                GameObject& panel = InsetRect(shown, "Panel", Margin);

                // Anchored along the panel's top edge with the pivot on that edge, so a zero
                // position puts the strip flush with the top and its height extends downward. The
                // zero in the size means no change to the panel's width.
                GameObject& strip = MakeRect(panel, "Tabs", {0.0f, 1.0f}, {1.0f, 1.0f}, {}, {0.0f, TabStripHeight});
                RectOf(strip).SetPivot({0.5f, 1.0f});
                RectOf(strip).SetAnchoredPosition({});
                AddImage(strip, "", StripColor);
                GameObject& stripViewport = MakeFullRect(strip, "Viewport");
                // Clips the tabs that are scrolled beyond the strip.
                stripViewport.AddComponent<Engine::Ui::RectMask2D>();
                // Stretches over the viewport's height but starts with no width. The pivot on its
                // left edge makes any width it gets later extend to the right.
                GameObject& stripContent = MakeRect(stripViewport, "Content", {0.0f, 0.0f}, {0.0f, 1.0f}, {}, {});
                RectOf(stripContent).SetPivot({0.0f, 0.5f});
                RectOf(stripContent).SetAnchoredPosition({});
                Engine::Ui::LinearLayoutDef row;
                row.childAlignment = Engine::TextAnchor::MiddleLeft;
                // The group only places the tabs in a row. With control and expansion off in both
                // directions, each tab keeps the size set on its own rectangle.
                row.childControlWidth = false;
                row.childControlHeight = false;
                row.childForceExpandWidth = false;
                row.childForceExpandHeight = false;
                stripContent.AddComponent<Engine::Ui::HorizontalLayoutGroup>(row);
                Engine::Ui::ScrollRectDef stripScroll;
                // The strip scrolls sideways and the section list below scrolls vertically; each
                // has the other direction switched off.
                stripScroll.vertical = false;
                auto& tabs = strip.AddComponent<Engine::Ui::ScrollRect>(stripScroll);
                tabs.SetViewport(&RectOf(stripViewport));
                tabs.SetContent(&RectOf(stripContent));

                GameObject& sections = MakeFullRect(panel, "Sections");
                // The list takes what the strip and the close button leave over, with a gap of 12
                // to each. The top offset is negative because it is measured inward from the upper
                // edge.
                RectOf(sections).SetOffsetMin({0.0f, CloseButtonHeight + 12.0f});
                RectOf(sections).SetOffsetMax({0.0f, -(TabStripHeight + 12.0f)});
                GameObject& viewport = MakeFullRect(sections, "Viewport");
                RectOf(viewport).SetPivot({0.0f, 1.0f});
                viewport.AddComponent<Engine::Ui::RectMask2D>();
                // Starts with no height at the top of the viewport. With the pivot on its upper
                // edge, it grows downward as height is added and the first section stays in place.
                GameObject& holder = MakeRect(viewport, "Content", {0.0f, 1.0f}, {1.0f, 1.0f}, {}, {});
                RectOf(holder).SetPivot({0.5f, 1.0f});
                RectOf(holder).SetAnchoredPosition({});
                Engine::Ui::ScrollRectDef sectionScroll;
                sectionScroll.horizontal = false;
                auto& scroll = sections.AddComponent<Engine::Ui::ScrollRect>(sectionScroll);
                scroll.SetViewport(&RectOf(viewport));
                scroll.SetContent(&RectOf(holder));

                // The mirror image of the tab strip: anchored and pivoted on the bottom edge, it
                // grows upward.
                GameObject& close = MakeRect(panel, "Close", {0.0f, 0.0f}, {1.0f, 0.0f}, {}, {0.0f, CloseButtonHeight});
                RectOf(close).SetPivot({0.5f, 0.0f});
                RectOf(close).SetAnchoredPosition({});
                auto& closeImage = AddImage(close, "", CloseColor);
                auto& closeButton = close.AddComponent<Engine::Ui::Button>();
                closeButton.SetTargetGraphic(&closeImage);
                auto& cross = Caption(close, "Label", Engine::TextAnchor::MiddleCenter);
                cross.SetText("\xE2\x9C\x95");
                cross.SetFontSize(44.0f);

                Core::Cheats::CheatsWindowDef def;
                // The component sits on the canvas object but receives the backdrop as its root,
                // so the visible part can be switched off while the component's own object stays
                // active.
                def.root = &shown;
                def.contentHolder = &RectOf(holder);
                def.contentScrollRect = &scroll;
                def.tabsScrollRect = &tabs;
                def.closeBtn = &closeButton;
                // These templates are made when the window is built, not when it is registered.
                def.sectionPrefab = Section();
                def.tabButtonPrefab = TabButton();
                root.AddComponent<Core::Cheats::CheatsWindow>(def);
            }};
}

Engine::Template TabButton()
{
    return {"CheatsTabButton", [](GameObject& root) {
                // The pivot lies on the left edge, in the vertical middle, in line with the row's
                // left alignment. The width of 200 is a starting size.
                RootRect(root, {0.0f, 0.5f}, {0.0f, 0.5f}, {200.0f, TabStripHeight});
                Engine::Ui::Text* caption = nullptr;
                // Uses a narrower inset than the elements, which is why this repeats the steps of
                // Body instead of calling it.
                GameObject& body = InsetRect(root, "Body", 4.0f);
                auto& image = AddImage(body, "", TabColor);
                auto& button = body.AddComponent<Engine::Ui::Button>();
                button.SetTargetGraphic(&image);
                caption = &Caption(body, "Label", Engine::TextAnchor::MiddleCenter);
                caption->SetBold(true);
                root.AddComponent<Core::Cheats::CheatsTabButton>(Core::Cheats::CheatsTabButtonDef{caption, &button});
            }};
}

Engine::Template Section()
{
    return {"CheatsSection", [](GameObject& root) {
                // The section is as tall as its header at first. With the pivot at the top centre,
                // extra height goes downward and the header does not move.
                RootRect(root, {0.5f, 1.0f}, {0.5f, 1.0f}, {680.0f, HeaderHeight});
                GameObject& header = MakeRect(root, "Header", {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {680.0f, HeaderHeight});
                RectOf(header).SetPivot({0.5f, 1.0f});
                RectOf(header).SetAnchoredPosition({});
                // The header's own rectangle takes the touch; its background leaves a gap to the next section.
                AddImage(header, "", Color{0.0f, 0.0f, 0.0f, 0.0f});
                GameObject& background = InsetRect(header, "Background", Inset);
                // Overrides the side insets just set: the background spans the full width and
                // gives up 6 only at the top and bottom.
                RectOf(background).SetOffsetMin({0.0f, Inset});
                RectOf(background).SetOffsetMax({0.0f, -Inset});
                auto& image = AddImage(background, "", HeaderColor);
                image.SetRaycastTarget(false);
                auto& button = header.AddComponent<Engine::Ui::Button>();
                // The touch lands on the invisible header, yet the press shows on the background,
                // since that is the button's target graphic.
                button.SetTargetGraphic(&image);
                auto& label = Caption(background, "Label", Engine::TextAnchor::MiddleLeft);
                RectOf(label.gameObject()).SetOffsetMin({24.0f, 0.0f});
                label.SetBold(true);

                // Begins with no height right below the header, so nothing of it is visible until
                // it is made taller; the top pivot makes it extend downward.
                GameObject& content = MakeRect(root, "Content", {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {680.0f, 0.0f});
                RectOf(content).SetPivot({0.5f, 1.0f});
                RectOf(content).SetAnchoredPosition({0.0f, -HeaderHeight});
                AddImage(content, "", ContentColor).SetRaycastTarget(false);

                Core::Cheats::CheatsSectionDef def;
                def.headerButton = &button;
                def.headerLabel = &label;
                def.contentHolder = &RectOf(content);
                // Button, Toggle, Label and Slider here are the template functions of this
                // namespace. The engine's controls are written with their full Engine::Ui name so
                // that the two are not confused.
                def.buttonPrefab = Button();
                def.togglePrefab = Toggle();
                def.labelPrefab = Label();
                def.sliderPrefab = Slider();
                def.buttonWithInputPrefab = ButtonWithInput();
                root.AddComponent<Core::Cheats::CheatsSection>(def);
            }};
}

Engine::Template Button()
{
    return {"CheatsButton", [](GameObject& root) {
                // The width is a starting value; the body is stretched to the root and follows
                // when the element is resized.
                RootRect(root, ElementAnchor, ElementPivot, {200.0f, ControlHeight});
                Engine::Ui::Text* caption = nullptr;
                auto& button = Body(root, "Body", ButtonColor, caption);
                root.AddComponent<Core::Cheats::CheatsButton>(Core::Cheats::CheatsButtonDef{caption, &button});
            }};
}

Engine::Template ButtonWithInput()
{
    return {"CheatsButtonWithInput", [](GameObject& root) {
                RootRect(root, ElementAnchor, ElementPivot, {200.0f, ControlHeight});
                // The two halves are split by anchors, not by fixed sizes, so they share any width
                // equally. At 200 each half is 100 wide and each body 88 after its inset.
                GameObject& left = MakeRect(root, "Press", {0.0f, 0.0f}, {0.5f, 1.0f}, {}, {});
                Engine::Ui::Text* caption = nullptr;
                auto& button = Body(left, "Body", ButtonColor, caption);
                GameObject& right = MakeRect(root, "Field", {0.5f, 0.0f}, {1.0f, 1.0f}, {}, {});
                GameObject& field = InsetRect(right, "Input", Inset);
                // This image is what a touch on the field hits, since the text over it ignores
                // rays.
                AddImage(field, "", FieldColor);
                auto& input = field.AddComponent<Engine::Ui::InputField>();
                // Dark text, because the default white would be lost on the pale field.
                auto& text = Caption(field, "Text", Engine::TextAnchor::MiddleCenter, Color{0.1f, 0.08f, 0.2f, 1.0f});
                // The field shows what is typed through this text, so it has to be linked before
                // the field can display anything.
                input.SetTextComponent(&text);
                Core::Cheats::CheatsButtonWithInputDef def{caption, &button, &input};
                root.AddComponent<Core::Cheats::CheatsButtonWithInput>(def);
            }};
}

Engine::Template Label()
{
    return {"CheatsLabel", [](GameObject& root) {
                RootRect(root, ElementAnchor, ElementPivot, {250.0f, LabelHeight});
                auto& caption = Caption(root, "Label", Engine::TextAnchor::MiddleCenter);
                std::vector<Engine::Ui::Image*> frame;
                auto line = [&](const std::string& name, Vector2 min, Vector2 max, Vector2 size) {
                    GameObject& object = MakeRect(root, name, min, max, {}, size);
                    auto& image = AddImage(object, "", FrameColor);
                    image.SetRaycastTarget(false);
                    frame.push_back(&image);
                };
                line("Top", {0.0f, 1.0f}, {1.0f, 1.0f}, {-8.0f, 2.0f});
                line("Bottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {-8.0f, 2.0f});
                line("Left", {0.0f, 0.0f}, {0.0f, 1.0f}, {2.0f, -8.0f});
                line("Right", {1.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, -8.0f});
                root.AddComponent<Core::Cheats::CheatsLabel>(Core::Cheats::CheatsLabelDef{&caption, frame});
            }};
}

Engine::Template Toggle()
{
    return {"CheatsToggle", [](GameObject& root) {
                RootRect(root, ElementAnchor, ElementPivot, {250.0f, ControlHeight});
                GameObject& body = InsetRect(root, "Body", Inset);
                // The toggle sits on the full body, not on the small box, so a touch on the
                // caption flips it too.
                auto& image = AddImage(body, "", HeaderColor);
                Engine::Ui::ToggleDef def;
                auto& toggle = body.AddComponent<Engine::Ui::Toggle>(def);
                toggle.SetTargetGraphic(&image);
                GameObject& box = MakeRect(body, "Box", {0.0f, 0.5f}, {0.0f, 0.5f}, {40.0f, 0.0f}, {44.0f, 44.0f});
                // Box and mark ignore rays, which leaves the body as the one surface that is
                // touched.
                AddImage(box, "", FieldColor).SetRaycastTarget(false);
                GameObject& check = InsetRect(box, "Check", 8.0f);
                auto& mark = AddImage(check, "", Color{0.30f, 0.80f, 0.45f, 1.0f});
                mark.SetRaycastTarget(false);
                // The mark is the part that follows the on state; the box around it remains
                // visible in both states.
                toggle.SetGraphic(&mark);
                auto& caption = Caption(body, "Label", Engine::TextAnchor::MiddleLeft);
                // Starts the caption far enough in to clear the box.
                RectOf(caption.gameObject()).SetOffsetMin({76.0f, 0.0f});
                root.AddComponent<Core::Cheats::CheatsToggle>(Core::Cheats::CheatsToggleDef{&toggle, &caption});
            }};
}

Engine::Template Slider()
{
    return {"CheatsSlider", [](GameObject& root) {
                RootRect(root, ElementAnchor, ElementPivot, {550.0f, ControlHeight});
                // The caption has no width yet and the track below also begins at the left edge.
                // Giving the caption room therefore takes two changes: its width and the track's
                // left offset.
                GameObject& captionObject = MakeRect(root, "Caption", {0.0f, 0.0f}, {0.0f, 1.0f}, {}, {0.0f, 0.0f});
                RectOf(captionObject).SetPivot({0.0f, 0.5f});
                RectOf(captionObject).SetAnchoredPosition({});
                auto& caption = AddText(captionObject, "", CaptionSize, TextColor, Engine::TextAnchor::MiddleCenter);
                // A column of fixed width on the right edge. The track's right offset uses the
                // same constant, so the two meet without overlapping whatever the element's width.
                GameObject& valueObject = MakeRect(root, "Value", {1.0f, 0.0f}, {1.0f, 1.0f}, {},
                                                   {Core::Cheats::CheatsSlider::ValueTextWidth, 0.0f});
                RectOf(valueObject).SetPivot({1.0f, 0.5f});
                RectOf(valueObject).SetAnchoredPosition({});
                auto& value = AddText(valueObject, "", CaptionSize, TextColor, Engine::TextAnchor::MiddleCenter);

                GameObject& track = MakeRect(root, "Track", {0.0f, 0.5f}, {1.0f, 0.5f}, {}, {0.0f, 24.0f});
                // The offsets replace the size given above: 12 below and 12 above the middle line
                // make a track 24 high.
                RectOf(track).SetOffsetMin({0.0f, -12.0f});
                RectOf(track).SetOffsetMax({-Core::Cheats::CheatsSlider::ValueTextWidth, 12.0f});
                // The background keeps its rays on, so a press beside the handle also reaches the
                // slider on the track.
                AddImage(MakeFullRect(track, "Background"), "", StripColor);
                GameObject& fillArea = MakeFullRect(track, "FillArea");
                GameObject& fill = MakeFullRect(fillArea, "Fill");
                AddImage(fill, "", ButtonColor).SetRaycastTarget(false);
                // The 20 taken off each side is half the handle's width. On a track 400 wide the
                // handle's centre moves from 20 to 380, so its edges stop exactly at 0 and 400.
                GameObject& handleArea = InsetRect(track, "HandleArea", 0.0f);
                RectOf(handleArea).SetOffsetMin({20.0f, 0.0f});
                RectOf(handleArea).SetOffsetMax({-20.0f, 0.0f});
                // The anchors span the area's height, so the 24 is added to it: the handle is 40
                // wide and 48 high on a track of 24.
                GameObject& handle = MakeRect(handleArea, "Handle", {0.0f, 0.0f}, {0.0f, 1.0f}, {}, {40.0f, 24.0f});
                AddImage(handle, "", FieldColor);
                auto& slider = track.AddComponent<Engine::Ui::Slider>();
                // The slider moves these two rectangles inside their parents as its value changes,
                // so the parents' bounds set the limits of the fill and the handle.
                slider.SetFillRect(&RectOf(fill));
                slider.SetHandleRect(&RectOf(handle));
                root.AddComponent<Core::Cheats::CheatsSlider>(Core::Cheats::CheatsSliderDef{&caption, &slider, &value});
            }};
}

Engine::Template FrameRateMonitor()
{
    // No rectangles are prepared here: the view component is all the template adds.
    return {"FrameRateMonitor", [](GameObject& root) { root.AddComponent<Core::Cheats::FrameRateMonitorView>(); }};
}

// Has to run before the window is requested from the resources. The path comes from the Cheats
// class, so both sides use the same constant.
void Register() { Engine::Resources::Register(std::string(Core::Cheats::Cheats::WindowResourcePath), Window()); }

// The label and the controller end up on different objects: the label belongs to the HUD canvas,
// while the controller gets an object of its own in the scene and keeps pointers to the label's
// text and the button.
Core::Cheats::DebugWindowController& AddDebugWindow(Engine::Scene& scene, GameObject& hudCanvas,
                                                    Engine::Ui::Button* debugButton)
{
    GameObject& label =
        MakeRect(hudCanvas, "CurrentLevel", {0.0f, 1.0f}, {0.0f, 1.0f}, {16.0f, -350.0f}, {300.0f, 36.0f});
    // With the pivot at the top left, the position reads directly as 16 in from the left edge and
    // 350 down from the top.
    RectOf(label).SetPivot({0.0f, 1.0f});
    auto& text = AddText(label, "", 24.0f, Color{1.0f, 0.85f, 0.4f, 1.0f}, Engine::TextAnchor::MiddleLeft);
    // Keeps the label from taking taps meant for HUD controls beneath it.
    text.SetRaycastTarget(false);
    text.SetOutlineWidth(2.0f);

    Core::Cheats::DebugWindowControllerDef def;
    def.debugButton = debugButton;
    def.monitorOriginal = FrameRateMonitor();
    def.currentLevel = &text;
    return scene.CreateObject("DebugWindowController").AddComponent<Core::Cheats::DebugWindowController>(def);
}
} // namespace Templates::CheatsTemplates
