#pragma once
// One node of an upgrades-map track: the perk it gives once bought, its price, its configured default state,
// the track it opens, an optional source upgrade (by key) and its persistence key ("upgrade_" + a GUID). Only
// the state is stored, one long under the key. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/ConfigLoader.h"
#include "Engine/Event.h"
#include "Scripts/Entities/PerkPair.h"
#include "Scripts/GameUpgradesMap/TrackType.h"
#include "Scripts/GameUpgradesMap/UpgradeState.h"
#include "Scripts/Utils/ResourceType.h"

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
    Upgrade(PerkPair perk, UpgradeState defaultState, std::string key, Utils::ResourceType currency, double price,
            TrackType openedTrack = TrackType::NONE, std::string sourceUpgradeKey = {});

    /// Index and track; the state from the long stored under the key, the default state when that is 0.
    void Initialize(TrackType linkedTrack, int32_t structureCounterNumber,
                    const CodeBase::ApplicationLibrary::Data::IDataService& data);
    /// The same from the upgrades map's store.
    void Initialize(TrackType linkedTrack, int32_t structureCounterNumber);

    UpgradeState State() const { return _cachedState; }
    /// Caches the state and stores it under the key.
    void SetState(UpgradeState state, CodeBase::ApplicationLibrary::Data::IDataService& data);
    /// The same in the upgrades map's store (only cached when there is none).
    void SetState(UpgradeState state);

    /// The price is at most the balance of its currency (the state is not looked at).
    bool IsCanBeAcquired() const;
    /// LOCKED with no source or an acquired source: NOT_ACQUIRED (stored) and OnStateChanged. Then the bottom
    /// menu's dots are refreshed when there is a menu.
    void Unlock();
    /// Buys the upgrade when it is NOT_ACQUIRED and affordable: counts and reports the purchase, pays, stores
    /// ACQUIRED, opens its track, raises OnStateChanged and broadcasts the change. False changes nothing.
    bool TryAcquire();
    /// No source, or the source (found by key in the upgrades map) is acquired.
    bool IsCanBeUnlocked() const;
    void UnlockIfSourceAcquired();
    void OnSourceUpgradeStateChanged(Upgrade& sourceUpgrade);
    /// Nothing subscribes the source listener; kept so a view can drop it when it goes.
    void RemoveSourceUpgradeListener() {}
    static bool CompareKeys(const Upgrade& a, const Upgrade& b) { return a.Key() == b.Key(); }
    /// Configuration tool: gives an empty key, or one another upgrade of the list has, a fresh key.
    Upgrade& CheckUniqueKey(const std::vector<const Upgrade*>& allUpgrades);
    /// "upgrade_" + a fresh lower-case GUID.
    static std::string NewKey();

    void OnClickAcquireInvoke();
    void OnTapInvoke();

    const PerkPair& GetPerkPair() const { return _perk; }
    const std::string& Key() const { return _key; }
    TrackType LinkedTrack() const { return _linkedTrack; }
    void SetLinkedTrack(TrackType track) { _linkedTrack = track; }
    int32_t structureCounter() const { return _structureCounter; }
    UpgradeState DefaultState() const { return _defaultState; }
    TrackType OpenedTrack() const { return _openedTrack; }
    Utils::ResourceType Currency() const { return _currency; }
    double Price() const { return _price; }
    const Engine::SpriteRef& CustomIcon() const { return _customIcon; }
    const std::string& CustomTerm() const { return _customTerm; }
    /// The key of the upgrade that must be bought first; empty for none.
    const std::string& SourceUpgradeKey() const { return _sourceUpgrade; }

    Engine::Event<Upgrade&> OnTap;
    Engine::Event<Upgrade&> OnClickAcquire;
    Engine::Event<Upgrade&> OnStateChanged;

    void Read(Engine::ConfigReader& reader);

private:
    PerkPair _perk;
    UpgradeState _defaultState = UpgradeState::LOCKED;
    int32_t _structureCounter = 0;
    Utils::ResourceType _currency = Utils::ResourceType::MONEY;
    double _price = 0.0;
    std::string _key;
    TrackType _openedTrack = TrackType::NONE;
    Engine::SpriteRef _customIcon;
    std::string _customTerm;
    std::string _sourceUpgrade;
    UpgradeState _cachedState = UpgradeState::LOCKED;
    TrackType _linkedTrack = TrackType::NONE;
};
} // namespace GameUpgradesMap
