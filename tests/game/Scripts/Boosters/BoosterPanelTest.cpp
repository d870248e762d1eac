// The booster panel in the attack scene: a use runs the booster in UTC time across scenes, the spirit restores
// it on re-entry, every run ends once with its finished key (also the last one of a kind), the raven keeps
// finding targets, and the panel and cinema button follow the owned counts.
#include <gtest/gtest.h>

#include "ApplicationLibrary/View/CountdownTimer.h"
#include "ApplicationLibrary/View/TextAdapter.h"
#include "AttackPowersFixture.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Boosters/RavenController.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Entities/Mandala.h"
#include "Scripts/UI/AttackPanelsBuilder.h"
#include "Scripts/Utils/CitiesUtils.h"

namespace
{
// Adds short cuts for the raven and the counters to the attack scene fixture. Tests set the owned
// counts or saved start times, load the scene and then press the real buttons, so the panel, the
// manager and the player are exercised together.
class BoosterPanelTest : public GameTests::AttackPowersFixture
{
protected:
    // Adds to the counts already owned. With the defaults, Own(1) leaves a multishot and an eye
    // after the only raven is used, so the panel still has boosters to show.
    void Own(int64_t raven, int64_t multishots = 1, int64_t eye = 1)
    {
        Counter::Add(BoosterType::RAVEN, raven);
        Counter::Add(BoosterType::MULTISHOTS, multishots);
        Counter::Add(BoosterType::EYE, eye);
    }
    // Returns null while any link is absent: no scene controller, no player, or no raven in
    // flight.
    RavenController* Raven() const
    {
        auto* player = Player();
        auto* raven = player ? player->Raven() : nullptr;
        return raven ? raven->GetComponent<RavenController>() : nullptr;
    }
    static std::string CountText(const BoosterView& view) { return view.CounterView()->CountText()->text(); }
};

TEST_F(BoosterPanelTest, ARavenRunsOnWhileTheSceneIsLeftAndIsBackOnReEntry)
{
    Own(2);
    LoadHome();
    BoosterView* view = View(BoosterType::RAVEN);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->Button()->IsInteractable());
    EXPECT_TRUE(view->AccentRing()->activeSelf());
    // The counter hears only broadcasts made after this line and removes its listener at the end
    // of the test.
    KeyCounter executed(Keys::ON_RAVEN_BOOSTER_EXECUTED);
    view->Button()->Click();
    EXPECT_EQ(executed.count, 1);
    EXPECT_EQ(Counter::GetCount(BoosterType::RAVEN), 1);
    EXPECT_EQ(store.GetLong(Utils::StatsUtils::STR_USED_BOOSTERS), 1);
    EXPECT_EQ(CountText(*view), "1");
    EXPECT_FALSE(view->Button()->IsInteractable());
    EXPECT_FALSE(view->AccentRing()->activeSelf());
    ASSERT_NE(Raven(), nullptr);
    ASSERT_NE(SceneController::instance->RavensFog(), nullptr);
    EXPECT_TRUE(SceneController::instance->RavensFog()->activeSelf());
    const auto& events = AnalyticsHelper::appmetricsEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().parameters.at("bonus_name"), "raven");
    EXPECT_EQ(events.back().parameters.at("use_type"), "ad_watch");

    // Leaving the scene makes the old view pointer useless, so it is looked up again after the
    // reload. The raven runs for 30 seconds; the clock moves on by 10 while the scene is away,
    // which leaves 20000 ms, with 100 ms allowed for the frames run in between.
    LoadElsewhere();
    MoveClock(10.0);
    LoadHome();
    view = View(BoosterType::RAVEN);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(Raven(), nullptr) << "the spirit restores a running raven";
    EXPECT_NEAR(static_cast<double>(BoostersManager::GetBoosterRemainDurationMilliseconds(BoosterType::RAVEN)), 20000.0,
                100.0);
    EXPECT_FALSE(view->Button()->IsInteractable());
    // Still one, as before the scene was left: restoring a running raven does not use up another.
    EXPECT_EQ(CountText(*view), "1");
}

TEST_F(BoosterPanelTest, TheLastRavenShowsZeroEndsOnceAndLeaves)
{
    Own(1);
    LoadHome();
    BoosterView* view = View(BoosterType::RAVEN);
    ASSERT_NE(view, nullptr);
    view->Button()->Click();
    EXPECT_EQ(CountText(*view), "0");
    app().Step(1.0);
    EXPECT_EQ(view->Timer()->Text().text(), "") << "the last one's countdown display stays frozen";
    ASSERT_NE(Raven(), nullptr);
    // The reference is taken while the raven is alive and turns null once the object is destroyed,
    // which a raw pointer could not show.
    Engine::Ref<Engine::GameObject> raven(Player()->Raven());
    KeyCounter finished(Keys::ON_RAVEN_BOOSTER_FINISHED);
    // This brings the run to 29 seconds, one short of its end. The next step reaches 30.5 and must
    // finish it, and the 3 seconds after that cover the flight out without a second finished
    // broadcast.
    app().Step(28.0);
    EXPECT_EQ(finished.count, 0);
    app().Step(1.5);
    EXPECT_EQ(finished.count, 1) << "the last booster of a kind still ends";
    EXPECT_TRUE(Raven()->IsLeaving());
    app().Step(3.0);
    EXPECT_EQ(raven.Get(), nullptr) << "gone after its flight out";
    EXPECT_EQ(finished.count, 1);
    EXPECT_FALSE(view->Button()->IsInteractable()) << "none left";
    EXPECT_EQ(CountText(*view), "0");
}

TEST_F(BoosterPanelTest, ABoosterFoundRunningWithThePanelHiddenStillEnds)
{
    // No booster owned and no cinema: the panel is hidden, yet the darkness used in an earlier scene ends here.
    store.SetLong("BOOSTER_DARKNESS", Now() - 20 * Engine::TicksPerSecond);
    // The saved values are start times, written before the scene loads because it restores running
    // boosters from them. The eye began 25 seconds ago, so the 6 second step below takes it to 31
    // and past its end.
    store.SetLong("BOOSTER_EYE", Now() - 25 * Engine::TicksPerSecond);
    LoadHome();
    Engine::GameObject* content = app().scenes().activeScene()->Find("Content");
    ASSERT_NE(content, nullptr);
    EXPECT_FALSE(content->activeInHierarchy());
    ASSERT_NE(Player()->Eye(), nullptr) << "a running eye is restored";
    ASSERT_NE(Player()->GetMandala(), nullptr);
    EXPECT_FALSE(Player()->GetMandala()->IsHidden()) << "a running darkness shows the mandala";
    KeyCounter eyeEnd(Keys::ON_EYE_BOOSTER_FINISHED);
    app().Step(6.0);
    EXPECT_EQ(eyeEnd.count, 1);
    EXPECT_EQ(Player()->Eye(), nullptr);
}

TEST_F(BoosterPanelTest, TheCinemaButtonFollowsTheCounts)
{
    store.SetLong("NecessaryBuildingBoosters", 1);
    Engine::Scene& scene = LoadHome();
    Engine::GameObject* cinema = scene.Find(UI::AttackPanelsBuilder::CinemaButtonName);
    ASSERT_NE(cinema, nullptr);
    EXPECT_TRUE(cinema->activeInHierarchy()) << "nothing owned, the cinema open";
    KeyCounter initialized(Keys::ON_BOOSTERS_MANAGER_INITIALIZED);
    // The manager announces itself some time after the scene's first frame, so a counter added
    // after LoadHome() is still early enough to catch it.
    app().Step(0.7);
    EXPECT_EQ(initialized.count, 1);
    // No frame is run between the change of a count and the check: the button has to react to the
    // change itself. One owned booster hides it, and going back to zero shows it again.
    Counter::Add(BoosterType::EYE, 1);
    EXPECT_FALSE(cinema->activeSelf());
    Counter::Subtract(BoosterType::EYE, 1);
    EXPECT_TRUE(cinema->activeSelf());
    CodeBase::ApplicationLibrary::Common::Messenger::Broadcast(Keys::ON_POPUP_OPEN);
    // An open popup is checked through the button component's enabled flag, not through the
    // object's active state as above.
    EXPECT_FALSE(cinema->GetComponent<Engine::Ui::Button>()->enabled());
}

TEST_F(BoosterPanelTest, TheRavenTakesAnotherLivingHouseThenTheMainHouse)
{
    // The set-up has already started on another city, so the map is replaced and started again
    // before the scene is loaded.
    SetMap({{{CITIES::CITY_1}}});
    Start();
    Own(1);
    LoadHome();
    View(BoosterType::RAVEN)->Button()->Click();
    RavenController* raven = Raven();
    ASSERT_NE(raven, nullptr);
    CityController* city = SceneController::instance->GetCityController();
    app().Step(1.5);
    ASSERT_NE(raven->TargetHouse(), nullptr);
    EXPECT_FALSE(raven->TargetHouse()->IsMain());
    HouseController* first = raven->TargetHouse();
    // One point more than the house has left is sure to destroy it: a house with 50 HP takes 51.
    // The raven then gets a second to choose again.
    Utils::CitiesUtils::DecreaseBuildingsHP(first->GetHouseType(), first->GetHP() + 1.0);
    app().Step(1.0);
    ASSERT_NE(raven->TargetHouse(), nullptr);
    EXPECT_NE(raven->TargetHouse(), first);
    EXPECT_FALSE(raven->TargetHouse()->IsDead());
    // With every house but the main one destroyed, the main house is the only target left, so the
    // raven turns to it last.
    for (HouseController* house : city->Houses())
        if (!house->IsMain())
            Utils::CitiesUtils::DecreaseBuildingsHP(house->GetHouseType(), house->GetHP() + 1.0);
    app().Step(1.0);
    ASSERT_NE(raven->TargetHouse(), nullptr);
    EXPECT_TRUE(raven->TargetHouse()->IsMain());
}
} // namespace
