/*
 * Builds the staff, necklace and catcher catalogues from their setup assets and saved states, and
 * tracks which item of each kind is worn. The setups must be handed over before Initialize, which
 * turns their rows into owned items, releases the setups and then picks the worn items. The
 * catalogues own the items, while the current pointers only refer to them. Changing a worn item
 * goes through Switch, which updates the saved states and broadcasts a view refresh. The remaining
 * methods cover opening, purchase checks, rent timers and analytics.
 */
#include "Scripts/Utils/EquipmentUtils.h"

#include <algorithm>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Log.h"
#include "Scripts/Ads/AdsTimerController.h"
#include "Scripts/Boosters/BoostersManager.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Setups/CatcherSetup.h"
#include "Scripts/Setups/NecklaceSetup.h"
#include "Scripts/Setups/StaffsSetup.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/StatsUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using CodeBase::ApplicationLibrary::Data::IDataService;

namespace Utils
{
namespace
{
// TryAdd leaves an existing entry alone, so for a perk listed as 5 and then 8 the result holds 5.
PerkValues ToPerkValues(const std::vector<PerkPair>& perks)
{
    // A perk listed twice was reported when the asset was read; the first value is the one kept.
    PerkValues values;
    for (const auto& perk : perks)
        values.TryAdd(perk.PerkType, perk.PerkValue);
    return values;
}

// The three MakeItem overloads let BuildCatalogue stay generic: the row type selects the overload,
// and with it the item class that is built.
std::unique_ptr<Staff> MakeItem(const Setups::StaffStruct& row, EquipmentItemState state)
{
    return std::make_unique<Staff>(row.identifier, EQUIPMENT_TYPE::STAFF, row.nameId, state, ToPerkValues(row.perks),
                                   row.isForLeasing, row.leasingSeconds, row.cost, 0.0f, row.isPremShop);
}
std::unique_ptr<Necklace> MakeItem(const Setups::NecklaceStruct& row, EquipmentItemState state)
{
    return std::make_unique<Necklace>(row.identifier, EQUIPMENT_TYPE::NECKLACE, row.nameId, state,
                                      ToPerkValues(row.perks), row.isForLeasing, row.leasingSeconds, row.cost,
                                      row.isPremShop, row.debuffType);
}
std::unique_ptr<Catcher> MakeItem(const Setups::CatcherStruct& row, EquipmentItemState state)
{
    return std::make_unique<Catcher>(row.identifier, EQUIPMENT_TYPE::CATCHER, row.nameId, state,
                                     ToPerkValues(row.perks), row.isForLeasing, row.leasingSeconds, row.cost,
                                     row.isPremShop, row.debuffType);
}

// Linear search that returns a borrowed pointer; the catalogue keeps ownership. If two rows share
// an identifier, the earlier one is found.
template <class T> T* FindIn(const std::vector<std::unique_ptr<T>>& list, EQUIPMENT identifier)
{
    for (const auto& item : list)
        if (item->Identifier() == identifier)
            return item.get();
    return nullptr;
}

// If several items were saved as EQUIPPED, the earliest in catalogue order is taken.
template <class T> T* FirstEquipped(const std::vector<std::unique_ptr<T>>& list)
{
    for (const auto& item : list)
        if (item->State() == EquipmentItemState::EQUIPPED)
            return item.get();
    return nullptr;
}

template <class T> bool AnyCanBeBought(const std::vector<std::unique_ptr<T>>& list)
{
    return std::any_of(list.begin(), list.end(), [](const auto& item) { return EquipmentUtils::IsCanBeBought(*item); });
}
} // namespace

EquipmentUtils::State& EquipmentUtils::Own() { return Core::State().equipment; }

const std::vector<std::pair<EQUIPMENT, EquipmentUtils::TIMER_TYPE>>& EquipmentUtils::LeasingEquipmentInfo()
{
    static const std::vector<std::pair<EQUIPMENT, TIMER_TYPE>> rows{
        {EQUIPMENT::NECKLACE_3, TIMER_TYPE::GILDED_MOON},
        {EQUIPMENT::STUFF_9, TIMER_TYPE::EQUIPMENT_STAFF},
        {EQUIPMENT::CATCHER_4, TIMER_TYPE::GOLDEN_STAR},
    };
    return rows;
}

// One shared object, created on the first call. The reference is not const, so a change made
// through it is seen by later callers.
EquipmentItem& EquipmentUtils::Empty()
{
    static EquipmentItem empty;
    return empty;
}

void EquipmentUtils::SetStaffsSetup(std::shared_ptr<const Setups::StaffsSetup> setup)
{
    Own()._staffsSetup = std::move(setup);
}
void EquipmentUtils::SetNecklacesSetup(std::shared_ptr<const Setups::NecklaceSetup> setup)
{
    Own()._necklacesSetup = std::move(setup);
}
void EquipmentUtils::SetCatcherSetup(std::shared_ptr<const Setups::CatcherSetup> setup)
{
    Own()._catcherSetup = std::move(setup);
}

// Clearing the list destroys the items of an earlier build, so pointers to them must be dropped
// before this runs. Each row gets its state from the data service; identifiers in defaultAvailable
// are passed on as default items, which are opened when their saved state is 0.
template <class T, class Row>
void EquipmentUtils::BuildCatalogue(const std::vector<Row>& rows, std::vector<std::unique_ptr<T>>& out,
                                    std::initializer_list<EQUIPMENT> defaultAvailable, EQUIPMENT_TYPE type)
{
    (void)type;
    out.clear();
    for (const auto& row : rows)
    {
        const bool isDefault =
            std::find(defaultAvailable.begin(), defaultAvailable.end(), row.identifier) != defaultAvailable.end();
        out.push_back(MakeItem(row, GetStateFromDatabase(row.identifier, isDefault)));
    }
}

void EquipmentUtils::Initialize()
{
    // The worn pointers are reset first because rebuilding the catalogues destroys the items they
    // refer to. Left in place, they would dangle, and the next Switch would call Unequip on a
    // destroyed item.
    Own()._currentStuff = nullptr;
    Own()._currentNecklace = nullptr;
    Own()._currentCatcher = nullptr;

    // A missing setup gives an empty catalogue rather than a failure. The default lookup further
    // down then returns null and nothing is equipped for that kind.
    BuildCatalogue(Own()._staffsSetup ? Own()._staffsSetup->staffs : std::vector<Setups::StaffStruct>{}, Own()._staffs,
                   {DefaultStaffIdentifier}, EQUIPMENT_TYPE::STAFF);
    // The setup is released once its rows have been copied into items, so a further Initialize
    // needs it to be set again or the catalogue comes out empty.
    Own()._staffsSetup.reset();
    BuildCatalogue(Own()._necklacesSetup ? Own()._necklacesSetup->necklaces : std::vector<Setups::NecklaceStruct>{},
                   Own()._necklaces, {DefaultNecklaceIdentifier, TutorialNecklaceIdentifier}, EQUIPMENT_TYPE::NECKLACE);
    Own()._necklacesSetup.reset();
    BuildCatalogue(Own()._catcherSetup ? Own()._catcherSetup->catcher : std::vector<Setups::CatcherStruct>{},
                   Own()._catchers, {DefaultCatcherIdentifier}, EQUIPMENT_TYPE::CATCHER);
    Own()._catcherSetup.reset();

    // A stored EQUIPPED item is worn as it is; otherwise the default is equipped through the full path.
    if (Staff* worn = FirstEquipped(Own()._staffs))
        Own()._currentStuff = worn;
    else if (Staff* fallback = DefaultStaff())
        fallback->Equip();
    if (Necklace* worn = FirstEquipped(Own()._necklaces))
        Own()._currentNecklace = worn;
    else if (Necklace* fallback = DefaultNecklace())
        fallback->Equip();
    if (Catcher* worn = FirstEquipped(Own()._catchers))
        Own()._currentCatcher = worn;
    else if (Catcher* fallback = DefaultCather())
        fallback->Equip();
}

Staff* EquipmentUtils::GetStaff(EQUIPMENT identifier) { return FindIn(Own()._staffs, identifier); }
Necklace* EquipmentUtils::GetNecklace(EQUIPMENT identifier) { return FindIn(Own()._necklaces, identifier); }
Catcher* EquipmentUtils::GetCather(EQUIPMENT identifier) { return FindIn(Own()._catchers, identifier); }

// Searches staffs, then necklaces, then catchers, and returns null when none has the identifier.
EquipmentItem* EquipmentUtils::GetEquipmentItem(EQUIPMENT identifier)
{
    if (auto* staff = GetStaff(identifier))
        return staff;
    if (auto* necklace = GetNecklace(identifier))
        return necklace;
    return GetCather(identifier);
}

Staff* EquipmentUtils::DefaultStaff() { return GetStaff(DefaultStaffIdentifier); }
Necklace* EquipmentUtils::DefaultNecklace() { return GetNecklace(DefaultNecklaceIdentifier); }
Catcher* EquipmentUtils::DefaultCather() { return GetCather(DefaultCatcherIdentifier); }

// Replaces the worn item of one kind. The old item is unequipped before its state is saved, so the
// record shows what it became and the next start does not find it as EQUIPPED. A null value just
// takes the current item off.
template <class T> void EquipmentUtils::Switch(T*& current, T* value, bool storeNew)
{
    if (current)
    {
        current->Unequip();
        StoreState(*current);
    }
    current = value;
    // EQUIPPED is written as a constant instead of being read from the item, so the record is
    // right whether or not the item has changed its own state yet.
    if (storeNew && value)
        Core::State().data.SetLong(StateKey(value->Identifier()), static_cast<int64_t>(EquipmentItemState::EQUIPPED));
    Messenger::Broadcast(MessengerKeys::REFRESH_PLAYER_VIEW);
}

void EquipmentUtils::SetCurrentStaff(Staff* value) { Switch(Own()._currentStuff, value, value != nullptr); }
void EquipmentUtils::SetCurrentNecklace(Necklace* value) { Switch(Own()._currentNecklace, value, true); }
void EquipmentUtils::SetCurrentCatcher(Catcher* value) { Switch(Own()._currentCatcher, value, true); }

// CATCHER_1 counts as wearing no catcher, so true means some other real catcher is worn.
bool EquipmentUtils::IsCatherEquipped()
{
    if (!Own()._currentCatcher)
        return false;
    const EQUIPMENT id = Own()._currentCatcher->Identifier();
    return id != EQUIPMENT::NONE && id != EQUIPMENT::CATCHER_1;
}

void EquipmentUtils::Open(EQUIPMENT identifier)
{
    if (EquipmentItem* item = GetEquipmentItem(identifier))
        Open(*item);
    else
        Engine::Log::Warning("EquipmentUtils.Open: no item " + Engine::EnumName(identifier) + " in the catalogues");
}

// Only a LOCKED item is opened and saved; an item already available or worn keeps its state and
// its record.
void EquipmentUtils::Open(EquipmentItem& item)
{
    if (item.State() != EquipmentItemState::LOCKED)
        return;
    item.Open();
    StoreState(item);
}

// Handles just CATCHER_3 and STUFF_2; other identifiers are ignored. A locked item is opened,
// saved and equipped, while one the player already has is replaced by five RAVEN boosters. The
// state has to be checked before Open, since afterwards the two cases could not be told apart.
void EquipmentUtils::OpenOrGetCompensation(EQUIPMENT identifier)
{
    if (identifier != EQUIPMENT::CATCHER_3 && identifier != EQUIPMENT::STUFF_2)
        return;
    EquipmentItem* item = GetEquipmentItem(identifier);
    if (!item)
        return;
    if (item->State() != EquipmentItemState::LOCKED)
    {
        RavenCompensation();
        return;
    }
    Open(*item);
    item->Equip();
}

void EquipmentUtils::OpenAllEquipment()
{
    for (auto& item : Own()._staffs)
        item->Open();
    for (auto& item : Own()._necklaces)
        item->Open();
    for (auto& item : Own()._catchers)
        item->Open();
}

// Premium-shop and leased items never qualify, whatever they cost. The price may equal the
// balance: a locked item costing 100 can be bought with exactly 100.
bool EquipmentUtils::IsCanBeBought(const EquipmentItem& item)
{
    return !item.IsPremShop() && !item.IsForLeasing() && item.State() == EquipmentItemState::LOCKED &&
           item.Cost() <= ResourcesUtils::GetMoney();
}

bool EquipmentUtils::CanBuyAnyEquipment(EQUIPMENT_TYPE type)
{
    switch (type)
    {
    // NONE means any kind here: the catalogues are tried in turn and the search stops at the first
    // affordable item.
    case EQUIPMENT_TYPE::NONE:
        return AnyCanBeBought(Own()._staffs) || AnyCanBeBought(Own()._necklaces) || AnyCanBeBought(Own()._catchers);
    case EQUIPMENT_TYPE::STAFF:
        return AnyCanBeBought(Own()._staffs);
    case EQUIPMENT_TYPE::NECKLACE:
        return AnyCanBeBought(Own()._necklaces);
    case EQUIPMENT_TYPE::CATCHER:
        return AnyCanBeBought(Own()._catchers);
    default:
        return false;
    }
}

// Turns a saved number into a state. An unknown value is logged and read as LOCKED. A default item
// whose value is 0 becomes AVAILABLE, and that is saved at once, so the next read finds it
// directly.
EquipmentItemState EquipmentUtils::GetStateFromDatabase(EQUIPMENT identifier, bool isDefaultAvailable)
{
    IDataService& data = Core::State().data;
    const std::string key = StateKey(identifier);
    const int64_t stored = data.GetLong(key);
    // Only the low byte counts: a stored 257 is read as 1, and -1 as 255. The check below
    // therefore judges the reduced value, while the warning prints the full one.
    auto value = static_cast<uint8_t>(static_cast<uint64_t>(stored) & 0xFFu);
    if (!Engine::EnumIsDefined(static_cast<EquipmentItemState>(value)))
    {
        Engine::Log::Warning("EquipmentUtils: stored state " + std::to_string(stored) + " of " + key +
                             " is not a known state; it reads as LOCKED");
        value = static_cast<uint8_t>(EquipmentItemState::LOCKED);
    }
    if (value != 0 || !isDefaultAvailable)
        return static_cast<EquipmentItemState>(value);
    data.SetLong(key, static_cast<int64_t>(EquipmentItemState::AVAILABLE));
    return EquipmentItemState::AVAILABLE;
}

// Walks the enum, not the catalogues, so it also works before Initialize and resets identifiers
// that have no row. It touches saved records only; items already built keep their state until the
// catalogues are rebuilt.
void EquipmentUtils::ClearAllEquipment()
{
    IDataService& data = Core::State().data;
    for (EQUIPMENT identifier : Engine::EnumValues<EQUIPMENT>())
        if (identifier != EQUIPMENT::NONE)
            data.SetLong(StateKey(identifier), 0);
}

EquipmentItem* EquipmentUtils::GetCurrentEquipment(EQUIPMENT_TYPE type)
{
    (void)type;
    return nullptr;
}

// The key ends in the enum's number, so existing EQUIPMENT values must keep their numbers or saved
// states would attach to other items.
std::string EquipmentUtils::StateKey(EQUIPMENT identifier)
{
    return std::string(STR_EQUIPMENT_STATE) + std::to_string(static_cast<int32_t>(identifier));
}

void EquipmentUtils::StoreState(const EquipmentItem& item)
{
    Core::State().data.SetLong(StateKey(item.Identifier()), static_cast<int64_t>(item.State()));
}

// Items without a row in the leasing table have no timer and are skipped. NECKLACE_3, for example,
// leads to GILDED_MOON.
void EquipmentUtils::StartRentTimerIfNeeded(EQUIPMENT identifier)
{
    const auto& rows = LeasingEquipmentInfo();
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.first == identifier; });
    if (row == rows.end())
        return;
    RentTimer(row->second);
}

void EquipmentUtils::SendEquippedAnalytics(const EquipmentItem& item)
{
    // A set _analyticsReady decides alone, and the helper is not asked. With neither of them
    // present, ready stays false and nothing is sent or counted.
    bool ready = false;
    if (Own()._analyticsReady)
        ready = *Own()._analyticsReady;
    else if (auto* helper = Core::Context::AnalyticsHelper())
        ready = helper->IsInitialized();
    if (!ready)
        return;
    // The staff-change count is raised before the event goes out, and only when analytics is
    // ready.
    if (item.Type() == EQUIPMENT_TYPE::STAFF)
        StatsUtils::AppendChangingStaff();
    AnalyticsHelper::SendEvent(
        AnalyticEvents::inventory_item_equipped,
        {{"type", AnalyticsTypeLabel(item.Type())}, {"item_id", Engine::EnumName(item.Identifier())}});
}

const char* EquipmentUtils::AnalyticsTypeLabel(EQUIPMENT_TYPE type)
{
    switch (type)
    {
    case EQUIPMENT_TYPE::STAFF:
        return "staff";
    case EQUIPMENT_TYPE::CATCHER:
        return "dreamcatcher";
    // Types other than staff and catcher, NONE included, are reported as a necklace.
    default:
        return "necklace";
    }
}

} // namespace Utils

namespace Utils
{
void EquipmentUtils::RentTimer(TIMER_TYPE timer)
{
    // A controller placed in the state takes precedence over the one from the context; with
    // neither, the call does nothing.
    AdsTimerController* controller =
        Own()._adsTimerController ? Own()._adsTimerController : Core::Context::AdsTimerController();
    if (!controller)
        return;
    // A timer that is already running is left alone, so asking again does not restart its
    // countdown.
    if (!controller->IsActiveTimer(timer))
        controller->ActivateCountdownTimer(timer);
}

void EquipmentUtils::RavenCompensation() { BoostersManager::AddToBoosterCount(BoosterType::RAVEN, 5); }
} // namespace Utils
