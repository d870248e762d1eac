#pragma once
// The staff catalogue (assets/config/StaffsSetup.json); Utils::EquipmentUtils builds its items from it.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/ConfigAsset.h"
#include "Scripts/Entities/EQUIPMENT.h"
#include "Scripts/Entities/PerkPair.h"

namespace Setups
{
struct StaffStruct
{
    EQUIPMENT identifier = EQUIPMENT::NONE;
    std::string nameId;
    double cost = 0.0;
    /// Kept in the asset; the running game does not read it.
    float speed = 0.0f;
    bool isForLeasing = false;
    /// Kept with the item, not read (rentals last the timed-bonus duration).
    int64_t leasingSeconds = 0;
    bool isPremShop = false;
    /// Each PerkType at most once.
    std::vector<PerkPair> perks;

    void Read(Engine::ConfigReader& reader);
};

class StaffsSetup : public Engine::ConfigAsset
{
public:
    static constexpr std::string_view AssetPath = "config/StaffsSetup.json";

    /// A perk listed twice in one row is logged with the asset, row and perk; the first value is kept.
    static StaffsSetup Load();
    void Read(Engine::ConfigReader& reader) override;

    const std::vector<StaffStruct>& GetStaffs() const { return staffs; }
    /// Fields of the first row with that identifier; the zero value when none matches.
    std::string GetName(EQUIPMENT identifier) const;
    float GetSpeed(EQUIPMENT identifier) const;
    double GetCost(EQUIPMENT identifier) const;
    bool GetLeasingState(EQUIPMENT identifier) const;
    bool GetPremShopState(EQUIPMENT identifier) const;

    std::vector<StaffStruct> staffs;
};
} // namespace Setups
