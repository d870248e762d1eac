/*
 * Shows the checked state on the toggle's own object, through its image and its canvas group.
 * Either component may be absent, and the other is still updated.
 */
#include "ApplicationLibrary/View/SpriteSwapToggleButton.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"

namespace Corvinth::Hexmoor::Library::View
{
void SpriteSwapToggleButton::UpdateState()
{
    if (auto* image = GetComponent<Engine::Ui::Image>())
        image->SetSprite(_isChecked ? _checkedSprite : _uncheckedSprite);
    if (auto* group = GetComponent<Engine::Ui::CanvasGroup>())
        group->SetAlpha(_isChecked ? CheckedAlpha : 1.0f);
}
} // namespace Corvinth::Hexmoor::Library::View
