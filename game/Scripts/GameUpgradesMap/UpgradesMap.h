#pragma once
// The upgrades board: one track view per configured track, each track opened when the board is built if it counts
// as open, and the vertical span of the board for its scroller.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Scripts/GameUpgradesMap/TrackType.h"

namespace GameUpgradesMap
{
class Track;
class TrackView;

/// An axis-aligned box: centre and half-extents.
struct BoardBounds
{
    Engine::Vector3 center{};
    Engine::Vector3 extents{};
    float min() const { return center.y - extents.y; }
    float max() const { return center.y + extents.y; }
};

class UpgradesMap : public Engine::Behaviour
{
public:
    void Create();
    /// MAIN always; another track when an acquired upgrade of another track opens it.
    bool IsTrackUnlocked(const Track& track) const;
    TrackView* GetTrackView(TrackType type) const;
    /// In the board's own units.
    const BoardBounds& Bounds() const { return _bounds; }
    const std::vector<Engine::Ref<TrackView>>& TrackViews() const { return _cachedTrackViews; }

    // Scene data.
    Engine::Template _trackViewOriginal;
    Engine::Template _upgradeViewOriginal;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<Track>* _tracks = nullptr;
    std::vector<Engine::Ref<TrackView>> _cachedTrackViews;
    BoardBounds _bounds;
};
} // namespace GameUpgradesMap
