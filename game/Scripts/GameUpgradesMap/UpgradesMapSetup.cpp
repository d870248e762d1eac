/*
 * Holds the configured tracks and answers what their upgrades do to the game's numbers: damage,
 * cooldowns, durations, radii and counts. Read takes in the configuration and validates it, and
 * Initialize then gives each upgrade its index and stored state, which the queries rely on. The
 * GetUpgraded methods share one path: find a track by type or skill, let it apply its perks to the
 * source value, and return the source unchanged when there is no such track. Current picks the
 * instance in use, the one in the game state before the one in Context.
 */
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <set>
#include <sstream>

#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Log.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace GameUpgradesMap
{
namespace
{
// A store that holds nothing and drops what it is given. Its GetLong answers 0, which makes
// Upgrade::Initialize fall back to the default state, so Validate can number copies of upgrades
// without reading saved data. The Append methods answer as if the old value were 0: appending 5
// returns 5.
class NoStore final : public CodeBase::ApplicationLibrary::Data::IDataService
{
public:
    std::string GetString(std::string_view) const override { return {}; }
    void SetString(std::string_view, std::string) override {}
    int64_t GetLong(std::string_view) const override { return 0; }
    void SetLong(std::string_view, int64_t) override {}
    int64_t AppendLong(std::string_view, int64_t value) override { return value; }
    double GetDouble(std::string_view) const override { return 0.0; }
    void SetDouble(std::string_view, double) override {}
    double AppendDouble(std::string_view, double value) override { return value; }
    Engine::DateTime GetDateTime(std::string_view) const override { return Engine::DateTime::MinValue(); }
    void SetDateTime(std::string_view, Engine::DateTime) override {}
};

/// Nearest integer, a half going to the even neighbour; NaN gives 0 and the ends of int32 bound the result.
int32_t RoundHalfToEven(double value)
{
    // Tested first because comparisons with NaN are false: it would slip past both bounds below
    // and reach the cast.
    if (std::isnan(value))
        return 0;
    double floor = std::floor(value);
    double fraction = value - floor;
    double rounded = floor;
    // 2.5 has the even floor 2 and stays there; 3.5 has the odd floor 3 and goes to 4. For -2.5
    // the floor is -3, where fmod gives -1, so the result is -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0))
        rounded = floor + 1.0;
    // The bounds are applied before the cast, since converting a double outside the range of int32
    // is undefined. Infinities end here too: their fraction is NaN, so they arrive unrounded and
    // take the nearest bound.
    if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(rounded);
}
// Accepts "upgrade_" plus 36 characters, 44 in all, with dashes after 8, 12, 16 and 20 hex digits.
// Upper-case digits are refused. The length is tested first, which keeps the indexing in the loop
// within the string.
bool IsGuidKey(const std::string& key)
{
    const std::string_view prefix = Upgrade::IdPrefix;
    if (key.size() != prefix.size() + 36 || key.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (size_t i = 0; i < 36; ++i)
    {
        const char c = key[prefix.size() + i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}
} // namespace

// The table SkillTrack uses to get from a skill to its track. A skill left out of it counts as not
// acquired, and its values come back unchanged.
UpgradesMapSetup::UpgradesMapSetup()
    : _skillTracks{{SKILLS::SPOOKY_PARTY, TrackType::SKILL_SPOOKY},
                   {SKILLS::FOG, TrackType::SKILL_FOG},
                   {SKILLS::HAND, TrackType::SKILL_HAND}}
{
}

// Goes through the default constructor so that the skill table is filled as well. The tracks are
// taken as given; Validate runs only from Read.
UpgradesMapSetup::UpgradesMapSetup(std::vector<Track> tracks) : UpgradesMapSetup() { _tracks = std::move(tracks); }

UpgradesMapSetup UpgradesMapSetup::Load()
{
    UpgradesMapSetup setup;
    setup.LoadAsset(AssetPath);
    return setup;
}

void UpgradesMapSetup::Read(Engine::ConfigReader& reader)
{
    reader.Field("_trackNumber", _trackNumber)
        .Field("_addedUpgradesCount", _addedUpgradesCount)
        .Field("_tracks", _tracks)
        .Field("_perkIcons", _perkIcons);
    // Comes last because the checks follow references between tracks and need the whole list.
    Validate(reader);
}

// Reports problems through the reader and changes nothing, working on copies where an index is
// needed. The first pass checks each upgrade's own fields and the track it opens, the second
// resolves the source keys.
void UpgradesMapSetup::Validate(const Engine::ConfigReader& reader) const
{
    auto fail = [&](const Track& track, const Upgrade* upgrade, const std::string& problem) {
        std::ostringstream text;
        text << "track " << Engine::EnumName(track.Type());
        if (upgrade)
            text << ", upgrade " << upgrade->structureCounter() << " \"" << upgrade->Key() << "\"";
        text << ": " << problem;
        reader.Fail(text.str());
    };
    // These tracks are looked up by type in the queries below, where a missing one would not raise
    // an error but quietly give source values.
    for (TrackType required : {TrackType::MAIN, TrackType::SKILL_SPOOKY, TrackType::SKILL_HAND, TrackType::SKILL_FOG,
                               TrackType::WHITE_MEMBERS})
        if (!FindTrack(required))
            reader.Fail("_tracks: required track " + Engine::EnumName(required) + " is missing");
    std::set<std::string> keys;
    for (const auto& track : _tracks)
    {
        if (track.Upgrades().empty())
            fail(track, nullptr, "the track holds no upgrade");
        int32_t index = 0;
        for (const auto& upgrade : track.Upgrades())
        {
            // The index is not set before Initialize: report it from the list.
            Upgrade indexed = upgrade;
            // Applied to the copy, so the configured upgrade keeps its state and index. The index
            // starts again at 0 in each track.
            indexed.Initialize(track.Type(), index++, NoStore());
            const Upgrade* at = &indexed;
            if (!IsGuidKey(upgrade.Key()))
                fail(track, at, "_key is not \"upgrade_\" followed by a lower-case 36-character GUID");
            // The set spans all tracks, because the key is also where the state is stored: two
            // upgrades with one key would share a single saved state.
            if (!keys.insert(upgrade.Key()).second)
                fail(track, at, "_key is used by another upgrade");
            const auto currency = upgrade.Currency();
            if (currency != Utils::ResourceType::MONEY && currency != Utils::ResourceType::PREM_MONEY &&
                currency != Utils::ResourceType::STARS && currency != Utils::ResourceType::DREAMS)
                fail(track, at, "_currency must be MONEY, PREM_MONEY, STARS or DREAMS");
            // A price of 0 is allowed. The finite test is needed besides the comparison, since NaN
            // is not less than 0 and would pass it.
            if (!std::isfinite(upgrade.Price()) || upgrade.Price() < 0.0)
                fail(track, at, "_price must be a finite number of 0 or more");
            if (upgrade.OpenedTrack() != TrackType::NONE && !FindTrack(upgrade.OpenedTrack()))
                fail(track, at, "_openedTrack " + Engine::EnumName(upgrade.OpenedTrack()) + " names no track");
        }
    }
    for (const auto& track : _tracks)
    {
        int32_t index = 0;
        for (const auto& upgrade : track.Upgrades())
        {
            Upgrade indexed = upgrade;
            indexed.Initialize(track.Type(), index++, NoStore());
            // An empty key means that the upgrade has no source; any other must belong to an
            // upgrade somewhere in the map, not necessarily in the same track.
            if (!upgrade.SourceUpgradeKey().empty() && !FindUpgradeByKey(upgrade.SourceUpgradeKey()))
                fail(track, &indexed, "_sourceUpgrade \"" + upgrade.SourceUpgradeKey() + "\" names no upgrade");
        }
    }
}

void UpgradesMapSetup::Initialize() { Initialize(Core::State().data); }

UpgradesMapSetup::State& UpgradesMapSetup::Own() { return Core::State().upgradesMap; }

// HasState is asked first because Own reaches into the game state. An instance registered there
// takes precedence over the Context's. Callers test the result for null.
UpgradesMapSetup* UpgradesMapSetup::Current()
{
    if (Core::HasState() && Own().current)
        return Own().current;
    return Core::Context::UpgradesMapSetup();
}

// True as soon as one NOT_ACQUIRED upgrade of some track is affordable. Each price is compared
// with the full balance on its own: two upgrades at 80 both count with 100 in hand. Locked
// upgrades are passed over, whatever they cost.
bool UpgradesMapSetup::IsNextUpgradeCanBeAcquired() const
{
    for (const auto& track : _tracks)
        for (auto it = track.Upgrades().rbegin(); it != track.Upgrades().rend(); ++it)
            if (it->State() == UpgradeState::NOT_ACQUIRED && it->IsCanBeAcquired())
                return true;
    return false;
}

// The first entry for the perk type wins if there are several; a type without an entry gives an
// empty reference.
Engine::SpriteRef UpgradesMapSetup::GetPerkIcon(PerkType perkType) const
{
    for (const auto& pair : _perkIcons)
        if (pair.Key == perkType)
            return pair.Value;
    return {};
}

// Searches track by track and gives null for an unknown key. The pointer leads into the track's
// own list, so it is good only while that list is not changed.
const Upgrade* UpgradesMapSetup::FindUpgradeByKey(const std::string& key) const
{
    for (const auto& track : _tracks)
        for (const auto& upgrade : track.Upgrades())
            if (upgrade.Key() == key)
                return &upgrade;
    return nullptr;
}

Upgrade* UpgradesMapSetup::FindUpgradeByKey(const std::string& key)
{
    // Shares the search of the const overload. Casting const away is allowed here because this
    // object is itself not const.
    return const_cast<Upgrade*>(static_cast<const UpgradesMapSetup*>(this)->FindUpgradeByKey(key));
}

void UpgradesMapSetup::AddUpgradesToTrack()
{
    // With 5 tracks the valid numbers are 0 to 4. Anything else is logged and leaves the tracks
    // untouched.
    if (_trackNumber < 0 || _trackNumber >= static_cast<int32_t>(_tracks.size()))
    {
        Engine::Log::Error("Specified argument was out of the range of valid values. (Parameter '_trackNumber') "
                           "Actual value was " +
                           std::to_string(_trackNumber) + ". Valid range: from 0 to _tracks.Count");
        return;
    }
    _tracks[static_cast<size_t>(_trackNumber)].AddUpgrades(_addedUpgradesCount);
}

void UpgradesMapSetup::CheckUniqueKeys()
{
    // Walking each track backwards lets the earlier of two equal keys survive: if upgrades 1 and 4
    // share one, 4 is seen first and gets a fresh key, after which 1 is unique. The list is
    // gathered again for each upgrade and holds pointers, so keys already replaced are seen.
    for (auto& track : _tracks)
        for (auto it = track.Upgrades().rbegin(); it != track.Upgrades().rend(); ++it)
            it->CheckUniqueKey(GetAllUpgrades());
}

// Numbers the upgrades from 0 within each track and loads their states from the given store. Until
// this has run, State() does not reflect what was saved.
void UpgradesMapSetup::Initialize(const CodeBase::ApplicationLibrary::Data::IDataService& data)
{
    for (auto& track : _tracks)
    {
        int32_t index = 0;
        for (auto& upgrade : track.Upgrades())
            upgrade.Initialize(track.Type(), index++, data);
    }
}

// TrackType::NONE means the sum over all tracks; another type limits it to that track. A sum of 0
// or less, which includes a track that is not found, is answered with defaultValue.
double UpgradesMapSetup::GetSumPerkValue(PerkType perkType, double defaultValue, TrackType trackType) const
{
    double sum = 0.0;
    if (trackType == TrackType::NONE)
    {
        for (const auto& track : _tracks)
            sum += track.GetSumPerkValue(perkType, defaultValue);
    }
    else if (const Track* track = FindTrack(trackType))
        sum = track->GetSumPerkValue(perkType, defaultValue);
    return sum > 0.0 ? sum : defaultValue;
}

// A skill is open when its track has a positive skill_opened value; one without a track is not.
bool UpgradesMapSetup::IsSkillAcquired(SKILLS skill) const
{
    const Track* track = SkillTrack(skill);
    return track && track->IsPerkValuePositive(PerkType::skill_opened);
}

bool UpgradesMapSetup::IsSkillLevelUpAcquired(SKILLS skill) const
{
    const Track* track = SkillTrack(skill);
    return track && track->IsPerkValuePositive(PerkType::skill_level_up);
}

bool UpgradesMapSetup::IsWhiteMembersBarrierAcquired() const
{
    return IsPerkValuePositive(PerkType::open_white_members_barrier, TrackType::WHITE_MEMBERS);
}

// With NONE one positive track is enough; with a named track only that one is asked, and a missing
// track gives false.
bool UpgradesMapSetup::IsPerkValuePositive(PerkType perkType, TrackType trackType) const
{
    if (trackType != TrackType::NONE)
    {
        const Track* track = FindTrack(trackType);
        return track && track->IsPerkValuePositive(perkType);
    }
    for (const auto& track : _tracks)
        if (track.IsPerkValuePositive(perkType))
            return true;
    return false;
}

// The common step of the queries tied to a fixed track. Callers pass PerkType::none as unitsPerk
// where the value has a percentage perk but no flat one. SUM is for values that grow, SUBTRACT for
// those that shrink.
double UpgradesMapSetup::Fold(TrackType trackType, double source, PerkType unitsPerk, PerkType percentsPerk,
                              Track::PerkValueAction action) const
{
    const Track* track = FindTrack(trackType);
    return track ? track->GetUpgradedPerkValue(source, unitsPerk, percentsPerk, action) : source;
}

// Uses the same perk types as GetUpgradedPlayerDamage; the track they sit on decides whether they
// strengthen this skill or the player.
double UpgradesMapSetup::GetUpgradedSkillDamage(SKILLS skill, double sourceDamage) const
{
    const Track* track = SkillTrack(skill);
    return track ? track->GetUpgradedPerkValue(sourceDamage, PerkType::increasing_dmg_simple,
                                               PerkType::increasing_dmg_percent, Track::PerkValueAction::SUM)
                 : sourceDamage;
}

// SUBTRACT, since an upgrade shortens the wait.
double UpgradesMapSetup::GetUpgradedSkillCooldown(SKILLS skill, double sourceCooldown) const
{
    const Track* track = SkillTrack(skill);
    return track ? track->GetUpgradedPerkValue(sourceCooldown, PerkType::decreasing_cooldown_simple,
                                               PerkType::decreasing_cooldown_percents, Track::PerkValueAction::SUBTRACT)
                 : sourceCooldown;
}

double UpgradesMapSetup::GetUpgradedFogDuration(double sourceDuration) const
{
    return Fold(TrackType::SKILL_FOG, sourceDuration, PerkType::increasing_duration_simple,
                PerkType::increasing_duration_percent, Track::PerkValueAction::SUM);
}

double UpgradesMapSetup::GetUpgradedSpookyWaveRadius(double sourceRadius) const
{
    return Fold(TrackType::SKILL_SPOOKY, sourceRadius, PerkType::none, PerkType::spooky_wave_radius_percent,
                Track::PerkValueAction::SUM);
}

// People are counted in whole numbers, so the reduced value is rounded: 7.5 gives 8, and 6.5 gives
// 6.
int32_t UpgradesMapSetup::GetUpgradedWhiteMembersCount(double sourceCount) const
{
    return RoundHalfToEven(Fold(TrackType::WHITE_MEMBERS, sourceCount, PerkType::none,
                                PerkType::decrease_white_members_count_percent, Track::PerkValueAction::SUBTRACT));
}

double UpgradesMapSetup::GetUpgradedWhiteMembersSpeed(double sourceSpeed) const
{
    // The crowd passes a walk duration: SUM lengthens the walk, so the healers slow down.
    return Fold(TrackType::WHITE_MEMBERS, sourceSpeed, PerkType::none, PerkType::decrease_white_members_speed_percent,
                Track::PerkValueAction::SUM);
}

double UpgradesMapSetup::GetUpgradedPlayerDamage(double sourceDamage) const
{
    return Fold(TrackType::MAIN, sourceDamage, PerkType::increasing_dmg_simple, PerkType::increasing_dmg_percent,
                Track::PerkValueAction::SUM);
}

double UpgradesMapSetup::GetUpgradedTapRadius(double sourceRadius) const
{
    return Fold(TrackType::MAIN, sourceRadius, PerkType::none, PerkType::increasingAOETap_percent,
                Track::PerkValueAction::SUM);
}

// increasing_attack_speed is passed as the percentage perk, though its name lacks the suffix the
// others have.
double UpgradesMapSetup::GetUpgradedPlayerAttackSpeed(double sourceSpeed) const
{
    return Fold(TrackType::MAIN, sourceSpeed, PerkType::none, PerkType::increasing_attack_speed,
                Track::PerkValueAction::SUM);
}

// The bonus MAIN gives to all skills. It is separate from GetUpgradedSkillDamage and neither calls
// the other, so a caller that wants both has to pass the result of one into the other.
double UpgradesMapSetup::GetUpgradedSkillsDamage(double sourceDamage) const
{
    return Fold(TrackType::MAIN, sourceDamage, PerkType::none, PerkType::increasing_all_skills_damage_percent,
                Track::PerkValueAction::SUM);
}

// Reads the same perk type as GetUpgradedSkillCooldown, but from MAIN, so it is the reduction
// shared by all skills.
double UpgradesMapSetup::GetUpgradedSkillsCooldown(double sourceCooldown) const
{
    return Fold(TrackType::MAIN, sourceCooldown, PerkType::none, PerkType::decreasing_cooldown_percents,
                Track::PerkValueAction::SUBTRACT);
}

// Gives the first track of the type, or null. Callers rely on the null to fall back to the source
// value or to false.
const Track* UpgradesMapSetup::FindTrack(TrackType type) const
{
    for (const auto& track : _tracks)
        if (track.Type() == type)
            return &track;
    return nullptr;
}

Track* UpgradesMapSetup::FindTrack(TrackType type)
{
    for (auto& track : _tracks)
        if (track.Type() == type)
            return &track;
    return nullptr;
}

// Pointers in track order, then upgrade order. They lead into the tracks' own lists and must not
// be kept across a change to those.
std::vector<const Upgrade*> UpgradesMapSetup::GetAllUpgrades() const
{
    std::vector<const Upgrade*> all;
    for (const auto& track : _tracks)
        for (const auto& upgrade : track.Upgrades())
            all.push_back(&upgrade);
    return all;
}

// Null has two causes, a skill missing from the table or a configuration without its track, and
// callers treat both alike.
const Track* UpgradesMapSetup::SkillTrack(SKILLS skill) const
{
    auto it = _skillTracks.find(skill);
    return it == _skillTracks.end() ? nullptr : FindTrack(it->second);
}
} // namespace GameUpgradesMap
