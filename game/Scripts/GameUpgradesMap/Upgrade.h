#pragma once
// One node of an upgrades-map track: the perk it gives once bought, its configured default state and its
// persistence key ("upgrade_" + a GUID). Only the state is stored.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/ConfigLoader.h"
#include "Scripts/Entities/PerkPair.h"
#include "Scripts/GameUpgradesMap/TrackType.h"
#include "Scripts/GameUpgradesMap/UpgradeState.h"

namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}

namespace GameUpgradesMap
{
class Upgrade
{
public:
    static constexpr std::string_view IdPrefix = "upgrade_";

    Upgrade() = default;
    Upgrade(PerkPair perk, UpgradeState defaultState, std::string key);

    /// Index and track; the state from the long stored under the key, the default state when that is 0.
    void Initialize(TrackType linkedTrack, int32_t structureCounterNumber,
                    const CodeBase::ApplicationLibrary::Data::IDataService& data);

    UpgradeState State() const { return _cachedState; }
    /// Caches the state and stores it under the key.
    void SetState(UpgradeState state, CodeBase::ApplicationLibrary::Data::IDataService& data);

    const PerkPair& GetPerkPair() const { return _perk; }
    const std::string& Key() const { return _key; }
    TrackType LinkedTrack() const { return _linkedTrack; }
    void SetLinkedTrack(TrackType track) { _linkedTrack = track; }
    int32_t structureCounter() const { return _structureCounter; }
    UpgradeState DefaultState() const { return _defaultState; }
    TrackType OpenedTrack() const { return _openedTrack; }
    int32_t Currency() const { return _currency; }
    double Price() const { return _price; }

    void Read(Engine::ConfigReader& reader);

private:
    PerkPair _perk;
    UpgradeState _defaultState = UpgradeState::LOCKED;
    int32_t _structureCounter = 0;
    /// ResourceType number of the price's currency.
    int32_t _currency = 1;
    double _price = 0.0;
    std::string _key;
    TrackType _openedTrack = TrackType::NONE;
    UpgradeState _cachedState = UpgradeState::LOCKED;
    TrackType _linkedTrack = TrackType::NONE;
};
} // namespace GameUpgradesMap
