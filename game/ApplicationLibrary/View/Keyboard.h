#pragma once
// The on-screen number keyboard: ten digit buttons, a delete and a hide button; it slides between its visible
// and hidden positions at 40 world units per second with the GameMovingObject on its object.
#include <memory>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Button;
}

namespace Corvinth::Hexmoor::Library::View
{
class GameMovingObject;

class Keyboard : public Engine::Behaviour
{
public:
    /// World units per second of the slide.
    static constexpr float SlideSpeed = 40.0f;

    class ICallback
    {
    public:
        virtual ~ICallback() = default;
        virtual void OnNumberInput(int number) = 0;
        virtual void OnDeleteNumber() = 0;
        virtual void OnVisibilityChanged(bool visible) = 0;
    };

    /// Who receives the keys; without one, keys are ignored with a warning.
    std::shared_ptr<ICallback> Callback;
    bool Visible() const { return _visible; }

    void InputNumber(int number);
    void DeleteNumber();
    void Show();
    /// Hides at the slide speed.
    void Hide();
    /// Hides over `duration` seconds; nothing when already hidden.
    void Hide(float duration);
    void HideImmediately() { Hide(0.0f); }

    /// Editor data: button i types the digit i.
    std::vector<Engine::Ref<Engine::Ui::Button>> _numberButtons;
    Engine::Ref<Engine::Ui::Button> _delButton;
    Engine::Ref<Engine::Ui::Button> _hideButton;
    Engine::Vector2 _hiddenPosition{};

protected:
    void OnCreate() override;
    void OnBegin() override;

private:
    void MoveTo(Engine::Vector2 target, float duration);

    Engine::Ref<GameMovingObject> _movingObject;
    Engine::Vector2 _visiblePosition{};
    bool _visible = true;
};
} // namespace Corvinth::Hexmoor::Library::View
