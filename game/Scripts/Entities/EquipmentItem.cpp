/*
 * Moves an equipment item between LOCKED, AVAILABLE and EQUIPPED and tells the rest of the game.
 * Equip is the central step: TryBuyAndEquip goes through it before paying, and it calls the
 * virtual SetAsCurrentEquipment so that the derived kind registers itself.
 */
#include "Scripts/Entities/EquipmentItem.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Scripts/Utils/EquipmentUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

EquipmentItem::EquipmentItem(EQUIPMENT identifier, EQUIPMENT_TYPE type, std::string nameKey, EquipmentItemState state,
                             PerkValues perks, bool isForLeasing, int64_t leasingSeconds, double cost, bool isPrem)
    : _identifier(identifier), _type(type), _nameKey(std::move(nameKey)), _state(state), _perks(std::move(perks)),
      _cost(cost), _leasingSeconds(leasingSeconds), _isForLeasing(isForLeasing), _isPremShop(isPrem)
{
}

void EquipmentItem::Open()
{
    if (_state == EquipmentItemState::LOCKED)
        _state = EquipmentItemState::AVAILABLE;
}

void EquipmentItem::Equip()
{
    // An item already EQUIPPED skips the switch, yet the rent check, the analytics and the view
    // refresh below still run.
    if (_state == EquipmentItemState::LOCKED || _state == EquipmentItemState::AVAILABLE)
    {
        Messenger::Broadcast(MessengerKeys::ON_ITEM_EQUIPPED);
        _state = EquipmentItemState::EQUIPPED;
        SetAsCurrentEquipment();
    }
    // STUFF_9 is a permanent item although it is flagged for leasing: it never starts a rent timer.
    if (_isForLeasing && _identifier != EQUIPMENT::STUFF_9)
        Utils::EquipmentUtils::StartRentTimerIfNeeded(_identifier);
    Utils::EquipmentUtils::SendEquippedAnalytics(*this);
    Messenger::Broadcast(MessengerKeys::REFRESH_PLAYER_VIEW);
}

void EquipmentItem::Unequip()
{
    if (_state != EquipmentItemState::EQUIPPED)
        return;
    _state = EquipmentItemState::AVAILABLE;
    // Raised after the state change, so handlers read AVAILABLE.
    OnUnequipped();
}

bool EquipmentItem::TryBuyAndEquip()
{
    // A price equal to the money passes: with 100 in hand, an item for 100 is bought.
    if (_cost > Utils::ResourcesUtils::GetMoney())
        return false;
    Equip();
    Utils::ResourcesUtils::DecreaseMoney(_cost, true);
    return true;
}

double EquipmentItem::GetPerkValue(PerkType perkType, double defaultValue) const
{
    return _perks.Get(perkType, defaultValue);
}

double EquipmentItem::GetPerkValue(std::span<const PerkType> possiblePerkTypes, double defaultValue) const
{
    // The caller's order decides, not the item's: for a list A, B an item having both yields A. A
    // perk that is present ends the search whatever its value, zero included.
    for (PerkType perkType : possiblePerkTypes)
        if (auto value = _perks.TryGet(perkType))
            return *value;
    return defaultValue;
}

void EquipmentItem::ForeachPerk(const std::function<void(PerkType, double)>& action) const
{
    for (const auto& [perkType, value] : _perks)
        action(perkType, value);
}
