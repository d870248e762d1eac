#pragma once
// Owner of the three equipment catalogues (staves, necklaces, dream catchers), of every item's stored state, of
// the item worn per kind and of the rent table. Initialize builds everything from the three assets handed over
// by the start-up loader. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Scripts/Ads/TIMER_TYPE.h"
#include "Scripts/Entities/Catcher.h"
#include "Scripts/Entities/EquipmentItem.h"
#include "Scripts/Entities/Necklace.h"
#include "Scripts/Entities/Staff.h"

namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}
namespace Setups
{
class StaffsSetup;
class NecklaceSetup;
class CatcherSetup;
} // namespace Setups
class AdsTimerController;

namespace Utils
{
class EquipmentUtils
{
public:
    using TIMER_TYPE = ApplicationLibrary::View::TIMER_TYPE;

    static constexpr std::string_view STR_EQUIPMENT_STATE = "EquipmentState_";
    static constexpr EQUIPMENT DefaultStaffIdentifier = EQUIPMENT::STUFF_1;
    static constexpr EQUIPMENT DefaultNecklaceIdentifier = EQUIPMENT::NECKLACE_EMPTY;
    static constexpr EQUIPMENT DefaultCatcherIdentifier = EQUIPMENT::CATCHER_1;
    static constexpr EQUIPMENT TutorialNecklaceIdentifier = EQUIPMENT::NECKLACE_1;

    /// The items rented for a rewarded video and their rent timers, in this order.
    static const std::vector<std::pair<EQUIPMENT, TIMER_TYPE>>& LeasingEquipmentInfo();
    /// An item made with the default constructor.
    static EquipmentItem& Empty();

    static void SetStaffsSetup(std::shared_ptr<const Setups::StaffsSetup> setup);
    static void SetNecklacesSetup(std::shared_ptr<const Setups::NecklaceSetup> setup);
    static void SetCatcherSetup(std::shared_ptr<const Setups::CatcherSetup> setup);

    /// Builds the catalogues from the handed-over assets (then dropped) and chooses the worn items. An asset that
    /// was not handed over counts as an empty catalogue.
    static void Initialize();

    static Staff* GetStaff(EQUIPMENT identifier);
    static Necklace* GetNecklace(EQUIPMENT identifier);
    static Catcher* GetCather(EQUIPMENT identifier);
    /// GetStaff, else GetNecklace, else GetCather.
    static EquipmentItem* GetEquipmentItem(EQUIPMENT identifier);

    static Staff* DefaultStaff();
    static Necklace* DefaultNecklace();
    static Catcher* DefaultCather();

    static Staff* CurrentStaff() { return Own()._currentStuff; }
    static Necklace* CurrentNecklace() { return Own()._currentNecklace; }
    static Catcher* CurrentCatcher() { return Own()._currentCatcher; }
    /// The switch: unequips and stores the worn one, stores 2 for the new one, REFRESH_PLAYER_VIEW.
    static void SetCurrentStaff(Staff* value);
    static void SetCurrentNecklace(Necklace* value);
    static void SetCurrentCatcher(Catcher* value);
    /// A real dream catcher is worn (neither NONE nor CATCHER_1).
    static bool IsCatherEquipped();

    /// Only a LOCKED item: opened and stored as 1.
    static void Open(EQUIPMENT identifier);
    static void Open(EquipmentItem& item);
    /// CATCHER_3 and STUFF_2 only: unlocked already gives 5 RAVEN boosters, else opened and equipped.
    static void OpenOrGetCompensation(EQUIPMENT identifier);
    /// Every item opened in memory only.
    static void OpenAllEquipment();

    static const std::vector<std::unique_ptr<Staff>>& GetWeaponsList() { return Own()._staffs; }
    static const std::vector<std::unique_ptr<Necklace>>& GetNecklaceList() { return Own()._necklaces; }
    static const std::vector<std::unique_ptr<Catcher>>& GetCatcherList() { return Own()._catchers; }

    /// Not premium, not for leasing, LOCKED and Cost within the current money.
    static bool IsCanBeBought(const EquipmentItem& item);
    /// NONE: staves, necklaces, catchers; a kind: its own list; any other value: false.
    static bool CanBuyAnyEquipment(EQUIPMENT_TYPE type);

    /// The stored state (low byte); a default-available item with nothing stored is stored and read as 1. A
    /// stored value outside the three states reads as LOCKED and is logged.
    static EquipmentItemState GetStateFromDatabase(EQUIPMENT identifier, bool isDefaultAvailable);
    /// Stores 0 under the state key of every identifier.
    static void ClearAllEquipment();
    /// Null.
    static EquipmentItem* GetCurrentEquipment(EQUIPMENT_TYPE type);

    /// "EquipmentState_<number>".
    static std::string StateKey(EQUIPMENT identifier);
    /// Stores the item's state under its key.
    static void StoreState(const EquipmentItem& item);

    /// The rent step of Equip: starts the rent timer of the item's LeasingEquipmentInfo row when it is not
    /// running (an item without a row starts none).
    static void StartRentTimerIfNeeded(EQUIPMENT identifier);
    /// The analytics step of Equip: inventory_item_equipped (and one staff change counted for a staff) when the
    /// analytics sender is initialised.
    static void SendEquippedAnalytics(const EquipmentItem& item);
    /// The "type" property of the equipment events: "staff", "dreamcatcher", else "necklace".
    static const char* AnalyticsTypeLabel(EQUIPMENT_TYPE type);
    /// Test seam: whether the analytics sender counts as initialised (empty: the context's sender decides).
    static void SetAnalyticsReadyForTests(std::optional<bool> ready) { Own()._analyticsReady = ready; }

    /// Test seam: the rent timers to use instead of the context's (null: the context's).
    static void SetAdsTimerController(AdsTimerController* controller) { Own()._adsTimerController = controller; }

    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        std::shared_ptr<const Setups::StaffsSetup> _staffsSetup;
        std::shared_ptr<const Setups::NecklaceSetup> _necklacesSetup;
        std::shared_ptr<const Setups::CatcherSetup> _catcherSetup;
        std::vector<std::unique_ptr<Staff>> _staffs;
        std::vector<std::unique_ptr<Necklace>> _necklaces;
        std::vector<std::unique_ptr<Catcher>> _catchers;
        Staff* _currentStuff = nullptr;
        Necklace* _currentNecklace = nullptr;
        Catcher* _currentCatcher = nullptr;
        std::optional<bool> _analyticsReady;
        AdsTimerController* _adsTimerController = nullptr;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();

private:
    template <class T, class Row>
    static void BuildCatalogue(const std::vector<Row>& rows, std::vector<std::unique_ptr<T>>& out,
                               std::initializer_list<EQUIPMENT> defaultAvailable, EQUIPMENT_TYPE type);
    template <class T> static void Switch(T*& current, T* value, bool storeNew);
    /// Starts the rent timer of that kind unless it is running (the context's AdsTimerController).
    static void RentTimer(TIMER_TYPE timer);
    /// 5 RAVEN boosters for an item already unlocked.
    static void RavenCompensation();
};
} // namespace Utils
