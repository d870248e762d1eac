/*
 * Builds the generic dialogs in code: each public function returns a named template whose lambda
 * adds the dialog component to the root, creates the widgets and stores their addresses in the
 * component's fields. The component therefore has to exist before the widgets are wired to it. The
 * message and bonus dialogs share BuildMessage, while the others lay out their own panels from the
 * same DialogParts helpers. Some lookups go by child name, so "Panel" and "Label" are part of the
 * contract between the helpers and the templates.
 */
#include "Templates/GenericDialogTemplates.h"

#include <string>

#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Dialogs/BonusInfoDialog.h"
#include "Scripts/Dialogs/ConfirmDialog.h"
#include "Scripts/Dialogs/DialogWidgets.h"
#include "Scripts/Dialogs/ExitDialog.h"
#include "Scripts/Dialogs/FullScreenDialog.h"
#include "Scripts/Dialogs/MessageDialog.h"
#include "Scripts/Dialogs/PopupDialog.h"

namespace Templates
{
using Engine::Color;
using Engine::GameObject;
using Scenes::AddImage;
using Scenes::AddText;
using Scenes::MakeFullRect;
using Scenes::MakeRect;

namespace
{
// AddLabel chooses between these two by its bold flag, so titles and body texts stay in step
// across the dialogs.
const Color TitleColor{0.96f, 0.93f, 1.0f, 1.0f};
const Color TextColor{0.84f, 0.81f, 0.95f, 1.0f};

// The object's name matters: BonusInfoDialogTemplate finds the panel again as "Panel" to add its
// own row.
GameObject& MakePanel(GameObject& root, Engine::Vector2 size)
{
    GameObject& panel = MakeRect(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
    AddImage(panel, "ui_panel", Color::white()).SetType(Engine::Ui::ImageType::Sliced);
    return panel;
}

// An empty 10 x 10 marker without an image; just its place is of use. The side markers sit at
// ±720, one reference screen width from the centre: a 620 px panel centred at 720 begins at 410,
// beyond the screen's edge at 360.
Engine::Ui::RectTransform& Anchor(GameObject& root, const std::string& name, float x)
{
    return *MakeRect(root, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0.0f}, {10.0f, 10.0f})
                .GetComponent<Engine::Ui::RectTransform>();
}

// A template because the two dialog types need only offer the same field names, not a common base.
// The dialog must already be a component of the root. Header, message and icon are left empty for
// the dialog to fill.
template <class T> void BuildMessage(GameObject& root, T& dialog, bool withBonus)
{
    DialogParts::MakeRoot(root);
    auto& shadow = DialogParts::AddShadow(root, "Shadow");
    // One object serves twice: its image is stored as the shadow and its button as the area for
    // taps beside the panel.
    dialog._shadowImage = shadow.GetComponent<Engine::Ui::Image>();
    dialog._misclickArea = &shadow;
    dialog._rightPosition = &Anchor(root, "RightPosition", 720.0f);
    dialog._centerPosition = &Anchor(root, "CenterPosition", 0.0f);
    dialog._leftPosition = &Anchor(root, "LeftPosition", -720.0f);

    // The bonus variant is 80 px taller, which makes room for the icon and value that
    // BonusInfoDialogTemplate adds near the bottom.
    GameObject& panel = MakePanel(root, {620.0f, withBonus ? 540.0f : 460.0f});
    dialog._child = panel.GetComponent<Engine::Ui::RectTransform>();
    GameObject& icon = MakeRect(panel, "TopIcon", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -70.0f}, {112.0f, 112.0f});
    // Icons are set at their native size; the scale makes a 64 px icon read at a glance.
    icon.transform().SetLocalScale({1.8f, 1.8f, 1.0f});
    auto& iconImage = AddImage(icon, "", Color::white());
    iconImage.SetRaycastTarget(false);
    dialog._topIcon = &iconImage;
    // Half the panel's height, that is, the y of its top edge from the centre. Offsets from it
    // keep the upper part alike in both variants: the header lies 170 px below the edge, at 60 in
    // the small panel and at 100 in the tall one. A new panel height needs a new value here.
    const float top = withBonus ? 270.0f : 230.0f;
    dialog._header = &DialogParts::AddLabel(panel, std::string(Dialogs::DialogWidgets::Title), "", {0.0f, top - 170.0f},
                                            {520.0f, 70.0f}, 44.0f, true);
    dialog._message = &DialogParts::AddLabel(panel, std::string(Dialogs::DialogWidgets::Message), "",
                                             {0.0f, top - 300.0f}, {540.0f, 150.0f}, 32.0f, false);
    // The 76 px button reaches x = 308 and 2 px below the top edge, so it stays just inside the
    // panel's corner at x = 310.
    dialog._closeButton = &DialogParts::AddCloseButton(panel, {270.0f, top - 40.0f});
}
} // namespace

namespace DialogParts
{
void MakeRoot(GameObject& root)
{
    root.SetLayer(Engine::Layers::UI);
    Engine::Ui::RectTransformDef rect;
    // With the anchors at opposite corners of the parent, sizeDelta is the difference from the
    // parent's size, so zero makes the root exactly as large as its parent.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {};
    root.AddComponent<Engine::Ui::RectTransform>(rect);
}

Engine::Ui::Button& AddShadow(GameObject& root, const std::string& name)
{
    GameObject& shadow = MakeFullRect(root, name);
    // Alpha 0 leaves the screen undimmed until somebody raises it: ExitDialogTemplate does so at
    // once, the other dialogs keep a reference to the image.
    AddImage(shadow, "", Color{0.0f, 0.0f, 0.0f, 0.0f});
    return shadow.AddComponent<Engine::Ui::Button>();
}

Engine::Ui::Button& AddLabelledButton(GameObject& parent, const std::string& name, const std::string& label,
                                      Engine::Vector2 position, Engine::Vector2 size, const std::string& sprite)
{
    GameObject& object = MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    AddImage(object, sprite, Color::white()).SetType(Engine::Ui::ImageType::Sliced);
    auto& button = object.AddComponent<Engine::Ui::Button>();
    // The child must stay named "Label": the confirm dialog and the pop-up fetch the caption
    // through it and use the result without a null check.
    auto& text = AddText(MakeFullRect(object, "Label"), label, 30.0f, Color::white());
    text.SetBold(true);
    // The caption covers the whole button, so it must let touches through to the button beneath.
    text.SetRaycastTarget(false);
    return button;
}

Engine::Ui::Button& AddCloseButton(GameObject& parent, Engine::Vector2 position)
{
    GameObject& object = MakeRect(parent, std::string(Dialogs::DialogWidgets::CloseButton), {0.5f, 0.5f}, {0.5f, 0.5f},
                                  position, {76.0f, 76.0f});
    // The tag repeats the object's name; both come from one constant, so they cannot drift apart.
    object.SetTag(std::string(Dialogs::DialogWidgets::CloseButton));
    AddImage(object, "ui_close", Color::white());
    return object.AddComponent<Engine::Ui::Button>();
}

// The bold flag sets the weight and also the colour, title or body. Labels ignore touches, so they
// do not block a button or area below them.
Engine::Ui::Text& AddLabel(GameObject& parent, const std::string& name, const std::string& text,
                           Engine::Vector2 position, Engine::Vector2 size, float fontSize, bool bold)
{
    auto& label = AddText(MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size), text, fontSize,
                          bold ? TitleColor : TextColor);
    label.SetBold(bold);
    label.SetRaycastTarget(false);
    return label;
}
} // namespace DialogParts

Engine::Template MessageDialogTemplate()
{
    return Engine::Template{"MessageDialog", [](GameObject& root) {
                                // Added first, because BuildMessage writes its references into
                                // this component.
                                auto& dialog = root.AddComponent<Dialogs::MessageDialog>();
                                BuildMessage(root, dialog, false);
                            }};
}

Engine::Template BonusInfoDialogTemplate()
{
    return Engine::Template{"BonusInfoDialog", [](GameObject& root) {
                                auto& dialog = root.AddComponent<Dialogs::BonusInfoDialog>();
                                BuildMessage(root, dialog, true);
                                // Works only after BuildMessage, which creates the panel; the
                                // result is used without a null check. The bonus row then goes
                                // inside the panel and moves along with it.
                                GameObject& panel = *root.Find("Panel");
                                GameObject& icon =
                                    MakeRect(panel, std::string(Dialogs::DialogWidgets::Icon), {0.5f, 0.5f},
                                             {0.5f, 0.5f}, {-80.0f, -150.0f}, {96.0f, 96.0f});
                                auto& image = AddImage(icon, "", Color::white());
                                image.SetRaycastTarget(false);
                                dialog._bonusIcon = &image;
                                dialog._bonusValue =
                                    &DialogParts::AddLabel(panel, std::string(Dialogs::DialogWidgets::Value), "",
                                                           {60.0f, -150.0f}, {200.0f, 70.0f}, 40.0f, true);
                                // Replaces the title colour that AddLabel gave the bold text.
                                dialog._bonusValue->SetColor({1.0f, 0.9f, 0.45f, 1.0f});
                            }};
}

Engine::Template ConfirmDialogTemplate()
{
    return Engine::Template{
        "ConfirmDialog", [](GameObject& root) {
            // Laid out by hand instead of through BuildMessage, as this dialog has no top icon and
            // no side markers but does have an OK button.
            auto& dialog = root.AddComponent<Dialogs::ConfirmDialog>();
            DialogParts::MakeRoot(root);
            auto& shadow = DialogParts::AddShadow(root, "Shadow");
            dialog._shadowImage = shadow.GetComponent<Engine::Ui::Image>();
            dialog._missclickArea = &shadow;
            GameObject& panel = MakePanel(root, {620.0f, 480.0f});
            dialog._header = &DialogParts::AddLabel(panel, std::string(Dialogs::DialogWidgets::Title), "",
                                                    {0.0f, 160.0f}, {520.0f, 70.0f}, 44.0f, true);
            dialog._message = &DialogParts::AddLabel(panel, std::string(Dialogs::DialogWidgets::Message), "",
                                                     {0.0f, 30.0f}, {540.0f, 160.0f}, 32.0f, false);
            // The panel is 480 px high, so its top edge is at 240 and the button sits 40 px below
            // it, as in the message dialogs.
            dialog._closeButton = &DialogParts::AddCloseButton(panel, {270.0f, 200.0f});
            // The caption is translated while the lambda runs, so it follows the language in force
            // when the dialog is created, not when the template was made.
            dialog._okButton = &DialogParts::AddLabelledButton(panel, std::string(Dialogs::DialogWidgets::OkButton),
                                                               Engine::Localization::Translate("UI_OK"),
                                                               {0.0f, -150.0f}, {280.0f, 96.0f}, "ui_button_green");
            // AddLabelledButton returns just the button, so its text has to be fetched from the
            // child.
            dialog._okButtonText = dialog._okButton->gameObject().Find("Label")->GetComponent<Engine::Ui::Text>();
        }};
}

Engine::Template ExitDialogTemplate()
{
    return Engine::Template{
        "ExitDialog", [](GameObject& root) {
            auto& dialog = root.AddComponent<Dialogs::ExitDialog>();
            DialogParts::MakeRoot(root);
            // The dimming is fixed at 0.6 from the start, and the shadow's button is not handed to
            // the dialog.
            DialogParts::AddShadow(root, "Shadow").GetComponent<Engine::Ui::Image>()->SetAlpha(0.6f);
            GameObject& panel = MakePanel(root, {620.0f, 420.0f});
            // Title and message get their final words here, so the dialog needs no reference to
            // them.
            DialogParts::AddLabel(panel, std::string(Dialogs::DialogWidgets::Title),
                                  Engine::Localization::Translate("EXIT_TITLE"), {0.0f, 130.0f}, {520.0f, 70.0f}, 44.0f,
                                  true);
            DialogParts::AddLabel(panel, std::string(Dialogs::DialogWidgets::Message),
                                  Engine::Localization::Translate("EXIT_MESSAGE"), {0.0f, 20.0f}, {540.0f, 120.0f},
                                  32.0f, false);
            dialog._btnClose = &DialogParts::AddCloseButton(panel, {270.0f, 170.0f});
            dialog._btnOk = &DialogParts::AddLabelledButton(panel, std::string(Dialogs::DialogWidgets::OkButton),
                                                            Engine::Localization::Translate("UI_OK"), {0.0f, -130.0f},
                                                            {280.0f, 96.0f}, "ui_button_green");
        }};
}

Engine::Template PopupDialogTemplate()
{
    return Engine::Template{
        "PopupDialog", [](GameObject& root) {
            // Sets up its own root instead of calling MakeRoot: the bubble keeps a fixed size
            // rather than filling the screen, so that its caller can place it.
            root.SetLayer(Engine::Layers::UI);
            Engine::Ui::RectTransformDef rect;
            rect.sizeDelta = {460.0f, 300.0f};
            root.AddComponent<Engine::Ui::RectTransform>(rect);
            auto& popup = root.AddComponent<Dialogs::PopupDialog>();
            // The background is a child that fills the root, which gives the pop-up a rectangle it
            // can handle apart from the root's own.
            GameObject& background = MakeFullRect(root, "Background");
            AddImage(background, "ui_panel", Color::white()).SetType(Engine::Ui::ImageType::Sliced);
            popup._background = background.GetComponent<Engine::Ui::RectTransform>();
            GameObject& icon =
                MakeRect(root, "HeaderIcon", {0.0f, 1.0f}, {0.0f, 1.0f}, {56.0f, -52.0f}, {64.0f, 64.0f});
            auto& iconImage = AddImage(icon, "", Color::white());
            iconImage.SetRaycastTarget(false);
            popup._headerIcon = &iconImage;
            // The rows are placed from the centre of the 300 px bubble and do not overlap: header
            // 70 to 126, description -16 to 64, formula -67 to -17, confirm button -144 to -72.
            // Making one taller means moving its neighbours.
            popup._header = &DialogParts::AddLabel(root, "Header", "", {30.0f, 98.0f}, {340.0f, 56.0f}, 32.0f, true);
            popup._description =
                &DialogParts::AddLabel(root, "Description", "", {0.0f, 24.0f}, {420.0f, 80.0f}, 26.0f, false);
            popup._formula = &DialogParts::AddLabel(root, "Formula", "", {0.0f, -42.0f}, {420.0f, 50.0f}, 26.0f, false);
            // Overhangs the corner on purpose of the layout: the button reaches x = 244 and y =
            // 164, 14 px past the bubble's edges at 230 and 150.
            popup._closeButton = &DialogParts::AddCloseButton(root, {206.0f, 126.0f});
            auto& confirm = DialogParts::AddLabelledButton(root, "ConfirmButton", "", {0.0f, -108.0f}, {260.0f, 72.0f},
                                                           "ui_button_green");
            popup._confirmButton = &confirm;
            popup._confirmButtonText = confirm.gameObject().Find("Label")->GetComponent<Engine::Ui::Text>();
            // Hangs from the button's left edge and lets touches through, so a tap on the icon
            // still presses the button.
            GameObject& confirmIcon =
                MakeRect(confirm.gameObject(), "Icon", {0.0f, 0.5f}, {0.0f, 0.5f}, {36.0f, 0.0f}, {44.0f, 44.0f});
            auto& confirmIconImage = AddImage(confirmIcon, "", Color::white());
            confirmIconImage.SetRaycastTarget(false);
            popup._confirmButtonIcon = &confirmIconImage;
        }};
}

Engine::Template FullScreenDialogTemplate()
{
    return Engine::Template{"FullScreenDialog", [](GameObject& root) {
                                auto& dialog = root.AddComponent<Dialogs::FullScreenDialog>();
                                DialogParts::MakeRoot(root);
                                // The panel image sits on the root itself, so the dialog covers
                                // the whole screen and needs neither shadow nor separate panel.
                                AddImage(root, "ui_panel", Color::white()).SetType(Engine::Ui::ImageType::Sliced);
                                dialog._closeButton = &DialogParts::AddCloseButton(root, {300.0f, 580.0f});
                                // Shares the close button's row and its height of 76 px. The
                                // settings button ends at x = -110 and the close button starts at
                                // 262, which leaves the middle of the row free.
                                dialog._settingsButton = &DialogParts::AddLabelledButton(
                                    root, "SettingsButton", Engine::Localization::Translate("SETTINGS_TITLE"),
                                    {-220.0f, 580.0f}, {220.0f, 76.0f}, "ui_button");
                            }};
}
} // namespace Templates
