// The HUD counters: redraws through the currency operations and the bus, the animated count, local mode, the
// registry, and the flying icons that land on a counter.
#include <gtest/gtest.h>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Engine/Application.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Core/AnalyticEvents.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/ResourceItemView.h"
#include "Scripts/UI/HudBuilder.h"
#include "UI/HudFixture.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Utils::ResourcesUtils;
using Utils::ResourceType;

namespace
{
// Adds two readers to the HUD fixture. The tests follow one order: set the balances, build the
// canvas through LoadHud, look counters up by currency, then change a balance or step the clock
// and read the text again.
class ResourceCounterTest : public GameTests::HudFixture
{
protected:
    // Call this after LoadHud has built a counter for the type. The check is an EXPECT because
    // gtest's ASSERT macros need a function returning void.
    ResourceCounter& Counter(ResourceType type)
    {
        ResourceCounter* counter = ResourceCounter::GetCounterInstance(type);
        EXPECT_NE(counter, nullptr);
        return *counter;
    }
    static std::string Shown(ResourceCounter& counter) { return counter.txtCounter()->text(); }
};

TEST_F(ResourceCounterTest, CurrencyChangesRedrawTheirCounter)
{
    // The stored balances go in before Initialize, and the counters are built after it, so the
    // first text already comes from the store. The fraction is cut, not rounded: 41.9 shows as 41.
    store.SetDouble(ResourcesUtils::STR_MONEY, 41.9);
    store.SetDouble(ResourcesUtils::STR_DREAMS, 3.0);
    ResourcesUtils::Initialize();
    LoadHud([](Engine::GameObject& canvas) { UI::HudBuilder::AddCounters(canvas); });
    ResourceCounter& money = Counter(ResourceType::MONEY);
    EXPECT_EQ(Shown(money), "41");
    EXPECT_EQ(Shown(Counter(ResourceType::DREAMS)), "3");
    // AddCounters builds money and dreams but no stars counter, and the registry answers a missing
    // one with null.
    EXPECT_EQ(ResourceCounter::GetCounterInstance(ResourceType::STARS), nullptr);

    // Money earned without a refresh waits for the bus key; the pop plays on the icon.
    ResourcesUtils::AddMoney(100.0, AnalyticParams::none, "", false, false, false);
    EXPECT_EQ(Shown(money), "41");
    // The redraw happens inside the broadcast, since no frame runs before the next check. The
    // balance is 41.9 + 100 = 141.9, shown as 141.
    Messenger::Broadcast(MessengerKeys::REFRESH_COUNTER_MONEY);
    EXPECT_EQ(Shown(money), "141");
    // The icon is sampled twice: enlarged 0.1 s after the redraw, and back at its normal scale by
    // 0.3 s.
    app().Step(0.1);
    EXPECT_GT(money.icon()->transform().localScale().x, 1.0f);
    app().Step(0.2);
    EXPECT_FLOAT_EQ(money.icon()->transform().localScale().x, 1.0f);

    // A refreshing operation redraws at once; spending too.
    ResourcesUtils::AddMoney(9.0, AnalyticParams::none, "", false, true, false);
    // The fifth argument is what differs from the first AddMoney call, and it makes the counter
    // redraw without a broadcast. The hidden fraction is kept: 141.9 + 9 = 150.9 shows 150, and
    // taking 50 leaves 100.9, shown as 100.
    EXPECT_EQ(Shown(money), "150");
    ResourcesUtils::DecreaseMoney(50.0, true);
    EXPECT_EQ(Shown(money), "100");
}

// Follows one count from 100 to 1100 while the balance moves on underneath it. The text, the
// cached count and the real balance may therefore differ until a refresh arrives after the count
// has ended.
TEST_F(ResourceCounterTest, AnimatedCountIgnoresPlainRefreshesUntilItEnds)
{
    ResourcesUtils::SetMoney(100.0);
    LoadHud([](Engine::GameObject& canvas) { UI::HudBuilder::AddCounters(canvas); });
    ResourceCounter& money = Counter(ResourceType::MONEY);

    // With the last argument true as well, the refresh starts an animated count instead of writing
    // 1100 at once.
    ResourcesUtils::AddMoney(1000.0, AnalyticParams::none, "", false, true, true);
    EXPECT_TRUE(money.isRefreshAnimation());
    app().Step(0.5);
    const double halfway = std::stod(Shown(money));
    // The middle between 100 and 1100 is 600. The bounds allow 300 either way, so the test does
    // not fix the exact curve of the count.
    EXPECT_GT(halfway, 300.0);
    EXPECT_LT(halfway, 900.0);

    // Two plain refreshes during the count are dropped: the count goes on to the balance it started for.
    ResourcesUtils::AddMoney(5.0, AnalyticParams::none, "", false, true, false);
    Messenger::Broadcast(MessengerKeys::REFRESH_COUNTER_MONEY);
    // No time passes between the two refreshes and these checks. The balance is already 1105, yet
    // the text must neither jump to it nor fall back below the value read at 0.5 s.
    EXPECT_GE(std::stod(Shown(money)), halfway);
    EXPECT_LT(std::stod(Shown(money)), 1100.0);
    // This makes 1.1 s since the count began, enough for it to finish. The 5 earned on the way is
    // still not shown, and the cached count holds the 1100 that the animation was aiming for.
    app().Step(0.6);
    EXPECT_FALSE(money.isRefreshAnimation());
    EXPECT_EQ(Shown(money), "1100");
    EXPECT_DOUBLE_EQ(money.cachedCount(), 1100.0);

    // A later refresh shows the newer balance.
    Messenger::Broadcast(MessengerKeys::REFRESH_COUNTER_MONEY);
    EXPECT_EQ(Shown(money), "1105");

    // The delayed form of the static call waits, then counts; a currency without a counter is ignored.
    ResourcesUtils::AddMoney(95.0, AnalyticParams::none, "", false, false, false);
    // The balance is now 1105 + 95 = 1200 while the text still says 1105. After 0.3 s the 0.5 s
    // delay is still running, so no animation is reported; after 1.8 s both the delay and the
    // count are over.
    ResourceCounter::RefreshAnimated(ResourceType::MONEY, 0.5f);
    ResourceCounter::RefreshAnimated(ResourceType::STARS, 0.0f);
    app().Step(0.3);
    EXPECT_FALSE(money.isRefreshAnimation());
    app().Step(1.5);
    EXPECT_EQ(Shown(money), "1200");
}

TEST_F(ResourceCounterTest, LocalCounterShowsTheMoneyEarnedSinceItStarted)
{
    // The balance has to be set before the counter is built, because a local counter records it as
    // its starting point. It then shows balance minus start: 500 - 500 = 0, and later 542.5 - 500
    // = 42.5, cut to 42.
    ResourcesUtils::SetMoney(500.0);
    LoadHud([](Engine::GameObject& canvas) {
        UI::HudBuilder::AddCounter(canvas, ResourceType::MONEY, {0.0f, 1.0f}, {10.0f, -10.0f}, true);
    });
    ResourceCounter& money = Counter(ResourceType::MONEY);
    EXPECT_EQ(Shown(money), "0");
    EXPECT_DOUBLE_EQ(money.startCount(), 500.0);
    ResourcesUtils::AddMoney(42.5, AnalyticParams::none, "", false, true, false);
    EXPECT_EQ(Shown(money), "42");
}

TEST_F(ResourceCounterTest, TheNewestLiveCounterOfACurrencyIsRegistered)
{
    // The canvas is kept outside the loading callback so that a second counter can be added to it
    // once the HUD is running.
    Engine::GameObject* canvasObject = nullptr;
    LoadHud([&canvasObject](Engine::GameObject& canvas) {
        canvasObject = &canvas;
        UI::HudBuilder::AddCounter(canvas, ResourceType::MONEY, {0.0f, 1.0f}, {10.0f, -10.0f});
    });
    ResourceCounter* first = ResourceCounter::GetCounterInstance(ResourceType::MONEY);
    ASSERT_NE(first, nullptr);
    // Flying icons aim at the counter's picture, not at the root of the counter or its text.
    EXPECT_EQ(first->FlyingResourcesTarget(), &first->icon()->transform());

    ResourceCounter& second =
        UI::HudBuilder::AddCounter(*canvasObject, ResourceType::MONEY, {1.0f, 1.0f}, {-10.0f, -10.0f});
    EXPECT_EQ(ResourceCounter::GetCounterInstance(ResourceType::MONEY), &second);
    // The older counter must become the registered one again when the newer is destroyed, so the
    // registry cannot simply forget it when it is replaced. A frame is run before asking, to let
    // the destruction take effect.
    Engine::Destroy(&second.gameObject());
    app().RunFrame();
    EXPECT_EQ(ResourceCounter::GetCounterInstance(ResourceType::MONEY), first);

    // A counter of something that is not a currency is refused and never registered.
    TestSupport::LogCapture log;
    Engine::GameObject& odd = Scenes::MakeRect(*canvasObject, "Odd", {}, {}, {}, {});
    ResourceCounterDef def;
    def.resourceType = ResourceType::BOOSTER_1;
    odd.AddComponent<ResourceCounter>(def);
    // Exactly one error is expected, and it must name the refused type. The lookup must then give
    // null although the component was added to a live object.
    EXPECT_EQ(log.Count(Engine::Log::Level::Error, "BOOSTER_1"), 1u);
    EXPECT_EQ(ResourceCounter::GetCounterInstance(ResourceType::BOOSTER_1), nullptr);
}

TEST_F(ResourceCounterTest, FadesReachEveryPartOfTheCounter)
{
    LoadHud([](Engine::GameObject& canvas) { UI::HudBuilder::AddCounters(canvas); });
    ResourceCounter& money = Counter(ResourceType::MONEY);
    // The quick form works without a step: both parts are at alpha 0 on the next line. Show takes
    // time instead, so the parts are partly visible at 0.5 s and fully opaque by 1.1 s.
    money.QuickFade(false);
    EXPECT_FLOAT_EQ(money.icon()->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(money.txtCounter()->alpha(), 0.0f);
    money.Show();
    app().Step(0.5);
    EXPECT_GT(money.icon()->alpha(), 0.2f);
    EXPECT_LT(money.txtCounter()->alpha(), 1.0f);
    app().Step(0.6);
    EXPECT_FLOAT_EQ(money.icon()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(money.txtCounter()->alpha(), 1.0f);
}

TEST(ResourceCounterText, WholeNumbersOfAnySize)
{
    // The cut goes toward zero, so -3.7 gives -3, and -0.5 gives 0 without a minus sign. 1e20 is
    // beyond any 64-bit integer, so the text cannot be made by converting to one. The last literal
    // is 2^53 + 1, which a double cannot hold; it is rounded to 2^53 before the function sees it.
    const std::pair<double, const char*> cases[] = {{0.0, "0"},
                                                    {12.9, "12"},
                                                    {-0.5, "0"},
                                                    {-3.7, "-3"},
                                                    {1e20, "100000000000000000000"},
                                                    {9007199254740993.0, "9007199254740992"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ResourceCounter::WholeNumberText(value), text) << value;
}

// ---- Flying icons ----

class ResourceItemViewTest : public ResourceCounterTest
{
protected:
    // Makes a parentless copy of the template and starts its flight from the given point. The item
    // destroys itself when done, so callers hold the result in an Engine::Ref and ask IsAlive
    // instead of keeping the reference.
    ResourceItemView& Spawn(ResourceType type, Engine::Vector3 start, float delay = 0.0f)
    {
        Engine::GameObject& item = Engine::Instantiate(ResourceItemView::MakeTemplate(), start, nullptr);
        ResourceItemView::SetupFlyingItem(item, start, start, type, delay);
        return *item.GetComponent<ResourceItemView>();
    }
};

TEST_F(ResourceItemViewTest, FlyingIconsLandOnTheirCounterAndGo)
{
    LoadHud([](Engine::GameObject& canvas) {
        UISpriteContainer::Place(*canvas.scene());
        UI::HudBuilder::AddCounters(canvas);
    });
    ResourceCounter& money = Counter(ResourceType::MONEY);
    // The landing point is copied before the flight and compared with the coin's position at the
    // end of it.
    const Engine::Vector3 landing = money.FlyingResourcesTarget()->position();
    // Counter and flying icons take their pictures from the scene's sprite container.
    const Engine::SpriteRef* moneyIcon = UISpriteContainer::GetResourceIcon(ResourceType::MONEY);
    const Engine::SpriteRef* dreamsIcon = UISpriteContainer::GetResourceIcon(ResourceType::DREAMS);
    ASSERT_NE(moneyIcon, nullptr);
    ASSERT_NE(dreamsIcon, nullptr);
    EXPECT_EQ(money.icon()->sprite(), moneyIcon->name);

    Engine::Ref<ResourceItemView> coin(Spawn(ResourceType::MONEY, {0.0f, -2.0f, 0.0f}));
    Engine::Ref<ResourceItemView> dream(Spawn(ResourceType::DREAMS, {0.0f, -2.0f, 0.0f}));
    EXPECT_FLOAT_EQ(coin->transform().localScale().x, 1.0f);
    // Starting size depends on the currency: a money icon begins at scale 1, a dreams icon at 1.5.
    EXPECT_FLOAT_EQ(dream->transform().localScale().x, 1.5f);
    EXPECT_EQ(dream->gameObject().GetComponent<Engine::SpriteRenderer>()->sprite(), dreamsIcon->name);

    // Pause of 0.5 s, scatter of 0.4 s: the icon has grown and stayed near its start.
    app().Step(0.9);
    EXPECT_NEAR(coin->transform().localScale().x, 1.4f, 0.05f);
    // The coin started at x = 0, so this bounds the sideways scatter to about 0.6 units.
    EXPECT_LE(std::abs(coin->transform().position().x), 0.61f);
    // At 1.9 s the coin is still alive but within 0.3 units of the counter on both axes. By 2.1 s
    // it must be gone, and so must the dream that flew to the other counter.
    app().Step(1.0);
    ASSERT_TRUE(coin.IsAlive());
    EXPECT_NEAR(coin->transform().position().x, landing.x, 0.3f);
    EXPECT_NEAR(coin->transform().position().y, landing.y, 0.3f);

    // Landed: nothing piles up on the counter.
    app().Step(0.2);
    EXPECT_FALSE(coin.IsAlive());
    EXPECT_FALSE(dream.IsAlive());
}

TEST_F(ResourceItemViewTest, IconsWithoutACounterAndMoneyPopsEndByThemselves)
{
    // The empty HUD leaves the stars icon without a target. It must remove itself within 1 s,
    // sooner than the flight to a counter takes in the test above.
    LoadHud([](Engine::GameObject&) {});
    Engine::Ref<ResourceItemView> stray(Spawn(ResourceType::STARS, {1.0f, 1.0f, 0.0f}));
    app().Step(1.0);
    EXPECT_FALSE(stray.IsAlive());

    // The money pop rises by spawnMoneyHeight while fading, and goes after spawnMoneySpeed + its time + 0.5 s.
    Engine::GameObject& item = Engine::Instantiate(ResourceItemView::MakeTemplate(0.2f), Engine::Vector3{}, nullptr);
    Engine::Ref<ResourceItemView> pop(item.GetComponent<ResourceItemView>());
    pop->Setup(Engine::Vector3{0.0f, 1.0f, 0.0f}, ResourceType::MONEY);
    // At 0.55 s the rise from y = 1 to 1.5 and the fade to alpha 0 are complete, but the object
    // still exists. It is gone by 1.25 s.
    app().Step(0.55);
    ASSERT_TRUE(pop.IsAlive());
    EXPECT_NEAR(pop->transform().position().y, 1.5f, 0.01f);
    EXPECT_NEAR(item.GetComponent<Engine::SpriteRenderer>()->color().a, 0.0f, 0.01f);
    app().Step(0.7);
    EXPECT_FALSE(pop.IsAlive());
}
} // namespace
