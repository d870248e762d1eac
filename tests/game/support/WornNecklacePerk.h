#pragma once
// Gives the necklace a fresh game wears a money perk of its own, on the shipped necklace catalogue, and checks
// that the perk sources see it.
#include <memory>

#include <gtest/gtest.h>

#include "Scripts/Entities/Necklace.h"
#include "Scripts/Entities/PerkType.h"
#include "Scripts/Setups/NecklaceSetup.h"
#include "Scripts/Utils/EquipmentUtils.h"
#include "Scripts/Utils/PerkSources.h"

namespace GameTests
{
/// Call under ASSERT_NO_FATAL_FAILURE.
inline void GiveWornNecklaceMoneyPerk(double percent)
{
    auto necklaces = std::make_shared<Setups::NecklaceSetup>(Setups::NecklaceSetup::Load());
    Utils::EquipmentUtils::SetNecklacesSetup(necklaces);
    Utils::EquipmentUtils::Initialize();
    const EQUIPMENT worn = Utils::EquipmentUtils::CurrentNecklace()->Identifier();
    for (auto& row : necklaces->necklaces)
        if (row.identifier == worn)
            row.perks = {{PerkType::increasing_money_percent, percent}};
    Utils::EquipmentUtils::SetNecklacesSetup(necklaces);
    Utils::EquipmentUtils::Initialize();
    ASSERT_DOUBLE_EQ(Utils::PerkSources::CurrentNecklacePerk(PerkType::increasing_money_percent), percent);
}
} // namespace GameTests
