#pragma once
// An upgrades map of a test's own on which FOG, SPOOKY_PARTY and HAND are opened, each by one acquired upgrade.
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Entities/PerkType.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"

namespace GameTests
{
inline GameUpgradesMap::UpgradesMapSetup OpenedSkillsMap()
{
    using GameUpgradesMap::TrackType;
    std::vector<GameUpgradesMap::Track> tracks;
    for (auto [track, key] : {std::pair{TrackType::SKILL_FOG, "fog"}, std::pair{TrackType::SKILL_SPOOKY, "party"},
                              std::pair{TrackType::SKILL_HAND, "hand"}})
        tracks.emplace_back(track, std::vector<GameUpgradesMap::Upgrade>{GameUpgradesMap::Upgrade(
                                       {PerkType::skill_opened, 1}, GameUpgradesMap::UpgradeState::ACQUIRED,
                                       std::string("upgrade_open_") + key)});
    return GameUpgradesMap::UpgradesMapSetup(std::move(tracks));
}
} // namespace GameTests
