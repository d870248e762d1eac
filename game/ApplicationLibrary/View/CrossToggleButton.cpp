/*
 * Switches the cross object with each state update, on for unchecked, off for checked.
 */
#include "ApplicationLibrary/View/CrossToggleButton.h"

namespace Corvinth::Hexmoor::Library::View
{
void CrossToggleButton::UpdateState()
{
    if (auto* cross = _crossObject.Get())
        cross->SetActive(!_isChecked);
}
} // namespace Corvinth::Hexmoor::Library::View
