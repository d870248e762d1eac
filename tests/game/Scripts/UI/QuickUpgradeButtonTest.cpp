// The quick-upgrade button: the cheapest offer, its visibility against the money held, the purchase and the
// first-purchase hint.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Engine/Analytics.h"
#include "Engine/Preferences.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "HudFixture.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/UI/HudBuilder.h"

using Utils::PlayerUtils;
using Utils::ResourcesUtils;

namespace
{
// Puts chosen levels and an amount of money into the game state, loads a HUD with the counters and
// the quick-upgrade button, and checks which upgrade is offered, when the button shows and what a
// press changes. Levels, money and stored flags are set before Load, because the button picks its
// first offer while the scene starts. With both initial prices at 100, the price asked is 100
// times the current level: 100, 200 and 300 for levels 1 to 3. Money, levels and balance are
// static state shared by all tests, so the fixture resets them around each one.
class QuickUpgradeButtonTest : public GameTests::HudFixture
{
protected:
    void SetUp() override
    {
        HudFixture::SetUp();
        attack.initialFireballPrice = 100.0;
        attack.initialTouchPrice = 100.0;
        // Handed over after the base SetUp, which resets the game's statics. The balance code gets
        // the address of a member, so later changes to `attack` are made in the same object.
        GameBalance::SetPlayerAttackSetup(&attack);
        // Starts with an empty event log, so that the last event after a press can be taken for
        // the purchase.
        Engine::Analytics::Reset();
    }
    btnQuickUpgradeController& Load()
    {
        // Filled in by the lambda while the scene is built. The scene owns the button, so the
        // returned reference is good only until another scene is loaded.
        btnQuickUpgradeController* button = nullptr;
        LoadHud([&button](Engine::GameObject& canvas) {
            UI::HudBuilder::AddCounters(canvas);
            button = &UI::HudBuilder::AddQuickUpgradeButton(canvas);
        });
        // Leaves time for the button to reach its final scale; the tests compare that scale with
        // exactly 0 or 1.
        app().Step(0.4);
        return *button;
    }
    // The button is hidden by shrinking it, so a scale of 0 means hidden and 1 means shown.
    static float Scale(const btnQuickUpgradeController& b) { return b.transform().localScale().x; }

    Setups::PlayerAttackSetup attack;
};

TEST_F(QuickUpgradeButtonTest, OffersTheCheapestUpgradeAndShowsOnlyWhenAffordable)
{
    // Fireball level 2 and tap level 2 cost the same: the fireball keeps the offer. Locked skills never count.
    PlayerUtils::SetFireballLVL(2);
    PlayerUtils::SetTouchLVL(2);
    // Both upgrades cost 2 x 100 = 200, exactly the money held. The comparison is strict: at 200
    // the button stays hidden, and at 201 it appears.
    ResourcesUtils::SetMoney(200.0);
    btnQuickUpgradeController& button = Load();
    EXPECT_EQ(button.fastUpgrade(), FAST_UPGRADES::SKILL_FIREBALL);
    EXPECT_DOUBLE_EQ(button.initialPriceUpgrade, 200.0);
    // Exactly the price held: hidden.
    EXPECT_FLOAT_EQ(Scale(button), 0.0f);

    // The extra coin alone is followed by a refresh message for the money counter, and the step
    // after it lets the button grow to its full scale.
    ResourcesUtils::AddMoney(1.0, AnalyticParams::none, "", false, true, false);
    CodeBase::ApplicationLibrary::Common::Messenger::Broadcast(
        CodeBase::ApplicationLibrary::Common::MessengerKeys::REFRESH_COUNTER_MONEY);
    app().Step(0.4);
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);

    // A cheaper tap upgrade takes the offer.
    PlayerUtils::SetTouchLVL(1);
    // Changing the level directly does not go through a purchase, so the offer is recomputed by
    // hand: the tap now costs 100 against 200 for the fireball.
    button.RecheckNearestUpgrade();
    EXPECT_EQ(button.fastUpgrade(), FAST_UPGRADES::SKILL_TOUCH);
    EXPECT_DOUBLE_EQ(button.initialPriceUpgrade, 100.0);
}

TEST_F(QuickUpgradeButtonTest, APressBuysTheOfferOnce)
{
    // The fireball costs 300 and the tap 100, so 250 pays for the tap alone.
    PlayerUtils::SetFireballLVL(3);
    PlayerUtils::SetTouchLVL(1);
    ResourcesUtils::SetMoney(250.0);
    btnQuickUpgradeController& button = Load();
    ASSERT_EQ(button.fastUpgrade(), FAST_UPGRADES::SKILL_TOUCH);
    Engine::Ui::Button* press = button.gameObject().GetComponent<Engine::Ui::Button>();
    ASSERT_NE(press, nullptr);

    // One press takes 250 - 100 = 150, raises the tap level from 1 to 2 and stores the
    // first-purchase flag.
    press->Click();
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetMoney(), 150.0);
    EXPECT_EQ(PlayerUtils::GetTouchLVL(), 2);
    EXPECT_EQ(store.GetLong(btnQuickUpgradeController::FirstBuyKey), 1);
    ASSERT_FALSE(Engine::Analytics::Sent().empty());
    const auto& sent = Engine::Analytics::Sent().back();
    EXPECT_EQ(sent.name, "upgrade_purchased");
    EXPECT_EQ(sent.properties.at("type"), "tap");
    // The event carries the level reached by the purchase, not the one it started from, and as
    // text.
    EXPECT_EQ(sent.properties.at("level"), "2");
    // The next offer: tap level 2 at 200, fireball level 3 at 300; the counter shows the new balance.
    EXPECT_EQ(button.fastUpgrade(), FAST_UPGRADES::SKILL_TOUCH);
    EXPECT_DOUBLE_EQ(button.initialPriceUpgrade, 200.0);
    EXPECT_EQ(ResourceCounter::GetCounterInstance(Utils::ResourceType::MONEY)->txtCounter()->text(), "150");

    // Not enough money: the press does nothing.
    press->Click();
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetMoney(), 150.0);
    EXPECT_EQ(PlayerUtils::GetTouchLVL(), 2);
}

TEST_F(QuickUpgradeButtonTest, EachPurchaseRaisesTheDamageItNames)
{
    struct Case
    {
        FAST_UPGRADES offer;
        int64_t fireballLevel;
        int64_t touchLevel;
        // Plain function pointers; the lambdas capture nothing, so they convert to this type.
        double (*damage)();
        // A stored counter that the same purchase must also raise, besides the damage.
        const char* otherStore;
    } cases[] = {
        {FAST_UPGRADES::SKILL_FIREBALL, 1, 5, [] { return GameBalance::GetFireballDamage(false); }, "AttackLvl"},
        {FAST_UPGRADES::SKILL_TOUCH, 5, 1, [] { return GameBalance::GetTouchDamage(); }, "taps_level_"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Engine::EnumName(c.offer));
        // The second case must not inherit levels, money or counters from the first. The
        // assignment empties the store in place, so `state`, which was built from that object,
        // needs no new one; it is restarted before the balance setup and the levels are set again.
        ResetAll();
        store = {};
        Core::ResetGameStatics();
        state.Restart();
        attack.initialPlayerDamage = 10.0;
        attack.playerDamageGrowth = 4.0;
        GameBalance::SetPlayerAttackSetup(&attack);
        PlayerUtils::SetFireballLVL(c.fireballLevel);
        PlayerUtils::SetTouchLVL(c.touchLevel);
        ResourcesUtils::SetMoney(1000.0);
        btnQuickUpgradeController& button = Load();
        ASSERT_EQ(button.fastUpgrade(), c.offer);
        // Both values are read after Load and before the press, so that a rise can come from the
        // purchase alone.
        const double before = c.damage();
        const int64_t storedBefore = store.GetLong(c.otherStore);

        button.gameObject().GetComponent<Engine::Ui::Button>()->Click();
        EXPECT_GT(c.damage(), before);
        EXPECT_GT(store.GetLong(c.otherStore), storedBefore);
        // The button's damage text follows the new damage of its next offer.
        const double shown = c.offer == FAST_UPGRADES::SKILL_FIREBALL ? GameBalance::GetFireballDamage(false)
                                                                      : GameBalance::GetTouchDamage();
        // The text describes the current offer, so it is compared only while that is still the
        // same upgrade. Damage is shown rounded down: 14.7 would read "14".
        if (button.fastUpgrade() == c.offer)
        {
            Engine::GameObject* text = button.gameObject().Find("Damage");
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->GetComponent<Engine::Ui::Text>()->text(),
                      std::to_string(static_cast<int64_t>(std::floor(shown))));
        }
    }
}

TEST_F(QuickUpgradeButtonTest, TheHintFiresOnceTheTapUpgradeIsAffordable)
{
    // Without the key the hint counts as not yet given, and GetInt reads 0 below.
    Engine::Preferences::DeleteKey(btnQuickUpgradeController::TutorUpgradeCompletedKey);
    PlayerUtils::SetTouchLVL(1);
    ResourcesUtils::SetMoney(50.0);
    btnQuickUpgradeController& button = Load();
    // With 50 held against a price of 100, repeated checks find nothing to announce, and the timer
    // must keep running.
    app().Step(2.0);
    EXPECT_EQ(Engine::Preferences::GetInt(btnQuickUpgradeController::TutorUpgradeCompletedKey), 0);
    EXPECT_TRUE(button.IsScheduled(btnQuickUpgradeController::CheckAvailabilityTimer));

    // Exactly the price is enough for the hint, whereas the button itself stays hidden at
    // equality.
    ResourcesUtils::SetMoney(100.0);
    // Long enough for the next check, which sets the preference and stops its own timer.
    app().Step(1.1);
    EXPECT_EQ(Engine::Preferences::GetInt(btnQuickUpgradeController::TutorUpgradeCompletedKey), 1);
    EXPECT_FALSE(button.IsScheduled(btnQuickUpgradeController::CheckAvailabilityTimer));
}

TEST_F(QuickUpgradeButtonTest, NoHintAfterTheFirstPurchase)
{
    // Written before Load, because the button decides at its start whether to schedule the check.
    store.SetLong(btnQuickUpgradeController::FirstBuyKey, 1);
    btnQuickUpgradeController& button = Load();
    EXPECT_FALSE(button.IsScheduled(btnQuickUpgradeController::CheckAvailabilityTimer));
}
} // namespace
