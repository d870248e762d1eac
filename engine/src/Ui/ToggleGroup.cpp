/*
 * Tracks registered toggles and turns the others off when one comes on. Toggles register and
 * report themselves, and the group calls back into them. ActiveToggles lets a toggle find out
 * whether it is the last one on.
 */
#include "Engine/Ui/ToggleGroup.h"

#include <algorithm>

#include "Engine/Ui/Toggle.h"

namespace Engine::Ui
{
void ToggleGroup::RegisterToggle(Toggle& toggle)
{
    std::erase_if(_toggles, [](const Ref<Toggle>& t) { return !t; });
    for (auto& t : _toggles)
        if (t.Get() == &toggle)
            return;
    _toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle)
{
    std::erase_if(_toggles, [&toggle](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle)
{
    // Listeners run by SetIsOn may register or unregister toggles, so the loop works on a copy.
    auto snapshot = _toggles;
    for (auto& ref : snapshot)
        if (Toggle* t = ref.Get(); t && t != &toggle && t->isOn())
            t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> out;
    for (auto& ref : _toggles)
        if (Toggle* t = ref.Get(); t && t->isOn())
            out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    // Toggle::Set refuses to turn off the last toggle while switching off is disallowed, so the
    // flag is lifted for the loop.
    bool allow = _allowSwitchOff;
    _allowSwitchOff = true;
    auto snapshot = _toggles;
    for (auto& ref : snapshot)
        if (Toggle* t = ref.Get())
        {
            if (sendCallback)
                t->SetIsOn(false);
            else
                t->SetIsOnWithoutNotify(false);
        }
    _allowSwitchOff = allow;
}
} // namespace Engine::Ui
