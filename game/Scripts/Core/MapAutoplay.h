#pragma once
// The autoplay's walk of the world map: switches to the kingdoms, picks the next playable city (else replays the
// last completed one), brings it on screen and taps it; presses the replay confirmation and closes message and
// shop dialogs.
#include "Scripts/Core/MetaAutoplay.h"

namespace GlobalMap
{
class CityLevelView;
}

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

private:
    bool HandleDialogs();
    void TapCity(GlobalMap::CityLevelView& city);

    float _sinceTap = RetapSeconds;
    bool _movedToCity = false;
    int _taps = 0;
    MetaAutoplay _meta;
};
} // namespace Core
