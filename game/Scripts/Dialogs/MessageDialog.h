#pragma once
// A header and a message on a panel that slides in from the right and out to the left over a dimming shadow, with
// an optional icon above the header: the "locked" and "open later" notices. Its tweens run on unscaled time, so
// it slides in and closes over a paused scene too.
#include <string>

#include "ApplicationLibrary/Dialogs/Dialog.h"
#include "Engine/ConfigLoader.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Engine::Ui

namespace Dialogs
{
class MessageDialog : public Dialog
{
public:
    static constexpr float MovingDuration = 0.35f;
    static constexpr float ShadowAlpha = 0.6f;

    Engine::Ref<Engine::Ui::Button> _closeButton;
    Engine::Ref<Engine::Ui::Image> _topIcon;
    Engine::Ref<Engine::Ui::Image> _shadowImage;
    Engine::Ref<Engine::Ui::Text> _header;
    Engine::Ref<Engine::Ui::Text> _message;
    /// The sliding panel.
    Engine::Ref<Engine::Ui::RectTransform> _child;
    Engine::Ref<Engine::Ui::Button> _misclickArea;
    bool _misclickCloseDialog = true;
    /// Only the x of the three anchors is used: the panel's start, rest and end.
    Engine::Ref<Engine::Ui::RectTransform> _rightPosition;
    Engine::Ref<Engine::Ui::RectTransform> _centerPosition;
    Engine::Ref<Engine::Ui::RectTransform> _leftPosition;

    MessageDialog& SetHeader(const std::string& header);
    MessageDialog& SetMessage(const std::string& message);
    /// Shows the icon above the header: the sprite, opaque white, at its native size.
    MessageDialog& SetTopIcon(Engine::SpriteRef sprite);

    const std::string& header() const { return _headerText; }
    const std::string& message() const { return _messageText; }
    bool hasTopIcon() const { return _topIconSet; }
    /// The panel is sliding out; the dialog hides when it arrives.
    bool exiting() const { return _exiting; }

protected:
    void OnEnable() override;
    void OnBegin() override;
    void OnDisable() override;

private:
    /// Shadow out and the panel to the left; the virtual Hide when the move completes.
    void Exit();
    static float XOf(const Engine::Ref<Engine::Ui::RectTransform>& anchor, float fallback);

    std::string _headerText;
    std::string _messageText;
    bool _topIconSet = false;
    bool _exiting = false;
};
} // namespace Dialogs
