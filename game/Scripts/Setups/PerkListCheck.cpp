/*
 * Finds perks repeated within one row's list, logs each repeat and returns their count, leaving
 * the list unchanged.
 */
#include "Scripts/Setups/PerkListCheck.h"

#include <algorithm>

#include "Engine/Log.h"

namespace Setups
{
int ReportDuplicatePerks(const Engine::ConfigReader& row, const std::vector<PerkType>& perks)
{
    int duplicates = 0;
    for (size_t i = 0; i < perks.size(); ++i)
    {
        // Searches only the entries before i, so the first occurrence never counts: A, B, A, A
        // logs twice and returns 2.
        const bool seenBefore = std::find(perks.begin(), perks.begin() + static_cast<std::ptrdiff_t>(i), perks[i]) !=
                                perks.begin() + static_cast<std::ptrdiff_t>(i);
        if (!seenBefore)
            continue;
        ++duplicates;
        Engine::Log::Error(row.file() + ": " + row.pathText() + ": perk " + Engine::EnumName(perks[i]) +
                           " is listed more than once; the first value is kept");
    }
    return duplicates;
}
} // namespace Setups
