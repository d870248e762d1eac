#pragma once
// The configured booster kinds (assets/config/BoostersSetup.json): one entry per kind with its run time and its
// executed and finished keys. A missing file is one warning and an empty setup (every kind answers inactive);
// a duplicate kind keeps its first entry with a warning; a row with a run time of 0 or less is left out with an
// error naming the file and the row.
#include <string_view>
#include <vector>

#include "Engine/ConfigAsset.h"
#include "Scripts/Boosters/BoosterEntity.h"

namespace Boosters
{
class BoostersSetup : public Engine::ConfigAsset
{
public:
    static constexpr std::string_view AssetPath = "config/BoostersSetup.json";

    /// The asset file, checked as above. A malformed file or field throws Engine::ConfigError naming both.
    static BoostersSetup Load();
    /// As Load, from any file (tests, tools).
    static BoostersSetup LoadFile(const std::filesystem::path& file, const std::string& displayName = {});
    /// The asset file read once and kept (an empty setup, logged, when it cannot be read); copied by each panel.
    static const BoostersSetup& Shipped();

    void Read(Engine::ConfigReader& reader) override;
    /// Drops the rows the rules above refuse, logging each.
    void Validate();

    /// The first entry of that kind, or null.
    BoosterEntity* GetBoosterEntity(BoosterType type);
    const BoosterEntity* GetBoosterEntity(BoosterType type) const;

    std::vector<BoosterEntity> _boostersEntities;
};
} // namespace Boosters
