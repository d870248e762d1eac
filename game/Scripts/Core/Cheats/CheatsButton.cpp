/*
 * Uses the button from the definition or, when none was given, looks one up on its own object in
 * OnCreate; each update applies the enable test to it.
 */
#include "Scripts/Core/Cheats/CheatsButton.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"

namespace Core::Cheats
{
CheatsButton::CheatsButton(const CheatsButtonDef& def)
    : CheatsCaptionedElement(def.captionLabel, 200), Button(def.button)
{
}

void CheatsButton::OnCreate()
{
    RectTransform();
    if (!Button)
        Button = GetComponent<Engine::Ui::Button>();
}

void CheatsButton::OnUpdate() { FollowEnableTest(Button.Get(), IsEnabledCallback); }
} // namespace Core::Cheats
