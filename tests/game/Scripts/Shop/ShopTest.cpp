// The shop's daily items on a simulated clock and the ad SDK's local provider, and the shop balloon.
#include <gtest/gtest.h>

#include "ApplicationLibrary/View/CountdownTimer.h"
#include "ApplicationLibrary/View/TextAdapter.h"
#include "Engine/Camera.h"

#include "ApplicationLibrary/View/CountdownTimer.h"
#include "Engine/DateTime.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/ScrollRect.h"
#include "Engine/Ui/Text.h"
#include "MetaSceneFixture.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Boosters/BoosterEntity.h"
#include "Scripts/Boosters/BoostersManager.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Dialogs/PremShopDialog.h"
#include "Scripts/GameTutorial/TutorialController.h"
#include "Scripts/Shop/LeasingShopItemView.h"
#include "Scripts/Shop/PremShopActivator.h"
#include "Scripts/Shop/PremShopBalloon.h"
#include "Scripts/Shop/SemiFreeShopItemView.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Templates/MetaDialogTemplates.h"
#include "Templates/TutorialTemplates.h"

namespace
{
using ApplicationLibrary::View::TIMER_TYPE;
using Shop::SemiFreeShopItemView;
using ItemState = SemiFreeShopItemView::State;
using Utils::ResourcesUtils;

// Gives the ticks of a moment in June 2026, so a test names only the day and the time of day:
// At(10, 21, 59) is 10 June, 21:59:00. The shop's stamps are stored in the same ticks, so the
// result can go straight into the store as well as onto the clock.
int64_t At(int day, int hour, int minute, int second = 0)
{
    return Engine::DateTime::FromParts(2026, 6, day, hour, minute, second).Ticks;
}
// The bundle's payouts are read from this one counter: in these tests the free claim adds one and
// a watched video adds two.
int64_t Boosters() { return BoosterEntity::BoosterCounter::GetCount(BoosterType::RAVEN); }

class ShopTest : public GameTests::MetaSceneFixture
{
protected:
    void SetUp() override
    {
        MetaSceneFixture::SetUp();
        // Counting starts before a shop can be open, so the totals read later take in the first
        // press of the test.
        Count(MessengerKeys::ON_PURCHASE_CLICK);
    }
    // Five destroyed cities is the border the items look at. With five, a fresh item starts with a
    // free claim; with four it starts by asking for a video. Call it before Open().
    void DestroyCities(int count)
    {
        for (int i = 0; i < count; ++i)
            Utils::CitiesUtils::IncreaseCountDestroyedCity();
    }
    /// Opens the shop and lets its items start.
    Dialogs::PremShopDialog& Open()
    {
        // The meta scene is loaded only when no dialogs controller exists yet. A second Open() in
        // the same test therefore shows the shop again in the running scene and keeps all that
        // happened before it.
        if (!Dialogs::CanvasDialogsController::Instance())
            LoadMeta();
        container().ShowPremShopDialog();
        app().Step(0.5);
        return *Dialogs::PremShopDialog::Instance();
    }
    // Needs an open shop, because the dialog is used without a null check. Inactive children are
    // searched too: a taken pack switches its own object off and must still be found. A missing
    // item throws, so the test fails there and no bad reference is handed back.
    SemiFreeShopItemView& Item(TIMER_TYPE type)
    {
        for (auto* item :
             Dialogs::PremShopDialog::Instance()->gameObject().GetComponentsInChildren<SemiFreeShopItemView>(true))
            if (item->_timerType == type)
                return *item;
        throw std::runtime_error("no item");
    }
    void Press(TIMER_TYPE type) { Item(type)._tryPurchaseButton->Click(); }
    std::string Label(TIMER_TYPE type) { return Item(type)._priceText->text(); }
    // The frame after Hide() lets the closing finish before the clock is moved or the shop is
    // opened again.
    void Close()
    {
        Dialogs::PremShopDialog::Instance()->Hide();
        app().RunFrame();
    }
};

// Takes both items through free claim, video and waiting. The pack pays 1000 for each step, so
// money goes 1000, then 2000; the bundle pays 1 and then 2 boosters, so the count goes 1, then 3.
// The two free presses and the two video presses make the four counted clicks.
TEST_F(ShopTest, FreeThenVideoRestartsThePackClockWhileTheBundleKeepsItsFreeClaim)
{
    DestroyCities(5);
    clock().SetUtcNow(At(10, 10, 0));
    Open();
    EXPECT_EQ(Item(TIMER_TYPE::DAILY_PACK).ItemState(), ItemState::FREE);
    EXPECT_EQ(Label(TIMER_TYPE::DAILY_PACK), "FREE");
    EXPECT_TRUE(Item(TIMER_TYPE::DAILY_PACK)._notifier->activeSelf());
    Press(TIMER_TYPE::DAILY_PACK);
    Press(TIMER_TYPE::BOOSTERS_BUNDLE);
    EXPECT_EQ(ResourcesUtils::GetMoney(), 1000.0);
    EXPECT_EQ(Boosters(), 1);
    EXPECT_EQ(Label(TIMER_TYPE::DAILY_PACK), "CLAIM");
    EXPECT_FALSE(Item(TIMER_TYPE::DAILY_PACK)._notifier->activeSelf());

    // The five minutes set the two clocks apart. The pack's restarts with the video at 10:05,
    // while the bundle's still counts from 10:00, and the table below can tell which claim started
    // which clock.
    clock().SetUtcNow(At(10, 10, 5));
    Press(TIMER_TYPE::DAILY_PACK);
    FinishVideo();
    Press(TIMER_TYPE::BOOSTERS_BUNDLE);
    FinishVideo();
    EXPECT_EQ(ResourcesUtils::GetMoney(), 2000.0);
    EXPECT_EQ(Boosters(), 3);
    EXPECT_EQ(Item(TIMER_TYPE::DAILY_PACK).ItemState(), ItemState::UNAVAILABLE);
    EXPECT_FALSE(Item(TIMER_TYPE::DAILY_PACK).gameObject().activeSelf()) << "the taken pack leaves the page";
    // Unlike the pack, the bundle is checked here only for a button that can't be pressed, not for
    // a hidden object.
    EXPECT_FALSE(Item(TIMER_TYPE::BOOSTERS_BUNDLE)._tryPurchaseButton->interactable());
    EXPECT_EQ(counts[MessengerKeys::ON_PURCHASE_CLICK], 4);
    Close();

    // A sampled time with the expected answer for each item. The samples stand on both sides of
    // each end: the bundle's 10:00 plus 12 h is 22:00, checked at 21:59:00 and 22:00:01; the
    // pack's 10:05 plus 24 h is 10:05 the next day, checked at 10:04:00 and 10:05:10.
    struct Moment
    {
        int64_t at;
        bool pack;
        bool bundle;
    };
    // The video restarted the pack's clock at 10:05; the bundle's 12 h run from the free claim at 10:00.
    for (const Moment& m : {Moment{At(10, 21, 59), false, false}, Moment{At(10, 22, 0, 1), false, true},
                            Moment{At(11, 10, 4), false, true}, Moment{At(11, 10, 5, 10), true, true}})
    {
        clock().SetUtcNow(m.at);
        EXPECT_EQ(ResourcesUtils::DailyPackIsAvailable(), m.pack) << m.at;
        // This call answers true once the bundle's wait is over, not while some of it remains: it
        // is false at 21:59 and true at 22:00:01.
        EXPECT_EQ(BoostersManager::IsDailyBundleCooldownLeft(), m.bundle) << m.at;
    }
    // Opening again must bring the pack back as well, although it left the page when its video was
    // taken.
    Open();
    EXPECT_EQ(Item(TIMER_TYPE::DAILY_PACK).ItemState(), ItemState::FREE);
    EXPECT_EQ(Item(TIMER_TYPE::BOOSTERS_BUNDLE).ItemState(), ItemState::FREE);
}

// With four cities no free claim is offered at the start, so the first press already needs a
// video. The three boosters come from two separate payments, 2 for the video and 1 for the
// countdown that ends at once, and the rest of the test guards against that second payment
// repeating.
TEST_F(ShopTest, BelowFiveCitiesTheItemWaitsForItsVideoAndACountdownEndPaysOnce)
{
    DestroyCities(4);
    clock().SetUtcNow(At(10, 10, 0));
    Open();
    EXPECT_EQ(Label(TIMER_TYPE::BOOSTERS_BUNDLE), "CLAIM");
    EXPECT_EQ(Item(TIMER_TYPE::BOOSTERS_BUNDLE).ItemState(), ItemState::REWARDED);
    EXPECT_TRUE(Item(TIMER_TYPE::BOOSTERS_BUNDLE)._adArrow->activeSelf());
    EXPECT_EQ(Boosters(), 0) << "nothing is given before the video";
    Press(TIMER_TYPE::BOOSTERS_BUNDLE);
    FinishVideo();
    // Two for the video; the bundle's clock was never taken, so its countdown is over at once: the free bonus.
    EXPECT_EQ(Boosters(), 3);
    EXPECT_EQ(Item(TIMER_TYPE::BOOSTERS_BUNDLE).ItemState(), ItemState::REWARDED);
    // Thirteen hours is longer than the bundle's 12 h period, so a countdown still running behind
    // the claim look would end here and pay a fourth booster.
    Advance(13 * 3600);
    app().Step(0.5);
    EXPECT_EQ(Boosters(), 3) << "the claim look's countdown is frozen: nothing more";
}

// The label and the price part ways after a restart: the item reads FREE, yet its ad arrow is up
// and the press pays nothing until the video ends. The pack was taken at 11:00 and it is 12:00, so
// its 24 h are far from over.
TEST_F(ShopTest, AfterARestartARewardedItemReadsFreeAndStillAsksForAVideo)
{
    DestroyCities(5);
    clock().SetUtcNow(At(10, 12, 0));
    ResourcesUtils::SetDailyPackExecutionTimeTicks(At(10, 11, 0));
    // The state is stored per item under the number of its timer type: 7 is the daily pack and 8
    // the boosters bundle. It has to be written before Open(), as the items take it up when they
    // start.
    store.SetLong("shop_item_state_7", 1);
    Open();
    EXPECT_EQ(Label(TIMER_TYPE::DAILY_PACK), "FREE");
    EXPECT_TRUE(Item(TIMER_TYPE::DAILY_PACK)._adArrow->activeSelf());
    Press(TIMER_TYPE::DAILY_PACK);
    EXPECT_EQ(ResourcesUtils::GetMoney(), 0.0) << "a video first";
    FinishVideo();
    EXPECT_EQ(ResourcesUtils::GetMoney(), 1000.0);
}

// ReadState() works from the store alone, so no shop is opened. A number that is no known state is
// logged with its key and read as FREE, but the store isn't repaired: the 7 is still there after
// the read.
TEST_F(ShopTest, UnwrittenAndDamagedStatesReadFreeAndADamagedOneStaysUntilChanged)
{
    EXPECT_EQ(SemiFreeShopItemView::ReadState(TIMER_TYPE::BOOSTERS_BUNDLE), ItemState::FREE);
    store.SetLong("shop_item_state_8", 7);
    TestSupport::LogCapture log;
    EXPECT_EQ(SemiFreeShopItemView::ReadState(TIMER_TYPE::BOOSTERS_BUNDLE), ItemState::FREE);
    EXPECT_TRUE(log.Contains("shop_item_state_8"));
    EXPECT_EQ(store.GetLong("shop_item_state_8"), 7);
}

TEST_F(ShopTest, WithoutAVideoTheClickOnlyAnnouncesItself)
{
    DestroyCities(5);
    Open();
    Press(TIMER_TYPE::DAILY_PACK);
    // Switched off only after the free claim, which needs no video. The money is noted after that
    // claim too, so the comparison covers just the second press.
    Engine::Ads::SetVideoAvailable(false);
    const double money = ResourcesUtils::GetMoney();
    Press(TIMER_TYPE::DAILY_PACK);
    FinishVideo();
    EXPECT_EQ(ResourcesUtils::GetMoney(), money);
    EXPECT_EQ(Item(TIMER_TYPE::DAILY_PACK).ItemState(), ItemState::REWARDED);
    EXPECT_EQ(counts[MessengerKeys::ON_PURCHASE_CLICK], 2);
}

// Both stamps lie 24 h ahead of the clock. Taken literally, the bundle would count down 24 h plus
// its own 12 h, 36 h in all. Read as the present moment instead, the countdown stays within the 12
// h period, and being above zero shows that it still runs.
TEST_F(ShopTest, AClockSetBackADayReadsAsNowSoNoCountdownShowsMoreThanItsPeriod)
{
    DestroyCities(5);
    clock().SetUtcNow(At(10, 12, 0));
    ResourcesUtils::SetDailyPackExecutionTimeTicks(At(11, 12, 0));
    store.SetLong(BoostersManager::BundleExecutionTimeEntry, At(11, 12, 0));
    store.SetLong("shop_item_state_8", 2);
    Open();
    for (int64_t stamp : {ResourcesUtils::DailyPackExecutionTimeTicks(), BoostersManager::BundleExecutionTimeTicks()})
    {
        EXPECT_GE(stamp, At(10, 12, 0));
        EXPECT_LE(stamp, At(10, 12, 1)) << "read as the moment the shop opened";
    }
    EXPECT_LE(Item(TIMER_TYPE::BOOSTERS_BUNDLE)._timer->TimeLeft(), BoostersManager::BundleCooldownTicks);
    EXPECT_GT(Item(TIMER_TYPE::BOOSTERS_BUNDLE)._timer->TimeLeft(), 0);
}

// The item is built from its template straight under the dialogs' canvas, without the shop around
// it. It shares the daily pack's clock, so a second past 24 h makes its button usable again.
TEST_F(ShopTest, ThePlainVideoItemPaysWithPerksAndWaitsForThePacksClock)
{
    LoadMeta();
    Engine::GameObject& row = Engine::Instantiate(Templates::LeasingShopItemTemplate(), &container().gameObject());
    auto* item = row.GetComponent<Shop::LeasingShopItemView>();
    app().Step(0.2);
    EXPECT_EQ(item->_priceText->text(), "FREE") << "the literal, upper-cased";
    EXPECT_TRUE(item->_adArrow->activeSelf());
    item->_tryPurchaseButton->Click();
    FinishVideo();
    // Only a lower bound, since perks may raise the payment above the base of 1000.
    EXPECT_GE(ResourcesUtils::GetMoney(), 1000.0);
    EXPECT_FALSE(item->_tryPurchaseButton->interactable());
    EXPECT_FALSE(item->_adArrow->activeSelf());
    Advance(24 * 3600 + 1);
    app().Step(0.2);
    EXPECT_TRUE(item->_tryPurchaseButton->interactable());
}

// Tests the balloon in a scene of bare objects: an anchor it follows, a bubble, and a shop button
// run by the activator. The level has to be set before Make(), because the balloon decides while
// the scene loads whether it appears.
class ShopBalloonTest : public GameTests::MetaSceneFixture
{
protected:
    void SetLevel(int32_t level) { Utils::GlobalMapUtils::SetCurrentLevelGlobalId(level); }
    void TearDown() override
    {
        // The tutorial's shared state is dropped while the fixture is still whole, so steps begun
        // in one test don't reach the next.
        GameTutorial::TutorialController::ResetForTests();
        MetaSceneFixture::TearDown();
    }
    Shop::PremShopBalloon& Make(bool withTutorial = false)
    {
        Engine::Scene& scene = LoadMeta([withTutorial](Engine::Scene& s) {
            if (withTutorial)
            {
                auto& tutorial = s.CreateObject("Tutorial").AddComponent<GameTutorial::TutorialController>();
                tutorial._tutorHandOriginal = Templates::TutorHandTemplate();
                tutorial._tutorArrowOriginal = Templates::TutorArrowTemplate();
                tutorial._tutorBlackoutOriginal = Templates::TutorBlackoutTemplate();
                tutorial._tutorHelperOriginal = Templates::TutorHelperTemplate();
            }
            Scenes::MakeMainCamera(s, Engine::Color::black());
            auto& anchorObject = s.CreateObject("Anchor");
            anchorObject.transform().SetPosition({0.0f, 0.0f, 0.0f});
            auto& balloon = s.CreateObject("Balloon");
            balloon.AddComponent<Engine::SpriteRenderer>().SetSprite("shop_balloon");
            auto& bubble = s.CreateObject("Bubble", &balloon);
            auto& component = balloon.AddComponent<Shop::PremShopBalloon>();
            component._currentPosition = &anchorObject;
            component._heyDialog = &bubble;
            // At two units a second the 6 unit move used by the tests takes 3 s, which is where
            // their step lengths come from.
            component._speed = 2.0f;
            auto& button = s.CreateObject("ShopButton");
            // The button starts switched off, so finding it active later proves that the activator
            // did it.
            button.SetActive(false);
            s.CreateObject("Activator").AddComponent<Shop::PremShopActivator>()._premShop = &button;
        });
        anchor = scene.Find("Anchor");
        shopButton = scene.Find("ShopButton");
        // Inactive objects are included because below level six the balloon switches its own
        // object off.
        return *scene.FindComponents<Shop::PremShopBalloon>(true).front();
    }
    Engine::GameObject* anchor = nullptr;
    Engine::GameObject* shopButton = nullptr;
};

TEST_F(ShopBalloonTest, BelowLevelSixThereIsNoBalloonAndNoShopButton)
{
    SetLevel(5);
    // Counting has to begin before Make(): from level six the message is sent during the load
    // itself.
    Count(MessengerKeys::ON_AIR_BALLOON_INITIALIZED);
    Shop::PremShopBalloon& balloon = Make();
    app().Step(0.5);
    EXPECT_FALSE(balloon.gameObject().activeSelf());
    EXPECT_FALSE(shopButton->activeSelf());
    EXPECT_EQ(counts[MessengerKeys::ON_AIR_BALLOON_INITIALIZED], 0);
}

TEST_F(ShopBalloonTest, FromLevelSixItGrowsRestsWithItsBubbleAndFollowsTheAnchor)
{
    SetLevel(6);
    Count(MessengerKeys::ON_AIR_BALLOON_INITIALIZED);
    Shop::PremShopBalloon& balloon = Make();
    EXPECT_EQ(counts[MessengerKeys::ON_AIR_BALLOON_INITIALIZED], 1);
    EXPECT_LT(balloon.transform().localScale().x, 0.6f) << "it starts small";
    app().Step(2.0);
    EXPECT_NEAR(balloon.transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_TRUE(shopButton->activeSelf()) << "the activator switched the shop on";
    EXPECT_EQ(balloon.CurrentState(), Shop::PremShopBalloon::BalloonState::idle);
    EXPECT_NEAR(balloon._heyDialog->transform().localScale().x, 1.0f, 1e-3f);

    // The balloon needs up to one sample to notice the move and then 3 s for the 6 units. The
    // steps add up to 1.6 + 1.0 + 4.0 = 6.6 s, which leaves time to arrive and come to rest.
    anchor->transform().SetPosition({6.0f, 0.0f, 0.0f});
    app().Step(1.6);
    EXPECT_EQ(balloon.CurrentState(), Shop::PremShopBalloon::BalloonState::moving) << "within one sample";
    EXPECT_EQ(balloon.CurrentSpeed(), 2.0f) << "on screen: its own speed";
    app().Step(1.0);
    EXPECT_NEAR(balloon._heyDialog->transform().localScale().x, 0.0f, 1e-3f);
    app().Step(4.0);
    EXPECT_EQ(balloon.CurrentState(), Shop::PremShopBalloon::BalloonState::idle);
    EXPECT_NEAR(balloon.transform().position().x, 6.0f, 0.1f);
}

// The balloon first settles for 2 s, so the freeze catches it at rest. The 3 s that follow would
// be time enough for it to have left its place, yet it stays at zero. Only the movement is held;
// pointer presses still get through.
TEST_F(ShopBalloonTest, FrozenItStaysButAPressStillOpensTheShop)
{
    SetLevel(6);
    Shop::PremShopBalloon& balloon = Make();
    app().Step(2.0);
    Shop::PremShopBalloon::SetFrozen(true);
    anchor->transform().SetPosition({6.0f, 0.0f, 0.0f});
    app().Step(3.0);
    EXPECT_NEAR(balloon.transform().position().x, 0.0f, 1e-4f);
    EXPECT_EQ(balloon.CurrentState(), Shop::PremShopBalloon::BalloonState::idle);
    Engine::PointerEventData press;
    balloon.OnPointerDown(press);
    app().RunFrame();
    EXPECT_NE(Dialogs::PremShopDialog::Instance(), nullptr);
    EXPECT_TRUE(state->shopBalloon._isFrozen) << "kept in the game state";
}

TEST_F(ShopBalloonTest, TheShopStepsHoldTheBalloonThenThePageUntilTheFreeClaim)
{
    SetLevel(6);
    // Five cities give the daily pack its free claim, and that claim is what ends the hold on the
    // page below.
    for (int i = 0; i < 5; ++i)
        Utils::CitiesUtils::IncreaseCountDestroyedCity();
    Shop::PremShopBalloon& balloon = Make(true);
    app().Step(2.0); // the step's blackout waits a second before it shows
    EXPECT_TRUE(Shop::PremShopBalloon::IsFrozen()) << "the step on the balloon holds it";
    anchor->transform().SetPosition({6.0f, 0.0f, 0.0f});
    app().Step(3.0);
    EXPECT_NEAR(balloon.transform().position().x, 0.0f, 1e-4f);

    Engine::PointerEventData press;
    balloon.OnPointerDown(press);
    app().Step(0.5); // the free money pack announces itself a quarter second after it starts
    Dialogs::PremShopDialog* shop = Dialogs::PremShopDialog::Instance();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->_scrollRect->vertical()) << "the page holds still on the free item";
    EXPECT_FALSE(Shop::PremShopBalloon::IsFrozen()) << "the balloon's step took its pointers away";
    SemiFreeShopItemView* pack = nullptr;
    for (auto* item : shop->gameObject().GetComponentsInChildren<SemiFreeShopItemView>(true))
        if (item->_timerType == TIMER_TYPE::DAILY_PACK)
            pack = item;
    ASSERT_NE(pack, nullptr);
    // The press is a free claim, so no video has to finish before the page is released.
    pack->_tryPurchaseButton->Click();
    EXPECT_TRUE(shop->_scrollRect->vertical()) << "the free claim lets the page scroll again";
    shop->Hide();
    app().RunFrame();
    // The scroller event outlives the dialog. Hiding the shop must end its subscription, or this
    // call would reach a scroll view that is gone.
    EXPECT_NO_THROW(GameTutorial::TutorialController::ShopScrollerInteractable().Invoke(false))
        << "a closed shop no longer listens";
}
} // namespace
