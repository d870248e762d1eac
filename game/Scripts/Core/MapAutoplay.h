#pragma once
// The autoplay's walk of the world map: switches to the kingdoms, picks the next playable city (else replays the
// last completed one), brings it on screen and taps it; presses the replay confirmation and closes message and
// shop dialogs. Before the next city it visits the home base when there is work there: the first circle, a
// building whose first level it can pay (generator, then hall of fame, then laboratory) or a construction that
// has run out; there it taps the building and presses the level dialog's action. Once the laboratory stands and
// an upgrade of the upgrades map can be bought, it opens the board, brings the cheapest affordable upgrade on
// screen, taps it, presses the pop-up's price button and goes back to the map. It moves between the map's
// variants, the map and the board through the bottom menu's toggles, as a player does, and never taps a city
// that the menu covers.
#include <memory>
#include <optional>

#include "Engine/Math.h"
#include "Scripts/Core/MetaAutoplay.h"
#include "Scripts/Setups/BuildingName.h"

namespace Setups
{
class BuildConfig;
}
namespace GlobalMap
{
class CityLevelView;
}
class SwitcherElement;

namespace Core
{
class MapAutoplay
{
public:
    /// Seconds after a tap before the city is tapped again when no attack started.
    static constexpr float RetapSeconds = 2.0f;

    /// One frame; true when the map scene is loaded (the rest of the autoplay then has nothing to do).
    bool Update(float unscaledDelta);
    /// The city the autoplay plays next on the loaded map (null when none can be played now).
    static GlobalMap::CityLevelView* NextPlayableCity();
    int tapsSent() const { return _taps; }
    /// The visits to the meta screens (passive income, cinema, hall).
    MetaAutoplay& meta() { return _meta; }
    /// The building the autoplay works on at the home base now, if any (from the stored state alone).
    std::optional<BuildingName> HomeBaseWork();
    /// Whether the home base needs a visit: its first circle has not run, or HomeBaseWork names a building.
    bool NeedsHomeBase();
    /// Whether a tap at the screen point would land on the scene's bottom menu (or within a fingertip of it).
    static bool IsUnderMenu(Engine::Vector2 screen);

private:
    bool HandleDialogs();
    /// Taps an unlocked toggle of the bottom menu when the menu takes taps; true when it did.
    static bool PressToggle(SwitcherElement* toggle);
    /// The map's variant switch: a tap on the menu's roadmap toggle.
    static bool SwitchMapVariant();
    void TapCity(GlobalMap::CityLevelView& city);
    /// One frame at (or on the way to or from) the home base; false when the base has nothing to do.
    bool UpdateHomeBase();
    /// One frame on the upgrades board; false when the board is not the scene.
    bool UpdateBoard(float unscaledDelta);
    /// Whether the board is reachable and has something to buy now.
    static bool BoardHasPurchase();
    const Setups::BuildConfig& BuildConfig();

    std::shared_ptr<const Setups::BuildConfig> _buildConfig;
    float _sinceBuildingTap = RetapSeconds;
    float _boardSeconds = 0.0f;
    float _sinceBoardTap = 0.0f;
    /// Seconds before the board may be opened again (after a visit that bought nothing more).
    float _boardCooldown = 0.0f;

    float _sinceTap = RetapSeconds;
    bool _movedToCity = false;
    int _taps = 0;
    MetaAutoplay _meta;
};
} // namespace Core
