// The city's towers and its haunted ruins: a tower darkening with its houses and dying with the last one, the
// shield's flash sequence and its break, and the ghosts that visit the ruins.
#include <gtest/gtest.h>

#include "../Boosters/AttackPowersFixture.h"
#include "Engine/Material.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/CityTemplates.h"
#include "Scripts/City/EnergyShieldController.h"
#include "Scripts/City/EnergyTowerController.h"
#include "Scripts/City/GhostVisitor.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/HousesWindowsController.h"
#include "Scripts/City/VisitorsController.h"
#include "Scripts/Entities/Garland.h"
#include "Scripts/Entities/Lantern.h"
#include "Scripts/Entities/LanternGroup.h"
#include "Scripts/Utils/CitiesUtils.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Messenger;

// Fixture for a real home scene on a city with a main house. The city pointer stays null until
// Begin has run, so a city test calls Begin first; the ghost-facing test builds its own small
// scene and never touches it.
class CityLifeTest : public GameTests::AttackPowersFixture
{
protected:
    // The map is chosen before Start and LoadHome because the scene is built from it. The function
    // returns void because the ASSERT_ macros leave a function with a plain return.
    void Begin()
    {
        for (const auto& roster : Utils::CitiesUtils::Rosters())
            if (roster.hasMainHouse && roster.houses.size() >= 10)
            {
                SetMap({{{roster.city}}});
                break;
            }
        Start();
        LoadHome();
        SceneController::instance->SetIsCityChanging(true);
        city = SceneController::instance->GetCityController();
        ASSERT_NE(city, nullptr);
    }
    // The damage equals the house's current HP, so one hit is enough however much it had already
    // lost. It suits ordinary houses: a shielded main house loses no HP to a hit.
    static void Kill(HouseController& house) { house.MakeHitDamage(house.GetHP(), DMG_PLACE::TOUCH); }
    static float Alpha(const GhostVisitor& ghost) { return ghost.Renderer()->color().a; }
    VisitorsController& VisitorsOf(HouseController& house)
    {
        auto* visitors = house.gameObject().GetComponentInChildren<VisitorsController>(true);
        // A function returning a reference cannot use the ASSERT_ macros, so a missing component
        // is thrown instead, and GoogleTest reports the exception as a failure of the running
        // test.
        if (!visitors)
            throw std::runtime_error("the house has no visitors");
        return *visitors;
    }
    /// Two ordinary houses, the second the nearest other ordinary house to the first.
    std::pair<HouseController*, HouseController*> Pair()
    {
        HouseController* first = nullptr;
        for (auto* house : city->Houses())
            if (!house->IsMain())
            {
                first = house;
                break;
            }
        // Taking the first match gives the nearest house only if the distances come sorted from
        // near to far. The measured position is the first house's own, so that house has to be
        // skipped.
        for (auto& [other, distance] : city->GetDistancesToHouses(first->transform().position()))
            if (other != first && !other->IsMain())
                return {first, other};
        // With no second ordinary house the second pointer is null, which the caller must check
        // before using the pair.
        return {first, nullptr};
    }

    CityController* city = nullptr;
};

TEST_F(CityLifeTest, ATowerWithThreeLinkedHousesDarkensByAThirdAndDiesWithTheLast)
{
    Begin();
    auto towers = app().scenes().activeScene()->FindComponents<EnergyTowerController>();
    ASSERT_FALSE(towers.empty()) << "a city with a main house has its towers";
    EnergyTowerController* tower = towers.front();
    ASSERT_EQ(tower->LinkedHousesCount(), 3u);
    EXPECT_FALSE(tower->IsDestroyedLook());
    auto* windows = tower->WindowsController();
    ASSERT_NE(windows, nullptr);
    // The linked houses are the ones whose fall lowers the tower's count; the others come back at once.
    int deaths = 0;
    for (auto* house : city->Houses())
    {
        if (house->IsMain() || deaths == 3)
            continue;
        // The returned count is compared before and after the kill, which shows whether this house
        // is linked to the tower without reading the tower's links.
        const int before = tower->UpdateLinkedHousesCount(false);
        Kill(*house);
        if (tower->UpdateLinkedHousesCount(false) == before)
        {
            // An unchanged count means the house belongs to another tower or none. It is revived
            // with an amount far above its HP, so that the city differs only by the linked deaths.
            house->Heal(1e9);
            continue;
        }
        ++deaths;
        app().Step(1.0);
        // The third death is left out here because it is the one that ruins the tower; that look
        // is checked after the loop.
        if (deaths < 3)
        {
            EXPECT_FALSE(tower->IsDestroyedLook()) << "alive while a linked house lives";
        }
        // One window stands for one linked house, so after the first death 3 - 1 = 2 of the 3 are
        // lit.
        if (deaths == 1)
        {
            EXPECT_EQ(windows->WindowsCount(), 3);
            EXPECT_EQ(windows->LitWindowsCount(), 2) << "dark by a third";
        }
    }
    // Fewer than three deaths would mean the loop never found the tower's houses, and the final
    // check of its look would prove nothing.
    ASSERT_EQ(deaths, 3);
    EXPECT_TRUE(tower->IsDestroyedLook()) << "the third death";
}

TEST_F(CityLifeTest, TheShieldFlashesItsCellsAsOneSequenceAndBreaksWithTheLastOtherHouse)
{
    Begin();
    auto* main = city->GetHouse(HOUSES::MAIN_HOME);
    ASSERT_NE(main, nullptr);
    auto* shield = main->gameObject().GetComponentInChildren<EnergyShieldController>(true);
    ASSERT_NE(shield, nullptr);
    ASSERT_TRUE(shield->IsProtect());
    ASSERT_NE(shield->RenderModule(), nullptr);
    const double hp = main->GetHP();
    // The shield takes the whole hit: the main house's HP stays exactly as it was, and the hit
    // shows only as a flash.
    main->MakeHitDamage(100.0, DMG_PLACE::TOUCH);
    EXPECT_DOUBLE_EQ(main->GetHP(), hp);
    EXPECT_TRUE(shield->IsFlashing());
    // The step is the shield's own flash duration plus 0.1 s of margin, so the test follows a
    // change of that duration.
    app().Step(shield->_cellsDuration + 0.1);
    EXPECT_FALSE(shield->IsFlashing());

    // The sway is started by hand so that there is a running motion for the break to stop.
    shield->Sway();
    EXPECT_TRUE(shield->RenderModule()->IsSwaying());
    // The main house is never hit here. Its shield goes because no other house is left alive, and
    // as no time is stepped before the checks, the break must happen within the last kill.
    for (auto* house : city->Houses())
        if (!house->IsMain())
            Kill(*house);
    EXPECT_FALSE(shield->IsProtect());
    EXPECT_FALSE(shield->RenderModule()->IsSwaying()) << "the break stops the sway";
}

TEST_F(CityLifeTest, EachHouseTakesItsGhostsAndItsLightFromItsEntryAndAFallTurnsTheGarlandOff)
{
    Begin();
    // The expected values are read from the same templates the city is built from, so the test
    // checks that they are carried over and does not pin the shipped numbers.
    const auto templates = City::CityTemplates::Load();
    const auto* def = templates.Find(Utils::CitiesUtils::CurrentCity()->RelatedCity());
    ASSERT_NE(def, nullptr);
    int garlands = 0;
    int lanterns = 0;
    HouseController* garlandHouse = nullptr;
    for (const auto& entry : def->houses)
    {
        SCOPED_TRACE(Engine::EnumName(entry.house));
        HouseController* house = city->GetHouse(entry.house);
        ASSERT_NE(house, nullptr);
        auto& visitors = VisitorsOf(*house);
        ASSERT_EQ(visitors.StaticVisitors().size(), entry.visitors.staticVisitors.size());
        ASSERT_EQ(visitors.MovableVisitors().size(), entry.visitors.movableVisitors.size());
        // The counts cover the whole list, while the position is compared for the first static
        // ghost alone, and front() needs a list that is not empty.
        if (!entry.visitors.staticVisitors.empty())
        {
            EXPECT_FLOAT_EQ(visitors.StaticVisitors().front()->transform().localPosition().x,
                            entry.visitors.staticVisitors.front().x);
        }
        // The light is fetched by its base type and then cast, so one lookup serves a garland, a
        // single lantern and a group. A null result is the expected one for an entry with no
        // light.
        auto* light = house->gameObject().GetComponentInChildren<BlinkingObject>(true);
        auto* garland = dynamic_cast<Garland*>(light);
        if (entry.garland)
        {
            ASSERT_NE(garland, nullptr);
            EXPECT_EQ(garland->gameObject().GetComponentsInChildren<Engine::SpriteRenderer>(true).size(),
                      entry.garland->bulbs.size());
            ++garlands;
            garlandHouse = house;
        }
        else if (entry.lanterns.size() == 1)
        {
            ASSERT_NE(dynamic_cast<Lantern*>(light), nullptr);
            EXPECT_FLOAT_EQ(light->transform().localPosition().x, entry.lanterns.front().position.x);
            ++lanterns;
        }
        else if (entry.lanterns.size() > 1)
        {
            auto* group = dynamic_cast<LanternGroup*>(light);
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(group->LanternsCount(), entry.lanterns.size());
            ++lanterns;
        }
        else
            EXPECT_EQ(light, nullptr);
    }
    // Without these two guards a city with no lights would pass the loop unnoticed. The first also
    // ensures that garlandHouse, the last house found with a garland, is set before it is used
    // below.
    ASSERT_GT(garlands, 0) << "the city has garlands";
    ASSERT_GT(lanterns, 0) << "the city has lanterns";

    auto* garland = garlandHouse->gameObject().GetComponentInChildren<Garland>(true);
    // The garland gets time to start blinking, so the zero count after the kill shows routines
    // being stopped and not ones that never ran.
    app().Step(2.0);
    ASSERT_GT(garland->RunningRoutines(), 0u);
    Kill(*garlandHouse);
    // No step separates the kill from these checks: the fall itself must stop the routines and
    // clear the bulbs.
    EXPECT_EQ(garland->RunningRoutines(), 0u) << "the fallen house's garland goes out";
    for (auto* bulb : garland->gameObject().GetComponentsInChildren<Engine::SpriteRenderer>(true))
        EXPECT_FLOAT_EQ(bulb->color().a, 0.0f);
}

TEST_F(CityLifeTest, GhostsWaitAtASingleRuinTravelWhenASecondFallsAndGoHomeOnAHeal)
{
    Begin();
    auto [first, second] = Pair();
    ASSERT_NE(second, nullptr);
    auto& visitors = VisitorsOf(*first);
    ASSERT_FALSE(visitors.MovableVisitors().empty());
    GhostVisitor& ghost = *visitors.MovableVisitors().front().Get();
    GhostVisitor& still = *visitors.StaticVisitors().front().Get();
    // The position is noted before anything moves, as the reference for both the journey and the
    // return.
    const auto home = first->transform().position();

    Kill(*first);
    app().Step(1.1);
    EXPECT_NEAR(Alpha(still), 1.0f, 0.01f) << "the static ghost fades in";
    // By now 13.1 s have passed since the fall, longer than the 10 s between two looks, so the
    // ghost has searched and still found no neighbour.
    app().Step(12.0);
    EXPECT_FLOAT_EQ(Alpha(ghost), 0.0f) << "no other ruin: the moving ghost waits unseen";
    EXPECT_EQ(visitors.Neighbour(), nullptr);

    Kill(*second);
    // A step of 10.5 s holds at least one 10 s look, wherever in its cycle the second house fell.
    app().Step(10.5);
    EXPECT_EQ(visitors.Neighbour(), second) << "it looks again every 10 s";
    EXPECT_GT(Alpha(ghost), 0.3f);
    app().Step(3.5);
    EXPECT_TRUE(ghost.TrailShown());
    const auto at = ghost.transform().position();
    EXPECT_NE(at.x, home.x) << "on its way";

    // The healed house is no longer a ruin, so the journey is cut short: 1.1 s later the ghost is
    // unseen, without its trail and back at the start.
    first->Heal(1e9);
    ASSERT_FALSE(first->IsDead());
    app().Step(1.1);
    EXPECT_FLOAT_EQ(Alpha(ghost), 0.0f);
    EXPECT_FLOAT_EQ(ghost.transform().position().x, home.x) << "back at its house";
    EXPECT_FALSE(ghost.TrailShown());
}

// One row of the facing table: a drift direction, the sprite it must pick and the x scale, where
// -1 mirrors that sprite.
struct DirectionCase
{
    const char* name;
    Engine::Vector3 direction;
    const char* sprite;
    float scaleX;
};

TEST_F(CityLifeTest, AGhostFacesWhereItDrifts)
{
    LoadTestScene([](Engine::Scene& scene) {
        auto& object = scene.CreateObject("Ghost");
        auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
        object.AddComponent<GhostVisitor>().SetParts(&sprite, "up_left", "down_right", nullptr);
    });
    auto* ghost = app().scenes().activeScene()->Find("Ghost")->GetComponent<GhostVisitor>();
    // Two sprites cover four diagonals: the vertical part picks the sprite and the horizontal part
    // decides the mirroring. Moving down and left uses "down_right" with scale -1. A level drift
    // counts as downward, and length has no effect, as -2 still gives a scale of 1.
    const DirectionCase cases[] = {
        {"down right", {1.0f, -1.0f, 0.0f}, "down_right", 1.0f},
        {"down left", {-1.0f, -0.5f, 0.0f}, "down_right", -1.0f},
        {"up right", {1.0f, 1.0f, 0.0f}, "up_left", -1.0f},
        {"up left", {-2.0f, 1.0f, 0.0f}, "up_left", 1.0f},
        {"level right", {1.0f, 0.0f, 0.0f}, "down_right", 1.0f},
    };
    for (const auto& c : cases)
    {
        ghost->SetDirection(c.direction);
        EXPECT_EQ(ghost->Renderer()->sprite(), c.sprite) << c.name;
        EXPECT_FLOAT_EQ(ghost->transform().localScale().x, c.scaleX) << c.name;
    }
    // Inverting (1, -1) gives (-1, 1), which is up and left: the other sprite, unmirrored.
    ghost->SetDirection({1.0f, -1.0f, 0.0f});
    ghost->InvertDirection();
    EXPECT_EQ(ghost->Renderer()->sprite(), "up_left") << "inverted: heading left and up";
    EXPECT_FLOAT_EQ(ghost->transform().localScale().x, 1.0f);
}
} // namespace
