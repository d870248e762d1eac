/*
 * Works out what a track's acquired upgrades are worth and moves the chain forward as they are
 * bought. A buy press arrives through the upgrade's OnClickAcquire; the upgrade carries out the
 * purchase, then the track unlocks its successor and raises OnUpgradeStatesChanged. The handlers
 * are bound to this track's address, so it must stay in place from Initialize until Unsubscribe,
 * and both methods must name the same pairs.
 */
#include "Scripts/GameUpgradesMap/Track.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "Scripts/Core/AnalyticsHelper.h"

namespace GameUpgradesMap
{
double Track::GetUpgradedPerkValue(double sourceValue, PerkType unitsPerk, PerkType percentsPerk,
                                   PerkValueAction action) const
{
    auto operation = action == PerkValueAction::SUM ? &Track::Sum : &Track::Subtract;
    double value = sourceValue;
    // List order matters because a percentage is taken of the running value: from 100 with SUM, 20
    // units and then 10 percent give 132, the reverse gives 130.
    for (const auto& upgrade : _upgrades)
    {
        if (upgrade.State() != UpgradeState::ACQUIRED)
            continue;
        const PerkPair& perk = upgrade.GetPerkPair();
        // The units test comes first: with unitsPerk none, an acquired upgrade of perk none applies as units.
        if (perk.PerkType == unitsPerk)
            value = operation(value, perk.PerkValue);
        else if (perk.PerkType == percentsPerk)
            value = operation(value, value * perk.PerkValue / 100.0);
    }
    return value;
}

double Track::GetSumPerkValue(PerkType perkType, double defaultValue) const
{
    (void)defaultValue;
    double sum = 0.0;
    for (const auto& upgrade : _upgrades)
        if (upgrade.State() == UpgradeState::ACQUIRED && upgrade.GetPerkPair().PerkType == perkType)
            sum += upgrade.GetPerkPair().PerkValue;
    return sum;
}

bool Track::IsPerkValuePositive(PerkType perkType) const
{
    // The first upgrade with the perk decides alone: while it is not acquired the answer is false,
    // even if a later one with the same perk is.
    for (const auto& upgrade : _upgrades)
        if (upgrade.GetPerkPair().PerkType == perkType)
            return upgrade.State() == UpgradeState::ACQUIRED;
    return false;
}

Track& Track::Initialize(bool isUnlocked)
{
    int32_t index = 0;
    for (auto& upgrade : _upgrades)
    {
        // Loading the stored state raises no OnStateChanged, so purchases from earlier runs are
        // not reported again.
        upgrade.Initialize(_trackType, index++);
        upgrade.OnTap += Engine::Event<Upgrade&>::Handler(this, &Track::OnTapUpgrade);
        upgrade.OnClickAcquire += Engine::Event<Upgrade&>::Handler(this, &Track::OnClickAcquire);
        upgrade.OnStateChanged += Engine::Event<Upgrade&>::Handler(this, &Track::OnStateChanged);
    }
    _isUnlocked = isUnlocked;
    // Comes after the listeners are attached, so a first upgrade that opens now is heard.
    if (isUnlocked)
        Unlock();
    return *this;
}

void Track::Unsubscribe()
{
    for (auto& upgrade : _upgrades)
    {
        upgrade.OnTap -= Engine::Event<Upgrade&>::Handler(this, &Track::OnTapUpgrade);
        upgrade.OnClickAcquire -= Engine::Event<Upgrade&>::Handler(this, &Track::OnClickAcquire);
        upgrade.OnStateChanged -= Engine::Event<Upgrade&>::Handler(this, &Track::OnStateChanged);
    }
    OnUpgradeStatesChanged.Clear();
}

void Track::Unlock()
{
    _isUnlocked = true;
    if (!_upgrades.empty())
        _upgrades.front().Unlock();
}

// Growing the list may move its elements, so references to earlier upgrades do not survive this
// call.
void Track::AddUpgrades(int count)
{
    for (int i = 0; i < count; ++i)
        _upgrades.emplace_back(PerkPair{}, UpgradeState::LOCKED, Upgrade::NewKey());
}

void Track::OnTapUpgrade(Upgrade& upgrade) { (void)upgrade; }

void Track::OnClickAcquire(Upgrade& upgrade)
{
    // A refused purchase ends here, with no unlock and no event.
    if (!upgrade.TryAcquire())
        return;
    for (size_t i = 0; i < _upgrades.size(); ++i)
        if (&_upgrades[i] == &upgrade)
        {
            // Buying index 2 of five unlocks index 3; buying the last one unlocks nothing.
            if (i + 1 < _upgrades.size())
                _upgrades[i + 1].Unlock();
            break;
        }
    // Raised after the unlock, so listeners find the chain in its new state.
    OnUpgradeStatesChanged.Invoke();
}

void Track::OnStateChanged(Upgrade& upgrade)
{
    // Unlocking raises the same event and is not a purchase.
    if (upgrade.State() != UpgradeState::ACQUIRED)
        return;
    std::string type = Engine::EnumName(_trackType);
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    int32_t index = 0;
    for (size_t i = 0; i < _upgrades.size(); ++i)
        if (&_upgrades[i] == &upgrade)
            index = static_cast<int32_t>(i);
    // Levels count from 1 here: the upgrade at index 2 is sent as "3", while its own structure
    // counter is 2.
    AnalyticsHelper::SendEvent(AnalyticEvents::upgrade_purchased,
                               {{"type", type}, {"level", std::to_string(index + 1)}});
}

Engine::Vector2 Track::TopPosition() const
{
    const float steps = static_cast<float>(_upgrades.size() + 1);
    return {_sourcePosition.x + steps * _betweenUpgradesStep.x, _sourcePosition.y + steps * _betweenUpgradesStep.y};
}

void Track::Read(Engine::ConfigReader& reader)
{
    reader.Field("_trackType", _trackType)
        .Field("_sourcePosition", _sourcePosition)
        .Field("_betweenUpgradesStep", _betweenUpgradesStep)
        .Field("_upgradesScaling", _upgradesScaling)
        .Field("_drawAxis", _drawAxis)
        .Field("_popupDialogPivot", _popupDialogPivot)
        .Field("_addAttachment", _addAttachment)
        .Field("_upgrades", _upgrades);
}
} // namespace GameUpgradesMap
