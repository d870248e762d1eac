// The home base: the first circle of a new game, the generator's first level from tap to level-up with the
// circle growing over the ruins, construction timers on the local clock (kept across closing the game), the
// unlock keys of each level-up, and the taps that must not act.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Clock.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Time.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "HomeBaseFixture.h"
#include "Scripts/PlayerMainLocation/BuildingEffect.h"
#include "Scripts/PlayerMainLocation/BuildingView.h"
#include "Scripts/PlayerMainLocation/DeterminantFogWar.h"
#include "Scripts/Setups/BuildConfig.h"
#include "TestSupport.h"

namespace
{
using GameTests::HomeBaseFixture;
using PlayerMainLocation::Buildings::BuildingTimer;

// Plays through the life of the home base on an in-memory store: the first circle, paid
// construction, level-ups, the growth of the circle and the effects that go with them. Levels,
// states and the circle level live in the store, while timer starts and once-only marks live in
// the preferences, so a test that stages an earlier visit may have to prepare both. Tests write
// these entries first, open the base, and step the clock past each animation before they check
// anything. A level-up of the generator widens the circle, which in turn clears the ruins it
// reaches.
class HomeBaseTest : public HomeBaseFixture
{
protected:
    using BuildingEffect = PlayerMainLocation::Buildings::BuildingEffect;
    // Expects a building that carries the effect component, as the pointer is dereferenced without
    // a check.
    static BuildingEffect& EffectOf(Building& building) { return *building.GetComponent<BuildingEffect>(); }
    /// Whether the system and every system below it loop and emit.
    static bool LoopsAndEmits(Engine::ParticleSystem* system)
    {
        // A missing or hidden system counts as not running, so callers can pass a pointer that may
        // be null.
        if (!system || !system->gameObject().activeInHierarchy())
            return false;
        // Inactive children are included, so one part that is switched off or does not loop makes
        // the whole answer false.
        for (auto* part : system->gameObject().GetComponentsInChildren<Engine::ParticleSystem>(true))
            if (!part->main().loop || !part->isEmitting())
                return false;
        return true;
    }
    static bool LoopsAnyPart(Engine::ParticleSystem* system)
    {
        // This is not the opposite of the check above: it is true as soon as one part loops. When
        // it is false the effect is running out, though particles may still be in the air. The
        // system must not be null.
        for (auto* part : system->gameObject().GetComponentsInChildren<Engine::ParticleSystem>(true))
            if (part->main().loop)
                return true;
        return false;
    }
    Engine::ParticleSystem& CircleEffect(const char* name)
    {
        Engine::GameObject* object = Fog().gameObject().FindChild(name);
        // Throws with the effect's name, which tells more than a crash on a null pointer in the
        // middle of a test.
        if (!object || !object->GetComponent<Engine::ParticleSystem>())
            throw std::runtime_error(std::string("the circle has no effect ") + name);
        return *object->GetComponent<Engine::ParticleSystem>();
    }
};

TEST_F(HomeBaseTest, AFreshBaseRunsTheFirstCircleThenClearsOnlyTheGeneratorsPlot)
{
    // Starts counting before the base opens, so that a message sent during the opening would not
    // be missed.
    KeyCount circle0(MessengerKeys::PLAYER_BASE_GENERATOR_CIRCLE_INIT_0);
    // Opens without the mark of a finished first circle and stops after 0.1 seconds, while that
    // circle is still running.
    OpenBase(false, 0.1);
    EXPECT_FALSE(Fog().gameObject().activeSelf()) << "the real circle waits for the first one";
    BuildingOf(BuildingName::Base).Tap();
    app().Step(1.0);
    EXPECT_EQ(Dialog(), nullptr) << "no building reacts before the first circle has finished";

    app().Step(4.0);
    // The mark is stored once the first circle has finished, and later visits open directly with
    // the real one.
    EXPECT_EQ(Long(FogWar::EnabledBlackCircleKey), 1);
    EXPECT_TRUE(Fog().gameObject().activeSelf());
    EXPECT_EQ(circle0.count, 1);
    EXPECT_EQ(BuildingOf(BuildingName::Base).CurrentBuildingState(), BuildingState::PlaceToBuild);
    // The circle at level 0 reaches the generator alone, so the other five buildings stay ruins.
    for (BuildingName other :
         {BuildingName::BuildingUpdateCharacter, BuildingName::BuildingSkillBranches, BuildingName::BuildingBoosters,
          BuildingName::BuildingSeasons, BuildingName::BuildingHallofFame})
        EXPECT_EQ(BuildingOf(other).CurrentBuildingState(), BuildingState::OldBuild) << Engine::EnumName(other);
}

TEST_F(HomeBaseTest, TheGeneratorsFirstLevelWidensTheCircleOverTheFourInnerRuins)
{
    OpenBase();
    ASSERT_EQ(BuildingOf(BuildingName::Base).CurrentBuildingState(), BuildingState::PlaceToBuild);
    // Exactly the price, to test the edge where the balance is equal to it and not above it.
    SetMoney(300.0);
    DialogBuildLevel* dialog = OpenDialogOf(BuildingName::Base);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->Price(), 300) << "the generator's first level costs the first city's reward";
    ASSERT_TRUE(dialog->_update->IsInteractable());
    dialog->_update->Click();
    EXPECT_DOUBLE_EQ(Utils::ResourcesUtils::GetMoney(), 0.0) << "a price equal to the balance is paid";
    Building& generator = BuildingOf(BuildingName::Base);
    EXPECT_EQ(generator.CurrentBuildingState(), BuildingState::UpdateBuild);
    // The key joins the building's number and its level before the step: building 0 at level 0
    // gives 0_0. A start of zero means that no clock is stored.
    EXPECT_NE(BuildingTimer::StoredStart("0_0TimeToUpdateBuild"), 0);
    ASSERT_NE(generator.Timer(), nullptr);
    EXPECT_TRUE(generator.Timer()->gameObject().activeSelf()) << "the building shows its timer while it builds";
    EXPECT_LE(generator.Timer()->TimeLeft(), 30.0f);

    KeyCount circle1(MessengerKeys::PLAYER_BASE_GENERATOR_CIRCLE_INIT_1);
    // One second beyond the 30 seconds the timer may show at most, so the construction ends within
    // this step.
    app().Step(31.0);
    EXPECT_EQ(Dialog(), nullptr) << "the dialog closed and was destroyed after its zoom";
    EXPECT_EQ(Long("LevelBuilding0"), 1);
    // The generator's level-up raises the circle level in the store at once; the visible growth
    // takes longer.
    EXPECT_EQ(Long(FogWar::CircleLevelKey), 1);
    EXPECT_EQ(generator.CurrentBuildingState(), BuildingState::Build);
    EXPECT_FALSE(generator.Timer()->gameObject().activeSelf());
    // Gives the circle time to grow, since the ruins are cleared and the message is sent along
    // with it.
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
    // The laboratory starts at level 1, so the step under test leads to level 2.
    store.SetLong("LevelBuilding2", 1);
    store.SetLong("2buildingState", static_cast<int64_t>(BuildingState::Build));
    OpenBase();
    Building& lab = BuildingOf(BuildingName::BuildingSkillBranches);
    ASSERT_EQ(lab.buildingNumber(), 2);
    lab.SetBuildingState(BuildingState::UpdateBuild);
    // Building 2 at level 1 gives the prefix 2_1. The level is part of the key, so the next step
    // cannot pick up an old start.
    EXPECT_EQ(lab.KEY_TIME_TO_UPDATE_BUILD(), "2_1TimeToUpdateBuild");
    const int64_t start = BuildingTimer::StoredStart("2_1TimeToUpdateBuild");
    EXPECT_EQ(start, BuildingTimer::NowSeconds());
    ASSERT_NE(lab.ConstructionEffect(), nullptr) << "a later level builds under its scaffold";

    // Closed for longer than the step: the next visit finishes it once, in its first frame.
    ResetMapState();
    // Puts together by hand what a game closed in the middle of the construction would have left
    // behind.
    store.SetLong(FogWar::EnabledBlackCircleKey, 1);
    store.SetLong("LevelBuilding2", 1);
    store.SetLong("2buildingState", static_cast<int64_t>(BuildingState::UpdateBuild));
    // The start is kept in the preferences as text, under the timer's key with DateTime before it.
    // It is moved back by 100,000 seconds, more than a day, to stand for the time away.
    Engine::Preferences::SetString("DateTime2_1TimeToUpdateBuild", std::to_string(start - 100000));
    OpenBase(true, 0.1);
    Building& again = BuildingOf(BuildingName::BuildingSkillBranches);
    // However long the game was closed, one construction gives one level: from 1 to 2.
    EXPECT_EQ(Long("LevelBuilding2"), 2) << "the level rises by exactly one";
    EXPECT_EQ(again.CurrentBuildingState(), BuildingState::Build);
    EXPECT_EQ(again.KEY_TIME_TO_UPDATE_BUILD(), "2_2TimeToUpdateBuild");
    // Starts the following step, to show that it writes its own entry and does not reuse the
    // expired one.
    again.SetBuildingState(BuildingState::UpdateBuild);
    EXPECT_NE(BuildingTimer::StoredStart("2_2TimeToUpdateBuild"), 0) << "the next step has a clock of its own";
    EXPECT_EQ(BuildingTimer::StoredStart("2_1TimeToUpdateBuild"), start - 100000) << "the old one is left alone";
}

TEST_F(HomeBaseTest, TheTimerShowsHoursOfTheDayOnlyAndCountsUnscaledTime)
{
    // 90,000 seconds are 25 hours. Whole days are dropped, so one hour is shown.
    EXPECT_EQ(BuildingTimer::Format(90000.0f), "01:00:00");
    // 3725.4 seconds are one hour, two minutes and five seconds; the fraction is cut off. A
    // negative time is shown as zero.
    EXPECT_EQ(BuildingTimer::Format(3725.4f), "01:02:05");
    EXPECT_EQ(BuildingTimer::Format(-3.0f), "00:00:00");
    OpenBase();
    Building& generator = BuildingOf(BuildingName::Base);
    generator.SetBuildingState(BuildingState::UpdateBuild);
    const float left = generator.Timer()->TimeLeft();
    // With a scale of zero the game's own time stands still, so only a timer that ignores the
    // scale can move.
    Engine::Time::SetTimeScale(0.0f);
    app().Step(2.0);
    EXPECT_NEAR(generator.Timer()->TimeLeft(), left - 2.0f, 0.1f) << "a paused game still builds";
    // The scale is static and would outlast this test, so it is put back to normal.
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
    // The generator is left out of the table because its level-up writes the circle level instead.
    const Row rows[] = {{BuildingName::BuildingUpdateCharacter, "NecessaryBuildingUpdateCharacter"},
                        {BuildingName::BuildingSkillBranches, "NecessaryBuildingSkillBranches"},
                        {BuildingName::BuildingBoosters, "NecessaryBuildingBoosters"},
                        {BuildingName::BuildingSeasons, "NecessaryBuildingSeasons"},
                        {BuildingName::BuildingHallofFame, "NecessaryBuildingHallofFame"}};
    for (const Row& row : rows)
    {
        Building& building = BuildingOf(row.name);
        // Called directly, so neither price, timer nor requirement plays a part here.
        building.BuildingLevelUpdate();
        EXPECT_EQ(Long(row.key), 1) << row.key;
        // The second call separates the two entries: the unlock entry is a mark that stays at 1,
        // while the level counts on to 2.
        building.BuildingLevelUpdate();
        EXPECT_EQ(Long(row.key), 1) << "written again, still 1";
        EXPECT_EQ(Long(building.KEY_BUILDING_LEVEL()), 2);
    }
    Building& generator = BuildingOf(BuildingName::Base);
    generator.BuildingLevelUpdate();
    generator.BuildingLevelUpdate();
    // Two level-ups bring the stored circle level to 2, and the circle in the scene must follow
    // the store.
    EXPECT_EQ(Long(FogWar::CircleLevelKey), 2);
    EXPECT_EQ(Fog().CurrentCircleLevel(), 2);
}

TEST_F(HomeBaseTest, OnlyOneFlightAtATimeAndNothingOutsideTheCircle)
{
    OpenBase();
    Building& generator = BuildingOf(BuildingName::Base);
    Building& lab = BuildingOf(BuildingName::BuildingSkillBranches);
    // Makes sure the laboratory really is in the dark, or the missing dialog below would have
    // another cause.
    ASSERT_FALSE(lab.Determinant()->IsInsideCircle()) << "level 0: the laboratory lies in the dark";
    lab.Tap();
    // The same 0.6 seconds are enough for the generator's dialog further down, so a dialog for the
    // laboratory would have shown by now.
    app().Step(0.6);
    EXPECT_EQ(Dialog(), nullptr);

    generator.Tap();
    EXPECT_TRUE(Building::IsDialogFlightRunning());
    // A second tap in the middle of the flight must be ignored, or two dialogs would open.
    BuildingOf(BuildingName::Base).Tap();
    app().Step(0.6);
    auto dialogs = app().scenes().activeScene()->FindComponents<DialogBuildLevel>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs.front()->RelatedBuilding(), &generator);
    // The mark is released when the flight ends, so a later tap can start a new one.
    EXPECT_FALSE(Building::IsDialogFlightRunning());
}

TEST_F(HomeBaseTest, AFlightCutShortByLeavingTheSceneDoesNotBlockTheNextVisit)
{
    OpenBase();
    BuildingOf(BuildingName::Base).Tap();
    // The flight has to be under way here, or leaving the scene would cut nothing short.
    ASSERT_TRUE(Building::IsDialogFlightRunning());
    OpenBase(true, 0.5); // the map again, the flight never finished
    // The mark is static and outlives the scene, so it must be cleared when a flight is lost. If
    // it stayed set, each later tap would be ignored.
    EXPECT_FALSE(Building::IsDialogFlightRunning());
    // Clearing the mark is not enough by itself: a complete opening has to work on the new visit.
    EXPECT_NE(OpenDialogOf(BuildingName::Base), nullptr);
}

TEST_F(HomeBaseTest, DamagedStoredValuesAreReadClampedAndNotRewritten)
{
    // Begins before the base opens, as the warnings come while the stored values are read.
    TestSupport::LogCapture log;
    // Three values out of range: a level above the top, a state number that does not exist and a
    // circle level beyond the last circle.
    store.SetLong("LevelBuilding1", 99);
    store.SetLong("1buildingState", 7);
    store.SetLong(FogWar::CircleLevelKey, 40);
    OpenBase();
    Building& room = BuildingOf(BuildingName::BuildingUpdateCharacter);
    // A level that is too high is read as the top level, while the entry itself keeps its 99.
    EXPECT_EQ(room.GetLevelBuilding(), room.LevelCount());
    EXPECT_EQ(Long("LevelBuilding1"), 99) << "reading never rewrites the level";
    EXPECT_EQ(room.CurrentBuildingState(), BuildingState::PlaceToBuild)
        << "read as a ruin, which the (widest) circle then clears";
    // At least one warning, not exactly one, because the same value may be read several times.
    EXPECT_GE(log.Count(Engine::Log::Level::Warning, "LevelBuilding1"), 1u);
    EXPECT_GE(log.Count(Engine::Log::Level::Warning, "1buildingState"), 1u);
    EXPECT_GE(log.Count(Engine::Log::Level::Warning, "circle level 40"), 1u);
    // Circle level 40 is held to the last entry of the list, so the widest circle is shown. The
    // tolerance allows for a small difference in its size.
    EXPECT_NEAR(Fog().transform().localScale().x, Fog().LevelCircle().back(), 0.11f);
}

TEST_F(HomeBaseTest, ALevelModelGrowsInOnlyTheFirstTime)
{
    store.SetLong("LevelBuilding3", 1);
    store.SetLong("3buildingState", static_cast<int64_t>(BuildingState::Build));
    // Settles for just 0.05 seconds, to catch the model while it is still growing.
    OpenBase(true, 0.05);
    auto* view = BuildingOf(BuildingName::BuildingBoosters).CurrentView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Key(), "buildingViewBuildingBoosters_1");
    // The full size is 0.92, so a scale below 0.9 shows that the growth has not finished.
    EXPECT_LT(view->MainSprite()->transform().localScale().x, 0.9f) << "growing in";
    app().Step(1.0);
    // The preferences remember under the view's key that this model has been shown, and that entry
    // decides on the next visit.
    EXPECT_EQ(Engine::Preferences::GetInt("buildingViewBuildingBoosters_1"), 1);
    OpenBase(true, 0.05);
    auto* again = BuildingOf(BuildingName::BuildingBoosters).CurrentView();
    ASSERT_NE(again, nullptr);
    // After the same short wait the size is already full, so the growth was skipped.
    EXPECT_NEAR(again->MainSprite()->transform().localScale().x, 0.92f, 0.01f) << "full size at once";
}
TEST_F(HomeBaseTest, TheEffectsFollowEachBuildingsStateAndTheDarkGroundThinsWithTheCircleLevel)
{
    OpenBase(true, 0.5);
    Building& generator = BuildingOf(BuildingName::Base);
    ASSERT_EQ(generator.CurrentBuildingState(), BuildingState::PlaceToBuild);
    BuildingEffect& effect = EffectOf(generator);
    // Checked first because the effect is dereferenced in the lines below.
    ASSERT_NE(effect.DestroyOldBuilding.Get(), nullptr);
    EXPECT_TRUE(effect.DestroyOldBuilding->gameObject().activeSelf()) << "the ruin's demolition plays";
    EXPECT_GT(effect.DestroyOldBuilding->particleCount(), 0);
    EXPECT_FALSE(effect.DestroyOldBuilding->main().loop);
    // The number at the end is the building's. This entry keeps the demolition from playing again
    // on a later visit.
    EXPECT_EQ(Engine::Preferences::GetInt("DestroyOldBuild0"), 1);
    EXPECT_TRUE(LoopsAndEmits(effect.PlaceToBuilding.Get())) << "the plot glimmers while it waits";
    EXPECT_FALSE(effect.UpdateBuilding->gameObject().activeSelf());
    // The circle at level 0 does not reach this building, so it serves as the example of a ruin.
    BuildingEffect& ruin = EffectOf(BuildingOf(BuildingName::BuildingUpdateCharacter));
    for (auto* system : {ruin.DestroyOldBuilding.Get(), ruin.PlaceToBuilding.Get(), ruin.UpdateBuilding.Get()})
        EXPECT_FALSE(system->gameObject().activeSelf()) << "a ruin shows no effect";

    // The dark ground's creatures are limited by the level's count and never born inside the circle.
    const auto config = Setups::BuildConfig::Load();
    // Entries 0 and 1 are read below, one for the circle before the level-up and one for the
    // circle after it.
    ASSERT_GE(config.CountParticleInDarkGround.size(), 2u);
    Engine::ParticleSystem& bats = CircleEffect("FXBat");
    Engine::ParticleSystem& ghosts = CircleEffect("FXGhost");
    // Gives the bats and ghosts time to appear before they are counted.
    app().Step(4.0);
    for (Engine::ParticleSystem* creatures : {&bats, &ghosts})
    {
        EXPECT_EQ(creatures->main().maxParticles, config.CountParticleInDarkGround[0]);
        EXPECT_GT(creatures->particleCount(), 0);
        std::vector<Engine::Particle> living;
        // Positions are relative to the circle, so the distance from its centre can be compared
        // with 1 whatever the circle's size in the world.
        creatures->GetParticles(living);
        for (const Engine::Particle& p : living)
            EXPECT_GT(std::hypot(p.position.x, p.position.y), 1.0f) << "in the circle's own units, its rim at 1";
    }

    // Building: the plot's glimmer runs out, the construction loops with the dust below it.
    SetMoney(300.0);
    DialogBuildLevel* dialog = OpenDialogOf(BuildingName::Base);
    ASSERT_NE(dialog, nullptr);
    dialog->_update->Click();
    ASSERT_EQ(generator.CurrentBuildingState(), BuildingState::UpdateBuild);
    // The glimmer is told to stop looping but not cut off, so its last particles can fade.
    EXPECT_FALSE(LoopsAnyPart(effect.PlaceToBuilding.Get()));
    EXPECT_TRUE(LoopsAndEmits(effect.UpdateBuilding.Get()));
    // The list contains the system itself, so two entries mean at least one more system below it.
    EXPECT_GE(effect.UpdateBuilding->gameObject().GetComponentsInChildren<Engine::ParticleSystem>(true).size(), 2u);
    app().Step(3.0);
    EXPECT_FALSE(effect.PlaceToBuilding->isEmitting());

    // Built: the construction stops after its cycle; the new model appears in a puff under falling rocks, which
    // clear themselves away; the wider circle shows its rim and holds fewer creatures.
    for (int i = 0; i < 400 && generator.CurrentBuildingState() != BuildingState::Build; ++i)
        app().Step(0.1);
    // The loop above gives up after 400 steps of 0.1 seconds, which is 40 seconds. If the building
    // is never finished, the test fails here and does not hang.
    ASSERT_EQ(generator.CurrentBuildingState(), BuildingState::Build);
    // One more frame lets the effects catch up with the new state.
    app().RunFrame();
    EXPECT_FALSE(LoopsAnyPart(effect.UpdateBuilding.Get()));
    ASSERT_NE(generator.CurrentView(), nullptr);
    // Rocks and puff are looked up under the new model, since they belong to the view and not to
    // the building's effects.
    EXPECT_NE(generator.CurrentView()->gameObject().FindChild("FXRock"), nullptr);
    Engine::GameObject* poof = generator.CurrentView()->gameObject().FindChild("Poof");
    ASSERT_NE(poof, nullptr);
    EXPECT_TRUE(poof->activeSelf());
    app().Step(4.0);
    EXPECT_FALSE(effect.UpdateBuilding->isEmitting());
    // The rocks must have removed themselves, while the puff above is only checked for having been
    // active.
    EXPECT_EQ(generator.CurrentView()->gameObject().FindChild("FXRock"), nullptr);
    EXPECT_TRUE(CircleEffect("FXCircle").gameObject().activeSelf());
    // The wider circle leaves less dark ground, and the limit moves on to entry 1 of the config.
    EXPECT_EQ(bats.main().maxParticles, config.CountParticleInDarkGround[1]);
    app().Step(4.5); // the bats born under the old limit have lived their lives
    // A lower limit does not remove living bats, so their number can be compared with it only
    // after the older ones have died.
    EXPECT_LE(bats.particleCount(), config.CountParticleInDarkGround[1]);
    EXPECT_GT(bats.particleCount(), 0);

    // The hall of fame's ruin was demolished once, as the circle reached it: not again on the next visit.
    EXPECT_EQ(Engine::Preferences::GetInt("DestroyOldBuild5"), 1);
    // The second visit finds the mark of the hall's demolition, so it goes straight to the waiting
    // plot.
    OpenBase(true, 0.5);
    BuildingEffect& hall = EffectOf(BuildingOf(BuildingName::BuildingHallofFame));
    EXPECT_FALSE(hall.DestroyOldBuilding->gameObject().activeSelf());
    EXPECT_TRUE(LoopsAndEmits(hall.PlaceToBuilding.Get()));
}
TEST_F(HomeBaseTest, EachFirstLevelsGeneratorRequirementHasItsRuinInsideThatCircle)
{
    const auto config = Setups::BuildConfig::Load();
    // The generator's entry is found by its building number and not by its name, so the list has
    // to be in the order of those numbers.
    const auto& generator = config._buildings[static_cast<size_t>(config.GetNumberBuilding(BuildingName::Base))];
    for (const auto& build : config._buildings)
    {
        // The generator has no requirement on itself, and a building without levels has no first
        // level to check.
        if (build.BuildingName == BuildingName::Base || build._buildingLevels.empty())
            continue;
        const auto& need = build._buildingLevels.front().NecessaryToUpdate;
        SCOPED_TRACE(Engine::EnumName(build.BuildingName));
        ASSERT_EQ(need.BuildingName, BuildingName::Base) << "every first level waits for the generator";
        ASSERT_GE(need.LevelBuilding, 1);
        // Every building gets a base of its own, since entries from the round before would decide
        // which ruins are already cleared.
        ResetMapState();
        Engine::Preferences::DeleteAll();
        // Level, state and circle level are set together, as if the generator had just reached the
        // level this building asks for.
        store.SetLong("LevelBuilding0", need.LevelBuilding);
        store.SetLong("0buildingState", static_cast<int64_t>(BuildingState::Build));
        store.SetLong(FogWar::CircleLevelKey, need.LevelBuilding);
        // Two seconds leave time for the circle to clear the ruins inside it.
        OpenBase(true, 2.0);
        // With two generator levels, for example, there must be three circles. One too few would
        // leave the top level without a circle of its own.
        EXPECT_EQ(Fog().LevelCircle().size(), generator._buildingLevels.size() + 1)
            << "one circle per generator level, level 0 included";
        // Ties the config to the layout of the map: a building moved too far out, or a requirement
        // set too low, fails here under the building's name.
        EXPECT_EQ(BuildingOf(build.BuildingName).CurrentBuildingState(), BuildingState::PlaceToBuild)
            << "at generator level " << need.LevelBuilding << " its ruin lies inside the circle";
    }
}
TEST_F(HomeBaseTest, AVisitAnnouncesTheCircleOnlyAtLevelsZeroAndOne)
{
    struct Case
    {
        int64_t level;
        int first;
        int second;
    };
    // Each case gives the circle level and then how often the messages for level 0 and level 1 are
    // expected. Level 3 stands for the later levels, which send neither.
    for (const Case c : {Case{0, 1, 0}, Case{1, 0, 1}, Case{3, 0, 0}})
    {
        SCOPED_TRACE(c.level);
        ResetMapState();
        // At level 0 the generator has not been built, so it gets neither a level nor a finished
        // state.
        if (c.level > 0)
        {
            store.SetLong("LevelBuilding0", c.level);
            store.SetLong("0buildingState", static_cast<int64_t>(BuildingState::Build));
        }
        store.SetLong(FogWar::CircleLevelKey, c.level);
        // Both counters are created anew in each round and stop listening at its end, so no count
        // carries over to the next case.
        KeyCount circle0(MessengerKeys::PLAYER_BASE_GENERATOR_CIRCLE_INIT_0);
        KeyCount circle1(MessengerKeys::PLAYER_BASE_GENERATOR_CIRCLE_INIT_1);
        OpenBase(true, 1.0);
        // Exactly one message per visit is expected at level 0, so a second one would fail as much
        // as a missing one.
        EXPECT_EQ(circle0.count, c.first);
        EXPECT_EQ(circle1.count, c.second);
    }
}
} // namespace
