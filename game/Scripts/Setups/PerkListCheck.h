#pragma once
// Load-time check of perk lists: every perk kind at most once per row.
#include <functional>
#include <string>
#include <vector>

#include "Engine/ConfigLoader.h"
#include "Scripts/Entities/PerkType.h"

namespace Setups
{
/// Logs one error per perk kind that `perks` lists more than once (readers keep its first value), naming the
/// file, the row's field path and the perk. Returns the number of duplicates.
int ReportDuplicatePerks(const Engine::ConfigReader& row, const std::vector<PerkType>& perks);
} // namespace Setups
