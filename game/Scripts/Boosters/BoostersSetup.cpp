/*
 * Loads the table of booster kinds, drops the rows that cannot be used and looks entries up by
 * kind. Load and LoadFile both read first and then validate, so lookups work on a list with one
 * entry per kind and run times above 0. Shipped wraps Load for the game and turns a failure into
 * an empty setup.
 */
#include "Scripts/Boosters/BoostersSetup.h"

#include <set>

#include "Engine/Log.h"

namespace Boosters
{
void BoostersSetup::Read(Engine::ConfigReader& reader)
{
    reader.Field("_boostersEntities", _boostersEntities);
    reader.WarnUnknownFields();
}

void BoostersSetup::Validate()
{
    const std::string file = sourceName().empty() ? std::string("BoostersSetup") : sourceName();
    std::vector<BoosterEntity> kept;
    std::set<BoosterType> seen;
    for (size_t row = 0; row < _boostersEntities.size(); ++row)
    {
        const BoosterEntity& entity = _boostersEntities[row];
        const std::string where = file + ": _boostersEntities[" + std::to_string(row) + "]";
        // Checked before the kind is noted as seen, so a refused row does not block a later one:
        // RAVEN with 0 seconds followed by RAVEN with 30 keeps the second. Row numbers in the log
        // count from 0.
        if (entity.DurationSeconds <= 0)
        {
            Engine::Log::Error("[Boosters] " + where + ".DurationSeconds: must be above 0, got " +
                               std::to_string(entity.DurationSeconds) + "; the row is left out");
            continue;
        }
        if (!seen.insert(entity.Type).second)
        {
            Engine::Log::Warning("[Boosters] " + where + ".Type: " + Engine::EnumName(entity.Type) +
                                 " is configured twice; the first entry is kept");
            continue;
        }
        kept.push_back(entity);
    }
    _boostersEntities = std::move(kept);
}

BoostersSetup BoostersSetup::Load()
{
    BoostersSetup setup;
    setup.LoadAsset(AssetPath);
    setup.Validate();
    return setup;
}

BoostersSetup BoostersSetup::LoadFile(const std::filesystem::path& file, const std::string& displayName)
{
    BoostersSetup setup;
    setup.LoadAssetFile(file, displayName);
    setup.Validate();
    return setup;
}

const BoostersSetup& BoostersSetup::Shipped()
{
    // Built on the first call and kept until the program ends. A failed read is kept too: the file
    // is not tried again.
    static const BoostersSetup setup = [] {
        try
        {
            return Load();
        }
        catch (const std::exception& e)
        {
            Engine::Log::Error(std::string("[Boosters] ") + e.what());
            return BoostersSetup{};
        }
    }();
    return setup;
}

// The pointer goes into the vector, so it holds only until the list is changed or replaced.
BoosterEntity* BoostersSetup::GetBoosterEntity(BoosterType type)
{
    for (auto& entity : _boostersEntities)
        if (entity.Type == type)
            return &entity;
    return nullptr;
}

const BoosterEntity* BoostersSetup::GetBoosterEntity(BoosterType type) const
{
    // The cast only reuses the search above, which changes nothing.
    return const_cast<BoostersSetup*>(this)->GetBoosterEntity(type);
}
} // namespace Boosters
