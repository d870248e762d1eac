/*
 * Checks the life of equipment items, from the stored state through unlocking, buying and
 * equipping to the rent timers of leased items. Build supplies small setups of staffs, necklaces
 * and catchers and then initializes EquipmentUtils, which reads the stored states and puts on one
 * item of each kind. Equipping another item takes off the previous one of its kind, stores both
 * states and notifies listeners. In the store 1 stands for available and 2 for equipped.
 */
#include "Scripts/Utils/EquipmentUtils.h"

#include <gtest/gtest.h>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Analytics.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "MemoryDataService.h"
#include "Scripts/Ads/AdsTimerController.h"
#include "Scripts/Setups/CatcherSetup.h"
#include "Scripts/Setups/NecklaceSetup.h"
#include "Scripts/Setups/StaffsSetup.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/StatsUtils.h"
#include "TestGameState.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Utils::EquipmentUtils;

namespace
{
// Fills only the fields these tests rely on; the leasing and premium flags are set by Build
// afterwards.
Setups::StaffStruct StaffRow(EQUIPMENT id, double cost, std::vector<PerkPair> perks = {})
{
    Setups::StaffStruct row;
    row.identifier = id;
    row.nameId = "name_" + Engine::EnumName(id);
    row.cost = cost;
    row.perks = std::move(perks);
    return row;
}
// A template because the necklace and catcher rows are separate types that share these field
// names.
template <class Row> Row DebuffRow(EQUIPMENT id, double cost, std::vector<PerkPair> perks = {})
{
    Row row;
    row.identifier = id;
    row.cost = cost;
    row.perks = std::move(perks);
    return row;
}

class EquipmentUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }
    // Runs on both sides of a test. A log capture may refer to local variables of the test body,
    // so it has to be removed before anything else logs.
    static void ResetAll()
    {
        Messenger::ResetForTests();
        Engine::Log::SetCapture(nullptr);
    }
    // Can be called twice in one test; the second call reads the states again from whatever the
    // store holds by then.
    void Build()
    {
        auto staffs = std::make_shared<Setups::StaffsSetup>();
        staffs->staffs = {StaffRow(EQUIPMENT::STUFF_1, 0), StaffRow(EQUIPMENT::STUFF_2, 500),
                          StaffRow(EQUIPMENT::STUFF_9, 0)};
        // Index 2 is STUFF_9, and below, indices 3 and 4 are NECKLACE_3 and NECKLACE_4. Inserting
        // a row in front of them would move the flags to other items.
        staffs->staffs[2].isForLeasing = true;
        staffs->staffs[2].isPremShop = true;
        auto necklaces = std::make_shared<Setups::NecklaceSetup>();
        necklaces->necklaces = {
            DebuffRow<Setups::NecklaceStruct>(EQUIPMENT::NECKLACE_EMPTY, 0),
            DebuffRow<Setups::NecklaceStruct>(EQUIPMENT::NECKLACE_1, 0),
            DebuffRow<Setups::NecklaceStruct>(
                EQUIPMENT::NECKLACE_2, 900,
                {{PerkType::debuff_poison_chance, 8}, {PerkType::increasing_money_percent, 20}}),
            DebuffRow<Setups::NecklaceStruct>(EQUIPMENT::NECKLACE_3, 0),
            DebuffRow<Setups::NecklaceStruct>(EQUIPMENT::NECKLACE_4, 0),
        };
        necklaces->necklaces[3].isForLeasing = true;
        necklaces->necklaces[4].isForLeasing = true;
        auto catchers = std::make_shared<Setups::CatcherSetup>();
        catchers->catcher = {DebuffRow<Setups::CatcherStruct>(EQUIPMENT::CATCHER_1, 0),
                             DebuffRow<Setups::CatcherStruct>(EQUIPMENT::CATCHER_2, 300)};
        EquipmentUtils::SetStaffsSetup(staffs);
        EquipmentUtils::SetNecklacesSetup(necklaces);
        EquipmentUtils::SetCatcherSetup(catchers);
        // Has to come after the three setters, since it creates the items from their rows.
        EquipmentUtils::Initialize();
    }
    // Starts counting broadcasts of a key and returns an index into counters. The listener shares
    // ownership of its counter, so the vector can grow without disturbing earlier ones.
    int Count(MessengerKeys key)
    {
        auto counter = std::make_shared<int>(0);
        Messenger::AddListener(key, Messenger::BroadcastHandler([counter] { ++*counter; }));
        counters.push_back(counter);
        return static_cast<int>(counters.size()) - 1;
    }

    GameTests::MemoryDataService store;
    // Built from store, so store has to be declared above it.
    GameTests::TestGameState state{store};
    std::vector<std::shared_ptr<int>> counters;
};
} // namespace

TEST_F(EquipmentUtilsTest, FreshInstallUnlocksAndWearsTheDefaults)
{
    Build();
    // One default of each kind is worn on a fresh store: STUFF_1, NECKLACE_EMPTY and CATCHER_1.
    // NECKLACE_1 is unlocked but not worn.
    EXPECT_EQ(store.GetLong("EquipmentState_101"), 2);
    EXPECT_EQ(store.GetLong("EquipmentState_50"), 2);
    EXPECT_EQ(store.GetLong("EquipmentState_1"), 2);
    EXPECT_EQ(store.GetLong("EquipmentState_51"), 1);
    // A locked item leaves no key behind, so a missing key has to read as locked.
    EXPECT_FALSE(store.HasLong("EquipmentState_102"));
    EXPECT_EQ(EquipmentUtils::CurrentStaff(), EquipmentUtils::DefaultStaff());
    EXPECT_EQ(EquipmentUtils::GetNecklace(EQUIPMENT::NECKLACE_1)->State(), EquipmentItemState::AVAILABLE);
    // Wearing the default CATCHER_1 does not count as having a catcher equipped; CATCHER_2 below
    // does.
    EXPECT_FALSE(EquipmentUtils::IsCatherEquipped());

    // After a restart the stored EQUIPPED catcher is worn as it is.
    store.SetLong("EquipmentState_1", 1);
    store.SetLong("EquipmentState_2", 2);
    Build();
    EXPECT_EQ(EquipmentUtils::CurrentCatcher()->Identifier(), EQUIPMENT::CATCHER_2);
    EXPECT_TRUE(EquipmentUtils::IsCatherEquipped());
}

TEST_F(EquipmentUtilsTest, EquippingASecondStaffSwitchesStatesEventsAndAnalytics)
{
    Build();
    EquipmentUtils::SetAnalyticsReadyForTests(true);
    // Clears whatever Build may have sent, so the events checked below come from the switch.
    Engine::Analytics::Reset();
    const int equipped = Count(MessengerKeys::ON_ITEM_EQUIPPED);
    const int refresh = Count(MessengerKeys::REFRESH_PLAYER_VIEW);
    int unequipped = 0;
    Staff* first = EquipmentUtils::CurrentStaff();
    // Subscribed on the staff being replaced, to see that it is told exactly once.
    first->OnUnequipped += Engine::Delegate<void()>([&] { ++unequipped; });

    Staff* second = EquipmentUtils::GetStaff(EQUIPMENT::STUFF_2);
    // STUFF_2 starts locked, so it is unlocked first; Open itself charges no money.
    EquipmentUtils::Open(*second);
    second->Equip();

    EXPECT_EQ(store.GetLong("EquipmentState_101"), 1);
    EXPECT_EQ(store.GetLong("EquipmentState_102"), 2);
    EXPECT_EQ(unequipped, 1);
    EXPECT_EQ(*counters[equipped], 1);
    // Opening and equipping together refresh the player view twice but announce only one equipped
    // item.
    EXPECT_EQ(*counters[refresh], 2);
    EXPECT_EQ(EquipmentUtils::CurrentStaff(), second);
    // Fatal, because back() on an empty list is undefined behaviour.
    ASSERT_FALSE(Engine::Analytics::Sent().empty());
    const auto& event = Engine::Analytics::Sent().back();
    EXPECT_EQ(event.name, "inventory_item_equipped");
    EXPECT_EQ(event.properties.at("type"), "staff");
    EXPECT_EQ(event.properties.at("item_id"), "STUFF_2");

    // Open leaves an equipped item alone and stores nothing.
    store.longs.erase("EquipmentState_102");
    EquipmentUtils::Open(*second);
    EXPECT_EQ(second->State(), EquipmentItemState::EQUIPPED);
    EXPECT_FALSE(store.HasLong("EquipmentState_102"));
}

TEST_F(EquipmentUtilsTest, BuyingChecksMoneyKindAndPremiumFlags)
{
    Build();
    // Exactly the price of CATCHER_2, which proves that having just enough counts. STUFF_2 costs
    // 500 and is out of reach.
    Utils::ResourcesUtils::SetMoney(300);
    // NONE asks about every kind at once, and the affordable catcher makes the answer true.
    EXPECT_TRUE(EquipmentUtils::CanBuyAnyEquipment(EQUIPMENT_TYPE::NONE));
    EXPECT_FALSE(EquipmentUtils::CanBuyAnyEquipment(EQUIPMENT_TYPE::STAFF));
    EXPECT_TRUE(EquipmentUtils::CanBuyAnyEquipment(EQUIPMENT_TYPE::CATCHER));
    EXPECT_FALSE(EquipmentUtils::CanBuyAnyEquipment(static_cast<EQUIPMENT_TYPE>(4)));
    // STUFF_9 costs nothing, but it is marked for leasing and for the premium shop, so a price of
    // 0 does not make it buyable.
    EXPECT_FALSE(EquipmentUtils::IsCanBeBought(*EquipmentUtils::GetStaff(EQUIPMENT::STUFF_9)));

    Catcher* catcher = EquipmentUtils::GetCather(EQUIPMENT::CATCHER_2);
    EXPECT_TRUE(catcher->TryBuyAndEquip());
    EXPECT_DOUBLE_EQ(Utils::ResourcesUtils::GetMoney(), 0.0);
    EXPECT_EQ(EquipmentUtils::CurrentCatcher(), catcher);
    // No money is left, so the purchase fails and the staff must stay locked instead of being
    // opened halfway.
    EXPECT_FALSE(EquipmentUtils::GetStaff(EQUIPMENT::STUFF_2)->TryBuyAndEquip());
    EXPECT_EQ(EquipmentUtils::GetStaff(EQUIPMENT::STUFF_2)->State(), EquipmentItemState::LOCKED);
}

TEST_F(EquipmentUtilsTest, PerkLookupTakesTheFirstKindTheItemHas)
{
    Build();
    const Necklace* necklace = EquipmentUtils::GetNecklace(EQUIPMENT::NECKLACE_2);
    // The kinds are tried in the given order. NECKLACE_2 has neither fire perk, so the third one
    // answers with 8, and the last argument is returned only when none match.
    EXPECT_DOUBLE_EQ(necklace->GetPerkValue({PerkType::debuff_basic_fire_chance, PerkType::debuff_golden_fire_chance,
                                             PerkType::debuff_poison_chance},
                                            0),
                     8.0);
    EXPECT_DOUBLE_EQ(necklace->GetPerkValue(PerkType::critical_damage_chance, -1), -1.0);
    std::vector<PerkType> order;
    necklace->ForeachPerk([&](PerkType perk, double) { order.push_back(perk); });
    EXPECT_EQ(order, (std::vector<PerkType>{PerkType::debuff_poison_chance, PerkType::increasing_money_percent}));
    // No row in the three setups uses this identifier, so the lookup gives null.
    EXPECT_EQ(EquipmentUtils::GetEquipmentItem(EQUIPMENT::EYES_VIP), nullptr);
}

TEST_F(EquipmentUtilsTest, UnknownStoredStateReadsAsLockedAndIsLogged)
{
    std::vector<std::string> warnings;
    Engine::Log::SetCapture([&](Engine::Log::Level level, const std::string& text) {
        if (level == Engine::Log::Level::Warning)
            warnings.push_back(text);
    });
    store.SetLong("EquipmentState_102", 7);
    store.SetLong("EquipmentState_51", 0x105); // low byte 5
    // Build is not called here: reading a stored state needs only the store. The second argument
    // tells whether the item is a default one.
    EXPECT_EQ(EquipmentUtils::GetStateFromDatabase(EQUIPMENT::STUFF_2, false), EquipmentItemState::LOCKED);
    // The unknown value is left in the store; only the reading falls back to locked.
    EXPECT_EQ(store.GetLong("EquipmentState_102"), 7);
    // A default item falls back to its default rule.
    EXPECT_EQ(EquipmentUtils::GetStateFromDatabase(EQUIPMENT::NECKLACE_1, true), EquipmentItemState::AVAILABLE);
    EXPECT_EQ(warnings.size(), 2u);
    // Only the low byte is the state: 0x201 is 513, and 513 modulo 256 is 1, which reads as
    // available.
    store.SetLong("EquipmentState_103", 0x201); // low byte 1
    EXPECT_EQ(EquipmentUtils::GetStateFromDatabase(EQUIPMENT::STUFF_3, false), EquipmentItemState::AVAILABLE);
}

TEST_F(EquipmentUtilsTest, LeasedItemsStartTheirRentTimerOnceAndStaffNineNever)
{
    Engine::SimulatedClock clock;
    // The clock is global, so the previous one is remembered and put back at the end.
    Engine::IClock* previousClock = &Engine::Clock::Current();
    Engine::Clock::SetCurrent(&clock);
    AdsTimerController timers;
    EquipmentUtils::SetAdsTimerController(&timers);
    Build();
    const std::string moonKey = AdsTimerController::StartKey(ApplicationLibrary::View::TIMER_TYPE::GILDED_MOON);

    Necklace* rented = EquipmentUtils::GetNecklace(EQUIPMENT::NECKLACE_3);
    rented->Open();
    rented->Equip();
    const int64_t started = store.GetLong(moonKey);
    // The rent timer stores the moment of equipping, which makes a later restart visible as a
    // changed value.
    EXPECT_EQ(started, clock.UtcNowTicks());
    EXPECT_EQ(timers.rentTimers().size(), 1u);

    // Equipping it again while the rent runs starts nothing new.
    clock.Advance(60.0);
    rented->Equip();
    EXPECT_EQ(store.GetLong(moonKey), started);

    // A leased item without a row, and the permanent STUFF_9, start no timer.
    EquipmentUtils::GetNecklace(EQUIPMENT::NECKLACE_4)->Equip();
    Staff* staffNine = EquipmentUtils::GetStaff(EQUIPMENT::STUFF_9);
    staffNine->Equip();
    EXPECT_EQ(timers.rentTimers().size(), 1u);
    EXPECT_FALSE(store.HasLong(AdsTimerController::StartKey(ApplicationLibrary::View::TIMER_TYPE::EQUIPMENT_STAFF)));
    // Must run before the local clock is destroyed. The test uses no ASSERT, because a fatal
    // failure would return early and leave the global clock pointing at a dead object.
    Engine::Clock::SetCurrent(previousClock);
}
