#pragma once
// The templates of the inventory for the 720 x 1280 portrait screen: the inventory dialog (the dressed figure,
// the three slots and the skill tiles; the skills page with the upgrade cards), the item list with its cards
// and perk lines, and the skill upgrade dialog.
#include "Engine/Scene.h"

namespace Templates
{
Engine::Template PlayerCustomizationDialogTemplate();
Engine::Template EquipmentListViewTemplate();
/// One card of the item list (about 640 x 200).
Engine::Template EquipmentItemViewTemplate();
/// One perk line of a card.
Engine::Template PerkEntryTemplate();
Engine::Template SkillUpgradeDialogTemplate();
} // namespace Templates
