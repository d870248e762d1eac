#pragma once
// Base of the dialogs that close with a close button or a tap beside the panel. While the dialog is enabled the
// close button runs the virtual Hide and then the click sound, and the hide area (a full-size transparent button
// behind the panel) the virtual Hide, so a subclass's own Hide runs for both.
#include "ApplicationLibrary/Dialogs/Dialog.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Button;
}

namespace Dialogs
{
class CloseableDialog : public Dialog
{
public:
    Engine::Ref<Engine::Ui::Button> _closeButton;
    Engine::Ref<Engine::Ui::Button> _hideArea;

    /// A tap beside the panel no longer closes the dialog; the close button still does.
    void DisableHideArea();
    /// Presses the close button in code (the virtual Hide).
    void OnCloseButtonClick() { Hide(); }

protected:
    /// Binds the close button and the hide area. Overrides call it first.
    void OnEnable() override;
    /// Unbinds them. Overrides call it first.
    void OnDisable() override;

private:
    void HideFromButton() { Hide(); }
    void PlayClickSound();
};
} // namespace Dialogs
