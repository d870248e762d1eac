/*
 * Holds the decoration catalogues of the three dream locations and answers which decorations are
 * bought, which can be offered next and whether a new one may appear. The catalogues are built
 * with the game state and then handed out by pointer, so a purchase flag set on an entry is seen
 * by every later query. The level of a location is separate from those flags: it is read from and
 * written to the data store on each call. Scenes without a catalogue are filtered out by
 * GetLocationUpgrades and LevelKey, on which the other methods rely.
 */
#include "Scripts/Utils/LocationUpgradesUtils.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Error.h"
#include "Engine/Log.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/LocationUpgrades/CanvasUpgradeLocation.h"
#include "Scripts/Tasks/TasksUtils.h"

namespace
{
using T = LocationUpgradeType;
using Entry = std::pair<LocationUpgradeType, LocationUpgradeType>; // (type, parent)

// Entry i costs 1000 + 100 i and adds k (i + 1) damage.
LocationUpgradesUtils::LocationUpgrades Make(SCENES_TYPE location, double damageStep,
                                             std::initializer_list<Entry> entries)
{
    // The position in the list sets both numbers. With a damage step of 300, the first entry costs
    // 1000 and adds 300, and the third (i = 2) costs 1200 and adds 900. Inserting or moving a row
    // therefore changes the price and damage of the rows after it.
    LocationUpgradesUtils::LocationUpgrades result;
    result.reserve(entries.size());
    double i = 0.0;
    for (const auto& [type, parent] : entries)
    {
        result.emplace_back(type, location, 1000.0 + 100.0 * i, damageStep * (i + 1.0), parent);
        i += 1.0;
    }
    return result;
}

// The order is also the order in which Extract offers the entries. Each parent stands before its
// children here. The last of the 25 rows, HOOK, costs 1000 + 100 * 24 = 3400 and adds 300 * 25 =
// 7500 damage.
LocationUpgradesUtils::LocationUpgrades MakeForest()
{
    return Make(SCENES_TYPE::FOREST, 300.0,
                {{T::WITCH_CROSS, T::NONE},
                 {T::CEMETERY_1, T::NONE},
                 {T::CAGE, T::NONE},
                 {T::CREATURE_ON_TREE, T::NONE},
                 {T::CEMETERY_2, T::NONE},
                 {T::COW_SKULL, T::CAGE},
                 {T::CANDLE_ON_CEMETERY_1, T::CEMETERY_1},
                 {T::STONES_IN_WATER, T::NONE},
                 {T::SKULL_WITH_CANDLES, T::NONE},
                 {T::MONSTER_SPIDER, T::STONES_IN_WATER},
                 {T::CANDLE_ON_CEMETERY_2, T::CEMETERY_2},
                 {T::CREATURE_ON_CEMETERY_2, T::CEMETERY_2},
                 {T::CAGE_CHAIN_1, T::CAGE},
                 {T::CHURCH, T::NONE},
                 {T::TALL_CREATURE, T::NONE},
                 {T::CAGE_CHAIN_2, T::CAGE},
                 {T::CREATURE_BELOW_CROSS, T::WITCH_CROSS},
                 {T::HANDS_ON_CEMETRY_1, T::CEMETERY_1},
                 {T::HANGED, T::WITCH_CROSS},
                 {T::HANDS_IN_WATER, T::CEMETERY_2},
                 {T::BONES, T::NONE},
                 {T::BRUNCH_HAND, T::NONE},
                 {T::SKULLS_ON_TREE, T::NONE},
                 {T::GHOSTS, T::CHURCH},
                 {T::HOOK, T::NONE}});
}

// Parents can be children themselves: BAT_ON_COFFIN needs COFFIN_TOP, which needs COFFIN. The last
// of the 23 rows, HAND_FROM_COFFIN, costs 3200 and adds 200 * 23 = 4600 damage.
LocationUpgradesUtils::LocationUpgrades MakeVampire()
{
    return Make(SCENES_TYPE::VAMPIRE, 200.0,
                {{T::COFFIN, T::NONE},
                 {T::COFFIN_VERTICAL, T::NONE},
                 {T::LAMP, T::NONE},
                 {T::CANDLLIGHT, T::NONE},
                 {T::COFFIN_ON_BACKGROUND, T::NONE},
                 {T::CLOCK, T::NONE},
                 {T::BLOOD, T::NONE},
                 {T::CANDLES_ON_VERTICAL_COFFIN, T::COFFIN_VERTICAL},
                 {T::WINDOW_1, T::NONE},
                 {T::WINDOW_2, T::NONE},
                 {T::COFFIN_TOP, T::COFFIN},
                 {T::MIRROR, T::NONE},
                 {T::WOMEN_IN_COFFIN, T::COFFIN_VERTICAL},
                 {T::SKULLS, T::COFFIN_ON_BACKGROUND},
                 {T::BAT_ON_CLOCK, T::CLOCK},
                 {T::SKELETON, T::NONE},
                 {T::PORTRAIT, T::NONE},
                 {T::STEPS, T::NONE},
                 {T::SKELETON_SHADOW, T::NONE},
                 {T::BAT_ON_COFFIN, T::COFFIN_TOP},
                 {T::SMALL_BATS, T::NONE},
                 {T::BIG_BAT, T::LAMP},
                 {T::HAND_FROM_COFFIN, T::COFFIN}});
}

// Two chains are three deep: TABLE_FRONT, CLOTH, then KNIFE or MEDICAL_THING; and DOOR,
// DOOR_MONSTER_BODY, DOOR_MONSTER_HANDS. KNIFE, the eleventh row, costs 2000 and adds 100 * 11 =
// 1100 damage.
LocationUpgradesUtils::LocationUpgrades MakeAsylum()
{
    return Make(SCENES_TYPE::ASYLUM, 100.0,
                {{T::CHAIR_FRONT, T::NONE},
                 {T::CEILING_LAMP, T::NONE},
                 {T::BED_BASIC, T::NONE},
                 {T::WALL_PAINTINGS, T::NONE},
                 {T::TABLE_FRONT, T::NONE},
                 {T::BED_BELT, T::BED_BASIC},
                 {T::RADIATOR, T::NONE},
                 {T::WORM, T::TABLE_FRONT},
                 {T::CLOTH, T::TABLE_FRONT},
                 {T::CHAIR_BACK, T::NONE},
                 {T::KNIFE, T::CLOTH},
                 {T::MEDICAL_THING, T::CLOTH},
                 {T::BATH, T::NONE},
                 {T::TABLE_BACK, T::NONE},
                 {T::TV, T::NONE},
                 {T::PAPER_PAINTING, T::CHAIR_FRONT},
                 {T::LIGHT_ON_BACK_CHAIR, T::CHAIR_BACK},
                 {T::TABLE_BACK_ADD, T::TABLE_BACK},
                 {T::DOOR, T::NONE},
                 {T::TOY, T::CHAIR_FRONT},
                 {T::MASKS, T::NONE},
                 {T::DOOR_MONSTER_BODY, T::DOOR},
                 {T::RING_FROM_TV, T::TV},
                 {T::DOOR_MONSTER_HANDS, T::DOOR_MONSTER_BODY},
                 {T::MASK_LEFT, T::NONE}});
}

// Has to list the same scenes as Catalogue and LevelKey. A new dream location needs an entry in
// all three, otherwise it has a level without a catalogue or the reverse.
bool IsDreamLocation(SCENES_TYPE location)
{
    return location == SCENES_TYPE::ASYLUM || location == SCENES_TYPE::FOREST || location == SCENES_TYPE::VAMPIRE;
}
} // namespace

// Each new game state gets freshly built catalogues, so purchase flags do not carry over from an
// earlier state.
LocationUpgradesUtils::State::State()
    : asylumLocationUpgrades(MakeAsylum()), forestLocationUpgrades(MakeForest()), vampireLocationUpgrades(MakeVampire())
{
}

LocationUpgradesUtils::State& LocationUpgradesUtils::Own() { return Core::State().locationUpgrades; }

void LocationUpgradesUtils::Initialize() {}

std::string_view LocationUpgradesUtils::LevelKey(SCENES_TYPE location)
{
    switch (location)
    {
    case SCENES_TYPE::ASYLUM:
        return "Asylum_level";
    case SCENES_TYPE::FOREST:
        return "Forest_level";
    case SCENES_TYPE::VAMPIRE:
        return "Vampire_level";
    default:
        // The empty key is the sign for "not a dream location" that the level getter and setter
        // test before they touch the store.
        return {};
    }
}

SCENES_TYPE LocationUpgradesUtils::GetCurrentLocation()
{
    switch (Tasks::TasksUtils::GetSeasonType())
    {
    case SEASON_TYPE::ASYLUM:
        return SCENES_TYPE::ASYLUM;
    case SEASON_TYPE::FOREST:
        return SCENES_TYPE::FOREST;
    case SEASON_TYPE::VAMPIRE:
        return SCENES_TYPE::VAMPIRE;
    default:
        return SCENES_TYPE::NONE;
    }
}

int32_t LocationUpgradesUtils::GetUpgradeLocationLevel(SCENES_TYPE location)
{
    const std::string_view key = LevelKey(location);
    if (key.empty())
        return -1;
    const double stored = Core::State().data.GetDouble(key);
    // A damaged value must not become undefined behaviour in the conversion: not a number reads as 0 and the
    // rest is held to the range of int.
    if (std::isnan(stored))
        return 0;
    // Both limits of a 32-bit integer are exact as double, so the clamped value always fits the
    // cast. For example, 3.9 gives 3, -0.5 gives 0, and 1e12 gives 2147483647; infinities end at
    // the limits.
    constexpr double Min = std::numeric_limits<int32_t>::min();
    constexpr double Max = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(std::trunc(stored), Min, Max));
}

void LocationUpgradesUtils::SetUpgradeLocationLevel(SCENES_TYPE location, int32_t level)
{
    const std::string_view key = LevelKey(location);
    if (key.empty())
    {
        Engine::Log::Warning("Location not found");
        return;
    }
    // A double holds every 32-bit integer exactly, so the level reads back unchanged.
    Core::State().data.SetDouble(key, static_cast<double>(level));
}

int64_t LocationUpgradesUtils::GetMaxCountUpgradeLVLs(SCENES_TYPE location)
{
    const LocationUpgrades* upgrades = GetLocationUpgrades(location);
    return upgrades ? static_cast<int64_t>(upgrades->size()) : 0;
}

bool LocationUpgradesUtils::IsNeedToShowAppearingObject()
{
    return IsNeedToShowAppearingObject(GetCurrentLocation(), Tasks::TasksUtils::GetCountFinishedTasks());
}

bool LocationUpgradesUtils::IsNeedToShowAppearingObject(SCENES_TYPE location, int64_t finishedTasks)
{
    // With the 25 entries of FOREST and 5 finished steps, level 4 gives true and level 5 gives
    // false. At 26 steps the answer is false whatever the level, because there is no entry left
    // for that step.
    if (GetMaxCountUpgradeLVLs(location) < finishedTasks)
        return false;
    return GetUpgradeLocationLevel(location) < finishedTasks;
}

void LocationUpgradesUtils::UpgradeLocation()
{
    // Only announces the upgrade; the stored level and the purchase flags stay as they are, so the
    // caller changes them itself.
    CodeBase::ApplicationLibrary::Common::Messenger::Broadcast(
        CodeBase::ApplicationLibrary::Common::MessengerKeys::ON_LOCATION_UPGRADED);
}

LocationUpgradesUtils::LocationUpgrades& LocationUpgradesUtils::Catalogue(SCENES_TYPE location)
{
    switch (location)
    {
    case SCENES_TYPE::ASYLUM:
        return Own().asylumLocationUpgrades;
    case SCENES_TYPE::FOREST:
        return Own().forestLocationUpgrades;
    // VAMPIRE is served by the default branch, and so would be any other scene. Callers must check
    // IsDreamLocation first, as GetLocationUpgrades does.
    default:
        return Own().vampireLocationUpgrades;
    }
}

LocationUpgradesUtils::LocationUpgrades* LocationUpgradesUtils::GetLocationUpgrades(SCENES_TYPE location)
{
    // Points at the live catalogue in the game state, not a copy. Pointers to its entries hold
    // only while that state exists and the vector is not resized.
    return IsDreamLocation(location) ? &Catalogue(location) : nullptr;
}

LocationUpgrade* LocationUpgradesUtils::GetLocationUpgrade(LocationUpgradeType type, SCENES_TYPE location)
{
    if (LocationUpgrades* upgrades = GetLocationUpgrades(location))
        for (LocationUpgrade& upgrade : *upgrades)
            if (upgrade.Type() == type)
                return &upgrade;
    // Reached both when the location has no catalogue and when its catalogue lacks the type.
    Engine::Log::Error("[LocationUpgradesUtils] No decoration " + Engine::EnumName(type) + " in location " +
                       Engine::EnumName(location));
    return nullptr;
}

SCENES_TYPE LocationUpgradesUtils::ResolveLocation(SCENES_TYPE location)
{
    if (location != SCENES_TYPE::NONE)
        return location;
    // The canvas is asked only for NONE; an explicit location is used as given, even when it is
    // not a dream location.
    const CanvasUpgradeLocation* canvas = CanvasUpgradeLocation::Instance();
    return canvas ? canvas->SceneType() : SCENES_TYPE::NONE;
}

bool LocationUpgradesUtils::IsPurchased(LocationUpgradeType type, SCENES_TYPE location)
{
    const LocationUpgrade* upgrade = GetLocationUpgrade(type, ResolveLocation(location));
    return upgrade && upgrade->IsPurchased();
}

bool LocationUpgradesUtils::AllUpgradesBought(SCENES_TYPE location)
{
    const LocationUpgrades* upgrades = GetLocationUpgrades(location);
    if (!upgrades)
        return false;
    return std::all_of(upgrades->begin(), upgrades->end(), [](const LocationUpgrade& u) { return u.IsPurchased(); });
}

bool LocationUpgradesUtils::IsAvailableForExtraction(const LocationUpgrade& upgrade)
{
    if (upgrade.IsPurchased())
        return false;
    // Only the direct parent is tested. KNIFE becomes available once CLOTH is bought, without a
    // look at TABLE_FRONT.
    if (upgrade.ParentUpgrade() == LocationUpgradeType::NONE)
        return true;
    // The parent is looked up quietly: a parent missing from the catalogue simply is not bought.
    if (const LocationUpgrades* upgrades = GetLocationUpgrades(upgrade.Location()))
        for (const LocationUpgrade& other : *upgrades)
            if (other.Type() == upgrade.ParentUpgrade())
                return other.IsPurchased();
    return false;
}

std::stack<LocationUpgrade*> LocationUpgradesUtils::Extract(int32_t count, SCENES_TYPE location)
{
    std::stack<LocationUpgrade*> result;
    LocationUpgrades* upgrades = GetLocationUpgrades(ResolveLocation(location));
    if (!upgrades)
    {
        Engine::Log::Warning("Location not found");
        return result;
    }
    // The lower bound must come before the cast: a negative count would turn into a huge unsigned
    // number and take every available entry. Here 0 and -3 both ask for one entry.
    const size_t wanted = static_cast<size_t>(std::max(count, 1));
    for (LocationUpgrade& upgrade : *upgrades)
    {
        if (!IsAvailableForExtraction(upgrade))
            continue;
        // The stack is popped in reverse, so the entry latest in the catalogue comes out first.
        // With nothing bought in FOREST and a count of 6, the first five rows are pushed,
        // COW_SKULL and CANDLE_ON_CEMETERY_1 are skipped because their parents are not bought, and
        // STONES_IN_WATER is the sixth. Nothing is marked as bought, so a parent and its child
        // never come out of the same call, and fewer entries than wanted may be returned.
        result.push(&upgrade);
        if (result.size() >= wanted)
            break;
    }
    return result;
}
