#pragma once
// One upgrades-map track: a chain of upgrades bought in order, where it stands on the board, and the folds and
// sums of its acquired perks. While the board is built the track listens to its upgrades' presses.
#include <vector>

#include "Engine/ConfigLoader.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Scripts/GameUpgradesMap/PopupDialogPivot.h"
#include "Scripts/GameUpgradesMap/TrackType.h"
#include "Scripts/GameUpgradesMap/Upgrade.h"

namespace GameUpgradesMap
{
class Track
{
public:
    enum class PerkValueAction : int32_t
    {
        NONE = 0,
        SUM = 1,
        SUBTRACT = 2,
    };

    Track() = default;
    Track(TrackType type, std::vector<Upgrade> upgrades) : _trackType(type), _upgrades(std::move(upgrades)) {}

    /// Folds the acquired upgrades over sourceValue in list order: a unitsPerk upgrade applies its value, a
    /// percentsPerk upgrade applies value x (running value) / 100; SUM adds, anything else subtracts.
    double GetUpgradedPerkValue(double sourceValue, PerkType unitsPerk, PerkType percentsPerk,
                                PerkValueAction action) const;
    /// The sum of the acquired upgrades' values of that perk (the default is not used).
    double GetSumPerkValue(PerkType perkType, double defaultValue) const;
    /// The first upgrade of that perk exists and is acquired.
    bool IsPerkValuePositive(PerkType perkType) const;

    static double Sum(double a, double b) { return a + b; }
    static double Subtract(double a, double b) { return a - b; }

    /// For the board: initialises every upgrade, listens to their presses and changes, then opens the track
    /// when isUnlocked.
    Track& Initialize(bool isUnlocked);
    /// Drops the board's listeners and clears OnUpgradeStatesChanged.
    void Unsubscribe();
    /// Opens the track: its first upgrade becomes buyable when its source allows.
    void Unlock();
    /// Configuration tool: appends count new locked upgrades with fresh keys.
    void AddUpgrades(int count);

    void OnTapUpgrade(Upgrade& upgrade);
    /// Buys the upgrade and, when that worked, unlocks the next one of the track.
    void OnClickAcquire(Upgrade& upgrade);
    /// An upgrade that became ACQUIRED while the board is built is reported ("upgrade_purchased").
    void OnStateChanged(Upgrade& upgrade);

    TrackType Type() const { return _trackType; }
    const std::vector<Upgrade>& Upgrades() const { return _upgrades; }
    std::vector<Upgrade>& Upgrades() { return _upgrades; }
    Engine::Vector2 SourcePosition() const { return _sourcePosition; }
    Engine::Vector2 BetweenUpgradesStep() const { return _betweenUpgradesStep; }
    Engine::Vector2 UpgradesScaling() const { return _upgradesScaling; }
    bool DrawAxis() const { return _drawAxis; }
    bool AddAttachment() const { return _addAttachment; }
    GameUpgradesMap::PopupDialogPivot PopupDialogPivot() const { return _popupDialogPivot; }
    bool IsUnlocked() const { return _isUnlocked; }
    void SetIsUnlocked(bool value) { _isUnlocked = value; }
    /// One step beyond the last upgrade.
    Engine::Vector2 TopPosition() const;

    void SetLayout(Engine::Vector2 sourcePosition, Engine::Vector2 step, GameUpgradesMap::PopupDialogPivot pivot)
    {
        _sourcePosition = sourcePosition;
        _betweenUpgradesStep = step;
        _popupDialogPivot = pivot;
    }

    Engine::Event<> OnUpgradeStatesChanged;

    void Read(Engine::ConfigReader& reader);

private:
    TrackType _trackType = TrackType::NONE;
    Engine::Vector2 _sourcePosition{0.0f, 0.0f};
    Engine::Vector2 _betweenUpgradesStep{0.0f, 0.0f};
    Engine::Vector2 _upgradesScaling{0.765f, 0.765f};
    bool _drawAxis = true;
    GameUpgradesMap::PopupDialogPivot _popupDialogPivot = GameUpgradesMap::PopupDialogPivot::UP;
    bool _addAttachment = false;
    std::vector<Upgrade> _upgrades;
    bool _isUnlocked = false;
};
} // namespace GameUpgradesMap
