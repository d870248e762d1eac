/*
 * Builds the upgrades board when the behaviour is created and announces its opening and closing
 * through Messenger. OnCreate borrows the track list from the current UpgradesMapSetup; Create
 * then initializes each track, spawns its view under this object and measures the vertical span.
 * Without a setup no views are made, the bounds keep their defaults and only MAIN counts as
 * unlocked.
 */
#include "Scripts/GameUpgradesMap/UpgradesMap.h"

#include <algorithm>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/GameUpgradesMap/Track.h"
#include "Scripts/GameUpgradesMap/TrackView.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"

namespace GameUpgradesMap
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

void UpgradesMap::OnCreate()
{
    Messenger::Broadcast(MessengerKeys::ON_UPGRADES_MAP_OPENED);
    UpgradesMapSetup* setup = UpgradesMapSetup::Current();
    _tracks = setup ? &setup->Tracks() : nullptr;
    Create();
}

void UpgradesMap::OnBegin() { AnalyticsHelper::SendEvent(AnalyticEvents::screen_abilities_shown); }

void UpgradesMap::OnDisable() { Messenger::Broadcast(MessengerKeys::ON_UPGRADES_MAP_CLOSED); }

// The tracks belong to the setup and not to the board, so destroying the board does not remove
// them; each is told to unsubscribe.
void UpgradesMap::OnDestroy()
{
    if (_tracks)
        for (Track& track : *_tracks)
            track.Unsubscribe();
}

bool UpgradesMap::IsTrackUnlocked(const Track& track) const
{
    if (track.Type() == TrackType::MAIN)
        return true;
    if (!_tracks)
        return false;
    for (const Track& other : *_tracks)
    {
        // A track cannot open itself through one of its own upgrades.
        if (&other == &track)
            continue;
        for (const Upgrade& upgrade : other.Upgrades())
            if (upgrade.OpenedTrack() == track.Type() && upgrade.State() == UpgradeState::ACQUIRED)
                return true;
    }
    return false;
}

void UpgradesMap::Create()
{
    if (!_tracks || _tracks->empty() || !_trackViewOriginal)
        return;
    float minY = _tracks->front().SourcePosition().y;
    float maxY = _tracks->front().TopPosition().y;
    _cachedTrackViews.clear();
    _cachedTrackViews.reserve(_tracks->size());
    for (Track& track : *_tracks)
    {
        // Done before Inflate, so that the view is built from a track whose unlocking is already
        // settled.
        track.Initialize(IsTrackUnlocked(track));
        Engine::GameObject& object = Engine::Instantiate(_trackViewOriginal, &gameObject());
        if (auto* view = object.GetComponent<TrackView>())
        {
            view->Inflate(track, _upgradeViewOriginal, track.DrawAxis(), false);
            _cachedTrackViews.emplace_back(view);
        }
        minY = std::min(minY, track.SourcePosition().y);
        maxY = std::max(maxY, track.TopPosition().y);
    }
    // With the lowest source at -4 and the highest top at 20, the centre is 8 and the half-height
    // 12. Only y is measured.
    _bounds.center = {0.0f, minY + (maxY - minY) / 2.0f, 0.0f};
    _bounds.extents = {0.0f, (maxY - minY) / 2.0f, 0.0f};
}

TrackView* UpgradesMap::GetTrackView(TrackType type) const
{
    for (const auto& ref : _cachedTrackViews)
        if (TrackView* view = ref.Get(); view && view->Entity() && view->Entity()->Type() == type)
            return view;
    return nullptr;
}
} // namespace GameUpgradesMap
