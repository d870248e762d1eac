// Shamans: from level number 21 two stand at the sides of the city, throw suns that speed the night up, fall to
// tap waves only, die once at sunrise or when the city falls, and are replaced after the cool-down.
#include <gtest/gtest.h>

#include "../Utils/CityStateFixture.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Engine/Ui/Text.h"
#include "Scenes/HomeScene.h"
#include "Scripts/City/HealthBar.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Entities/ShamanController.h"
#include "Scripts/Entities/ShamanSpawner.h"
#include "Scripts/Entities/TimesOfDayController.h"
#include "Scripts/LevelProgressScrollbar.h"
#include "Scripts/Utils/SettingsUtils.h"
#include "Scripts/Utils/StatsUtils.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Entities::ShamanController;
using Entities::ShamanSpawner;

// Starts the attack scene at a chosen level and follows the shamans through spawning, throwing,
// dying and being stopped. StartAtLevel sets up the map and the level, loads the scene and hands
// back its spawner, whose own cool-down then sets the length of the steps. Deaths are read from
// the stored priest statistic, as differences from a value taken just before the event, so earlier
// deaths do not matter. The scene controller is reset before and after each test because its state
// is shared between them.
class ShamanTest : public GameTests::CityStateFixture
{
protected:
    void SetUp() override
    {
        CityStateFixture::SetUp();
        SceneController::ResetForTests();
    }
    void TearDown() override
    {
        SceneController::ResetForTests();
        Engine::Time::SetTimeScale(1.0f);
        CityStateFixture::TearDown();
    }
    /// The attack scene at that level number.
    ShamanSpawner& StartAtLevel(int32_t levelNumber)
    {
        SetMap({{{CITIES::CITY_1_1}}});
        Start();
        // Level ids count from 0 and level numbers from 1, so number 21 is id 20. The id is set
        // before the scene loads, so that the scene starts with it.
        Utils::GlobalMapUtils::SetCurrentLevelGlobalId(levelNumber - 1);
        LoadTestScene(Scenes::BuildHomeScene, "Home");
        app().RunFrame();
        auto* spawner = app().scenes().activeScene()->FindComponent<ShamanSpawner>();
        // The helper returns a reference, so it cannot use ASSERT; the exception stops the test
        // before a null spawner is used.
        if (!spawner)
            throw std::runtime_error("the attack scene has no shaman spawner");
        return *spawner;
    }
    std::vector<ShamanController*> Shamans()
    {
        return app().scenes().activeScene()->FindComponents<ShamanController>();
    }
    int64_t Priests() { return store.GetLong(Utils::StatsUtils::STR_PRIESTS); }
};

TEST_F(ShamanTest, NoneAtLevel20TwoAtLevel21FacingEachOther)
{
    ShamanSpawner& none = StartAtLevel(20);
    // A full second beyond the cool-down, so an empty list means that none come at this level and
    // not that the check was too early.
    app().Step(none.CoolDown() + 1.0);
    EXPECT_TRUE(Shamans().empty());

    // Loads a fresh scene, so the spawner of the first one is not used from here on.
    ShamanSpawner& spawner = StartAtLevel(21);
    app().Step(spawner.CoolDown() + 0.1);
    ASSERT_EQ(Shamans().size(), 2u);
    ASSERT_NE(spawner.LeftShaman(), nullptr);
    ASSERT_NE(spawner.RightShaman(), nullptr);
    // A negative x scale mirrors the figure. The health bar below it has to be mirrored back,
    // which is why its overall scale must come out positive.
    EXPECT_LT(spawner.LeftShaman()->transform().lossyScale().x, 0.0f) << "the left one is turned round";
    EXPECT_GT(spawner.RightShaman()->transform().lossyScale().x, 0.0f);
    EXPECT_GT(spawner.LeftShaman()->GetHealthBar()->transform().lossyScale().x, 0.0f)
        << "its health bar still reads left to right";
    EXPECT_FALSE(spawner.LeftShaman()->IsAttacking()) << "rising: not hurt yet";
    app().Step(1.2);
    EXPECT_TRUE(spawner.LeftShaman()->IsAttacking());
}

TEST_F(ShamanTest, AThrowSpeedsTheNightUpAndTapDamageKillsOnceThenTheSideRefills)
{
    ShamanSpawner& spawner = StartAtLevel(21);
    // 1.2 s after the spawn the shamans have risen and can attack and be hurt.
    app().Step(spawner.CoolDown() + 1.2);
    ShamanController* right = spawner.RightShaman();
    ASSERT_NE(right, nullptr);
    auto* bar = app().scenes().activeScene()->FindComponent<LevelProgressScrollbar>();
    ASSERT_NE(bar, nullptr);
    app().Step(right->SpeedUpDuration() + 0.1);
    EXPECT_TRUE(bar->IsSpedUp()) << "the throw speeds the night up";

    // Counted from here, the hit adds one and the fall of the city one more. If the dying shaman
    // were counted again, the total would be before + 3.
    const int64_t before = Priests();
    right->MakeHitDamage(right->MaxHP());
    EXPECT_TRUE(right->IsDying());
    EXPECT_EQ(Priests(), before + 1);
    Messenger::Broadcast(MessengerKeys::ON_LEVEL_COMPLETE);
    EXPECT_EQ(Priests(), before + 2) << "the fall of the city kills the other one; the dying one dies only once";
    app().Step(1.0);
    EXPECT_EQ(spawner.RightShaman(), nullptr);
}

TEST_F(ShamanTest, SunriseKillsAndCountsEachShamanOnceAndCancelsSpawns)
{
    ShamanSpawner& spawner = StartAtLevel(21);
    app().Step(spawner.CoolDown() + 1.2);
    ASSERT_EQ(Shamans().size(), 2u);
    // Damage equal to its full health kills it at once, so its death is already part of the count
    // read on the next line.
    spawner.LeftShaman()->MakeHitDamage(spawner.LeftShaman()->MaxHP()); // dying already
    const int64_t before = Priests();
    TimesOfDayController::Instance()->Sunrise();
    EXPECT_EQ(Priests(), before + 1) << "the standing one; the dying one was counted when it fell";
    EXPECT_TRUE(spawner.IsStopped());
    // Time enough for two more spawns on a side, so one left pending at sunrise would show.
    app().Step(spawner.CoolDown() * 2.0 + 1.0);
    EXPECT_TRUE(Shamans().empty()) << "no shaman after sunrise";
}

TEST_F(ShamanTest, ADroppedSpawnIsNeverRescheduled)
{
    ShamanSpawner& spawner = StartAtLevel(21);
    SceneController::instance->SetIsCityChanging(true);
    // The spawn falls due while the city is changing and is dropped.
    app().Step(spawner.CoolDown() + 0.1);
    SceneController::instance->SetIsCityChanging(false);
    // The flag is clear again for three whole cool-downs, so only a missing timer can explain that
    // nobody comes.
    app().Step(spawner.CoolDown() * 3.0);
    EXPECT_TRUE(Shamans().empty());
    EXPECT_FALSE(spawner.IsScheduled(ShamanSpawner::SpawnLeftTimer));
}
} // namespace
