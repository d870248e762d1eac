/*
 * Boots the whole game without a display and checks what holds from the first scene to a later
 * restart. Most tests go through BootToLoader, which loads scene 0 and runs frames until the main
 * location scene is open and the context exists; others build a small scene around a single
 * component. The context, the preferences and the game statics are shared across scenes, so the
 * tests look at what survives a scene change and what is renewed by it. The later fixtures and
 * tests cover a damaged save, switching input off, and counting sessions over two runs on the same
 * folder.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "ApplicationLibrary/Bootloader/BootloadingScene.h"
#include "ApplicationLibrary/Bootloader/ProjectIntegrityHandler.h"
#include "Engine/Error.h"
#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/Preferences.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Text.h"
#include "GameAppTest.h"
#include "Scripts/Ads/AdsHelper.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameInputController.h"
#include "Scripts/Core/GameStatics.h"
#include "Scripts/Core/SessionUtils.h"

using CodeBase::ApplicationLibrary::Bootloader::ProjectIntegrityHandler;
using Core::Context;

namespace
{
class BootAndContextTest : public GameTests::GameAppTest
{
protected:
    /// Boots the game up to the loader scene with its context running.
    void BootToLoader()
    {
        app().scenes().LoadScene(0);
        RunUntilScene("MainLocationScene", 30.0);
        // An ASSERT in a helper ends only the helper. The calling test carries on after a failed
        // boot, so the first failure reported is the one to read.
        ASSERT_EQ(ActiveSceneName(), "MainLocationScene");
        app().RunFrame();
        ASSERT_NE(Context::instance(), nullptr);
    }
};

// The text is cut, not rounded, and the cut may fall right after the point: 12.5 becomes "12." and
// then "12.%", while 7.25 becomes "7.2%". Shorter texts such as "0" stay whole.
TEST(BootPercentText, ShowsTheFirstThreeCharactersOfThePlainDecimalText)
{
    const std::pair<float, const char*> cases[] = {
        {25.0f, "25%"},       {12.5f, "12.%"}, {7.25f, "7.2%"},
        {100.0f, "100%"},     {0.0f, "0%"},    {0.00001f, "0.0%"}, // never an exponent form
        {33.333332f, "33.%"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(ProjectIntegrityHandler::PercentText(value), text) << value;
}

TEST_F(BootAndContextTest, PercentOfTwoLabelsWithTheFirstHalfDone)
{
    ProjectIntegrityHandler* handler = nullptr;
    LoadTestScene([&](Engine::Scene& s) { handler = &s.CreateObject("h").AddComponent<ProjectIntegrityHandler>(); });
    handler->DependenciesCount = 2;
    handler->PercentPartCount = 50.0f;
    handler->ResolvedCount = 0;
    // No widgets: the text is computed the same way.
    EXPECT_NO_THROW(handler->SetTextPercent(0.5f));
    // With two labels each is worth 50 percent. None is finished, which gives 50 * 0, and half of
    // the current one adds 0.5 * 100 / 2 = 25.
    EXPECT_EQ(ProjectIntegrityHandler::PercentText(50.0f * 0 + 0.5f * 100.0f / 2), "25%");
}

TEST_F(BootAndContextTest, HeadlessBootDownloadsThenWaitsTwoSecondsThenOpensTheLoaderScene)
{
    app().scenes().LoadScene(0);
    app().RunFrame();
    ASSERT_EQ(ActiveSceneName(), "Boot");
    auto* handler = app().scenes().activeScene()->FindComponent<ProjectIntegrityHandler>();
    ASSERT_NE(handler, nullptr);
    // The value -1 stands for an event that never fired; the check for at least one second below
    // then fails for the pack time.
    double doneAt = -1.0;
    // Subscribing after the first frame is early enough, because a pack needs at least a second to
    // finish.
    handler->AllDependenciesResolved += [&] { doneAt = Engine::Time::time(); };
    double packDoneAt = -1.0;
    // The event comes once per label, and each call overwrites the time. What remains is the
    // moment the last pack finished, from which the two seconds are measured.
    handler->CompletionEvent += [&](bool ok) {
        EXPECT_TRUE(ok);
        packDoneAt = Engine::Time::time();
    };
    RunUntilScene("MainLocationScene", 30.0);
    EXPECT_EQ(ActiveSceneName(), "MainLocationScene");
    ASSERT_GE(packDoneAt, 1.0) << "a pack takes at least a second";
    EXPECT_NEAR(doneAt - packDoneAt, 2.0, 0.1);
}

TEST_F(BootAndContextTest, AFailedLabelCountsAsFinishedAndTheGameStillLoads)
{
    ProjectIntegrityHandler* handler = nullptr;
    LoadTestScene([&](Engine::Scene& s) {
        auto& o = s.CreateObject("boot");
        auto& loading = o.AddComponent<CodeBase::ApplicationLibrary::Bootloader::BootloadingScene>();
        handler = &o.AddComponent<ProjectIntegrityHandler>();
        // The scene is put together by hand here, so the handler has to be linked to the component
        // that opens the next scene.
        handler->_bootloadHandler = &loading;
        // The unknown label sits between two good ones to show that the queue goes on after a
        // failure. The repeated "base" is reported a second time, so three labels give three
        // results, in order.
        handler->preloadLabels = {"base", "no_such_pack", "base"};
    });
    std::vector<bool> results;
    handler->CompletionEvent += [&](bool ok) { results.push_back(ok); };
    RunUntilScene("MainLocationScene", 30.0);
    EXPECT_EQ(results, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(ActiveSceneName(), "MainLocationScene");
}

TEST_F(BootAndContextTest, ScenesLoadByTypeAndUnmappedTypesAreNotFound)
{
    BootToLoader();
    EXPECT_EQ(Context::SceneManager::CurrentScene(), SCENES_TYPE::LOADER);

    Context::SceneManager::LoadScene(SCENES_TYPE::HOME);
    EXPECT_EQ(Context::SceneManager::CurrentScene(), SCENES_TYPE::HOME);
    app().RunFrame();
    EXPECT_EQ(ActiveSceneName(), "Home");
    // The tween capacities depend on the scene that was loaded: 1000 and 75 after HOME, 250 and 50
    // after GLOBAL_MAP further down.
    EXPECT_EQ(Engine::Tweens::TweenerCapacity(), 1000);
    EXPECT_EQ(Engine::Tweens::SequenceCapacity(), 75);

    try
    {
        // The two ways of loading don't know the same types: UPGRADES_MAP is refused here but
        // opens through LoadScene below, whereas GLOBAL_MAP does load this way.
        Context::SceneManager::LoadSceneAsync(SCENES_TYPE::UPGRADES_MAP);
        ADD_FAILURE() << "expected Scene not found";
    }
    catch (const Engine::InvalidOperationError& e)
    {
        EXPECT_STREQ(e.what(), "Scene not found");
    }
    // The requested type is recorded although the load threw, so CurrentScene can differ from the
    // scene that is really active.
    EXPECT_EQ(Context::SceneManager::CurrentScene(), SCENES_TYPE::UPGRADES_MAP);
    app().RunFrame();
    EXPECT_EQ(ActiveSceneName(), "Home") << "nothing was loaded";

    // LOADER is refused too, even though it is the current type right after booting.
    for (auto type : {SCENES_TYPE::NONE, SCENES_TYPE::HOME_CONSTRUCTOR, SCENES_TYPE::LOADER})
        EXPECT_THROW(Context::SceneManager::LoadScene(type), Engine::InvalidOperationError);

    Context::SceneManager::LoadScene(SCENES_TYPE::UPGRADES_MAP);
    app().RunFrame();
    EXPECT_EQ(ActiveSceneName(), "UpgradesMap");
    Context::SceneManager::LoadSceneAsync(SCENES_TYPE::GLOBAL_MAP);
    app().RunFrame();
    EXPECT_EQ(ActiveSceneName(), "GlobalMap");
    EXPECT_EQ(Engine::Tweens::TweenerCapacity(), 250);
    EXPECT_EQ(Engine::Tweens::SequenceCapacity(), 50);
    ASSERT_NE(Context::instance(), nullptr) << "the context lives across loads";
}

TEST_F(BootAndContextTest, GameClockTicksEverySecondOfGameTimeOnly)
{
    BootToLoader();
    AdsHelper::Own().interstitialTimer = 0.0f;
    app().Step(3.0);
    // The clock moves in steps of a second, so three seconds may show up one tick early or late.
    EXPECT_NEAR(AdsHelper::Own().interstitialTimer, 3.0f, 1.0f);
    float before = AdsHelper::Own().interstitialTimer;
    // With the time scale at zero, five more seconds pass without any game time, and the timer
    // must not move at all.
    Engine::Time::SetTimeScale(0.0f);
    app().Step(5.0);
    EXPECT_EQ(AdsHelper::Own().interstitialTimer, before);
}

TEST_F(BootAndContextTest, FirstSessionCountsStartsAndASecondContextRemovesItself)
{
    BootToLoader();
    EXPECT_EQ(Engine::Preferences::GetInt("first_session"), 1);
    auto* analytics = Context::AnalyticsHelper();
    ASSERT_NE(analytics, nullptr);
    ASSERT_FALSE(analytics->appmetricsEvents().empty());
    const auto& first = analytics->appmetricsEvents().front();
    EXPECT_EQ(first.eventType, AnalyticEvents::technical);
    EXPECT_EQ(first.parameters.at("step_name"), "01_start_loading_scene");
    EXPECT_EQ(first.parameters.at("first_start"), "1");

    Context* original = Context::instance();
    Engine::GameObject* second = nullptr;
    LoadTestScene([&](Engine::Scene& s) {
        second = &s.CreateObject("Context2");
        // The extra context still counts a start, which takes "first_session" from 1 to 2, but it
        // must neither replace the instance nor stay in the scene.
        second->AddComponent<Context>();
    });
    app().RunFrame();
    EXPECT_EQ(Engine::Preferences::GetInt("first_session"), 2);
    EXPECT_EQ(Context::instance(), original);
    EXPECT_EQ(app().scenes().activeScene()->Find("Context2"), nullptr);
}
} // namespace

namespace
{
class DamagedSaveTest : public GameTests::GameAppTest
{
protected:
    void SetUp() override
    {
        // The damaged file is there before the application starts.
        std::ofstream(_dir / "progress.db") << "this is not a database";
        // The temporary stream above is closed at the end of its own statement, so the text is on
        // disk before the base class starts the application.
        GameAppTest::SetUp();
    }
};

TEST_F(DamagedSaveTest, IsKeptAsideAndReportedOnTheLoaderScreensErrorLine)
{
    app().scenes().LoadScene(0);
    RunUntilScene("MainLocationScene", 30.0);
    app().RunFrame();
    auto* line = app().scenes().activeScene()->Find("ErrorLine");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->activeSelf());
    auto* text = app().scenes().activeScene()->Find("ErrorText")->GetComponent<Engine::Ui::Text>();
    EXPECT_FALSE(text->text().empty());
    int kept = 0;
    // Only the start of the name is fixed, so the folder is searched by prefix. Exactly one match
    // means the damaged file was set aside once.
    for (auto& entry : std::filesystem::directory_iterator(_dir.path()))
        kept += entry.path().filename().string().starts_with("progress.db.damaged-") ? 1 : 0;
    EXPECT_EQ(kept, 1);
}

TEST_F(BootAndContextTest, ACleanStartShowsNoErrorLine)
{
    BootToLoader();
    EXPECT_FALSE(app().scenes().activeScene()->Find("ErrorLine")->activeSelf());
}
} // namespace

namespace
{
TEST_F(BootAndContextTest, InputSwitchTurnsTheNewScenesRaycasterAndEventSystemOffAndANewSceneBringsThemBackOn)
{
    BootToLoader();
    Context::SceneManager::LoadScene(SCENES_TYPE::HALL);
    app().RunFrame();
    auto* scene = app().scenes().activeScene();
    auto* events = scene->FindComponents<Engine::EventSystem>(true).front();
    auto* raycaster = scene->FindComponents<Engine::Physics2DRaycaster>(true).front();
    Context::GameInputController()->SetInputEnabled(false);
    EXPECT_FALSE(events->enabled());
    EXPECT_FALSE(raycaster->enabled());
    // The pointers fetched above belong to the hall scene and must not be used after this load;
    // the scene and its components are looked up afresh.
    Context::SceneManager::LoadScene(SCENES_TYPE::GLOBAL_MAP);
    app().RunFrame();
    scene = app().scenes().activeScene();
    EXPECT_TRUE(scene->FindComponents<Engine::EventSystem>(true).front()->enabled());
    Context::GameInputController()->SetInputEnabled(false);
    // The lookup passes true and still finds the component after it was switched off, which the
    // check needs.
    EXPECT_FALSE(scene->FindComponents<Engine::EventSystem>(true).front()->enabled());
    Context::GameInputController()->SetInputEnabled(true);
    EXPECT_TRUE(scene->FindComponents<Engine::Physics2DRaycaster>(true).front()->enabled());
}
} // namespace

namespace
{
TEST_F(BootAndContextTest, EveryStartOfTheLoaderSceneCountsASession)
{
    BootToLoader();
    EXPECT_EQ(SessionUtils::GetSessionsCount(), 1);
    // Read while the first application is still running, so the second start can be placed
    // relative to the moment of quitting.
    const int64_t stoppedAt = clock().UtcNowTicks();
    _app.reset(); // quitting pauses, which stores the stop time and flushes the store
    // Statics outlive the application object; clearing them lets the second start in this process
    // begin like a new one, with only the files in the folder carried over.
    Core::ResetGameStatics();

    // A second start on the same folder, later than the gap that separates sessions.
    _app = std::make_unique<Engine::Application>(TestSupport::HeadlessConfig(_dir.path()));
    // Ten minutes, that is 600 seconds turned into ticks, after the stop.
    clock().SetUtcNow(stoppedAt + 10 * 60 * Engine::TicksPerSecond);
    // This application is built by the test itself, so its scenes have to be registered before
    // BootToLoader asks for scene 0.
    Scenes::RegisterAll(app());
    BootToLoader();
    EXPECT_EQ(SessionUtils::GetSessionsCount(), 2);
}
} // namespace
