// The opening scene as the game builds it: the first touch, the count of fireballs and wave hits, the ending's
// timing, the comic that closes the opening once, and a second opening after a fresh game state.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Camera.h"
#include "Engine/FrameAnimator.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Scene.h"
#include "Engine/SkeletonView.h"
#include "MemoryDataService.h"
#include "Scenes/FirstSceneBuilder.h"
#include "Scripts/Character/TouchesArea.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Dialogs/ComixViewController.h"
#include "Scripts/FirstScene/FirstSceneCharacter.h"
#include "Scripts/FirstScene/FirstSceneEnvironment.h"
#include "Scripts/FirstScene/FirstSceneSleepingManController.h"
#include "Scripts/FirstScene/SimpleSelector.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "TestGameState.h"
#include "TestSupport.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using FirstScene::FirstSceneCharacter;
using FirstScene::FirstSceneEnvironment;
using PLAYER_ANIMATIONS = Character::PLAYER_ANIMATIONS;

// Each test gets its own headless app, in-memory store and configuration, while analytics, the
// message bus and the touch area keep static state. That is why Reset brackets every test. The
// tests drive the scene through bus broadcasts, skeleton events or a scripted press, then step
// simulated time.
class FirstSceneTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        // The base comes first because app() is used below. Reset also clears TouchesArea, so it
        // has to run before the attack setup is handed over.
        HeadlessAppTest::SetUp();
        Reset();
        // The opening leaves for "Home" when its comic ends, so a one-object scene is registered
        // under that name for the load to land on.
        app().scenes().Register("Home", 50, [](Engine::Scene& scene) { scene.CreateObject("HomeStub"); });
        // Ten hits empty the bar, so each takes a tenth off it. The tests' counts, such as 6 waves
        // + 4 fireballs, are built on this.
        config.countFireballsForDestroyingFirstHouse = 10;
        FirstSceneEnvironment::SetGlobalConfig(&config);
        // The shipped tap: expanding waves.
        static const Setups::PlayerAttackSetup shipped = Setups::PlayerAttackSetup::Load();
        // Passed by address, so the setup is a function static: it is loaded once and outlives
        // every fixture.
        TouchesArea::SetAttackSetup(&shipped);
    }
    void TearDown() override
    {
        Reset();
        HeadlessAppTest::TearDown();
    }
    static void Reset()
    {
        AnalyticsHelper::ResetForTests();
        Messenger::ResetForTests();
        TouchesArea::ResetForTests();
    }

    // The returned reference belongs to the loaded scene and must not be used after another load.
    // A test that opens the scene twice calls Environment() again instead.
    FirstSceneEnvironment& Open()
    {
        LoadTestScene(Scenes::BuildFirstScene, "FirstScene");
        app().RunFrame();
        return Environment();
    }
    // Throws instead of returning null, so a scene built without its controller fails the test
    // with a message and not with a null dereference.
    FirstSceneEnvironment& Environment()
    {
        auto* environment = app().scenes().activeScene()->FindComponent<FirstSceneEnvironment>();
        if (!environment)
            throw std::runtime_error("the opening has no scene controller");
        return *environment;
    }
    FirstSceneCharacter& Spirit() { return *Environment()._player.Get(); }
    // Takes the real input route: the man's world position is projected through the main camera to
    // a screen point, tapped there by the input script, and handled in the next frame.
    void PressMan()
    {
        auto* man = Environment()._sleepingMan.Get();
        const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(man->transform().position());
        Engine::Input::script().Tap({screen.x, screen.y});
        app().RunFrame();
    }
    /// The skeleton's attack events, raised on demand.
    void ThrowFireball() { Spirit().HandleEvent("attack2", FirstSceneCharacter::spawnEventName); }
    // The fill is the slider's horizontal scale: 1 is a full bar, 0 an empty one.
    float BarFill() { return Environment()._simpleSelector->_slider->transform().localScale().x; }
    std::string ActiveScene() { return app().scenes().activeScene()->name(); }

    GameTests::MemoryDataService store;
    // Built on the store, so it must stay declared after it.
    GameTests::TestGameState state{store};
    Setups::GlobalConfig config;
};

TEST_F(FirstSceneTest, TheHandShowsAfterHalfASecondAndTheFirstTouchStartsTheAttackOnce)
{
    auto& environment = Open();
    EXPECT_EQ(environment.hand(), nullptr);
    // 0.45 s and then 0.1 s more put the two checks on either side of the half second.
    app().Step(0.45);
    EXPECT_EQ(environment.hand(), nullptr);
    app().Step(0.1);
    ASSERT_NE(environment.hand(), nullptr);
    EXPECT_NEAR(environment.hand()->transform().position().x, -0.54f, 1e-4f);
    EXPECT_NEAR(environment.hand()->transform().position().y, -1.98f, 1e-4f);

    int starts = 0;
    auto* man = environment._sleepingMan.Get();
    // The callback is copied before it is replaced, so the wrapper can count the start and still
    // let the real one happen.
    auto original = man->_touchSleepingMan;
    man->_touchSleepingMan = [&] {
        ++starts;
        original();
    };
    // Two wave hits and a direct call ask for the attack three times; only the first may start it.
    Messenger::Broadcast(MessengerKeys::ON_WAVE_DAMAGE);
    Messenger::Broadcast(MessengerKeys::ON_WAVE_DAMAGE);
    man->ActivateAttack();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(environment.isAttack);
    app().RunFrame();
    EXPECT_EQ(environment.hand(), nullptr);
    EXPECT_TRUE(environment._slider->activeSelf());
}

TEST_F(FirstSceneTest, AnAttackBeforeAnyTapIdlesUntilTheTapItWaitsFor)
{
    auto& environment = Open();
    app().Step(0.6);
    // Started directly, with no TAP sent before, which is the order that leaves the spirit idle.
    environment._sleepingMan->ActivateAttack();
    EXPECT_EQ(Spirit().currentAnimation(), PLAYER_ANIMATIONS::idle);
    ThrowFireball();
    EXPECT_EQ(FirstSceneEnvironment::Own().countFirebals, 0) << "an idle spirit throws nothing";

    Messenger::Broadcast(MessengerKeys::TAP);
    EXPECT_EQ(Spirit().currentAnimation(), PLAYER_ANIMATIONS::attack2);
    EXPECT_EQ(Spirit()._skeletonAnimation->CurrentAnimation(), "attack2");
    EXPECT_FLOAT_EQ(Spirit()._skeletonAnimation->timeScale(), 0.5f);
    EXPECT_TRUE(Spirit()._fireballShine->activeSelf());
}

TEST_F(FirstSceneTest, APressOnTheManTapsTheStreetFirstSoTheSpiritAttacks)
{
    auto& environment = Open();
    app().Step(0.6);
    // One press has to do both jobs: be noted as a tap on the street and start the attack. No TAP
    // is broadcast by hand here.
    PressMan();
    EXPECT_TRUE(environment.isAttack);
    EXPECT_TRUE(Spirit().tappedToHouse());
    EXPECT_EQ(Spirit().currentAnimation(), PLAYER_ANIMATIONS::attack2);
    // The wave of that tap reaches the house and counts.
    app().Step(1.0);
    // A lower bound, since the spirit is already attacking and its own throws may add to the
    // wave's hit within that second.
    EXPECT_GE(FirstSceneEnvironment::Own().countFirebals, 1);
    EXPECT_LT(BarFill(), 1.0f);
}

TEST_F(FirstSceneTest, SixWaveHitsAndFourFireballsEndItAtTheFourthWithTheirTimes)
{
    auto& environment = Open();
    app().Step(0.6);
    // The tap goes before the attack; an idle spirit's throws are not counted, and the fireballs
    // below would be lost.
    Messenger::Broadcast(MessengerKeys::TAP);
    environment._sleepingMan->ActivateAttack();
    for (int i = 0; i < 6; ++i)
        Messenger::Broadcast(MessengerKeys::ON_WAVE_DAMAGE);
    // Six of ten hits are in: 1 - 6/10 = 0.4.
    EXPECT_FLOAT_EQ(BarFill(), 0.4f);
    for (int i = 0; i < 3; ++i)
        ThrowFireball();
    // Nine hits so far, one short of the configured ten.
    EXPECT_FALSE(FirstSceneEnvironment::Own().isActivatedComix);
    ThrowFireball();
    EXPECT_TRUE(FirstSceneEnvironment::Own().isActivatedComix);
    // Horror at once: the spirit idles, the bar goes, the bubble shows.
    EXPECT_EQ(Spirit().currentAnimation(), PLAYER_ANIMATIONS::idle);
    EXPECT_FALSE(environment._slider->activeSelf());
    EXPECT_TRUE(environment._sleepingMan->_objSpeachBooble->activeSelf());
    EXPECT_EQ(environment._animMan->currentState(), FirstSceneEnvironment::HorrorClip);
    // More hits never show a negative fill.
    for (int i = 0; i < 5; ++i)
        ThrowFireball();
    app().Step(1.05);
    // The fill has to read zero and not below it, whether or not the five late throws are counted.
    EXPECT_FLOAT_EQ(BarFill(), 0.0f);

    // The run-off after secondsTremorDuration (2 s), the comic koeffRunHumanDuration + 0.5 s (3.5 s) later.
    EXPECT_TRUE(environment._sleepingMan->gameObject().activeSelf());
    // 1.05 s of the 2 s tremor have already passed, so this step ends at 2.05 s, just after the
    // run-off.
    app().Step(config.secondsTremorDuration - 1.05 + 0.05);
    EXPECT_FALSE(environment._sleepingMan->gameObject().activeSelf());
    EXPECT_EQ(environment._endTutorAnim->currentState(), FirstSceneEnvironment::EndClip);
    // Ends at 2.05 + 3.4 = 5.45 s, just before the comic is due at 2 + 3.5 = 5.5 s; the next 0.1 s
    // crosses that point.
    app().Step(config.koeffRunHumanDuration + 0.5 - 0.1);
    EXPECT_EQ(environment.comix(), nullptr);
    app().Step(0.1);
    ASSERT_NE(environment.comix(), nullptr);
}

TEST_F(FirstSceneTest, TapsOnTheEndedComicMarkTheOpeningDoneAndLoadTheCityOnce)
{
    auto& environment = Open();
    // Called directly, so the comic is tested without playing the attack and its ending first.
    environment.ShowComix();
    auto* viewer = environment.comix()->GetComponentInChildren<Dialogs::ComixViewController>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_FALSE(viewer->autoclosing);
    ASSERT_EQ(viewer->comicsSheets.size(), 3u);
    // Show put up the first sheet; two more taps the others.
    viewer->ShowNext();
    viewer->ShowNext();
    // Showing the last sheet is not enough to finish the opening; it takes one more tap.
    EXPECT_FALSE(Utils::CitiesUtils::GetStateTutorFirstScene());
    int loads = 0;
    app().scenes().sceneLoaded += Engine::Event<Engine::Scene&>::Handler([&](Engine::Scene&) { ++loads; });
    viewer->ShowNext();
    EXPECT_EQ(store.GetLong("TutroFirstScene"), 1) << "marked before the load";
    // Two surplus taps arrive before the frame that performs the load. They must neither report a
    // second finish nor cause a second load.
    viewer->ShowNext();
    viewer->ShowNext();
    size_t finishes = 0;
    // The comparison adds 1 for a finish event and 0 for another kind.
    for (const auto& event : AnalyticsHelper::appmetricsEvents())
        finishes += event.eventType == AnalyticEvents::level_finish;
    EXPECT_EQ(finishes, 1u);
    app().RunFrame();
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_EQ(loads, 1);
}

TEST_F(FirstSceneTest, AfterAFreshGameStateASecondOpeningEndsAgain)
{
    Open();
    Messenger::Broadcast(MessengerKeys::TAP);
    Environment()._sleepingMan->ActivateAttack();
    for (int i = 0; i < 10; ++i)
        ThrowFireball();
    ASSERT_TRUE(FirstSceneEnvironment::Own().isActivatedComix);

    // Clearing all progress restarts on a fresh game state.
    state.Restart();
    // The statics survive the restart, so they are cleared and the configuration is handed over
    // again before the scene is rebuilt.
    Reset();
    FirstSceneEnvironment::SetGlobalConfig(&config);
    // No attack setup this time: the hits below come from skeleton events and not from touch
    // waves.
    TouchesArea::SetAttackSetup(nullptr);
    Open();
    EXPECT_EQ(FirstSceneEnvironment::Own().countFirebals, 0);
    Messenger::Broadcast(MessengerKeys::TAP);
    Environment()._sleepingMan->ActivateAttack();
    for (int i = 0; i < 10; ++i)
        ThrowFireball();
    EXPECT_TRUE(FirstSceneEnvironment::Own().isActivatedComix);
    EXPECT_FALSE(Environment()._slider->activeSelf());
}

TEST(FirstSceneConfigTest, AnUnusableOpeningSettingIsAnErrorNamingFileAndField)
{
    struct Case
    {
        const char* json;
        const char* field;
    };
    // Each JSON sets a single bad field, so the error can be checked for naming that one. The
    // count is tried at zero, the durations below zero.
    const Case cases[] = {{R"({"countFireballsForDestroyingFirstHouse": 0})", "countFireballsForDestroyingFirstHouse"},
                          {R"({"secondsTremorDuration": -1})", "secondsTremorDuration"},
                          {R"({"koeffnFearDuration": -0.5})", "koeffnFearDuration"},
                          {R"({"koeffRunHumanDuration": -2})", "koeffRunHumanDuration"}};
    TestSupport::TempDir dir;
    for (const auto& c : cases)
    {
        // The stream is closed by the inner scope's end, which flushes the text before the file is
        // loaded.
        const auto file = dir / "GlobalConfig.json";
        {
            std::ofstream out(file);
            out << c.json;
        }
        Setups::GlobalConfig loaded;
        try
        {
            loaded.LoadAssetFile(file, "GlobalConfig.json");
            // Reached only if loading did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << c.field << " was accepted";
        }
        catch (const Engine::ConfigError& error)
        {
            EXPECT_NE(std::string(error.what()).find("GlobalConfig.json"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}
} // namespace
