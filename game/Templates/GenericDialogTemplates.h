#pragma once
// The templates of the generic dialogs for the 720 x 1280 portrait screen: message, bonus, confirm and exit
// dialogs. Widgets keep the shared names of Dialogs::DialogWidgets ("Title", "Message", "CloseDialog",
// "OkButton"); every close button is tagged "CloseDialog", which tells the back key a dialog is open.
#include "Engine/Scene.h"

namespace Engine::Ui
{
class Button;
class Text;
} // namespace Engine::Ui

namespace Templates
{
Engine::Template MessageDialogTemplate();
Engine::Template BonusInfoDialogTemplate();
Engine::Template ConfirmDialogTemplate();
Engine::Template ExitDialogTemplate();
/// The upgrade pop-up's bubble (a Dialogs::PopupDialog), 460 x 300, for its caller to place.
Engine::Template PopupDialogTemplate();
Engine::Template FullScreenDialogTemplate();

/// Shared pieces of the dialog templates.
namespace DialogParts
{
/// The full-screen dialog root (UI layer, stretched rectangle).
void MakeRoot(Engine::GameObject& root);
/// A full-screen black image at alpha 0 with a transparent button on it: the shadow and the tap-beside area.
Engine::Ui::Button& AddShadow(Engine::GameObject& root, const std::string& name);
/// A sliced button with a centred label (30 px).
Engine::Ui::Button& AddLabelledButton(Engine::GameObject& parent, const std::string& name, const std::string& label,
                                      Engine::Vector2 position, Engine::Vector2 size, const std::string& sprite);
/// The round close button "CloseDialog" (tagged "CloseDialog") at that place of the parent.
Engine::Ui::Button& AddCloseButton(Engine::GameObject& parent, Engine::Vector2 position);
Engine::Ui::Text& AddLabel(Engine::GameObject& parent, const std::string& name, const std::string& text,
                           Engine::Vector2 position, Engine::Vector2 size, float fontSize, bool bold);
} // namespace DialogParts
} // namespace Templates
