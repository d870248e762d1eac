// The home base: the first circle of a new game, the generator's first level from tap to level-up with the
// circle growing over the ruins, construction timers on the local clock (kept across closing the game), the
// unlock keys of each level-up, and the taps that must not act.
#include <gtest/gtest.h>

#include "Engine/Clock.h"
#include "Engine/Time.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "HomeBaseFixture.h"
#include "Scripts/PlayerMainLocation/BuildingView.h"
#include "Scripts/PlayerMainLocation/DeterminantFogWar.h"
#include "TestSupport.h"

namespace
{
using GameTests::HomeBaseFixture;
using PlayerMainLocation::Buildings::BuildingTimer;

class HomeBaseTest : public HomeBaseFixture
{
};

TEST_F(HomeBaseTest, AFreshBaseRunsTheFirstCircleThenClearsOnlyTheGeneratorsPlot)
{
    KeyCount circle0(MessengerKeys::PLAYER_BASE_GENERATOR_CIRCLE_INIT_0);
    OpenBase(false, 0.1);
    EXPECT_FALSE(Fog().gameObject().activeSelf()) << "the real circle waits for the first one";
    BuildingOf(BuildingName::Base).Tap();
    app().Step(1.0);
    EXPECT_EQ(Dialog(), nullptr) << "no building reacts before the first circle has finished";

    app().Step(4.0);
    EXPECT_EQ(Long(FogWar::EnabledBlackCircleKey), 1);
    EXPECT_TRUE(Fog().gameObject().activeSelf());
    EXPECT_EQ(circle0.count, 1);
    EXPECT_EQ(BuildingOf(BuildingName::Base).CurrentBuildingState(), BuildingState::PlaceToBuild);
    for (BuildingName other :
         {BuildingName::BuildingUpdateCharacter, BuildingName::BuildingSkillBranches, BuildingName::BuildingBoosters,
          BuildingName::BuildingSeasons, BuildingName::BuildingHallofFame})
        EXPECT_EQ(BuildingOf(other).CurrentBuildingState(), BuildingState::OldBuild) << Engine::EnumName(other);
}

TEST_F(HomeBaseTest, TheGeneratorsFirstLevelWidensTheCircleOverTheFourInnerRuins)
{
    OpenBase();
    ASSERT_EQ(BuildingOf(BuildingName::Base).CurrentBuildingState(), BuildingState::PlaceToBuild);
    SetMoney(300.0);
    DialogBuildLevel* dialog = OpenDialogOf(BuildingName::Base);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->Price(), 300) << "the generator's first level costs the first city's reward";
    ASSERT_TRUE(dialog->_update->IsInteractable());
    dialog->_update->Click();
    EXPECT_DOUBLE_EQ(Utils::ResourcesUtils::GetMoney(), 0.0) << "a price equal to the balance is paid";
    Building& generator = BuildingOf(BuildingName::Base);
    EXPECT_EQ(generator.CurrentBuildingState(), BuildingState::UpdateBuild);
    EXPECT_NE(BuildingTimer::StoredStart("0_0TimeToUpdateBuild"), 0);
    ASSERT_NE(generator.Timer(), nullptr);
    EXPECT_TRUE(generator.Timer()->gameObject().activeSelf()) << "the building shows its timer while it builds";
    EXPECT_LE(generator.Timer()->TimeLeft(), 30.0f);

    KeyCount circle1(MessengerKeys::PLAYER_BASE_GENERATOR_CIRCLE_INIT_1);
    app().Step(31.0);
    EXPECT_EQ(Dialog(), nullptr) << "the dialog closed and was destroyed after its zoom";
    EXPECT_EQ(Long("LevelBuilding0"), 1);
    EXPECT_EQ(Long(FogWar::CircleLevelKey), 1);
    EXPECT_EQ(generator.CurrentBuildingState(), BuildingState::Build);
    EXPECT_FALSE(generator.Timer()->gameObject().activeSelf());
    app().Step(4.0);
    EXPECT_EQ(Fog().StartEffectsMade(), 1) << "one start effect per growth";
    EXPECT_EQ(circle1.count, 1) << "level 1 points at the menu's toggle";
    for (BuildingName inner : {BuildingName::BuildingUpdateCharacter, BuildingName::BuildingSkillBranches,
                               BuildingName::BuildingBoosters, BuildingName::BuildingHallofFame})
        EXPECT_EQ(BuildingOf(inner).CurrentBuildingState(), BuildingState::PlaceToBuild) << Engine::EnumName(inner);
    EXPECT_EQ(BuildingOf(BuildingName::BuildingSeasons).CurrentBuildingState(), BuildingState::OldBuild)
        << "the mansion waits for level 2";
    EXPECT_EQ(store.GetLong("0buildingState"), static_cast<int64_t>(BuildingState::Build));
}

TEST_F(HomeBaseTest, EachLevelHasItsOwnTimerKeyAndTheTimerRunsOnWhileTheGameIsClosed)
{
    store.SetLong("LevelBuilding2", 1);
    store.SetLong("2buildingState", static_cast<int64_t>(BuildingState::Build));
    OpenBase();
    Building& lab = BuildingOf(BuildingName::BuildingSkillBranches);
    ASSERT_EQ(lab.buildingNumber(), 2);
    lab.SetBuildingState(BuildingState::UpdateBuild);
    EXPECT_EQ(lab.KEY_TIME_TO_UPDATE_BUILD(), "2_1TimeToUpdateBuild");
    const int64_t start = BuildingTimer::StoredStart("2_1TimeToUpdateBuild");
    EXPECT_EQ(start, BuildingTimer::NowSeconds());
    ASSERT_NE(lab.ConstructionEffect(), nullptr) << "a later level builds under its scaffold";

    // Closed for longer than the step: the next visit finishes it once, in its first frame.
    ResetMapState();
    store.SetLong(FogWar::EnabledBlackCircleKey, 1);
    store.SetLong("LevelBuilding2", 1);
    store.SetLong("2buildingState", static_cast<int64_t>(BuildingState::UpdateBuild));
    Engine::Preferences::SetString("DateTime2_1TimeToUpdateBuild", std::to_string(start - 100000));
    OpenBase(true, 0.1);
    Building& again = BuildingOf(BuildingName::BuildingSkillBranches);
    EXPECT_EQ(Long("LevelBuilding2"), 2) << "the level rises by exactly one";
    EXPECT_EQ(again.CurrentBuildingState(), BuildingState::Build);
    EXPECT_EQ(again.KEY_TIME_TO_UPDATE_BUILD(), "2_2TimeToUpdateBuild");
    again.SetBuildingState(BuildingState::UpdateBuild);
    EXPECT_NE(BuildingTimer::StoredStart("2_2TimeToUpdateBuild"), 0) << "the next step has a clock of its own";
    EXPECT_EQ(BuildingTimer::StoredStart("2_1TimeToUpdateBuild"), start - 100000) << "the old one is left alone";
}

TEST_F(HomeBaseTest, TheTimerShowsHoursOfTheDayOnlyAndCountsUnscaledTime)
{
    EXPECT_EQ(BuildingTimer::Format(90000.0f), "01:00:00");
    EXPECT_EQ(BuildingTimer::Format(3725.4f), "01:02:05");
    EXPECT_EQ(BuildingTimer::Format(-3.0f), "00:00:00");
    OpenBase();
    Building& generator = BuildingOf(BuildingName::Base);
    generator.SetBuildingState(BuildingState::UpdateBuild);
    const float left = generator.Timer()->TimeLeft();
    Engine::Time::SetTimeScale(0.0f);
    app().Step(2.0);
    EXPECT_NEAR(generator.Timer()->TimeLeft(), left - 2.0f, 0.1f) << "a paused game still builds";
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(HomeBaseTest, EveryLevelUpWritesItsUnlockKeyTheGeneratorTheCircleLevel)
{
    OpenBase();
    struct Row
    {
        BuildingName name;
        const char* key;
    };
    const Row rows[] = {{BuildingName::BuildingUpdateCharacter, "NecessaryBuildingUpdateCharacter"},
                        {BuildingName::BuildingSkillBranches, "NecessaryBuildingSkillBranches"},
                        {BuildingName::BuildingBoosters, "NecessaryBuildingBoosters"},
                        {BuildingName::BuildingSeasons, "NecessaryBuildingSeasons"},
                        {BuildingName::BuildingHallofFame, "NecessaryBuildingHallofFame"}};
    for (const Row& row : rows)
    {
        Building& building = BuildingOf(row.name);
        building.BuildingLevelUpdate();
        EXPECT_EQ(Long(row.key), 1) << row.key;
        building.BuildingLevelUpdate();
        EXPECT_EQ(Long(row.key), 1) << "written again, still 1";
        EXPECT_EQ(Long(building.KEY_BUILDING_LEVEL()), 2);
    }
    Building& generator = BuildingOf(BuildingName::Base);
    generator.BuildingLevelUpdate();
    generator.BuildingLevelUpdate();
    EXPECT_EQ(Long(FogWar::CircleLevelKey), 2);
    EXPECT_EQ(Fog().CurrentCircleLevel(), 2);
}

TEST_F(HomeBaseTest, OnlyOneFlightAtATimeAndNothingOutsideTheCircle)
{
    OpenBase();
    Building& generator = BuildingOf(BuildingName::Base);
    Building& lab = BuildingOf(BuildingName::BuildingSkillBranches);
    ASSERT_FALSE(lab.Determinant()->IsInsideCircle()) << "level 0: the laboratory lies in the dark";
    lab.Tap();
    app().Step(0.6);
    EXPECT_EQ(Dialog(), nullptr);

    generator.Tap();
    EXPECT_TRUE(Building::IsDialogFlightRunning());
    BuildingOf(BuildingName::Base).Tap();
    app().Step(0.6);
    auto dialogs = app().scenes().activeScene()->FindComponents<DialogBuildLevel>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs.front()->RelatedBuilding(), &generator);
    EXPECT_FALSE(Building::IsDialogFlightRunning());
}

TEST_F(HomeBaseTest, AFlightCutShortByLeavingTheSceneDoesNotBlockTheNextVisit)
{
    OpenBase();
    BuildingOf(BuildingName::Base).Tap();
    ASSERT_TRUE(Building::IsDialogFlightRunning());
    OpenBase(true, 0.5); // the map again, the flight never finished
    EXPECT_FALSE(Building::IsDialogFlightRunning());
    EXPECT_NE(OpenDialogOf(BuildingName::Base), nullptr);
}

TEST_F(HomeBaseTest, DamagedStoredValuesAreReadClampedAndNotRewritten)
{
    TestSupport::LogCapture log;
    store.SetLong("LevelBuilding1", 99);
    store.SetLong("1buildingState", 7);
    store.SetLong(FogWar::CircleLevelKey, 40);
    OpenBase();
    Building& room = BuildingOf(BuildingName::BuildingUpdateCharacter);
    EXPECT_EQ(room.GetLevelBuilding(), room.LevelCount());
    EXPECT_EQ(Long("LevelBuilding1"), 99) << "reading never rewrites the level";
    EXPECT_EQ(room.CurrentBuildingState(), BuildingState::PlaceToBuild)
        << "read as a ruin, which the (widest) circle then clears";
    EXPECT_GE(log.Count(Engine::Log::Level::Warning, "LevelBuilding1"), 1u);
    EXPECT_GE(log.Count(Engine::Log::Level::Warning, "1buildingState"), 1u);
    EXPECT_GE(log.Count(Engine::Log::Level::Warning, "circle level 40"), 1u);
    EXPECT_NEAR(Fog().transform().localScale().x, Fog().LevelCircle().back(), 0.11f);
}

TEST_F(HomeBaseTest, ALevelModelGrowsInOnlyTheFirstTime)
{
    store.SetLong("LevelBuilding3", 1);
    store.SetLong("3buildingState", static_cast<int64_t>(BuildingState::Build));
    OpenBase(true, 0.05);
    auto* view = BuildingOf(BuildingName::BuildingBoosters).CurrentView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Key(), "buildingViewBuildingBoosters_1");
    EXPECT_LT(view->MainSprite()->transform().localScale().x, 0.9f) << "growing in";
    app().Step(1.0);
    EXPECT_EQ(Engine::Preferences::GetInt("buildingViewBuildingBoosters_1"), 1);
    OpenBase(true, 0.05);
    auto* again = BuildingOf(BuildingName::BuildingBoosters).CurrentView();
    ASSERT_NE(again, nullptr);
    EXPECT_NEAR(again->MainSprite()->transform().localScale().x, 0.92f, 0.01f) << "full size at once";
}
} // namespace
