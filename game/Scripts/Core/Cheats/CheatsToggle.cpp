/*
 * Hands the toggle and its IsEnabledCallback to the base's FollowEnableTest on each update, so the
 * test is polled.
 */
#include "Scripts/Core/Cheats/CheatsToggle.h"

#include "Engine/Ui/Text.h"
#include "Engine/Ui/Toggle.h"

namespace Core::Cheats
{
CheatsToggle::CheatsToggle(const CheatsToggleDef& def)
    : CheatsCaptionedElement(def.captionLabel, 250), Toggle(def.toggle)
{
}

void CheatsToggle::OnUpdate() { FollowEnableTest(Toggle.Get(), IsEnabledCallback); }
} // namespace Core::Cheats
