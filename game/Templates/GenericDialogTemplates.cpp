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
#include "Scripts/Dialogs/MessageDialog.h"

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
const Color TitleColor{0.96f, 0.93f, 1.0f, 1.0f};
const Color TextColor{0.84f, 0.81f, 0.95f, 1.0f};

GameObject& MakePanel(GameObject& root, Engine::Vector2 size)
{
    GameObject& panel = MakeRect(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
    AddImage(panel, "ui_panel", Color::white()).SetType(Engine::Ui::ImageType::Sliced);
    return panel;
}

Engine::Ui::RectTransform& Anchor(GameObject& root, const std::string& name, float x)
{
    return *MakeRect(root, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0.0f}, {10.0f, 10.0f})
                .GetComponent<Engine::Ui::RectTransform>();
}

template <class T> void BuildMessage(GameObject& root, T& dialog, bool withBonus)
{
    DialogParts::MakeRoot(root);
    auto& shadow = DialogParts::AddShadow(root, "Shadow");
    dialog._shadowImage = shadow.GetComponent<Engine::Ui::Image>();
    dialog._misclickArea = &shadow;
    dialog._rightPosition = &Anchor(root, "RightPosition", 720.0f);
    dialog._centerPosition = &Anchor(root, "CenterPosition", 0.0f);
    dialog._leftPosition = &Anchor(root, "LeftPosition", -720.0f);

    GameObject& panel = MakePanel(root, {620.0f, withBonus ? 520.0f : 440.0f});
    dialog._child = panel.GetComponent<Engine::Ui::RectTransform>();
    GameObject& icon = MakeRect(panel, "TopIcon", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 10.0f}, {112.0f, 112.0f});
    auto& iconImage = AddImage(icon, "", Color::white());
    iconImage.SetRaycastTarget(false);
    dialog._topIcon = &iconImage;
    dialog._header = &DialogParts::AddLabel(panel, std::string(Dialogs::DialogWidgets::Title), "", {0.0f, 110.0f},
                                            {520.0f, 70.0f}, 44.0f, true);
    dialog._message = &DialogParts::AddLabel(panel, std::string(Dialogs::DialogWidgets::Message), "",
                                             {0.0f, withBonus ? 10.0f : -40.0f}, {540.0f, 180.0f}, 32.0f, false);
    dialog._closeButton = &DialogParts::AddCloseButton(panel, {270.0f, withBonus ? 220.0f : 180.0f});
}
} // namespace

namespace DialogParts
{
void MakeRoot(GameObject& root)
{
    root.SetLayer(Engine::Layers::UI);
    Engine::Ui::RectTransformDef rect;
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {};
    root.AddComponent<Engine::Ui::RectTransform>(rect);
}

Engine::Ui::Button& AddShadow(GameObject& root, const std::string& name)
{
    GameObject& shadow = MakeFullRect(root, name);
    AddImage(shadow, "", Color{0.0f, 0.0f, 0.0f, 0.0f});
    return shadow.AddComponent<Engine::Ui::Button>();
}

Engine::Ui::Button& AddLabelledButton(GameObject& parent, const std::string& name, const std::string& label,
                                      Engine::Vector2 position, Engine::Vector2 size, const std::string& sprite)
{
    GameObject& object = MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    AddImage(object, sprite, Color::white()).SetType(Engine::Ui::ImageType::Sliced);
    auto& button = object.AddComponent<Engine::Ui::Button>();
    auto& text = AddText(MakeFullRect(object, "Label"), label, 30.0f, Color::white());
    text.SetBold(true);
    text.SetRaycastTarget(false);
    return button;
}

Engine::Ui::Button& AddCloseButton(GameObject& parent, Engine::Vector2 position)
{
    GameObject& object = MakeRect(parent, std::string(Dialogs::DialogWidgets::CloseButton), {0.5f, 0.5f}, {0.5f, 0.5f},
                                  position, {76.0f, 76.0f});
    object.SetTag(std::string(Dialogs::DialogWidgets::CloseButton));
    AddImage(object, "ui_close", Color::white());
    return object.AddComponent<Engine::Ui::Button>();
}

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
                                auto& dialog = root.AddComponent<Dialogs::MessageDialog>();
                                BuildMessage(root, dialog, false);
                            }};
}

Engine::Template BonusInfoDialogTemplate()
{
    return Engine::Template{"BonusInfoDialog", [](GameObject& root) {
                                auto& dialog = root.AddComponent<Dialogs::BonusInfoDialog>();
                                BuildMessage(root, dialog, true);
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
                                dialog._bonusValue->SetColor({1.0f, 0.9f, 0.45f, 1.0f});
                            }};
}

Engine::Template ConfirmDialogTemplate()
{
    return Engine::Template{
        "ConfirmDialog", [](GameObject& root) {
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
            dialog._closeButton = &DialogParts::AddCloseButton(panel, {270.0f, 200.0f});
            dialog._okButton = &DialogParts::AddLabelledButton(panel, std::string(Dialogs::DialogWidgets::OkButton),
                                                               Engine::Localization::Translate("UI_OK"),
                                                               {0.0f, -150.0f}, {280.0f, 96.0f}, "ui_button_green");
            dialog._okButtonText = dialog._okButton->gameObject().Find("Label")->GetComponent<Engine::Ui::Text>();
        }};
}

Engine::Template ExitDialogTemplate()
{
    return Engine::Template{
        "ExitDialog", [](GameObject& root) {
            auto& dialog = root.AddComponent<Dialogs::ExitDialog>();
            DialogParts::MakeRoot(root);
            DialogParts::AddShadow(root, "Shadow").GetComponent<Engine::Ui::Image>()->SetAlpha(0.6f);
            GameObject& panel = MakePanel(root, {620.0f, 420.0f});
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
} // namespace Templates
