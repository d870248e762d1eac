#pragma once
// The upgrades map as the rest of the game asks it: tracks of upgrades whose acquired perks change the spirit's
// and the skills' numbers, bought one after another with any of the four currencies. Only each upgrade's state is
// stored; no query caches anything. Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ApplicationLibrary/Common/Pair.h"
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

    /// The perk's standard icon.
    struct PerkIcon : CodeBase::ApplicationLibrary::Common::Pair<PerkType, Engine::SpriteRef>
    {
        void Read(Engine::ConfigReader& reader) { reader.Required("Key", Key).Required("Value", Value); }
    };

    static UpgradesMapSetup Load();
    void Read(Engine::ConfigReader& reader) override;

    /// Loads every upgrade's state from the session's store (each "upgrade_" + GUID; 0 gives the default).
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

    /// Some NOT_ACQUIRED upgrade costs at most the balance of its currency (tracks in list order, each from
    /// its last upgrade to its first).
    bool IsNextUpgradeCanBeAcquired() const;
    /// The standard icon of the perk; an empty reference when there is none.
    Engine::SpriteRef GetPerkIcon(PerkType perkType) const;
    /// The first upgrade with that key, in track and list order, or null.
    const Upgrade* FindUpgradeByKey(const std::string& key) const;
    Upgrade* FindUpgradeByKey(const std::string& key);
    /// Configuration tool: appends _addedUpgradesCount upgrades to track _trackNumber.
    void AddUpgradesToTrack();
    /// Configuration tool: gives every empty or repeated key a fresh one (each track from its last upgrade).
    void CheckUniqueKeys();
    void SetTrackNumber(int32_t value) { _trackNumber = value; }
    void SetAddedUpgradesCount(int32_t value) { _addedUpgradesCount = value; }
    void SetPerkIcons(std::vector<PerkIcon> icons) { _perkIcons = std::move(icons); }
    const std::vector<PerkIcon>& PerkIcons() const { return _perkIcons; }

    /// What a session keeps of the map: the map a test or a tool plays with in place of the context's.
    struct State
    {
        UpgradesMapSetup* current = nullptr;
    };
    static State& Own();
    /// The map the game plays with: the session's own when one was set, else the context's; null outside a
    /// session without a context.
    static UpgradesMapSetup* Current();
    /// Plays the session with that map (null: the context's again).
    static void SetCurrent(UpgradesMapSetup* map) { Own().current = map; }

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

    void Validate(const Engine::ConfigReader& reader) const;

    int32_t _trackNumber = 0;
    int32_t _addedUpgradesCount = 0;
    std::vector<Track> _tracks;
    std::vector<PerkIcon> _perkIcons;
    std::map<SKILLS, TrackType> _skillTracks;
};
} // namespace GameUpgradesMap
