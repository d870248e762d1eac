#pragma once
// A button that flips a checked state on every click. Subclasses show the state in UpdateState, which runs
// only when IsChecked is written: until then the toggle shows its editor state.
#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Button;
}

namespace Corvinth::Hexmoor::Library::View
{
class ToggleButton : public Engine::Behaviour
{
public:
    using CheckChangedHandler = Engine::Event<bool>::Handler;

    /// Raised on every write of IsChecked, also when the value did not change.
    Engine::Event<bool> OnCheckChanged;

    bool IsChecked() const { return _isChecked; }
    void SetIsChecked(bool value);
    Engine::Ui::Button* button() const { return _button.Get(); }

protected:
    virtual void UpdateState() = 0;
    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

    bool _isChecked = false;

private:
    void OnClick();

    Engine::Ref<Engine::Ui::Button> _button;
};
} // namespace Corvinth::Hexmoor::Library::View
