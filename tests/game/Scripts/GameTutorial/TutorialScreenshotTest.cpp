// Pictures of the season task board, of the tutorial's hand and blackout on the generator's site and of the
// sunrise story over the attack scene at 720 x 1280, checked at a few points.
#include <string>

#include <gtest/gtest.h>

#include "../City/AttackSceneFixture.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Time.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "PictureFixture.h"
#include "Scenes/HomeScene.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/DialogTutorSunrise.h"
#include "Scripts/Dialogs/SeasonTasksDialog.h"
#include "Scripts/Dialogs/SeasonsTaskItem.h"
#include "Scripts/GameTutorial/TutorBlackout.h"
#include "Scripts/GameTutorial/TutorHand.h"
#include "Scripts/GameTutorial/TutorScreenAnchor.h"
#include "Scripts/GameTutorial/TutorialController.h"
#include "Scripts/LocationUpgrades/SeasonsPanelScrollView.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/Tasks/TasksUtils.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Templates/TutorialTemplates.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Engine::Color;
using GameTutorial::TutorialController;

// Fixture for the picture tests: it builds the home scene over a fixed map and adds a
// TutorialController by hand, so a test can open a dialog or send a message, step the frames, take
// its picture with Shoot and then probe colours. The dialogs controller, the tutorial controller
// and the time scale are static state that outlives a test, which is why SetUp and TearDown both
// deal with them.
class TutorialScreenshotTest : public GameTests::PictureFixture<GameTests::AttackSceneFixture>
{
protected:
    void SetUp() override
    {
        // A fatal gtest failure only leaves the function it happens in, so without this wrapper
        // SetUp would go on after a failed base setup.
        ASSERT_NO_FATAL_FAILURE(PictureFixture::SetUp());
        Dialogs::CanvasDialogsController::ResetForTests();
        frames.emplace(app());
        SetMap({{{CITIES::CITY_1_3}}});
        Start();
        Tasks::TasksUtils::Initialize();
        LoadTestScene(Scenes::BuildHomeScene, "Home");
        // The controller gets its four originals after it is added and before the next frame runs,
        // so whatever it does in that frame finds them set.
        auto& tutorial = app().scenes().activeScene()->CreateObject("Tutorial").AddComponent<TutorialController>();
        tutorial._tutorHandOriginal = Templates::TutorHandTemplate();
        tutorial._tutorArrowOriginal = Templates::TutorArrowTemplate();
        tutorial._tutorBlackoutOriginal = Templates::TutorBlackoutTemplate();
        tutorial._tutorHelperOriginal = Templates::TutorHelperTemplate();
        app().RunFrame();
    }
    void TearDown() override
    {
        // The sunrise test ends with its dialog still open and the time scale at 0; without this
        // line the next test would start with game time stopped.
        Engine::Time::SetTimeScale(1.0f);
        TutorialController::ResetForTests();
        Dialogs::CanvasDialogsController::ResetForTests();
        PictureFixture::TearDown();
    }
    DialogsContainer& container() { return *Dialogs::CanvasDialogsController::DialogsContainer(); }
    // Plain mean of the three channels with alpha ignored: (0.3, 0.6, 0.0) gives 0.3.
    static float Brightness(Color c) { return (c.r + c.g + c.b) / 3.0f; }
};

TEST_F(TutorialScreenshotTest, TheBoardShowsTheSeasonAndAClaimableRowOnTop)
{
    // Progress is added before the board opens, so the order of the rows is checked as it stands
    // on opening, with no refresh in between.
    Tasks::TasksUtils::AppendProgress(Tasks::TASK_TYPE::GAME_WITH_SOUND, 5.0); // the 14th row is claimable
    Tasks::TasksUtils::AppendProgress(Tasks::TASK_TYPE::COLLECT_STARS, 4.0);
    container().ShowSeasonTasksDialog();
    frames->Step(0.6);
    auto* dialog = container().gameObject().GetComponentInChildren<Dialogs::SeasonTasksDialog>();
    ASSERT_NE(dialog, nullptr);
    Shoot("season_board");

    auto* panel = dialog->_seasonsPanelScrollView.Get();
    ASSERT_NE(panel, nullptr);
    // Fatal on purpose: the check of the top row reaches it through child 0 of the content, which
    // needs a filled list.
    ASSERT_EQ(panel->items().size(), 17u);
    Engine::GameObject* content = panel->_content.Get();
    ASSERT_NE(content, nullptr);
    // The row is taken from the content's child order, not from items(), since the child order is
    // what places rows in the list.
    auto* top = content->GetChild(0)->GetComponent<Dialogs::SeasonsTaskItem>();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->taskType(), Tasks::TASK_TYPE::GAME_WITH_SOUND) << "the claimable row comes first";
    // The probe sits 40 units to the side of the button's zero offset and compares green with red
    // only, so the exact shade may change without breaking the test.
    const Color claim = At(top->_btnClaim->gameObject(), {-40.0f, 0.0f});
    EXPECT_GT(claim.g, claim.r) << "its green claim button is drawn";
    EXPECT_TRUE(Any(dialog->_txtSeasonCounter->gameObject(), Light)) << "the season's title";
    EXPECT_TRUE(Any(dialog->_txtTimeToEndSeason->gameObject(), Light)) << "the time left";
    // The numbers are fixed, one minute short of five full days, so they depend on the clock the
    // test runs with; the unit letters go through Translate, so they follow the language in use.
    EXPECT_EQ(dialog->_txtTimeToEndSeason->text(), "4" + Engine::Localization::Translate("abbr_day") + " 23" +
                                                       Engine::Localization::Translate("abbr_hour") + " 59" +
                                                       Engine::Localization::Translate("abbr_min"));
    EXPECT_GT(Brightness(At(*dialog->_imgReward->gameObject().parent(), {0.0f, 0.0f})), 0.15f) << "the prize";
}

TEST_F(TutorialScreenshotTest, HandAndBlackoutSitOnTheGeneratorSite)
{
    // The first house stands in for the generator's building site.
    Engine::GameObject* site = nullptr;
    // Takes the first house found and stops. With no house in the scene site stays null and the
    // assert below ends the test.
    for (auto* house : app().scenes().activeScene()->FindComponents<HouseController>())
    {
        site = &house->gameObject();
        break;
    }
    ASSERT_NE(site, nullptr);
    // Raised ahead of the broadcast, so handlers of the message already see the higher count.
    Utils::CitiesUtils::IncreaseCountDestroyedCity();
    Bundle bundle;
    // The explicit Ref fixes the type handed to the bundle; site itself is a raw pointer.
    bundle.Set(BundleKeys::PLAYER_BASE_GENERATOR_BUILD_PLACE, Engine::Ref<Engine::GameObject>(site));
    Messenger::Broadcast(MessengerKeys::PLAYER_BASE_GENERATOR_CIRCLE_INIT_0, bundle);
    frames->Step(1.6);
    Shoot("tutorial_hand_blackout");

    auto* scene = app().scenes().activeScene();
    auto* hand = scene->FindComponent<GameTutorial::TutorHand>();
    auto* blackout = scene->FindComponent<GameTutorial::TutorBlackout>();
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(blackout, nullptr);
    EXPECT_TRUE(TutorialController::IsBlackoutActive());
    EXPECT_FALSE(blackout->IsBlocking()) << "once shown the blackout lets touches through";
    Engine::Vector2 target;
    // The point comes back through target and the result tells whether it was found, so the probes
    // below may use target only after this check.
    ASSERT_TRUE(GameTutorial::TutorScreenAnchor::ScreenPointOf(*site, target));
    const Color corner = AtScreen({40.0f, 1240.0f});
    EXPECT_LT(Brightness(corner), 0.12f) << "the rest of the screen is dark";
    const Color ring = AtScreen({target.x + 70.0f, target.y});
    // The far probe goes 200 to the right unless that passes x = 700, and then 200 to the left: a
    // target at x = 300 is probed at 500, one at x = 560 at 360.
    const Color far = AtScreen({target.x + 200.0f > 700.0f ? target.x - 200.0f : target.x + 200.0f, target.y + 200.0f});
    EXPECT_GE(Brightness(ring), Brightness(far)) << "the hole over the site is lighter than the dark around it";
    // Looks for a warm, nearly white pixel within the hand's visual, such as (0.95, 0.9, 0.8),
    // rather than at one fixed point.
    EXPECT_TRUE(Any(*hand->_visual.Get(), [](Color c) { return c.r > 0.9f && c.g > 0.85f && c.b > 0.75f; }))
        << "the light hand is drawn";
}

TEST_F(TutorialScreenshotTest, TheSunriseStoryPausesTheAttackAndShowsItsPage)
{
    Dialog* shown = container().ShowTutorSunriseDialog();
    ASSERT_NE(shown, nullptr);
    // The story holds the time scale at 0, so this step moves only what runs on real time.
    frames->Step(0.5);
    // The container returns the base Dialog; the cast gives null if another kind of dialog was
    // opened.
    auto* dialog = dynamic_cast<Dialogs::DialogTutorSunrise*>(shown);
    ASSERT_NE(dialog, nullptr);
    Shoot("tutorial_sunrise");
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Any(dialog->_txtTutor->gameObject(), Light)) << "the page text";
    const Color next = At(dialog->_btnNext->gameObject(), {-80.0f, 0.0f});
    EXPECT_GT(next.g, next.r) << "the green next button";
    // The sun is looked up by object name below the dialog, so renaming that object breaks this
    // probe.
    EXPECT_GT(Brightness(At(*dialog->gameObject().Find("Sun"))), 0.5f) << "the mini-scene's sun";
}
} // namespace
