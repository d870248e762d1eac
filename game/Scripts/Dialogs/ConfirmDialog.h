#pragma once
// Asks the player to confirm: a header, a message and an OK button that runs an action. The dialog grows in from
// nothing over a dimming shadow (unscaled time). OK switches itself off and runs the action, and the dialog stays
// open: the action decides what follows. Close and a tap beside the panel play the tap sound and hide it.
#include <functional>
#include <string>

#include "ApplicationLibrary/Dialogs/Dialog.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Button;
class Image;
class Text;
} // namespace Engine::Ui

namespace Dialogs
{
class ConfirmDialog : public Dialog
{
public:
    static constexpr float ShadowAlpha = 0.6f;

    Engine::Ref<Engine::Ui::Button> _okButton;
    Engine::Ref<Engine::Ui::Button> _closeButton;
    Engine::Ref<Engine::Ui::Button> _missclickArea;
    Engine::Ref<Engine::Ui::Text> _header;
    Engine::Ref<Engine::Ui::Text> _message;
    Engine::Ref<Engine::Ui::Text> _okButtonText;
    Engine::Ref<Engine::Ui::Image> _shadowImage;
    /// Seconds of the grow and the shadow fade.
    float _duration = 0.3f;

    /// Keeps the OK action and sets the header, message and OK-button texts.
    void Initialize(std::function<void()> onClickOkButton, const std::string& header, const std::string& message,
                    const std::string& okButtonText);

    bool HasOkAction() const { return static_cast<bool>(_onClick); }

protected:
    /// Base first; remembers the dialog's scale.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnOkButtonClick();
    void OnCloseClick();

    std::function<void()> _onClick;
    Engine::Vector3 _defaultScale{1.0f, 1.0f, 1.0f};
};
} // namespace Dialogs
