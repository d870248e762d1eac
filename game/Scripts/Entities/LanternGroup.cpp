/*
 * Passes one switch-off on to each added lantern, skipping those that no longer exist.
 */
#include "Scripts/Entities/LanternGroup.h"

#include "Scripts/Entities/Lantern.h"

void LanternGroup::AddLantern(Lantern& lantern) { _lanterns.emplace_back(&lantern); }

void LanternGroup::TurnOff()
{
    for (auto& ref : _lanterns)
        if (auto* lantern = ref.Get())
            lantern->TurnOff();
}
