#pragma once
// At most one toggle of a group is on.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Toggle;

class ToggleGroup final : public Behaviour
{
public:
    explicit ToggleGroup(bool allowSwitchOff = false) : _allowSwitchOff(allowSwitchOff) {}
    /// Whether the toggle that is on may be switched off by a tap (leaving none on). Default false.
    bool allowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    /// Switches every other member off (with notification).
    void NotifyToggleOn(Toggle& toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    bool _allowSwitchOff;
    std::vector<Ref<Toggle>> _toggles;
};
} // namespace Engine::Ui
