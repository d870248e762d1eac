// The one game state: reached only inside a session, through the one store it was made on.
#include "Scripts/Core/GameState.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Behaviour.h"
#include "Engine/Error.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "MemoryDataService.h"
#include "Scripts/Entities/SKILLS.h"
#include "TestSupport.h"

namespace
{
using Utils::ResourcesUtils;

class GameStateTest : public TestSupport::HeadlessAppTest
{
};

/// A component that reads the money every frame, as a heads-up counter does.
class MoneyReader : public Engine::Behaviour
{
protected:
    // Outside a session this read throws in every frame, which is what the loop test relies on.
    void OnUpdate() override { (void)ResourcesUtils::GetMoney(); }
};

TEST_F(GameStateTest, OutsideASessionEveryFacadeThrowsInsteadOfSkippingSilently)
{
    // A state left over from an earlier test would let the calls below succeed, so its absence is
    // asserted first.
    ASSERT_FALSE(Core::HasState());
    const std::pair<const char*, std::function<void()>> facades[] = {
        {"money", [] { (void)ResourcesUtils::GetMoney(); }},
        {"spend money", [] { ResourcesUtils::DecreaseMoney(1.0, false); }},
        {"damage statistic", [] { Utils::StatsUtils::AppendDmg(5.0); }},
        {"tap level", [] { (void)Setups::TapsUpgradeSetup::CurrentLevel(); }},
        {"destroyed cities", [] { (void)Utils::CitiesUtils::GetCountDestroyedCity(); }},
        {"skill level", [] { (void)Utils::SkillUtils::GetSkillLevel(SKILLS::FOG); }},
        {"sound setting", [] { Utils::SettingsUtils::SetSoundIsOn(false); }},
        {"double damage", [] { GameBalance::ActivateX2Damage(); }},
    };
    // Each call is wrapped in a lambda so that it runs inside EXPECT_THROW, and the name tells
    // which facade failed.
    for (const auto& [name, facade] : facades)
        EXPECT_THROW(facade(), Engine::InvalidOperationError) << name;
}

TEST_F(GameStateTest, TheLoopLogsAReadOutsideASessionAndGoesOn)
{
    TestSupport::LogCapture log;
    LoadTestScene([](Engine::Scene& s) { s.CreateObject("Counter").AddComponent<MoneyReader>(); });
    app().RunFrames(3);
    // Three frames must give at least three entries: the loop catches the exception each time and
    // keeps updating the component, not dropping it after the first throw.
    EXPECT_GE(log.Count(Engine::Log::Level::Exception, "[GameState] No game session"), 3u);
}

TEST_F(GameStateTest, OneSessionAtATimeOnItsOwnStoreAndNothingOutlivesIt)
{
    GameTests::MemoryDataService store;
    {
        Core::GameState state(store);
        EXPECT_EQ(&Core::State(), &state);
        // The refused second state must leave the first one in place, since the lines below go on
        // using it.
        EXPECT_THROW(Core::GameState second(store), Engine::InvalidOperationError);
        ResourcesUtils::SetMoney(250.0);
        ResourcesUtils::DecreaseMoney(50.0, false);
        // Read from the store's own map, not through the facade: 250 - 50 = 200 must have reached
        // the store and not only a cache.
        EXPECT_EQ(store.doubles.at(ResourcesUtils::STR_MONEY), 200.0) << "written through the state's store";
        Setups::TapsUpgradeSetup::Upgrade();
        EXPECT_EQ(Setups::TapsUpgradeSetup::CurrentLevel(), 2);
    }
    // The closing brace above destroyed the state, so access must fail again although the store
    // itself still exists.
    EXPECT_THROW(Core::State(), Engine::InvalidOperationError);

    // A second, empty store shows whether anything leaked: a tap level cached statically would
    // still read 2 here instead of 1.
    GameTests::MemoryDataService fresh;
    Core::GameState next(fresh);
    EXPECT_EQ(ResourcesUtils::GetMoney(), 0.0);
    EXPECT_EQ(Setups::TapsUpgradeSetup::CurrentLevel(), 1) << "the cached tap level went with its session";
}
} // namespace
