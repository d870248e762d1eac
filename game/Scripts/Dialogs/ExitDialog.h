#pragma once
// Asks whether to leave the game: from its first frame the close button hides it and OK quits the application.
#include "ApplicationLibrary/Dialogs/Dialog.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Button;
}

namespace Dialogs
{
class ExitDialog : public Dialog
{
public:
    Engine::Ref<Engine::Ui::Button> _btnOk;
    Engine::Ref<Engine::Ui::Button> _btnClose;

    void OnOkButtonClick();
    /// The close button's action (the virtual Hide).
    void OnCloseButtonClick() { Hide(); }

protected:
    void OnBegin() override;
};
} // namespace Dialogs
