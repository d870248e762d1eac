/*
 * Taps a small test city and follows what comes of it, from the press through the spreading wave
 * to the house's HP, the money paid and the messages sent. A test prepares the map, the game state
 * and the scene in that order, since the houses and the tap area exist only once the scene is
 * built. It then taps and steps game time, so the checks depend on how much time has passed. Waves
 * go back to a pool and are counted by their active objects, while an aimed warm is gone from the
 * scene when it ends.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Scripts/Character/TouchWave.h"
#include "Scripts/Effects/TouchWarm.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "TapAttackFixture.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Utils::ResourcesUtils;

/// Records the press on the tap area (it sits on the tap area's object, after TouchesArea).
class PressProbe : public Engine::Behaviour, public Engine::IPointerDownHandler
{
public:
    // Borrowed from the test, which must set it before the first press because the handler does
    // not check for null.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(Engine::PointerEventData&) override { log->push_back("pointer"); }
};

// Puts the perks, already acquired, into one MAIN track, so they count without being bought. Names
// are numbered from 1: two perks give upgrade_tap_1 and upgrade_tap_2. Tests hand the map's
// address to SkillUtils, so the returned object must outlive the taps that rely on it.
GameUpgradesMap::UpgradesMapSetup MapWith(std::vector<std::pair<PerkType, double>> perks)
{
    std::vector<GameUpgradesMap::Upgrade> upgrades;
    int n = 0;
    for (auto [perk, value] : perks)
        upgrades.emplace_back(PerkPair{perk, value}, GameUpgradesMap::UpgradeState::ACQUIRED,
                              "upgrade_tap_" + std::to_string(++n));
    std::vector<GameUpgradesMap::Track> tracks;
    tracks.emplace_back(GameUpgradesMap::TrackType::MAIN, std::move(upgrades));
    GameUpgradesMap::UpgradesMapSetup map(std::move(tracks));
    // Initialize gets a newly made store instead of the fixture's, so nothing the test has saved
    // plays a part here.
    GameTests::MemoryDataService empty;
    map.Initialize(empty);
    return map;
}

class TapAttackTest : public GameTests::TapAttackFixture
{
protected:
    /// A city of three houses far apart (no main house).
    void BuildSmallCity()
    {
        // The order of the list in BuildScene gives the indexes the tests use: houses[0] is
        // HOME_17 on the left, where the taps at x = -2.5 land.
        SetMap({{{CITIES::CITY_1_1}}});
        Start();
        BuildScene(
            {{HOUSES::HOME_17, {-2.5f, -1.0f}}, {HOUSES::HOME_4, {2.5f, -1.0f}}, {HOUSES::HOME_3, {0.0f, 3.0f}}});
    }
    int ActiveWaves() const
    {
        int active = 0;
        // The search includes inactive objects, so waves resting in the pool are found too and
        // have to be filtered out by their active state.
        for (auto* wave : scene->FindComponents<TouchWave>(true))
            active += wave->gameObject().activeInHierarchy() ? 1 : 0;
        return active;
    }
};

TEST_F(TapAttackTest, OneTapTravelsFromThePressToTheHouseInOrder)
{
    BuildSmallCity();
    std::vector<std::string> road;
    auto& probe = area->gameObject().AddComponent<PressProbe>();
    probe.log = &road;
    HouseController& house = *houses[0];
    const double hp = house.GetHP();
    const double money = ResourcesUtils::GetMoney();

    Messenger::AddListener(MessengerKeys::ON_WAVE_DAMAGE, Messenger::BroadcastHandler([&] {
                               // Repeats in a row are folded into one entry, so the number of
                               // broadcasts does not matter, only their place: two before the HP
                               // change still leave a single ON_WAVE_DAMAGE.
                               if (road.empty() || road.back() != "ON_WAVE_DAMAGE")
                                   road.push_back("ON_WAVE_DAMAGE");
                           }));
    house.GetBuilding()->OnHPChange +=
        Engine::Delegate<void(Assets::Scripts::Entities::Building&)>([&](Assets::Scripts::Entities::Building&) {
            // The label itself tests the order: if the money had already changed when the HP
            // falls, the entry would read "HP after money" and the comparison below would fail.
            road.push_back(ResourcesUtils::GetMoney() == money ? "HP" : "HP after money");
        });
    Messenger::AddListener(MessengerKeys::REFRESH_COUNTER_MONEY, Messenger::BroadcastHandler([&] {
                               road.push_back(ResourcesUtils::GetMoney() > money ? "money, REFRESH_COUNTER_MONEY"
                                                                                 : "REFRESH_COUNTER_MONEY");
                           }));
    Messenger::AddListener(MessengerKeys::HIT_HOUSE, Messenger::BroadcastHandler([&] { road.push_back("HIT_HOUSE"); }));

    // Just below the house: the tap area takes the press (house colliders are off by default).
    TapAt({-2.5f, -1.3f});
    app().RunFrame();
    ASSERT_FALSE(road.empty()) << "the press did not reach the tap area";
    EXPECT_EQ(ActiveWaves(), 1);
    Step(1.0);

    const std::vector<std::string> expected{"pointer", "ON_WAVE_DAMAGE", "HP", "money, REFRESH_COUNTER_MONEY",
                                            "HIT_HOUSE"};
    // Stops the test before begin() + 5 could run past the end of a short log. Entries after the
    // fifth are not compared.
    ASSERT_GE(road.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(road.begin(), road.begin() + 5), expected);
    // Exactly one touch damage is gone, so neither a second hit nor a critical one took part.
    EXPECT_DOUBLE_EQ(house.GetHP(), hp - GameBalance::GetTouchDamage());
    EXPECT_GT(ResourcesUtils::GetMoney(), money);
    // One wave, one hit: the far houses are untouched and the wave went back to its pool.
    EXPECT_DOUBLE_EQ(houses[1]->GetHP(), houses[1]->GetMaxHP());
    EXPECT_DOUBLE_EQ(houses[2]->GetHP(), houses[2]->GetMaxHP());
    Step(1.5);
    EXPECT_EQ(ActiveWaves(), 0);
    EXPECT_EQ(Utils::StatsUtils::GetTouches(), 1.0);
}

TEST_F(TapAttackTest, ExtraWavesFollowEachOtherAndEchoesCarryNoEchoChance)
{
    BuildSmallCity();
    // Two additional waves on top of the tap's own make three. They start about 0.15 s apart: one
    // after the first frame, two after 0.15 s, three after 0.3 s, and still three at 0.6 s.
    auto map = MapWith({{PerkType::additional_waves_count, 2}, {PerkType::tap_echo_chance, 100}});
    Utils::SkillUtils::SetUpgradesMapSetup(&map);

    TapAt({0.0f, -5.5f}); // far below the houses: no hit, no echo
    app().RunFrame();
    EXPECT_EQ(ActiveWaves(), 1);
    Step(0.15);
    EXPECT_EQ(ActiveWaves(), 2);
    Step(0.15);
    EXPECT_EQ(ActiveWaves(), 3);
    Step(0.3);
    EXPECT_EQ(ActiveWaves(), 3) << "three waves per tap with additional_waves_count 2";
    for (auto* wave : scene->FindComponents<TouchWave>(true))
    {
        if (wave->gameObject().activeInHierarchy())
        {
            EXPECT_FLOAT_EQ(wave->EchoChance(), 100.0f);
        }
    }
    // The first tap's waves must all be gone before the next tap, or the search for an echo would
    // look through them as well.
    Step(2.5);
    EXPECT_EQ(ActiveWaves(), 0);

    // A hit with the echo perk at 100 always echoes; the echo itself carries chance 0.
    TapAt({-2.5f, -1.3f});
    Step(1.0);
    // The tap's own waves carry chance 100, as checked above, so an active wave with chance 0 can
    // only be an echo.
    bool sawEcho = false;
    for (auto* wave : scene->FindComponents<TouchWave>(true))
        if (wave->gameObject().activeInHierarchy() && wave->EchoChance() == 0.0f)
            sawEcho = true;
    EXPECT_TRUE(sawEcho);
}

TEST_F(TapAttackTest, CriticalHitsTakeTheWholeHPButNeverOfTheMainHouse)
{
    SetMap({{{CITIES::CITY_1_3}}});
    Start();
    BuildScene({{HOUSES::MAIN_HOME, {2.5f, -1.0f}}, {HOUSES::HOME_1, {-2.5f, -1.0f}}});
    auto map = MapWith({{PerkType::critical_damage_chance, 100}});
    Utils::SkillUtils::SetUpgradesMapSetup(&map);
    HouseController& main = *houses[0];
    HouseController& ordinary = *houses[1];
    ASSERT_TRUE(main.IsMain());
    // Without this the next check would prove nothing: a house with no more HP than one touch
    // takes would die from an ordinary hit too.
    ASSERT_GT(ordinary.GetHP(), GameBalance::GetTouchDamage());

    TapAt({-2.5f, -1.3f});
    Step(1.5);
    EXPECT_TRUE(ordinary.IsDead());

    // Read after the first tap, so the difference below belongs to the second tap alone. With the
    // critical chance at 100, a loss of just the touch damage shows that the main house is exempt.
    const double mainHP = main.GetHP();
    TapAt({2.5f, -1.3f});
    Step(1.5);
    EXPECT_DOUBLE_EQ(main.GetHP(), mainHP - GameBalance::GetTouchDamage());
}

TEST_F(TapAttackTest, TapsThatFindNothingDoNothing)
{
    BuildSmallCity();
    // The nearest-house type with no scene controller (no city to aim at): no warm, no failure.
    attackSetup.playerTouchAttackType = TOUCH_ATTACK_TYPE::TOUCH_NEAREST_ATTACK;
    TestSupport::LogCapture log;
    TapAt({-2.5f, -1.3f});
    Step(0.5);
    EXPECT_TRUE(scene->FindComponents<Entities::TouchWarm>(true).empty());
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0u);
    EXPECT_EQ(log.Count(Engine::Log::Level::Exception), 0u);

    // Types without an attack only flash the circle; waves need their pool.
    for (auto type : {TOUCH_ATTACK_TYPE::TOUCH_SIMPLE, TOUCH_ATTACK_TYPE::TOUCH_AOE_RADIUS_DMG})
    {
        attackSetup.playerTouchAttackType = type;
        TapAt({-2.5f, -1.3f});
        Step(0.5);
        EXPECT_EQ(ActiveWaves(), 0);
    }
    // Three taps have landed just below this house by now, one for each attack type tried, and
    // none has cost it HP.
    EXPECT_DOUBLE_EQ(houses[0]->GetHP(), houses[0]->GetMaxHP());

    // A tap outside the tap collider's vertical span does nothing.
    attackSetup.playerTouchAttackType = TOUCH_ATTACK_TYPE::DAMAGE_EXPANDING_AREA;
    // Calls the area directly with a screen position. The type is changed first because the loop
    // leaves one that makes no wave anywhere, which would hide the effect of the position.
    area->SpawnWaveOnTouch({360.0f, 1300.0f});
    EXPECT_EQ(ActiveWaves(), 0);
}

TEST_F(TapAttackTest, AnAimedWarmHitsItsHouseAndEnds)
{
    BuildSmallCity();
    HouseController& house = *houses[0];
    const double hp = house.GetHP();
    // The warm starts 0.4 to the left of the house and 0.6 below it. Turning from straight up
    // towards the right is clockwise, hence the negative z rotation expected below.
    area->SpawnWarm({-2.9f, -1.6f, 10.0f}, &house.transform());
    auto warms = scene->FindComponents<Entities::TouchWarm>(true);
    ASSERT_EQ(warms.size(), 1u);
    EXPECT_LT(warms[0]->Lifetime(), 0.0f);
    EXPECT_TRUE(warms[0]->DestroyOnTrigger());
    // Aimed up and to the right, towards the house.
    EXPECT_LT(warms[0]->transform().rotationZ(), 0.0f);
    Step(1.5);
    EXPECT_LT(house.GetHP(), hp);
    EXPECT_TRUE(scene->FindComponents<Entities::TouchWarm>(true).empty());
}
} // namespace
