#pragma once
// The autoplay's visits to the meta screens: on the map, before the next city, it collects each passive-income
// badge that holds money, takes the cinema's free step when it is on offer, and goes to the hall when its toggle
// is unlocked and shows its dot; in the hall it collects plainly when the collect button is ready, waits out
// the scare and returns by the map toggle (at once when nothing is ready). It presses the default action of
// these screens' dialogs and never asks for a video.
#include "Scripts/Core/ScenePoll.h"
#include "Scripts/Hall/CreatureFearsCollector.h"

namespace Engine
{
class Scene;
}

namespace Core
{
class MetaAutoplay
{
public:
    /// Unscaled seconds the hall is left alone after a collection (the scare and the coins).
    static constexpr float ScareWaitSeconds = 6.0f;
    /// Unscaled seconds between two looks at the map's extras.
    static constexpr float MapCheckInterval = 1.0f;

    /// On the map, before a city is tapped; true when it did something this frame.
    /// Off the map: the next map visit looks at once.
    void LeftMap() { _sinceMapCheck = MapCheckInterval; }
    bool UpdateMap(float unscaledDelta);
    /// One frame in the hall; true when the hall scene is loaded.
    bool UpdateHall(float unscaledDelta);
    /// The default action of an open cinema, profit or guardian dialog; true when it pressed one.
    static bool HandleDialogs(Engine::Scene& scene);

    int badgesCollected() const { return _badges; }
    int hallVisits() const { return _hallVisits; }

private:
    ScenePoll<CreatureFearsCollector> _hall;
    float _sinceMapCheck = MapCheckInterval;
    float _inHall = 0.0f;
    float _sinceCollect = -1.0f;
    bool _leaving = false;
    int _badges = 0;
    int _hallVisits = 0;
};
} // namespace Core
