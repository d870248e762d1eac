// Event unlockers: a target stays hidden until its message, is then shown and its flag stored (the plain and the
// bundle handler both run, the second changes nothing), and every unlocker whose target bears that name starts
// shown afterwards.
#include <gtest/gtest.h>

#include <optional>

#include "../../support/GameAppTest.h"
#include "../../support/TestGameState.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Scenes/SceneKit.h"
#include "Scripts/GameUpgradesMap/UnlockersByEvent/GameObjectUnlockerByEvent.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using UnlockersByEvent::GameObjectUnlockerByEvent;

/// An in-memory store that counts how often the flag is written.
class CountingStore final : public CodeBase::ApplicationLibrary::Data::IDataService
{
public:
    // The overrides pass straight through to inner, so values behave as in the plain memory store;
    // SetLong is the one that also counts.
    std::string GetString(std::string_view key) const override { return inner.GetString(key); }
    void SetString(std::string_view key, std::string value) override { inner.SetString(key, std::move(value)); }
    int64_t GetLong(std::string_view key) const override { return inner.GetLong(key); }
    void SetLong(std::string_view key, int64_t value) override
    {
        // Only this key is counted. It is the name of the target, "Lamp", followed by
        // "_UnlockedKey", so a test with another target name would leave the counter at 0.
        if (key == "Lamp_UnlockedKey")
            ++flagWrites;
        inner.SetLong(key, value);
    }
    int64_t AppendLong(std::string_view key, int64_t value) override { return inner.AppendLong(key, value); }
    double GetDouble(std::string_view key) const override { return inner.GetDouble(key); }
    void SetDouble(std::string_view key, double value) override { inner.SetDouble(key, value); }
    double AppendDouble(std::string_view key, double value) override { return inner.AppendDouble(key, value); }
    Engine::DateTime GetDateTime(std::string_view key) const override { return inner.GetDateTime(key); }
    void SetDateTime(std::string_view key, Engine::DateTime value) override { inner.SetDateTime(key, value); }

    GameTests::MemoryDataService inner;
    int flagWrites = 0;
};

// Fixture whose store outlives the scenes loaded within one test, so loading a scene again stands
// for a later visit with the flags kept. LoadUnlockers builds such a visit; tests then send
// messages and compare the targets with the number of flag writes.
class UnlockerTest : public GameTests::GameAppTest
{
protected:
    void SetUp() override
    {
        GameAppTest::SetUp();
        state.emplace(store);
    }
    void TearDown() override
    {
        // Released before the base teardown, the reverse of SetUp, and while the store it was
        // built from still exists.
        state.reset();
        GameAppTest::TearDown();
    }
    /// Loads a scene with one unlocker per key, each revealing its own object named `target`.
    std::vector<GameObjectUnlockerByEvent*> LoadUnlockers(const std::string& target, std::vector<MessengerKeys> keys)
    {
        // Loading replaces the active scene, and the unlockers belong to their scene, so pointers
        // from an earlier call must not be used after this.
        LoadTestScene([](Engine::Scene& s) { Scenes::MakeMainCamera(s, Engine::Color::black()); }, "Unlockers");
        auto& scene = *Engine::Scenes().activeScene();
        std::vector<GameObjectUnlockerByEvent*> made;
        for (MessengerKeys key : keys)
        {
            auto& holder = scene.CreateObject("Unlocker");
            // The holder stays inactive until its unlocker has both key and target, so the
            // component becomes active fully set up.
            holder.SetActive(false);
            // All targets of one call share the same name and therefore the same stored flag,
            // though they are separate objects.
            auto& shown = scene.CreateObject(target);
            auto& unlocker = holder.AddComponent<GameObjectUnlockerByEvent>();
            unlocker.SetMessengerKey(key);
            unlocker.SetTargetGameObject(&shown);
            holder.SetActive(true);
            made.push_back(&unlocker);
        }
        // The targets are judged only after this frame, once the unlockers have had the chance to
        // start and hide or show them.
        app().RunFrame();
        return made;
    }

    CountingStore store;
    std::optional<GameTests::TestGameState> state;
};

TEST_F(UnlockerTest, TheMessageRevealsOnceAndTheFlagIsSharedByName)
{
    // The two unlockers differ only in their key, so one message can open the first and leave the
    // second shut.
    auto first = LoadUnlockers("Lamp", {MessengerKeys::ON_LOCATION_UPGRADED, MessengerKeys::ON_UPGRADES_MAP_OPENED});
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->SaveStateKey(), "Lamp_UnlockedKey");
    EXPECT_FALSE(first[0]->TargetGameObject()->activeSelf()) << "hidden until its message";
    EXPECT_FALSE(first[1]->TargetGameObject()->activeSelf());

    Messenger::Broadcast(MessengerKeys::ON_LOCATION_UPGRADED);
    EXPECT_TRUE(first[0]->IsOpened());
    EXPECT_TRUE(first[0]->TargetGameObject()->activeSelf());
    EXPECT_FALSE(first[1]->TargetGameObject()->activeSelf()) << "the other key has not come yet";
    EXPECT_EQ(store.flagWrites, 1) << "plain and bundle handler: the second call does nothing";
    EXPECT_EQ(store.GetLong("Lamp_UnlockedKey"), 1);

    // Next visit: both targets named "Lamp" read the one flag.
    auto again = LoadUnlockers("Lamp", {MessengerKeys::ON_LOCATION_UPGRADED, MessengerKeys::ON_UPGRADES_MAP_OPENED});
    // No message has been sent in this scene yet, so both targets are shown by the stored flag
    // alone, even the second one, whose own key has not been broadcast at all.
    EXPECT_TRUE(again[0]->TargetGameObject()->activeSelf());
    EXPECT_TRUE(again[1]->TargetGameObject()->activeSelf());
    // The second unlocker's key arrives now, after the flag has already opened it; the count of 1
    // carried over from the first visit must not grow.
    Messenger::Broadcast(MessengerKeys::ON_UPGRADES_MAP_OPENED);
    EXPECT_EQ(store.flagWrites, 1) << "already opened: no new write";
}

TEST_F(UnlockerTest, AMessageWhileTheSceneIsAwayChangesNothingAndListenersGoWithTheScene)
{
    auto unlockers = LoadUnlockers("Lamp", {MessengerKeys::ON_LOCATION_UPGRADED});
    // The scene with the unlocker is replaced before the message goes out, so a listener left
    // behind would show up as a flag write.
    LoadTestScene([](Engine::Scene& s) { Scenes::MakeMainCamera(s, Engine::Color::black()); }, "Elsewhere");
    Messenger::Broadcast(MessengerKeys::ON_LOCATION_UPGRADED);
    EXPECT_EQ(store.flagWrites, 0);
    // A fresh unlocker on the same store starts hidden: the message sent in between is not
    // remembered, because no flag was stored for it.
    auto back = LoadUnlockers("Lamp", {MessengerKeys::ON_LOCATION_UPGRADED});
    EXPECT_FALSE(back[0]->TargetGameObject()->activeSelf());
}

TEST_F(UnlockerTest, AListOfKeysOpensOnAnyOfThem)
{
    LoadTestScene([](Engine::Scene& s) { Scenes::MakeMainCamera(s, Engine::Color::black()); }, "Unlockers");
    auto& scene = *Engine::Scenes().activeScene();
    auto& holder = scene.CreateObject("Unlocker");
    // Built by hand because LoadUnlockers gives each unlocker a single key; the order of inactive,
    // configure, activate is the same.
    holder.SetActive(false);
    auto& shown = scene.CreateObject("Lamp");
    auto& unlocker = holder.AddComponent<GameObjectUnlockerByEvent>();
    // The test sends the second key of this list and not the first, so the target opens without
    // waiting for the whole list or for its order.
    unlocker.SetMultipleMessengerKeys({MessengerKeys::ON_UPGRADES_MAP_OPENED, MessengerKeys::ON_LOCATION_UPGRADED});
    unlocker.SetTargetGameObject(&shown);
    holder.SetActive(true);
    app().RunFrame();
    EXPECT_FALSE(shown.activeSelf());
    Messenger::Broadcast(MessengerKeys::ON_LOCATION_UPGRADED);
    EXPECT_TRUE(shown.activeSelf());
}
} // namespace
