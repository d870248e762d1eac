#include "Scripts/GameUpgradesMap/Upgrade.h"

#include "ApplicationLibrary/Data/IDataService.h"

namespace GameUpgradesMap
{
Upgrade::Upgrade(PerkPair perk, UpgradeState defaultState, std::string key)
    : _perk(perk), _defaultState(defaultState), _key(std::move(key))
{
}

void Upgrade::Initialize(TrackType linkedTrack, int32_t structureCounterNumber,
                         const CodeBase::ApplicationLibrary::Data::IDataService& data)
{
    _structureCounter = structureCounterNumber;
    _linkedTrack = linkedTrack;
    const int64_t stored = data.GetLong(_key);
    _cachedState = stored == 0 ? _defaultState : static_cast<UpgradeState>(stored);
}

void Upgrade::SetState(UpgradeState state, CodeBase::ApplicationLibrary::Data::IDataService& data)
{
    _cachedState = state;
    data.SetLong(_key, static_cast<int64_t>(state));
}

void Upgrade::Read(Engine::ConfigReader& reader)
{
    reader.Field("_perk", _perk)
        .Field("_defaultState", _defaultState)
        .Field("_currency", _currency)
        .Field("_price", _price)
        .Required("_key", _key)
        .Field("_openedTrack", _openedTrack);
    _cachedState = _defaultState;
}
} // namespace GameUpgradesMap
