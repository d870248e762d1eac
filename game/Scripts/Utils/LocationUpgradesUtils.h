#pragma once
// The decorations of the three dream locations (ASYLUM, FOREST, VAMPIRE): how many each shows (its upgrade
// level, stored as double under "<Location>_level"), when a new one may appear, and the fixed catalogue of each
// location in its order, with prices, damage bonuses and parents.
#include <cstdint>
#include <stack>
#include <string_view>
#include <vector>

#include "Scripts/Core/SCENES_TYPE.h"
#include "Scripts/Entities/LocationUpgrade.h"

namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}

class LocationUpgradesUtils
{
public:
    /// A location's catalogue in its order.
    using LocationUpgrades = std::vector<LocationUpgrade>;

    /// The three catalogues with their purchase flags: their part of Core::GameState.
    struct State
    {
        State();
        LocationUpgrades asylumLocationUpgrades;
        LocationUpgrades forestLocationUpgrades;
        LocationUpgrades vampireLocationUpgrades;
    };
    /// Their part of the running session's game state (Core::State()).
    static State& Own();

    /// Nothing to load: the levels are read when asked and the purchase flags are not stored.
    static void Initialize();

    /// The location of the running season (ASYLUM, FOREST, VAMPIRE), NONE when the season has none.
    static SCENES_TYPE GetCurrentLocation();
    /// The stored level truncated to int (0 when missing); -1 for a scene that is not a dream location.
    static int32_t GetUpgradeLocationLevel(SCENES_TYPE location);
    /// Stores the level; another scene logs "Location not found" and stores nothing.
    static void SetUpgradeLocationLevel(SCENES_TYPE location, int32_t level);
    /// The catalogue size (FOREST 25, VAMPIRE 23, ASYLUM 25); 0 for another scene.
    static int64_t GetMaxCountUpgradeLVLs(SCENES_TYPE location);
    /// Whether a new decoration may appear in the current location for the running season's finished steps.
    static bool IsNeedToShowAppearingObject();
    /// The rule for a given location and number of finished steps: false when the catalogue is smaller than
    /// the steps, else level < steps.
    static bool IsNeedToShowAppearingObject(SCENES_TYPE location, int64_t finishedTasks);
    /// Broadcasts ON_LOCATION_UPGRADED.
    static void UpgradeLocation();

    /// The location's catalogue; null for another scene.
    static LocationUpgrades* GetLocationUpgrades(SCENES_TYPE location);
    /// The entry; null (logged) when the location has no such decoration.
    static LocationUpgrade* GetLocationUpgrade(LocationUpgradeType type, SCENES_TYPE location);
    /// The entry's purchase flag; location NONE means the location of the canvas on screen. An entry that is not
    /// found is logged and reads as not purchased.
    static bool IsPurchased(LocationUpgradeType type, SCENES_TYPE location);
    /// Whether every entry of the location is purchased (false for another scene).
    static bool AllUpgradesBought(SCENES_TYPE location);
    /// Not purchased, and either without parent or with a purchased parent.
    static bool IsAvailableForExtraction(const LocationUpgrade& upgrade);
    /// The first max(count, 1) entries available for extraction in catalogue order, pushed in that order;
    /// location NONE means the location of the canvas on screen.
    static std::stack<LocationUpgrade*> Extract(int32_t count, SCENES_TYPE location);

    /// The stored key of a dream location's level; empty for another scene.
    static std::string_view LevelKey(SCENES_TYPE location);

private:
    /// NONE: the location of the canvas on screen (NONE when there is none).
    static SCENES_TYPE ResolveLocation(SCENES_TYPE location);
    static LocationUpgrades& Catalogue(SCENES_TYPE location);
};
