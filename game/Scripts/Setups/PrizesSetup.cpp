/*
 * Loads the prize table, checks it against the staff, necklace and catcher catalogues, and looks
 * prizes up by type. The Load overload that takes catalogues runs Validate; the plain one, which
 * Current falls back on, does not.
 */
#include "Scripts/Setups/PrizesSetup.h"

#include <algorithm>
#include <string>

#include "Engine/Enum.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Setups/CatcherSetup.h"
#include "Scripts/Setups/NecklaceSetup.h"
#include "Scripts/Setups/StaffsSetup.h"

namespace Setups
{
PrizesSetup PrizesSetup::Load()
{
    PrizesSetup setup;
    setup.LoadAsset(AssetPath);
    return setup;
}

void PrizesSetup::Validate(const StaffsSetup& staffs, const NecklaceSetup& necklaces,
                           const CatcherSetup& catchers) const
{
    auto held = [&](EQUIPMENT id) {
        // Generic because the three catalogues have different row types; each needs only an
        // identifier field.
        auto has = [id](const auto& rows) {
            return std::any_of(rows.begin(), rows.end(), [id](const auto& row) { return row.identifier == id; });
        };
        return has(staffs.GetStaffs()) || has(necklaces.GetNecklaces()) || has(catchers.GetCatchers());
    };
    // Stops at the first row without a match, so one error names one row, by its zero-based index.
    for (size_t i = 0; i < _prizeEntities.size(); ++i)
        if (!held(_prizeEntities[i].EquipmentId))
            throw Engine::ConfigError(std::string(AssetPath) + ": _prizeEntities[" + std::to_string(i) +
                                      "].EquipmentId: " + Engine::EnumName(_prizeEntities[i].EquipmentId) + " (prize " +
                                      Engine::EnumName(_prizeEntities[i].Type) + ") is in no equipment catalogue");
}

PrizesSetup PrizesSetup::Load(const StaffsSetup& staffs, const NecklaceSetup& necklaces, const CatcherSetup& catchers)
{
    PrizesSetup setup = Load();
    setup.Validate(staffs, necklaces, catchers);
    return setup;
}

void PrizesSetup::Read(Engine::ConfigReader& reader) { reader.Field("_prizeEntities", _prizeEntities); }

PrizeEntity PrizesSetup::GetPrizeEntity(Dialogs::PrizeType type) const
{
    for (const PrizeEntity& entity : _prizeEntities)
        if (entity.Type == type)
            return entity;
    // The empty entry has type NONE, so callers can tell a miss by checking Type.
    return {};
}
const PrizesSetup& PrizesSetup::Current()
{
    if (const PrizesSetup* setup = Core::Context::PrizesSetup())
        return *setup;
    // Initialised on the first call that finds no context asset, then shared by later ones. If
    // Load throws, the next such call tries again.
    static const PrizesSetup shipped = Load();
    return shipped;
}
} // namespace Setups
