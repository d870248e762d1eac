/*
 * Switches the arrow through a reference that may be empty, and then does nothing.
 */
#include "Scripts/Entities/StaticBooster.h"

#include "Engine/GameObject.h"

namespace Entities
{
void StaticBooster::SetArrow(Engine::GameObject* arrow) { _adArrow = arrow; }

void StaticBooster::Refresh(bool videoAvailable)
{
    if (auto* arrow = _adArrow.Get())
        arrow->SetActive(videoAvailable);
}
} // namespace Entities
