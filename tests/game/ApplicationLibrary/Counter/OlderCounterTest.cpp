// The older counter family: stored values and their announcements; the counter stays idle without the
// application's initialisation flag.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "ApplicationLibrary/Application/ApplicationUtils.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Counter/Counter.h"
#include "ApplicationLibrary/Counter/CounterText.h"
#include "ApplicationLibrary/Counter/CounterUtils.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Text.h"
#include "GameAppTest.h"
#include "MemoryDataService.h"
#include "Scenes/SceneKit.h"
#include "TestGameState.h"

using namespace CodeBase::ApplicationLibrary::Counter;
using CodeBase::ApplicationLibrary::Application::ApplicationUtils;
using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace
{
class OlderCounterTest : public GameTests::GameAppTest
{
protected:
    void TearDown() override
    {
        // Subscriptions and the session flag are static and outlast the fixture. Handlers that
        // captured a test's locals must go before another test broadcasts, and a flag left set
        // would let a later test's counter start.
        Messenger::ResetForTests();
        ApplicationUtils::SetNotInitializedGameSession();
        GameAppTest::TearDown();
    }
    // Declared before the state because the state is constructed with it; members are built in
    // this order and destroyed in the reverse one.
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
};

TEST_F(OlderCounterTest, AppendingStoresTheTotalAndTheBestAndAnnouncesBoth)
{
    CounterUtils utils(store);
    std::vector<MessengerKeys> heard;
    double announcedTotal = 0.0;
    // The locals are captured by reference, so this handler is usable only while the test body
    // runs.
    Messenger::AddListener(MessengerKeys::MONEY, [&](Bundle b) {
        heard.push_back(MessengerKeys::MONEY);
        announcedTotal = b.Get<double>(BundleKeys::UPDATED_VALUE);
        // The announced total tells which append is being heard: 120 means the first, with a
        // change of +120, and 90 means the second, with a change of -30.
        EXPECT_EQ(b.Get<double>(BundleKeys::CHANGE_VALUE), announcedTotal == 120.0 ? 120.0 : -30.0);
        EXPECT_TRUE(b.Get<bool>(BundleKeys::NEED_ANIMATE));
    });
    Messenger::AddListener(MessengerKeys::ON_MONEY_CHANGED, [&] { heard.push_back(MessengerKeys::ON_MONEY_CHANGED); });

    // The returned value is the new total: 0 + 120 = 120, then 120 - 30 = 90. The best total is
    // stored under its own key and stays at 120.
    EXPECT_EQ(utils.AppendCounterValue(CounterType::MONEY, 120.0, true), 120.0);
    EXPECT_EQ(utils.AppendCounterValue(CounterType::MONEY, -30.0, true), 90.0);
    EXPECT_EQ(store.GetDouble("CounterKeys.CounterPref_MONEY"), 90.0);
    EXPECT_EQ(store.GetDouble("CounterKeys.CounterMaxPref_MONEY"), 120.0) << "a spending keeps the best total";
    EXPECT_EQ(announcedTotal, 90.0);
    // Each append sends the message with the values first and the plain change notice after it.
    EXPECT_EQ(heard, (std::vector<MessengerKeys>{MessengerKeys::MONEY, MessengerKeys::ON_MONEY_CHANGED,
                                                 MessengerKeys::MONEY, MessengerKeys::ON_MONEY_CHANGED}));
    EXPECT_EQ(utils.GetCounterValue(CounterType::MONEY), 90.0);

    // These types map to the message key of the same name. NONE has no message, so asking for it
    // throws instead of giving a default.
    for (auto [type, key] :
         std::vector<std::pair<CounterType, MessengerKeys>>{{CounterType::TICKETS, MessengerKeys::TICKETS},
                                                            {CounterType::RUBBIES, MessengerKeys::RUBBIES},
                                                            {CounterType::TAP, MessengerKeys::TAP}})
        EXPECT_EQ(utils.GetCounterMessage(type), key);
    EXPECT_THROW(utils.GetCounterMessage(CounterType::NONE), std::invalid_argument);
}

TEST_F(OlderCounterTest, TheCounterRollsOnItsMessagesOnlyOnceTheGameIsInitialised)
{
    auto manager = std::make_shared<CounterUtils>(store);
    // The round without the flag has to come first, because the flag stays set until TearDown.
    for (bool initialised : {false, true})
    {
        // Set again in each round: the append in the first round changes the stored total to 50
        // even though the counter stays idle.
        store.SetDouble("CounterKeys.CounterPref_TICKETS", 40.0);
        if (initialised)
            ApplicationUtils::SetInitializedGameSession();
        CodeBase::ApplicationLibrary::Counter::Counter* counter = nullptr;
        CounterText* text = nullptr;
        LoadTestScene([&](Engine::Scene& s) {
            Engine::GameObject& canvas = Scenes::MakeCanvas(s, "Canvas", "UIScene", 0);
            Engine::GameObject& label =
                Scenes::MakeRect(canvas, "Tickets", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200.0f, 50.0f});
            label.AddComponent<Engine::Ui::Text>();
            text = &label.AddComponent<CounterText>();
            counter = &label.AddComponent<CodeBase::ApplicationLibrary::Counter::Counter>();
            // The counter gets the same manager the test appends through, so both work on one
            // stored value.
            counter->_counterManager = manager;
            counter->_counterType = CounterType::TICKETS;
            counter->_moneyCounter = text;
            counter->SetPrefix("T ");
        });
        // The scene is already loaded here, so a started counter can hear the message. It then
        // shows the prefix and 40 + 10, hence "T 50".
        manager->AppendCounterValue(CounterType::TICKETS, 10.0, false);
        app().RunFrame();
        // Read from the text component itself. An idle counter leaves it empty, without even the
        // prefix.
        const std::string shown = text->gameObject().GetComponent<Engine::Ui::Text>()->text();
        if (initialised)
            EXPECT_EQ(shown, "T 50");
        else
            EXPECT_EQ(shown, "") << "never started without the flag";
    }
}
} // namespace
