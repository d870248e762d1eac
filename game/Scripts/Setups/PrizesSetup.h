#pragma once
// The prizes of the level end and the seasons. The asset is assets/config/PrizesSetup.json.
#include <string_view>
#include <vector>

#include "Engine/ConfigAsset.h"
#include "Scripts/Setups/PrizeEntity.h"

namespace Setups
{
class CatcherSetup;
class NecklaceSetup;
class StaffsSetup;

class PrizesSetup : public Engine::ConfigAsset
{
public:
    static constexpr std::string_view AssetPath = "config/PrizesSetup.json";

    /// The asset over the class defaults (no prizes). A missing file gives the defaults and one warning; a
    /// malformed file or field throws Engine::ConfigError naming the file and the field.
    static PrizesSetup Load();
    /// The context's asset, or without a game context the shipped asset, loaded once.
    static const PrizesSetup& Current();
    void Read(Engine::ConfigReader& reader) override;

    /// Every row names an item one of the equipment catalogues holds; else throws Engine::ConfigError naming the
    /// file and the row's field.
    void Validate(const StaffsSetup& staffs, const NecklaceSetup& necklaces, const CatcherSetup& catchers) const;
    /// The asset, checked against the equipment catalogues.
    static PrizesSetup Load(const StaffsSetup& staffs, const NecklaceSetup& necklaces, const CatcherSetup& catchers);

    /// The first entry of that type; an all-zero entry (NONE, NONE, 0) when none.
    PrizeEntity GetPrizeEntity(Dialogs::PrizeType type) const;

    std::vector<PrizeEntity> _prizeEntities;
};
} // namespace Setups
