// The prize box opens on the third tap and its claim unlocks the item; a prize the player owns pays its
// compensation instead. Which of the two a first win opens depends on the level and the item.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../Utils/CityStateFixture.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "ApplicationLibrary/Utils/TextUtils.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SkeletonView.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scenes/HomeScene.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Dialogs/CounterAnimator.h"
#include "Scripts/Dialogs/GetCompensationDialog.h"
#include "Scripts/Dialogs/GetPrizeDialog.h"
#include "Scripts/Dialogs/NextLvlDialog.h"
#include "Scripts/Entities/EquipmentItem.h"
#include "Scripts/Setups/CatcherSetup.h"
#include "Scripts/Setups/NecklaceSetup.h"
#include "Scripts/Setups/StaffsSetup.h"
#include "Scripts/Utils/EquipmentUtils.h"
#include "Scripts/Utils/PerkSources.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/SettingsUtils.h"
#include "Scripts/Utils/StatsUtils.h"
#include "WornNecklacePerk.h"

namespace
{
using Dialogs::GetCompensationDialog;
using Dialogs::GetPrizeDialog;
using Dialogs::PrizeType;

// Opens prize and compensation dialogs in a loaded home scene and checks item states, payouts and
// the money counter. SetUp supplies the three equipment setups before initializing EquipmentUtils,
// starts the city, loads the scene and keeps its DialogsContainer, through which the tests open
// dialogs. Items and money belong to shared utilities and not to the dialogs, so a test reads the
// state or balance first, clicks, and compares. Dialogs disappear from the scene only after a
// further frame, which is why a RunFrame stands between a click and the search for a closed
// dialog.
class PrizeDialogsTest : public GameTests::CityStateFixture
{
protected:
    void SetUp() override
    {
        CityStateFixture::SetUp();
        SceneController::ResetForTests();
        Utils::EquipmentUtils::SetStaffsSetup(std::make_shared<Setups::StaffsSetup>(Setups::StaffsSetup::Load()));
        Utils::EquipmentUtils::SetNecklacesSetup(
            std::make_shared<Setups::NecklaceSetup>(Setups::NecklaceSetup::Load()));
        Utils::EquipmentUtils::SetCatcherSetup(std::make_shared<Setups::CatcherSetup>(Setups::CatcherSetup::Load()));
        // Runs after the staffs, necklaces and catchers are all in place, so that the items are
        // initialized with their setups available.
        Utils::EquipmentUtils::Initialize();
        SetMap({{{CITIES::CITY_1_1}}});
        Start();
        LoadTestScene(Scenes::BuildHomeScene, "Home");
        app().RunFrame();
        dialogs = app().scenes().activeScene()->FindComponent<DialogsContainer>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // container without checking it again.
        ASSERT_NE(dialogs, nullptr);
    }
    void TearDown() override
    {
        SceneController::ResetForTests();
        CityStateFixture::TearDown();
    }
    // Gives null when the active scene holds no such component; the tests use that to prove that a
    // dialog has closed or was never opened.
    template <class T> T* Find() { return app().scenes().activeScene()->FindComponent<T>(); }

    DialogsContainer* dialogs = nullptr;
};

TEST_F(PrizeDialogsTest, TwoTapsLeaveTheBoxClosedTheThirdOpensItAndTheClaimOpensThenEquips)
{
    EquipmentItem* catcher = Utils::EquipmentUtils::GetEquipmentItem(EQUIPMENT::CATCHER_2);
    ASSERT_NE(catcher, nullptr);
    // The item has to start locked, or its later states would not show that the claim changed
    // anything.
    ASSERT_EQ(catcher->State(), EquipmentItemState::LOCKED);
    std::vector<EquipmentItemState> seen;
    // The callback notes the state before it equips the item. One AVAILABLE entry in the list
    // therefore proves two things: the dialog had already opened the item, and it called back
    // once.
    GetPrizeDialog* prize = dialogs->ShowGetPrizeDialog(PrizeType::BASIC_CATCHER, [&] {
        seen.push_back(catcher->State());
        Dialogs::NextLvlDialog::EquipPrizeEquipment(PrizeType::BASIC_CATCHER);
    });
    ASSERT_NE(prize, nullptr);
    Engine::SkeletonView* box = prize->_boxGraphic.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->CurrentAnimation(), GetPrizeDialog::WaitAnimation);
    const float scale = box->transform().localScale().x;
    prize->OnTapToPrize();
    prize->OnTapToPrize();
    EXPECT_EQ(prize->CurrentTask(), GetPrizeDialog::PrizeDialogTask::TAP_TO_OPEN_PRIZE);
    // The growth of 0.1 is the total after two taps, measured against the scale read before the
    // first. No frame runs in between, so the taps change the scale directly.
    EXPECT_NEAR(box->transform().localScale().x, scale + 0.1f, 1e-5f);
    EXPECT_FALSE(prize->_claimButton->gameObject().activeSelf());
    prize->OnTapToPrize();
    EXPECT_EQ(prize->CurrentTask(), GetPrizeDialog::PrizeDialogTask::PRIZE_MOVED);
    EXPECT_EQ(box->CurrentAnimation(), GetPrizeDialog::OpenAnimation);
    // The wait is built on the animation's own length, with 1.4 s on top for the move to end and
    // the claim to become possible. A longer or shorter opening animation does not upset it.
    app().Step(box->AnimationDuration(GetPrizeDialog::OpenAnimation) + 1.4);
    EXPECT_EQ(prize->CurrentTask(), GetPrizeDialog::PrizeDialogTask::CLAIM_PRIZES);

    prize->_claimButton->Click();
    EXPECT_EQ(seen, std::vector<EquipmentItemState>{EquipmentItemState::AVAILABLE}) << "opened before equipped";
    EXPECT_EQ(catcher->State(), EquipmentItemState::EQUIPPED);
    // The state must also reach the store, under a key that ends in the item's enum number; 2 is
    // the value expected for an equipped item.
    EXPECT_EQ(store.GetLong("EquipmentState_" + std::to_string(static_cast<int>(EQUIPMENT::CATCHER_2))), 2);
    app().RunFrame();
    EXPECT_EQ(Find<GetPrizeDialog>(), nullptr);
}

TEST_F(PrizeDialogsTest, FirstWinsOfLevels4_10And14OpenThePrizeOrTheCompensationForAnOwnedItem)
{
    struct Case
    {
        int32_t levelId;
        EQUIPMENT item;
        bool owned;
        bool expectPrize;
    };
    // The necklace row is the exception: it is owned and still expects the prize. The other two
    // items come locked first and owned second, and that order matters, because nothing in the
    // loop locks an item again once it has been opened.
    const Case cases[] = {{4, EQUIPMENT::NECKLACE_1, true, true},
                          {10, EQUIPMENT::STUFF_2, false, true},
                          {10, EQUIPMENT::STUFF_2, true, false},
                          {14, EQUIPMENT::CATCHER_2, false, true},
                          {14, EQUIPMENT::CATCHER_2, true, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.levelId) + (c.owned ? " owned" : " locked"));
        Utils::GlobalMapUtils::SetCurrentLevelGlobalId(c.levelId);
        EquipmentItem* item = Utils::EquipmentUtils::GetEquipmentItem(c.item);
        ASSERT_NE(item, nullptr);
        if (c.owned)
            Utils::EquipmentUtils::Open(c.item);
        Dialogs::NextLvlDialog* dialog = dialogs->ShowNextLvlDialog();
        ASSERT_NE(dialog, nullptr);
        // Two seconds give the level dialog time to bring up the prize or the compensation by
        // itself; nothing is clicked here.
        app().Step(2.0);
        EXPECT_EQ(Find<GetPrizeDialog>() != nullptr, c.expectPrize);
        EXPECT_EQ(Find<GetCompensationDialog>() != nullptr, !c.expectPrize);
        // Without this and the frame after it, a dialog left from one case would be found in the
        // next.
        dialogs->HideAllDialogs();
        app().RunFrame();
    }
}

TEST_F(PrizeDialogsTest, TheCompensationPaysItsPriceAtItsPlace)
{
    GetCompensationDialog* compensation = dialogs->ShowGetCompensationDialog(PrizeType::SECOND_STAFF, nullptr);
    ASSERT_NE(compensation, nullptr);
    const double price = compensation->compensationPrice();
    ASSERT_GT(price, 0.0);
    // The price is read from the dialog and formatted with the shared formatter, so the test holds
    // for whatever price the setup gives.
    EXPECT_EQ(compensation->_compensationText->text(),
              CodeBase::ApplicationLibrary::Utils::TextUtils::FormatDouble(price));
    const double before = Utils::ResourcesUtils::GetMoney();
    compensation->_getCompensationButton->Click();
    EXPECT_DOUBLE_EQ(Utils::ResourcesUtils::GetMoney(), before + price);
    app().RunFrame();
    EXPECT_EQ(Find<GetCompensationDialog>(), nullptr);
}
TEST_F(PrizeDialogsTest, AMoneyPerkOfTenPercentRaisesTheCompensation)
{
    // The worn necklace carries a 10 % money perk; nothing else raises money on a fresh game.
    ASSERT_NO_FATAL_FAILURE(GameTests::GiveWornNecklaceMoneyPerk(10.0));
    // The upgrades must add nothing, or the factor at the end would not be 1.1.
    ASSERT_DOUBLE_EQ(Utils::PerkSources::UpgradesMapSum(PerkType::increasing_money_percent), 0.0);

    GetCompensationDialog* compensation = dialogs->ShowGetCompensationDialog(PrizeType::SECOND_STAFF, nullptr);
    ASSERT_NE(compensation, nullptr);
    // The dialog's price stays without the perk, which is added when the money is paid: a price of
    // 1000 would bring 1100.
    const double price = compensation->compensationPrice();
    const double before = Utils::ResourcesUtils::GetMoney();
    compensation->_getCompensationButton->Click();
    EXPECT_DOUBLE_EQ(Utils::ResourcesUtils::GetMoney(), before + price * 1.1);
}

TEST_F(PrizeDialogsTest, TheCounterShowsTheIntegerPartAtOnceThenCountsToTheEnd)
{
    Engine::GameObject& object = Engine::CreateObject("Counter", &dialogs->gameObject());
    auto& text = object.AddComponent<Engine::Ui::Text>();
    auto& counter = object.AddComponent<Dialogs::CounterAnimator>(&text);
    // Counts from 10.7 to 110 in one second with a plus sign in front. The first text is there
    // before any step, so the label does not show an old value for a frame.
    counter.SetValue(10.7, 110.0, 1.0f, "+");
    EXPECT_EQ(text.text(), "+10");
    app().Step(0.5);
    // Drops the sign before reading the number. Only the bounds are checked, so the pace of the
    // counting is left open.
    const int halfway = std::stoi(text.text().substr(1));
    EXPECT_GT(halfway, 10);
    EXPECT_LT(halfway, 110);
    // Makes 1.1 s in all, just past the duration, so the counter must have stopped at its end
    // value and not run over it.
    app().Step(0.6);
    EXPECT_EQ(text.text(), "+110");
    // The integer part, towards zero, inside 32 bits.
    EXPECT_EQ(Dialogs::CounterAnimator::Format("", -3.9), "-3");
    // 1e12 does not fit a 32-bit integer, and converting it directly would be undefined in C++, so
    // the largest such value is expected.
    EXPECT_EQ(Dialogs::CounterAnimator::Format("+", 1e12), "+2147483647");
}
} // namespace
