/*
 * Takes an upgrade from LOCKED through NOT_ACQUIRED to ACQUIRED and keeps that state in the
 * player's data under the upgrade's key. Initialize fills _cachedState from the data, and SetState
 * writes both together, so Initialize has to run before the state reflects earlier purchases. A
 * purchase checks the state and the price, pays, opens a linked track and then tells the
 * listeners. Unlocking the next upgrade in the chain is left to the owning track.
 */
#include "Scripts/GameUpgradesMap/Upgrade.h"

#include <cmath>
#include <random>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Data/IDataService.h"
#include "Engine/Log.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/GameUpgradesMap/Track.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/UI/Switcher.h"
#include "Scripts/Utils/PerkUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace GameUpgradesMap
{
Upgrade::Upgrade(PerkPair perk, UpgradeState defaultState, std::string key)
    : _perk(perk), _defaultState(defaultState), _key(std::move(key)), _cachedState(defaultState)
{
}

Upgrade::Upgrade(PerkPair perk, UpgradeState defaultState, std::string key, Utils::ResourceType currency, double price,
                 TrackType openedTrack, std::string sourceUpgradeKey)
    : _perk(perk), _defaultState(defaultState), _currency(currency), _price(price), _key(std::move(key)),
      _openedTrack(openedTrack), _sourceUpgrade(std::move(sourceUpgradeKey)), _cachedState(defaultState)
{
}

void Upgrade::Initialize(TrackType linkedTrack, int32_t structureCounterNumber,
                         const CodeBase::ApplicationLibrary::Data::IDataService& data)
{
    _structureCounter = structureCounterNumber;
    _linkedTrack = linkedTrack;
    // A stored 0 counts as nothing stored, and the configured default applies.
    const int64_t stored = data.GetLong(_key);
    _cachedState = stored == 0 ? _defaultState : static_cast<UpgradeState>(stored);
}

void Upgrade::Initialize(TrackType linkedTrack, int32_t structureCounterNumber)
{
    Initialize(linkedTrack, structureCounterNumber, Core::State().data);
}

// Raises no event; Unlock and TryAcquire do that themselves once their state is written.
void Upgrade::SetState(UpgradeState state, CodeBase::ApplicationLibrary::Data::IDataService& data)
{
    _cachedState = state;
    data.SetLong(_key, static_cast<int64_t>(state));
}

void Upgrade::SetState(UpgradeState state) { SetState(state, Core::State().data); }

bool Upgrade::IsCanBeAcquired() const { return _price <= Utils::ResourcesUtils::GetResourceCount(_currency); }

bool Upgrade::IsCanBeUnlocked() const
{
    if (_sourceUpgrade.empty())
        return true;
    const UpgradesMapSetup* map = UpgradesMapSetup::Current();
    // An upgrade that names a source stays locked while there is no current map or the key matches
    // no upgrade.
    const Upgrade* source = map ? map->FindUpgradeByKey(_sourceUpgrade) : nullptr;
    return source && source->State() == UpgradeState::ACQUIRED;
}

void Upgrade::Unlock()
{
    // Repeated calls leave an unlocked or bought upgrade as it is; the menu's notifiers are
    // refreshed either way.
    if (_cachedState == UpgradeState::LOCKED && IsCanBeUnlocked())
    {
        SetState(UpgradeState::NOT_ACQUIRED);
        OnStateChanged.Invoke(*this);
    }
    if (Switcher* menu = Switcher::Instance())
        menu->UpdateNotifiers();
}

void Upgrade::UnlockIfSourceAcquired()
{
    // Upgrades without a source are left out: IsCanBeUnlocked is true for them, so they would open
    // ahead of their turn in the track.
    if (_cachedState == UpgradeState::LOCKED && !_sourceUpgrade.empty() && IsCanBeUnlocked())
        Unlock();
}

void Upgrade::OnSourceUpgradeStateChanged(Upgrade& sourceUpgrade)
{
    if (sourceUpgrade.State() == UpgradeState::ACQUIRED)
        Unlock();
}

bool Upgrade::TryAcquire()
{
    // A second press on a bought upgrade stops here, so it is neither charged nor reported again.
    if (_cachedState != UpgradeState::NOT_ACQUIRED)
        return false;
    if (_price > Utils::ResourcesUtils::GetResourceCount(_currency))
        return false;

    Utils::PerkUtils::AppendPerkCount();
    // The value is rounded down for the report only: a price of 12.7 is sent as 12, and 12.7 is
    // spent below. The perk count is read after AppendPerkCount has run.
    AnalyticsHelper::SendAppmetricsAnalytics(
        AnalyticEvents::upgrade,
        AnalyticsHelper::ObjectProperties{
            {Engine::EnumName(AnalyticParams::upgrade_category), std::string("player")},
            {Engine::EnumName(AnalyticParams::upgrade_name), std::string("perk")},
            {Engine::EnumName(AnalyticParams::upgrade_type), std::string("soft")},
            {Engine::EnumName(AnalyticParams::value), std::floor(_price)},
            {Engine::EnumName(AnalyticParams::upgrade_level), int64_t{_structureCounter}},
            {Engine::EnumName(AnalyticParams::structure_name), Engine::EnumName(_linkedTrack)},
            {Engine::EnumName(AnalyticParams::structure_count_global),
             std::to_string(Utils::PerkUtils::GetPerkCount())}},
        false);

    Utils::ResourcesUtils::SpendResource(_currency, _price);
    // Must precede the opening of the linked track: its first upgrade may name this one as its
    // source, and IsCanBeUnlocked then needs to find it ACQUIRED.
    SetState(UpgradeState::ACQUIRED);

    if (_openedTrack != TrackType::NONE)
        if (UpgradesMapSetup* map = UpgradesMapSetup::Current())
            if (Track* track = map->FindTrack(_openedTrack))
                track->Unlock();

    // Listeners run before the track unlocks the next upgrade, since Track::OnClickAcquire goes on
    // only after this method returns true.
    OnStateChanged.Invoke(*this);
    CodeBase::ApplicationLibrary::Common::Messenger::Broadcast(
        CodeBase::ApplicationLibrary::Common::MessengerKeys::ON_UPGRADE_STATE_CHANGED);
    return true;
}

Upgrade& Upgrade::CheckUniqueKey(const std::vector<const Upgrade*>& allUpgrades)
{
    // Skips this upgrade by address, so the list may contain it.
    auto taken = [&]() {
        for (const Upgrade* other : allUpgrades)
            if (other != this && other->_key == _key)
                return true;
        return false;
    };
    if (_key.empty())
    {
        _key = NewKey();
        Engine::Log::Info("Added new upgrade with key: " + _key);
    }
    // Each new key is tested again until no other upgrade has it. This upgrade gives way and the
    // other keeps the key; any state stored under the old key no longer belongs to this one.
    while (taken())
    {
        _key = NewKey();
        Engine::Log::Info("Added new upgrade with key: " + _key);
    }
    return *this;
}

std::string Upgrade::NewKey()
{
    // Static, so it is seeded once and later calls continue the same sequence.
    static std::mt19937_64 generator{std::random_device{}()};
    static constexpr char Hex[] = "0123456789abcdef";
    std::string key(IdPrefix);
    for (int i = 0; i < 32; ++i)
    {
        // Dashes before digits 8, 12, 16 and 20 split the 32 digits into groups of 8, 4, 4, 4 and
        // 12 after the prefix.
        if (i == 8 || i == 12 || i == 16 || i == 20)
            key += '-';
        key += Hex[generator() % 16];
    }
    return key;
}

void Upgrade::OnClickAcquireInvoke()
{
    if (!OnClickAcquire.Empty())
        OnClickAcquire.Invoke(*this);
}

void Upgrade::OnTapInvoke()
{
    if (!OnTap.Empty())
        OnTap.Invoke(*this);
}

void Upgrade::Read(Engine::ConfigReader& reader)
{
    reader.Field("_perk", _perk)
        .Field("_defaultState", _defaultState)
        .Field("_currency", _currency)
        .Field("_price", _price)
        .Required("_key", _key)
        .Field("_openedTrack", _openedTrack)
        .Field("CustomIcon", _customIcon)
        .Field("CustomTerm", _customTerm)
        .Field("_sourceUpgrade", _sourceUpgrade);
    // The player's data is not consulted here; the default stands until Initialize.
    _cachedState = _defaultState;
}
} // namespace GameUpgradesMap
