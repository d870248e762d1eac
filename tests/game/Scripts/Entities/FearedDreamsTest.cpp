// The feared dreams of the attack scene: when they come, the taps that show their stages and break them, their
// reward and blow, their healing aura, and a tap on one that reaches nothing behind it.
#include <gtest/gtest.h>

#include "../Boosters/AttackPowersFixture.h"
#include "Engine/Camera.h"
#include "Engine/EventSystem.h"
#include "Engine/Scene.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/Effects/HealAura.h"
#include "Scripts/Entities/Building.h"
#include "Scripts/Entities/FearedDream.h"
#include "Scripts/Entities/FearsSpawner.h"
#include "Scripts/GameBalance.h"
#include "Scripts/Setups/FearsSetup.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/StatsUtils.h"
#include "Templates/CityLifeTemplates.h"
#include "TestSupport.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using Utils::CitiesUtils;
using Utils::ResourcesUtils;

// The helpers work on `city` and `spawner`, which Begin fills, so a test that uses them calls
// Begin first.
class FearedDreamsTest : public GameTests::AttackPowersFixture
{
protected:
    void Begin(int destroyedCities)
    {
        // The count is raised before the scene loads, so the spawner meets it from its start.
        for (int i = 0; i < destroyedCities; ++i)
            CitiesUtils::IncreaseCountDestroyedCity();
        LoadHome();
        // The spirit holds still: only what the test does touches the houses.
        SceneController::instance->SetIsCityChanging(true);
        city = SceneController::instance->GetCityController();
        ASSERT_NE(city, nullptr);
        spawner = app().scenes().activeScene()->FindComponent<FearsSpawner>();
        ASSERT_NE(spawner, nullptr);
    }
    std::vector<FearedDream*> Dreams() { return app().scenes().activeScene()->FindComponents<FearedDream>(); }
    HouseController* Ordinary(size_t skip = 0) const
    {
        // `skip` counts down on ordinary houses alone, because the main house fails the first
        // condition. Ordinary(3) passes three houses and returns the fourth, or null when there
        // are fewer.
        for (auto* house : city->Houses())
            if (!house->IsMain() && skip-- == 0)
                return house;
        return nullptr;
    }
    /// A dream of that template over the house, as the spawner makes one.
    FearedDream* DreamOver(HouseController& house, const std::string& name)
    {
        // Replaces the whole list with one name, so the pick cannot fall on another template.
        spawner->Setup()->_fearedDreams = {{name}};
        FearedDream* dream =
            spawner->Setup()->InstantiateFearedDream(house.transform().position(), false, 1.0f, false, 5.0f);
        if (dream)
        {
            // The blow of a broken dream goes to its source house and the healing comes from the
            // aura, so a dream made without the spawner needs both set here.
            dream->SetSourceHouse(&house);
            dream->SetHealEffect();
        }
        return dream;
    }
    static double FullHP(HouseController& house) { return CitiesUtils::GetHouse(house.GetHouseType())->GetMaxHP(); }
    // Calls the pointer handler directly, without a ray through the scene; which object a real tap
    // would reach is checked in a test of its own.
    void Tap(FearedDream& dream)
    {
        Engine::PointerEventData data;
        dream.OnPointerDown(data);
    }

    CityController* city = nullptr;
    FearsSpawner* spawner = nullptr;
};

TEST_F(FearedDreamsTest, NoDreamWithTwoDestroyedCities)
{
    Begin(2);
    EXPECT_FALSE(spawner->CanSpawnFearedDreams());
    // Far longer than the 7.5 s after which the first dream comes with three destroyed cities.
    app().Step(40.0);
    EXPECT_TRUE(Dreams().empty());
}

TEST_F(FearedDreamsTest, WithThreeTheFirstComesAtSevenAndAHalfSecondsAndOnlyOneFloatsAtATime)
{
    Begin(3);
    // Lifts the hold that Begin put on the city, so the scene runs on by itself.
    SceneController::instance->SetIsCityChanging(false);
    EXPECT_TRUE(spawner->CanSpawnFearedDreams());
    // 7.4 s is just short of the first dream at 7.5 s, and the next step ends at 7.6 s.
    app().Step(7.4);
    EXPECT_TRUE(Dreams().empty());
    app().Step(0.2);
    ASSERT_EQ(Dreams().size(), 1u);
    FearedDream* first = Dreams().front();
    EXPECT_NE(first->SourceHouse(), nullptr);
    EXPECT_NE(first->GetHealAura(), nullptr);
    app().Step(31.0);
    ASSERT_EQ(Dreams().size(), 1u) << "one at a time";
    // The same pointer as before: the first dream was not swapped for a new one.
    EXPECT_EQ(Dreams().front(), first);
}

TEST_F(FearedDreamsTest, FourStagesBreakOnTheFourthTapWithTheAuraShrinkingAndTheBreakPaysAndHitsItsHouse)
{
    Begin(0);
    HouseController* house = Ordinary();
    ASSERT_NE(house, nullptr);
    FearedDream* dream = DreamOver(*house, "FearedDreamMoon");
    ASSERT_NE(dream, nullptr);
    ASSERT_EQ(dream->MaxTouchesCount(), 4);
    Effects::HealAura* aura = dream->GetHealAura();
    ASSERT_NE(aura, nullptr);
    EXPECT_FLOAT_EQ(aura->HealRadius(), 2.0f);

    int taps = 0;
    Messenger::AddListener(Keys::ON_TAP_TO_DREAM, Messenger::BroadcastHandler([&taps] { ++taps; }));
    for (int i = 0; i < 3; ++i)
    {
        Tap(*dream);
        app().Step(0.4);
    }
    EXPECT_EQ(taps, 3);
    ASSERT_EQ(Dreams().size(), 1u) << "three taps show the next pictures";
    // Three of four taps are used up, so a quarter is left: the scale is 0.25 and the radius 2.0 *
    // 0.25 = 0.5.
    EXPECT_NEAR(aura->transform().localScale().x, 0.25f, 1e-5f);
    EXPECT_NEAR(aura->HealRadius(), 0.5f, 1e-5f);

    // Read after the third tap, so the differences below belong to the breaking tap alone.
    const double hp = house->GetHP();
    const double money = ResourcesUtils::GetMoney();
    const double dreams = ResourcesUtils::GetResourceCount(Utils::ResourceType::DREAMS);
    const int64_t broken = Utils::StatsUtils::GetDestroyedWhiteDreams();
    int catches = 0;
    Messenger::AddListener(Keys::CATCH_FEAR, Messenger::BroadcastHandler([&catches] { ++catches; }));
    Tap(*dream);
    // Lets a frame pass so that the broken dream is gone from the scene before the search.
    app().RunFrame();
    EXPECT_TRUE(Dreams().empty()) << "the fourth tap breaks it";
    EXPECT_EQ(catches, 1);
    // The breaking tap broadcasts CATCH_FEAR and not ON_TAP_TO_DREAM, so this counter stays at 3.
    EXPECT_EQ(taps, 3);
    EXPECT_NEAR(hp - house->GetHP(), FullHP(*house) * 0.1, 1e-3) << "a tenth of its house's full HP";
    // A lower bound, which leaves room for other income in the same moment.
    EXPECT_GE(ResourcesUtils::GetMoney() - money, GameBalance::GetDMGToMoney(0.1f));
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetResourceCount(Utils::ResourceType::DREAMS) - dreams,
                     GameBalance::GetFearBonusFromBubbleEffect());
    EXPECT_EQ(Utils::StatsUtils::GetDestroyedWhiteDreams() - broken, 1);
}

TEST_F(FearedDreamsTest, TheAuraHealsAShareOfFullHpEveryHalfSecondAndSkipsDestroyedHouses)
{
    Begin(0);
    HouseController* house = Ordinary();
    ASSERT_NE(house, nullptr);
    // Takes half the HP first, so that two heals of 5 percent have room and are not cut off at the
    // maximum.
    house->MakeHitDamage(FullHP(*house) * 0.5, DMG_PLACE::TOUCH);
    const double before = house->GetHP();
    FearedDream* dream = DreamOver(*house, "FearedDreamCat");
    ASSERT_NE(dream, nullptr);
    Effects::HealAura* aura = dream->GetHealAura();
    // At least two houses must be in reach: the damaged one and a neighbour that can be destroyed.
    ASSERT_GE(aura->HousesInReach(), 2u);
    // A neighbour within reach of the aura falls.
    HouseController* dead = nullptr;
    // Distances are measured from the aura and not from the house, since its radius decides who is
    // healed.
    for (auto& [other, distance] : city->GetDistancesToHouses(aura->transform().position()))
        if (other != house && !other->IsMain() && distance <= aura->HealRadius())
        {
            dead = other;
            break;
        }
    ASSERT_NE(dead, nullptr);
    dead->MakeHitDamage(dead->GetHP(), DMG_PLACE::TOUCH);
    // The three steps end at 0.45, 0.55 and 1.05 s, so they show no heal, one heal and two heals:
    // 0, 5 and 10 percent of the full HP.
    app().Step(0.45);
    EXPECT_DOUBLE_EQ(house->GetHP(), before) << "the first heal comes after 0.5 s";
    app().Step(0.1);
    EXPECT_NEAR(house->GetHP() - before, FullHP(*house) * 0.05, 1e-3);
    app().Step(0.5);
    EXPECT_NEAR(house->GetHP() - before, FullHP(*house) * 0.1, 1e-3);
    // This depends on the aura passing over the dead, because a Building at 0 HP that is healed by
    // even 1 comes back to life.
    EXPECT_TRUE(dead->IsDead()) << "a destroyed house is not healed back";
}

TEST_F(FearedDreamsTest, ATapOnADreamIsTakenByTheDreamBeforeTheHouseAndTheTapArea)
{
    Begin(0);
    HouseController* house = Ordinary(3);
    ASSERT_NE(house, nullptr);
    FearedDream* dream = DreamOver(*house, "FearedDreamBalloon");
    ASSERT_NE(dream, nullptr);
    // Gives the new dream a frame in the scene before the ray is cast.
    app().RunFrame();
    auto* picture = dream->TutorHandTarget();
    ASSERT_NE(picture, nullptr);
    // The raycast works in screen points, so the picture's world position goes through the main
    // camera first.
    const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(picture->transform().position());
    const auto hits = Engine::EventSystem::current()->RaycastAll({screen.x, screen.y});
    ASSERT_FALSE(hits.empty());
    // The front hit is the one that takes the tap; the house and the tap area may follow it in the
    // list.
    EXPECT_EQ(hits.front().gameObject, picture);
}

TEST_F(FearedDreamsTest, ADreamTemplateOfOneStageIsRefusedByName)
{
    TestSupport::LogCapture log;
    Setups::FearsSetup setup;
    // One background and one picture make a dream of a single stage, which registration turns down
    // with a log entry that holds its name.
    EXPECT_FALSE(setup.RegisterFearedDream(
        Templates::CityLifeTemplates::FearedDreamTemplate("FlatDream", {"dream_bg_night"}, {"dream_moon"}), 1));
    EXPECT_TRUE(log.Contains("FlatDream"));
    // The name is listed although its template was refused, so the lookup finds nothing and the
    // result is null.
    setup._fearedDreams = {{"FlatDream"}};
    LoadTestScene([](Engine::Scene&) {});
    EXPECT_EQ(setup.InstantiateFearedDreamTest(), nullptr) << "an unknown name gives no dream";
}
} // namespace
