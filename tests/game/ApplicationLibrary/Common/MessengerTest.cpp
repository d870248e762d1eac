/*
 * Checks the static message bus: which handlers a broadcast calls, in what order, and what happens
 * when handlers subscribe, unsubscribe or throw while it runs. A key has two separate chains,
 * plain handlers and handlers that take a bundle, and a broadcast finishes the first before it
 * takes the second. Subscriptions are static state, so the fixture resets the bus before and after
 * each test. Handlers append their names to a list, which the tests compare with the expected
 * calls.
 */
#include "ApplicationLibrary/Common/Messenger.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Error.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Calls = std::vector<std::string>;

/// Handlers made from a member function, so that two of them compare equal.
struct Listener
{
    Calls* calls;
    std::string name;
    void OnPlain() { calls->push_back(name); }
    // A count missing from the bundle reads as 0, so a broadcast sent without a bundle records
    // "a:0" for the listener "a".
    void OnBundle(Bundle bundle)
    {
        calls->push_back(name + ":" + std::to_string(bundle.Get<int>(BundleKeys::COUNT_INT)));
    }
    // The handler holds a bare pointer to this listener, so the listener must outlive every
    // broadcast that can still reach the handler.
    Messenger::BroadcastHandler Plain() { return {this, &Listener::OnPlain}; }
    Messenger::BroadcastBundleHandler WithBundle() { return {this, &Listener::OnBundle}; }
};

// The list is captured by reference and must outlive the subscription; the name is copied into the
// handler.
Messenger::BroadcastHandler RecordInto(Calls& calls, std::string name)
{
    return [&calls, name] { calls.push_back(name); };
}

Messenger::BroadcastBundleHandler RecordBundleInto(Calls& calls, std::string name)
{
    return [&calls, name](Bundle) { calls.push_back(name); };
}

class MessengerTest : public ::testing::Test
{
protected:
    void SetUp() override { Messenger::ResetForTests(); }
    void TearDown() override { Messenger::ResetForTests(); }

    Messenger::BroadcastHandler Record(std::string name) { return RecordInto(calls, std::move(name)); }
    Messenger::BroadcastBundleHandler RecordBundle(std::string name)
    {
        return RecordBundleInto(calls, std::move(name));
    }
    /// Runs one broadcast and returns what it called.
    Calls Run(MessengerKeys key)
    {
        // Clearing first makes the result the calls of this broadcast alone, so a test can call
        // Run repeatedly without earlier names mixed in.
        calls.clear();
        Messenger::Broadcast(key);
        return calls;
    }

    Calls calls;
};

TEST_F(MessengerTest, PlainHandlersRunBeforeBundleHandlersEachInSubscriptionOrderAndOnlyForTheirKey)
{
    // The two kinds are subscribed alternately, so the expected order can come only from running
    // the plain chain first and keeping subscription order within each chain.
    Messenger::AddListener(MessengerKeys::HIT_HOUSE, RecordBundle("bundle1"));
    Messenger::AddListener(MessengerKeys::HIT_HOUSE, Record("plain1"));
    Messenger::AddListener(MessengerKeys::HIT_HOUSE, RecordBundle("bundle2"));
    Messenger::AddListener(MessengerKeys::HIT_HOUSE, Record("plain2"));
    Messenger::AddListener(MessengerKeys::END, Record("end"));
    // NONE is treated as an ordinary key here: it can have listeners and be broadcast.
    Messenger::AddListener(MessengerKeys::NONE, RecordBundle("none"));

    EXPECT_EQ(Run(MessengerKeys::HIT_HOUSE), (Calls{"plain1", "plain2", "bundle1", "bundle2"}));
    EXPECT_EQ(Run(MessengerKeys::END), (Calls{"end"}));
    EXPECT_EQ(Run(MessengerKeys::NONE), (Calls{"none"}));
    // A broadcast for a key without listeners calls nothing and does not throw.
    EXPECT_EQ(Run(MessengerKeys::HIT_MAIN_HOUSE), Calls{});
}

TEST_F(MessengerTest, DuplicatesRunTwiceAndRemovalTakesTheLastEqualSubscription)
{
    Listener a{&calls, "a"};
    Listener b{&calls, "b"};
    Messenger::AddListener(MessengerKeys::TAP, a.Plain());
    Messenger::AddListener(MessengerKeys::TAP, b.Plain());
    Messenger::AddListener(MessengerKeys::TAP, a.Plain());
    // From a, b, a the removal below must leave a, b. Taking the first match instead would leave
    // b, a, so the order shows which of the two equal entries went.
    EXPECT_EQ(Run(MessengerKeys::TAP), (Calls{"a", "b", "a"}));

    // A delegate made anew from the same object and method is the same handler.
    Messenger::RemoveListener(MessengerKeys::TAP, Messenger::BroadcastHandler(&a, &Listener::OnPlain));
    EXPECT_EQ(Run(MessengerKeys::TAP), (Calls{"a", "b"}));

    // The same sequence on the bundle chain. The plain a and b stay subscribed throughout, which
    // shows that removal from one chain does not touch the other.
    Messenger::AddListener(MessengerKeys::TAP, a.WithBundle());
    Messenger::AddListener(MessengerKeys::TAP, b.WithBundle());
    Messenger::AddListener(MessengerKeys::TAP, a.WithBundle());
    Messenger::RemoveListener(MessengerKeys::TAP, a.WithBundle());
    EXPECT_EQ(Run(MessengerKeys::TAP), (Calls{"a", "b", "a:0", "b:0"}));
}

TEST_F(MessengerTest, HandlersFromCallablesAreMatchedByCopyNotByLook)
{
    auto handler = Record("x");
    Messenger::AddListener(MessengerKeys::TAP, handler);
    // This handler would record the same name, but it is a separate callable, so the subscription
    // stays. A handler made from a member function does not match it either.
    Messenger::RemoveListener(MessengerKeys::TAP, Record("x"));
    Listener other{&calls, "other"};
    Messenger::RemoveListener(MessengerKeys::TAP, other.Plain());
    EXPECT_EQ(Run(MessengerKeys::TAP), (Calls{"x"}));

    // The handler kept by the test has the identity of the copy it was subscribed with. Code that
    // means to unsubscribe a callable must keep such a copy.
    Messenger::RemoveListener(MessengerKeys::TAP, handler);
    EXPECT_EQ(Run(MessengerKeys::TAP), Calls{});
}

TEST_F(MessengerTest, RemovingFromAKeyWithoutListeners)
{
    Listener a{&calls, "a"};
    // Removing a plain handler from an absent key is silent, while removing a bundle handler
    // throws. The key is looked up before the handler is considered, so even an empty bundle
    // handler throws; RemoveListenerSafe is the variant that accepts an absent key.
    EXPECT_NO_THROW(Messenger::RemoveListener(MessengerKeys::TAP, a.Plain()));
    EXPECT_THROW(Messenger::RemoveListener(MessengerKeys::TAP, a.WithBundle()), Engine::KeyNotFoundError);
    EXPECT_THROW(Messenger::RemoveListener(MessengerKeys::TAP, Messenger::BroadcastBundleHandler{}),
                 Engine::KeyNotFoundError);
    EXPECT_NO_THROW(Messenger::RemoveListenerSafe(MessengerKeys::TAP, a.WithBundle()));

    // Plain listeners do not make the key present for bundle removal.
    Messenger::AddListener(MessengerKeys::TAP, a.Plain());
    EXPECT_THROW(Messenger::RemoveListener(MessengerKeys::TAP, a.WithBundle()), Engine::KeyNotFoundError);
}

TEST_F(MessengerTest, BundleKeyIsDroppedOnceItsChainIsEmpty)
{
    Listener a{&calls, "a"};
    Listener b{&calls, "b"};
    Messenger::AddListener(MessengerKeys::TAP, a.WithBundle());

    // Neither an empty handler nor one that is not subscribed removes anything.
    Messenger::RemoveListener(MessengerKeys::TAP, Messenger::BroadcastBundleHandler{});
    Messenger::RemoveListenerSafe(MessengerKeys::TAP, b.WithBundle());
    EXPECT_EQ(Run(MessengerKeys::TAP), (Calls{"a:0"}));

    // This takes the last handler and the key with it, which is why repeating the same call below
    // throws.
    Messenger::RemoveListener(MessengerKeys::TAP, a.WithBundle());
    EXPECT_EQ(Run(MessengerKeys::TAP), Calls{});
    EXPECT_THROW(Messenger::RemoveListener(MessengerKeys::TAP, a.WithBundle()), Engine::KeyNotFoundError);

    Messenger::AddListener(MessengerKeys::TAP, a.WithBundle());
    // The safe variant drops an emptied key as well, as the throwing removal after it shows.
    Messenger::RemoveListenerSafe(MessengerKeys::TAP, a.WithBundle());
    EXPECT_THROW(Messenger::RemoveListener(MessengerKeys::TAP, a.WithBundle()), Engine::KeyNotFoundError);
}

// What a handler does to the bus while a broadcast runs, and what that broadcast and the next one call.
constexpr auto REENTRANT_KEY = MessengerKeys::ON_WAVE_DAMAGE;
using Keep = std::vector<std::shared_ptr<void>>;
// One row of the table below. The subscribe function sets up the handlers, and first and second
// are the names expected from two broadcasts in a row. Objects that handlers reach by bare pointer
// go into Keep, which holds them until the case is over.
struct ReentrancyCase
{
    const char* name;
    std::function<void(Calls&, Keep&)> subscribe;
    Calls first;
    Calls second;
};

// The rows follow one rule: a chain is fixed when its turn comes. A change to the chain now
// running shows from the next broadcast on, while a plain handler's change to the bundle chain
// takes effect in the same broadcast, because that chain has not been taken yet.
const ReentrancyCase REENTRANCY_CASES[] = {
    {"plain handler adds a plain handler",
     [](Calls& calls, Keep&) {
         // The flag sits behind a shared pointer, so copies of the handler share it and "late" is
         // subscribed once, however often the adder runs.
         Messenger::AddListener(REENTRANT_KEY,
                                Messenger::BroadcastHandler([&calls, added = std::make_shared<bool>(false)] {
                                    calls.push_back("adder");
                                    if (!*added)
                                        Messenger::AddListener(REENTRANT_KEY, RecordInto(calls, "late"));
                                    *added = true;
                                }));
     },
     {"adder"},
     {"adder", "late"}},
    {"plain handler removes a later plain handler",
     [](Calls& calls, Keep&) {
         // The victim is subscribed after the remover, so it is still to come when it is removed.
         // It runs once more because the running chain was already taken.
         auto victim = RecordInto(calls, "victim");
         Messenger::AddListener(REENTRANT_KEY, Messenger::BroadcastHandler([&calls, victim] {
                                    calls.push_back("remover");
                                    Messenger::RemoveListener(REENTRANT_KEY, victim);
                                }));
         Messenger::AddListener(REENTRANT_KEY, victim);
     },
     {"remover", "victim"},
     {"remover"}},
    {"plain handler adds a bundle handler of the same key",
     [](Calls& calls, Keep&) {
         Messenger::AddListener(REENTRANT_KEY,
                                Messenger::BroadcastHandler([&calls, added = std::make_shared<bool>(false)] {
                                    calls.push_back("adder");
                                    if (!*added)
                                        Messenger::AddListener(REENTRANT_KEY, RecordBundleInto(calls, "bundle"));
                                    *added = true;
                                }));
     },
     {"adder", "bundle"},
     {"adder", "bundle"}},
    {"plain handler removes a bundle handler of the same key",
     [](Calls& calls, Keep&) {
         // Being subscribed before the remover does not help the victim, since the plain chain
         // runs first and removes it before the bundle chain is taken.
         auto victim = RecordBundleInto(calls, "victim");
         Messenger::AddListener(REENTRANT_KEY, victim);
         Messenger::AddListener(REENTRANT_KEY, Messenger::BroadcastHandler([&calls, victim] {
                                    calls.push_back("remover");
                                    // The safe variant is needed for the second broadcast: the
                                    // first one emptied the chain and dropped the key, so
                                    // RemoveListener would throw there.
                                    Messenger::RemoveListenerSafe(REENTRANT_KEY, victim);
                                }));
     },
     {"remover"},
     {"remover"}},
    {"bundle handler adds a bundle handler",
     [](Calls& calls, Keep&) {
         Messenger::AddListener(
             REENTRANT_KEY, Messenger::BroadcastBundleHandler([&calls, added = std::make_shared<bool>(false)](Bundle) {
                 calls.push_back("adder");
                 if (!*added)
                     Messenger::AddListener(REENTRANT_KEY, RecordBundleInto(calls, "late"));
                 *added = true;
             }));
     },
     {"adder"},
     {"adder", "late"}},
    {"bundle handler removes itself",
     [](Calls& calls, Keep& keep) {
         // The handler needs its own value to unsubscribe, so it is assigned after the shared
         // object exists and captures that object's address. Capturing the shared pointer itself
         // would make the object own itself and never be freed.
         auto self = std::make_shared<Messenger::BroadcastBundleHandler>();
         *self = [&calls, handler = self.get()](Bundle) {
             calls.push_back("once");
             Messenger::RemoveListener(REENTRANT_KEY, *handler);
         };
         Messenger::AddListener(REENTRANT_KEY, *self);
         Messenger::AddListener(REENTRANT_KEY, RecordBundleInto(calls, "after"));
         // Without this the object would be destroyed when subscribe returns, and the address
         // inside the handler would dangle during the broadcast.
         keep.push_back(self);
     },
     {"once", "after"},
     {"after"}},
};

TEST_F(MessengerTest, EachChainIsTakenWhenItsTurnComes)
{
    for (const auto& c : REENTRANCY_CASES)
    {
        SCOPED_TRACE(c.name);
        // The cases share one key, so subscriptions left from the previous row would show up in
        // this one.
        Messenger::ResetForTests();
        // Declared outside subscribe so that the kept objects last through both broadcasts.
        Keep keep;
        c.subscribe(calls, keep);
        EXPECT_EQ(Run(REENTRANT_KEY), c.first);
        EXPECT_EQ(Run(REENTRANT_KEY), c.second);
    }
}

TEST_F(MessengerTest, AThrowingHandlerEndsTheBroadcastAndReachesTheSender)
{
    Messenger::AddListener(MessengerKeys::TAP, Record("before"));
    Messenger::AddListener(MessengerKeys::TAP, Messenger::BroadcastHandler([] { throw std::runtime_error("boom"); }));
    Messenger::AddListener(MessengerKeys::TAP, Record("after"));
    Messenger::AddListener(MessengerKeys::TAP, RecordBundle("bundle"));

    calls.clear();
    EXPECT_THROW(Messenger::Broadcast(MessengerKeys::TAP, Bundle().Set(BundleKeys::COUNT_INT, 1)), std::runtime_error);
    // The exception skips both the rest of the plain chain and the whole bundle chain.
    EXPECT_EQ(calls, (Calls{"before"}));

    // The same check within the bundle chain: the handler before the throwing one has run, the one
    // after it has not.
    Messenger::AddListener(MessengerKeys::ON_SUNRISE, RecordBundle("first"));
    Messenger::AddListener(MessengerKeys::ON_SUNRISE,
                           Messenger::BroadcastBundleHandler([](Bundle) { throw std::logic_error("boom"); }));
    Messenger::AddListener(MessengerKeys::ON_SUNRISE, RecordBundle("last"));
    calls.clear();
    EXPECT_THROW(Messenger::Broadcast(MessengerKeys::ON_SUNRISE), std::logic_error);
    EXPECT_EQ(calls, (Calls{"first"}));
}

TEST_F(MessengerTest, BundleHandlersGetTheSendersBundleOrAFreshEmptyOne)
{
    std::vector<int> seen;
    // Apart from the count in the third broadcast, none of the values read here is set, so each
    // Get gives the default of its type: 0, false, an empty string or a null pointer.
    Messenger::AddListener(MessengerKeys::REFRESH_COUNTER_MONEY, Messenger::BroadcastBundleHandler([&](Bundle b) {
                               seen.push_back(b.Get<int>(BundleKeys::COUNT_INT));
                               EXPECT_FALSE(b.Get<bool>(BundleKeys::NEED_ANIMATE));
                               EXPECT_EQ(b.Get<std::string>(BundleKeys::DEFAULT_KEY), "");
                               EXPECT_EQ(b.Get<const Listener*>(BundleKeys::GAME_OBJECT), nullptr);
                               // Writes to the handler's copy; it shares the sender's dictionary when there is one.
                               b.Set(BundleKeys::COUNT_INT, 99);
                           }));
    Messenger::AddListener(MessengerKeys::REFRESH_COUNTER_MONEY, Messenger::BroadcastBundleHandler([&](Bundle b) {
                               seen.push_back(b.Get<int>(BundleKeys::COUNT_INT));
                           }));

    Messenger::Broadcast(MessengerKeys::REFRESH_COUNTER_MONEY);
    Messenger::Broadcast(MessengerKeys::REFRESH_COUNTER_MONEY);
    Bundle sent;
    sent.Set(BundleKeys::COUNT_INT, 5);
    Messenger::Broadcast(MessengerKeys::REFRESH_COUNTER_MONEY, sent);

    // The first two broadcasts carry no bundle, and the second handler still reads 0 after the
    // first wrote 99, so each handler got its own empty one. In the third both share the sent
    // bundle: the first handler reads 5 and writes 99, which the second then reads.
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 0, 0, 5, 99}));
    // The write reaches the sender too, so a bundle that is sent again carries what the handlers
    // left in it.
    EXPECT_EQ(sent.Get<int>(BundleKeys::COUNT_INT), 99);
}
} // namespace
