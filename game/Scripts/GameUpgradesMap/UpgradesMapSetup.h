#pragma once
// The upgrades map as the rest of the game asks it: tracks of upgrades whose acquired perks change the spirit's
// and the skills' numbers. A minimal model (tracks, upgrades, stored states) with every perk query; the board,
// prices and purchases come with the upgrades-map screen. Main thread only.
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "Engine/ConfigAsset.h"
#include "Scripts/Entities/PerkType.h"
#include "Scripts/Entities/SKILLS.h"
#include "Scripts/GameUpgradesMap/Track.h"

namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}

namespace GameUpgradesMap
{
class UpgradesMapSetup : public Engine::ConfigAsset
{
public:
    static constexpr std::string_view AssetPath = "config/UpgradesMapSetup.json";

    UpgradesMapSetup();
    explicit UpgradesMapSetup(std::vector<Track> tracks);

    static UpgradesMapSetup Load();
    void Read(Engine::ConfigReader& reader) override;

    /// Loads every upgrade's state from the context's store (each "upgrade_" + GUID; 0 gives the default).
    void Initialize();
    /// The same from the given store.
    void Initialize(const CodeBase::ApplicationLibrary::Data::IDataService& data);

    // ---- Sums and presence ----
    /// Sum of the acquired upgrades' values of that perk over every track (NONE) or the first track of that
    /// type; the sum when it is above 0, else defaultValue.
    double GetSumPerkValue(PerkType perkType, double defaultValue, TrackType trackType) const;
    bool IsSkillAcquired(SKILLS skill) const;
    bool IsSkillLevelUpAcquired(SKILLS skill) const;
    bool IsWhiteMembersBarrierAcquired() const;
    bool IsPerkValuePositive(PerkType perkType, TrackType trackType) const;

    // ---- Folds over one track (a missing track leaves the value as it is) ----
    double GetUpgradedSkillDamage(SKILLS skill, double sourceDamage) const;
    double GetUpgradedSkillCooldown(SKILLS skill, double sourceCooldown) const;
    double GetUpgradedFogDuration(double sourceDuration) const;
    double GetUpgradedSpookyWaveRadius(double sourceRadius) const;
    /// Rounded to the nearest integer, ties to even.
    int32_t GetUpgradedWhiteMembersCount(double sourceCount) const;
    double GetUpgradedWhiteMembersSpeed(double sourceSpeed) const;
    double GetUpgradedPlayerDamage(double sourceDamage) const;
    double GetUpgradedTapRadius(double sourceRadius) const;
    double GetUpgradedPlayerAttackSpeed(double sourceSpeed) const;
    double GetUpgradedSkillsDamage(double sourceDamage) const;
    double GetUpgradedSkillsCooldown(double sourceCooldown) const;

    /// The first track of that type, or null.
    const Track* FindTrack(TrackType type) const;
    Track* FindTrack(TrackType type);
    /// The upgrades of all tracks, track by track.
    std::vector<const Upgrade*> GetAllUpgrades() const;
    const std::vector<Track>& Tracks() const { return _tracks; }
    std::vector<Track>& Tracks() { return _tracks; }

    /// SPOOKY_PARTY -> SKILL_SPOOKY, FOG -> SKILL_FOG, HAND -> SKILL_HAND.
    const std::map<SKILLS, TrackType>& SkillTracks() const { return _skillTracks; }

private:
    double Fold(TrackType track, double source, PerkType unitsPerk, PerkType percentsPerk,
                Track::PerkValueAction action) const;
    const Track* SkillTrack(SKILLS skill) const;

    std::vector<Track> _tracks;
    std::map<SKILLS, TrackType> _skillTracks;
};
} // namespace GameUpgradesMap
