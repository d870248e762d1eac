/*
 * Keeps the creature list in the game state and mirrors each caught flag in the data service.
 * Initialize fills the list and restores the flags; until it runs the list is empty, so lookups
 * give null, setters change nothing and counts are 0. Writes go through SetCreatureState, which
 * keeps memory and storage in step.
 */
#include "Scripts/Utils/CreaturesUtils.h"

#include <string>

#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Error.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Hall/CreatureFearsCollector.h"

namespace Utils
{
namespace
{
// The key holds the enum's number, so renumbering CREATURES would detach flags already saved.
std::string CreatureKey(CREATURES creature)
{
    return std::string(CreaturesUtils::STR_CREATURES) + std::to_string(static_cast<int32_t>(creature));
}
} // namespace

CreaturesUtils::State& CreaturesUtils::Own() { return Core::State().creatures; }

void CreaturesUtils::Initialize()
{
    auto& data = Core::State().data;
    Own()._creatures.clear();
    // The full list has to exist before flags are restored, because SetCreatureState ignores a
    // creature it cannot find.
    for (CREATURES creature : CatalogueOrder)
        Own()._creatures.emplace_back(creature, false);
    for (CREATURES creature : CatalogueOrder)
        if (data.GetLong(CreatureKey(creature)) != 0)
        {
            SetCreatureState(creature, true);
            CreatureFearsCollector::ActivateCountdownIfNeed();
        }
}

// The pointer aims into the list itself, so it must not be held across another Initialize, which
// clears that list.
Assets::Scripts::Entities::Creature* CreaturesUtils::GetCreature(CREATURES creature)
{
    if (creature == CREATURES::NONE)
        return nullptr;
    for (auto& entry : Own()._creatures)
        if (entry.GetCreature() == creature)
            return &entry;
    return nullptr;
}

bool CreaturesUtils::GetCreatureState(CREATURES creature)
{
    const Creature* entry = GetCreature(creature);
    return entry && entry->GetState();
}

void CreaturesUtils::SetCreatureState(CREATURES creature, bool state)
{
    Creature* entry = GetCreature(creature);
    if (!entry)
        return;
    entry->SetState(state);
    Core::State().data.SetLong(CreatureKey(creature), state ? 1 : 0);
}

void CreaturesUtils::CatchCreature(CREATURES creature)
{
    SetCreatureState(creature, true);
    CreatureFearsCollector::ActivateCountdownIfNeed();
}

void CreaturesUtils::SetAllCreaturesState(bool state)
{
    for (auto& entry : Own()._creatures)
        SetCreatureState(entry.GetCreature(), state);
}

int32_t CreaturesUtils::GetCountCreaturesPrisoners()
{
    int32_t count = 0;
    for (const auto& entry : Own()._creatures)
        if (entry.GetState())
            ++count;
    return count;
}

int32_t CreaturesUtils::GetMaxCreaturesPrisoners() { return static_cast<int32_t>(Own()._creatures.size()); }

// With the first two creatures caught and the third not, this returns the third, even if later
// ones are caught.
CREATURES CreaturesUtils::GetNextCreatureForCatching()
{
    for (const auto& entry : Own()._creatures)
        if (!entry.GetState())
            return entry.GetCreature();
    return CREATURES::NONE;
}

double CreaturesUtils::GetCurrentFearsSavings()
{
    double sum = 0.0;
    // Uncaught creatures are asked too; what they add is up to CreatureFearsCollector.
    for (const auto& entry : Own()._creatures)
        sum += CreatureFearsCollector::GetCurrentSavings(entry.GetCreature());
    return sum;
}

} // namespace Utils
