// The item list: which items are listed, the worn one first, the buy button by price, one count per purchase.
#include <algorithm>

#include <gtest/gtest.h>

#include "Engine/Analytics.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "InventoryFixture.h"
#include "Scripts/Dialogs/EquipmentItemView.h"
#include "Scripts/Dialogs/EquipmentListView.h"
#include "Scripts/Entities/EquipmentItem.h"
#include "Scripts/Tasks/TASK_TYPE.h"
#include "Scripts/Tasks/TasksUtils.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Templates/InventoryTemplates.h"

namespace
{
using Dialogs::EquipmentItemView;
using Dialogs::EquipmentListView;

// Opens the equipment list in a scene that holds only the dialogs canvas and compares its cards
// with the money, the city count and the worn item. Each list test goes through Open, which loads
// a scene, shows the list for one type and runs a frame; Listed and Has then turn the cards into
// identifiers to search. Opened items, money and the city count live in the utilities and the
// store, not in the scene, so a test changes them first and opens the list afterwards to see the
// effect.
class EquipmentListViewTest : public GameTests::InventoryFixture
{
protected:
    // The search runs in the active scene, so the result belongs to the latest call. The list must
    // exist after that one frame, because the result is dereferenced directly.
    EquipmentListView& Open(EQUIPMENT_TYPE type)
    {
        OpenDialogsScene().ShowEquipmentList(type, nullptr);
        app().RunFrame();
        return *Find<EquipmentListView>();
    }
    // Follows the list's own card collection, which need not be the order on screen, and returns
    // copies that later scenes do not change.
    static std::vector<EQUIPMENT> Listed(const EquipmentListView& list)
    {
        std::vector<EQUIPMENT> ids;
        for (const auto& card : list.Cards())
            ids.push_back(card->Entity()->Identifier());
        return ids;
    }
    static bool Has(const std::vector<EQUIPMENT>& ids, EQUIPMENT id)
    {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // The store is written before Initialize, because the tests rely on Initialize to take up the
    // stored count.
    void SetCities(int64_t count)
    {
        store.SetLong("CityDestroyed", count);
        Utils::CitiesUtils::Initialize();
    }
};

TEST_F(EquipmentListViewTest, TheLeasingStaffJoinsTheListAfterTheFourthCity)
{
    // Both sides of the limit: with 4 cities STUFF_9 must be absent, with 5 present. STUFF_1 is
    // expected in both passes, so an empty list cannot pass for a correct one.
    for (int64_t cities : {4, 5})
    {
        SetCities(cities);
        const auto ids = Listed(Open(EQUIPMENT_TYPE::STAFF));
        EXPECT_EQ(Has(ids, EQUIPMENT::STUFF_9), cities == 5) << cities;
        EXPECT_TRUE(Has(ids, EQUIPMENT::STUFF_1));
    }
}

TEST_F(EquipmentListViewTest, TheDefaultsAreNeverListedAndTheLastPremiumOnesOnlyOnceOpen)
{
    auto necklaces = Listed(Open(EQUIPMENT_TYPE::NECKLACE));
    EXPECT_FALSE(Has(necklaces, EQUIPMENT::NECKLACE_EMPTY));
    EXPECT_FALSE(Has(necklaces, EQUIPMENT::NECKLACE_5));
    EXPECT_TRUE(Has(necklaces, EQUIPMENT::NECKLACE_3)) << "a locked premium item is offered for its price";
    auto catchers = Listed(Open(EQUIPMENT_TYPE::CATCHER));
    EXPECT_FALSE(Has(catchers, EQUIPMENT::CATCHER_1));
    EXPECT_FALSE(Has(catchers, EQUIPMENT::CATCHER_8));
    // The identifiers read above are copies from before this point, so the change shows only in
    // newly opened lists.
    Utils::EquipmentUtils::Open(EQUIPMENT::NECKLACE_5);
    Utils::EquipmentUtils::Open(EQUIPMENT::CATCHER_8);
    EXPECT_TRUE(Has(Listed(Open(EQUIPMENT_TYPE::NECKLACE)), EQUIPMENT::NECKLACE_5));
    EXPECT_TRUE(Has(Listed(Open(EQUIPMENT_TYPE::CATCHER)), EQUIPMENT::CATCHER_8));
    EXPECT_THROW(EquipmentListView::GetHeaderTranslation(EQUIPMENT_TYPE::NONE), Engine::ArgumentOutOfRangeError);
}

TEST_F(EquipmentListViewTest, TheWornItemComesFirstThenThoseAfterItThenThoseBefore)
{
    // The catcher list shows CATCHER_2 .. CATCHER_7 (six); the third of them is worn.
    auto* third = Utils::EquipmentUtils::GetEquipmentItem(EQUIPMENT::CATCHER_4);
    // Opened, then equipped, and both before the list is built, since the order of the cards
    // depends on the worn item.
    third->Open();
    third->Equip();
    EquipmentListView& list = Open(EQUIPMENT_TYPE::CATCHER);
    std::vector<EQUIPMENT> onScreen;
    // Walks the children of the scroll content, because their order is the order on screen.
    // Children without an EquipmentItemView are skipped.
    for (auto& child : list._scrollViewContent->gameObject().children())
        if (auto* card = child->GetComponent<EquipmentItemView>())
            onScreen.push_back(card->Entity()->Identifier());
    EXPECT_EQ(onScreen, (std::vector<EQUIPMENT>{EQUIPMENT::CATCHER_4, EQUIPMENT::CATCHER_5, EQUIPMENT::CATCHER_6,
                                                EQUIPMENT::CATCHER_7, EQUIPMENT::CATCHER_2, EQUIPMENT::CATCHER_3}));
}

TEST_F(EquipmentListViewTest, ALockedItemCanBeBoughtFromItsExactPrice)
{
    // Built by hand so that the price of 1500 does not depend on the shipped catalogue. It is
    // declared outside the loop and so outlives both cards.
    EquipmentItem item(EQUIPMENT::STUFF_2, EQUIPMENT_TYPE::STAFF, "item_stuff_2", EquipmentItemState::LOCKED, {}, false,
                       0, 1500.0, false);
    OpenDialogsScene();
    for (double money : {1499.0, 1500.0})
    {
        // Money is set before Inflate, because the button is checked with no frame in between. At
        // 1499 it must be off, at 1500 on: the comparison includes the price itself.
        Utils::ResourcesUtils::SetMoney(money);
        Engine::GameObject& object = Engine::Instantiate(Templates::EquipmentItemViewTemplate());
        auto* card = object.GetComponent<EquipmentItemView>();
        card->Inflate(item);
        EXPECT_EQ(card->_equipButtonText->text(), Engine::Localization::Translate("BUY"));
        EXPECT_TRUE(card->IsPriceShown());
        EXPECT_EQ(card->EquipButton()->interactable(), money >= 1500.0) << money;
        EXPECT_EQ(card->IsNotifierShown(), money >= 1500.0) << money;
        Engine::Destroy(&object);
        app().RunFrame();
    }
}

TEST_F(EquipmentListViewTest, ABoughtStaffCountsOnceAndIsReportedOnce)
{
    // Forces the ready state so that the purchase and equip events below are sent.
    Utils::EquipmentUtils::SetAnalyticsReadyForTests(true);
    Utils::ResourcesUtils::SetMoney(1'000'000.0);
    if (Tasks::TasksUtils::GetTaskList().empty())
        Tasks::TasksUtils::Initialize(); // the first season's list follows the staff changes
    auto staffChanges = [] { return Tasks::TasksUtils::GetTaskProgress(Tasks::TASK_TYPE::USE_NEW_STAFF); };
    // Taken before the list opens. The progress may already be above zero, so the test compares
    // the difference and not the total.
    const double before = staffChanges();
    EquipmentListView& list = Open(EQUIPMENT_TYPE::STAFF);
    EquipmentItemView* card = nullptr;
    for (const auto& c : list.Cards())
        if (c->Entity()->Identifier() == EQUIPMENT::STUFF_2)
            card = c.Get();
    ASSERT_NE(card, nullptr);
    // Events sent before the click are left out: the counting loop starts at this index.
    const size_t sent = Engine::Analytics::Sent().size();
    card->EquipButton()->Click();
    EXPECT_EQ(Utils::EquipmentUtils::CurrentStaff()->Identifier(), EQUIPMENT::STUFF_2);
    EXPECT_DOUBLE_EQ(Utils::ResourcesUtils::GetMoney(), 1'000'000.0 - card->Entity()->Cost());
    EXPECT_DOUBLE_EQ(staffChanges(), before + 1.0) << "one staff change for one purchase";
    int purchased = 0;
    int equipped = 0;
    for (size_t i = sent; i < Engine::Analytics::Sent().size(); ++i)
    {
        purchased += Engine::Analytics::Sent()[i].name == "inventory_item_purchased";
        equipped += Engine::Analytics::Sent()[i].name == "inventory_item_equipped";
    }
    EXPECT_EQ(purchased, 1);
    EXPECT_EQ(equipped, 1);
    // No frame has run since the click, so the card has to relabel itself during the click.
    EXPECT_EQ(card->_equipButtonText->text(), Engine::Localization::Translate("EQUIPPED"));
    // An empty optional withdraws the forced state, so that it does not carry over into later
    // tests.
    Utils::EquipmentUtils::SetAnalyticsReadyForTests(std::nullopt);
}

TEST_F(EquipmentListViewTest, ThePictureShowsTheWornStaffFirstAndABuyPrice)
{
    EquipmentListView& list = Open(EQUIPMENT_TYPE::STAFF);
    ASSERT_GE(list.Cards().size(), 2u);
    app().Step(0.5);
    // The result is null when no offscreen backend can be made. The surface counts rows from the
    // bottom, so a point 240 from the top is read at 1280 - 240 = 1040.
    Engine::IPaintSurface* surface = Picture("staff_list.png");
    ASSERT_NE(surface, nullptr);
    // The first card (the worn staff) has the bright active frame at its left edge (x about 48, y about 230).
    const Engine::Color worn = surface->ReadPixel(44, 1280 - 240);
    EXPECT_GT(worn.g, 0.8f);
    EXPECT_GT(worn.b, 0.8f);
    // The second card offers a price: the dark price box at its right (about 580, 405 from the top).
    EXPECT_TRUE(list.Cards()[1]->IsPriceShown());
}
} // namespace
