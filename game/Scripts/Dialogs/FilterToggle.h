#pragma once
// On a toggle: each change of the toggle's value is raised again with the toggle's sibling index. The engine's
// toggle is a closed class, so this sits beside it on the same object. Nothing listens yet.
#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Toggle;
}

namespace Dialogs
{
class FilterToggle : public Engine::Behaviour
{
public:
    /// (sibling index, is on).
    Engine::Event<int, bool> OnValueChanged;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnToggleChanged(bool isOn);

    Engine::Ref<Engine::Ui::Toggle> _toggle;
};
} // namespace Dialogs
