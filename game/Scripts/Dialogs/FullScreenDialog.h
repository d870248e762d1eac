#pragma once
// A full-screen dialog with a close button and a settings button; nothing in the game opens it yet.
#include "ApplicationLibrary/Dialogs/Dialog.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Button;
}

namespace Dialogs
{
class FullScreenDialog : public Dialog
{
public:
    Engine::Ref<Engine::Ui::Button> _closeButton;
    Engine::Ref<Engine::Ui::Button> _settingsButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCloseClick() { Hide(); }
    void OnSettingsClick();
};
} // namespace Dialogs
