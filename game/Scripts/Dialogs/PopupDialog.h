#pragma once
// A small speech-bubble pop-up (not a Dialog): header, description, formula line, header icon and an optional
// confirm button. It grows from SourceScale when shown; any pointer press on the bus (ON_POINTER_DOWN) shrinks it
// back and hides it, as does the confirm button after running its action. Hiding raises onHidden and destroys it.
// The caller makes the copy of its template. Its scale tweens run on unscaled time.
#include <functional>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/ConfigLoader.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Tweens.h"

namespace Engine::Ui
{
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Engine::Ui

namespace Dialogs
{
class PopupDialog : public Engine::Behaviour
{
public:
    static constexpr float ShowAnimationDuration = 0.25f;
    static constexpr Engine::Vector3 SourceScale{0.3f, 0.15f, 1.0f};

    Engine::Ref<Engine::Ui::RectTransform> _background;
    Engine::Ref<Engine::Ui::Button> _closeButton;
    Engine::Ref<Engine::Ui::Button> _confirmButton;
    Engine::Ref<Engine::Ui::Image> _headerIcon;
    Engine::Ref<Engine::Ui::Image> _confirmButtonIcon;
    Engine::Ref<Engine::Ui::Text> _header;
    Engine::Ref<Engine::Ui::Text> _description;
    Engine::Ref<Engine::Ui::Text> _formula;
    Engine::Ref<Engine::Ui::Text> _confirmButtonText;
    /// Raised by Hide, before the pop-up's object goes.
    Engine::Event<> onHidden;

    Engine::Ui::Text* Header() const { return _header.Get(); }
    Engine::Ui::Text* ConfirmButtonText() const { return _confirmButtonText.Get(); }
    Engine::Ui::Button* ConfirmButton() const { return _confirmButton.Get(); }

    PopupDialog& Inflate(const std::string& header, const std::string& description, const std::string& formula);
    PopupDialog& AddHeaderIcon(Engine::SpriteRef sprite);
    /// Shows the confirm button with that text and icon; a press runs the action, then the pop-up shrinks and hides.
    PopupDialog& AddConfirmButton(const std::string& buttonText, std::function<void()> onButtonClick,
                                  Engine::SpriteRef icon);
    PopupDialog& AddOnHiddenListener(std::function<void()> listener);
    /// Adds the angles (degrees; only z turns a 2D rectangle) to the background's local rotation.
    PopupDialog& RotateBackground(Engine::Vector3 eulerAngles);

    /// Grows to full size.
    Engine::Tween ShowAnimated();
    /// Shrinks back to SourceScale.
    Engine::Tween Minimize();
    /// The tap sound, onHidden, and the pop-up's object is destroyed.
    void Hide();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnConfirmClick();
    void OnMissClick();
    void MinimizeThenHide();

    std::function<void()> _onConfirmButtonClick;
};
} // namespace Dialogs
