// The season task board: what each claim pays, the season slider, the main prize and the task informer.
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/Analytics.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "GameAppTest.h"
#include "MemoryDataService.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Boosters/BoosterEntity.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/DialogTemplates.h"
#include "Scripts/Dialogs/GetCompensationDialog.h"
#include "Scripts/Dialogs/GetPrizeDialog.h"
#include "Scripts/Dialogs/SeasonTasksDialog.h"
#include "Scripts/Dialogs/SeasonsTaskItem.h"
#include "Scripts/Entities/EquipmentItem.h"
#include "Scripts/Entities/PerkType.h"
#include "Scripts/LocationUpgrades/SeasonsPanelScrollView.h"
#include "Scripts/Setups/CatcherSetup.h"
#include "Scripts/Setups/NecklaceSetup.h"
#include "Scripts/Setups/StaffsSetup.h"
#include "Scripts/Tasks/Task.h"
#include "Scripts/Tasks/TaskNotificator.h"
#include "Scripts/Tasks/TaskSeasonSlider.h"
#include "Scripts/Tasks/TasksUtils.h"
#include "Scripts/UI/UIBtnScale.h"
#include "Scripts/Utils/EquipmentUtils.h"
#include "Scripts/Utils/PerkSources.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Templates/SeasonTasksTemplates.h"
#include "TestGameState.h"
#include "WornNecklacePerk.h"

namespace
{
using Tasks::TASK_TYPE;
using Tasks::TasksUtils;

// Plays the season tasks against a store held in memory and checks what claims pay, how rows move
// and when the main prize is given. SetUp loads the equipment setups and builds a scene with the
// task informer and the dialogs canvas. A test starts a season, appends progress through
// TasksUtils, and then opens the board or watches the informer. Both work from the task state in
// TasksUtils, so a level claimed there without the board still counts towards the main prize.
// Balances are read just before a claim and compared after it.
class SeasonBoardTest : public GameTests::GameAppTest
{
protected:
    void SetUp() override
    {
        GameAppTest::SetUp();
        // The sent events are static and outlive a test, so they are cleared at both ends;
        // otherwise Sent could count events of an earlier test.
        Engine::Analytics::Reset();
        Utils::ResourcesUtils::Initialize();
        Utils::EquipmentUtils::SetStaffsSetup(std::make_shared<Setups::StaffsSetup>(Setups::StaffsSetup::Load()));
        Utils::EquipmentUtils::SetNecklacesSetup(
            std::make_shared<Setups::NecklaceSetup>(Setups::NecklaceSetup::Load()));
        Utils::EquipmentUtils::SetCatcherSetup(std::make_shared<Setups::CatcherSetup>(Setups::CatcherSetup::Load()));
        Utils::EquipmentUtils::Initialize();
        LoadTestScene([](Engine::Scene& scene) {
            Engine::GameObject& canvas = Scenes::MakeCanvas(scene, "Canvas", "UIScene", 0);
            Templates::AddTaskNotificator(canvas, -330.0f);
            Dialogs::AddDialogsCanvas(scene);
        });
        // Gives the components just added a first frame before a test uses them.
        app().RunFrame();
    }
    void TearDown() override
    {
        Engine::Analytics::Reset();
        GameAppTest::TearDown();
    }
    // Both keys are written before Initialize, which takes the season up from the store. SNET is
    // set a thousand million ticks ahead of the local clock.
    void StartSeason(int64_t number)
    {
        store.longs["SN"] = number;
        store.longs["SNET"] = Engine::Clock::LocalNowTicks() + 1'000'000'000LL;
        TasksUtils::Initialize();
    }
    // Dereferenced without a check, so it may be called only after SetUp has built the dialogs
    // canvas.
    DialogsContainer& container() { return *Dialogs::CanvasDialogsController::DialogsContainer(); }
    // The short step lets the panel fill its rows before a test looks for them. The board is
    // searched for below the container, so an old board must be destroyed before another is
    // opened.
    Dialogs::SeasonTasksDialog& OpenBoard()
    {
        container().ShowSeasonTasksDialog();
        app().Step(0.1);
        return *container().gameObject().GetComponentInChildren<Dialogs::SeasonTasksDialog>();
    }
    // Skips empty references and gives null when the panel has no row for the task.
    Dialogs::SeasonsTaskItem* Row(Dialogs::SeasonTasksDialog& board, TASK_TYPE type)
    {
        for (auto& ref : board._seasonsPanelScrollView.Get()->items())
            if (ref.Get() && ref.Get()->taskType() == type)
                return ref.Get();
        return nullptr;
    }
    int Sent(const std::string& name) const
    {
        int n = 0;
        for (const auto& event : Engine::Analytics::Sent())
            n += event.name == name ? 1 : 0;
        return n;
    }

    // Must stay above state, which is built with a reference to it: members are constructed in the
    // order of declaration and destroyed in reverse.
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
};

TEST_F(SeasonBoardTest, EachClaimPaysItsRewardAndMovesTheTaskOn)
{
    StartSeason(1);
    // 30 stars pass the first two targets at once, the second being 21, and fall short of the
    // third at 75. This row can therefore be claimed exactly twice.
    TasksUtils::AppendProgress(TASK_TYPE::COLLECT_STARS, 30.0);         // 350 money, then 2 dreams
    TasksUtils::AppendProgress(TASK_TYPE::SCARE_WHITE_HUMANS, 150.0);   // 2 ravens
    TasksUtils::AppendProgress(TASK_TYPE::CATCH_BOSES, 1.0);            // 1 multishot
    TasksUtils::AppendProgress(TASK_TYPE::UPGRADE_SKILLS_AND_TAP, 3.0); // 1 eye
    Dialogs::SeasonTasksDialog& board = OpenBoard();
    const double money = Utils::ResourcesUtils::GetMoney();
    const double dreams = Utils::ResourcesUtils::GetDreams();

    auto* stars = Row(board, TASK_TYPE::COLLECT_STARS);
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->_txtCountReward.Get()->text(), "350");
    // Claimable rows come first; the one the panel checked last ends on top.
    EXPECT_EQ(Row(board, TASK_TYPE::UPGRADE_SKILLS_AND_TAP)->gameObject().GetSiblingIndex(), 0);
    EXPECT_EQ(Row(board, TASK_TYPE::CATCH_BOSES)->gameObject().GetSiblingIndex(), 1);
    EXPECT_EQ(stars->gameObject().GetSiblingIndex(), 2);
    // The handler is called directly. The balance, the progress text and the button are compared
    // without running a frame, so the claim must update them at once.
    stars->OnClickClaimReward();
    EXPECT_EQ(Utils::ResourcesUtils::GetMoney(), money + 350.0);
    EXPECT_FALSE(stars->_rewardBoxImage.Get()->activeSelf()) << "the claim hides the reward box";
    EXPECT_TRUE(stars->_txtIcoReward.Get()->gameObject().activeInHierarchy()) << "the icon stays";
    EXPECT_EQ(stars->_txtProgress.Get()->text(), "30/21");
    EXPECT_TRUE(stars->_btnClaim.Get()->gameObject().activeSelf()) << "the second level is reached too";
    stars->OnClickClaimReward();
    EXPECT_EQ(Utils::ResourcesUtils::GetDreams(), dreams + 2.0);
    EXPECT_EQ(stars->_txtProgress.Get()->text(), "30/75");
    EXPECT_FALSE(stars->_btnClaim.Get()->gameObject().activeSelf());

    const int64_t ravens = BoosterEntity::BoosterCounter::GetCount(BoosterType::RAVEN);
    Row(board, TASK_TYPE::SCARE_WHITE_HUMANS)->OnClickClaimReward();
    EXPECT_EQ(BoosterEntity::BoosterCounter::GetCount(BoosterType::RAVEN), ravens + 2);
    // The single claim was this task's last, so the row reads as done and takes the last place,
    // the child count minus one.
    auto* white = Row(board, TASK_TYPE::SCARE_WHITE_HUMANS);
    EXPECT_EQ(white->_txtStateTask.Get()->text(), Engine::Localization::Translate("DONE"));
    EXPECT_EQ(white->gameObject().GetSiblingIndex(), static_cast<int>(white->gameObject().parent()->childCount()) - 1)
        << "a finished row moves to the bottom";
    // Both counts are read before either claim, which also shows that one claim does not touch the
    // other's booster.
    const int64_t multishots = BoosterEntity::BoosterCounter::GetCount(BoosterType::MULTISHOTS);
    const int64_t eyes = BoosterEntity::BoosterCounter::GetCount(BoosterType::EYE);
    Row(board, TASK_TYPE::CATCH_BOSES)->OnClickClaimReward();
    Row(board, TASK_TYPE::UPGRADE_SKILLS_AND_TAP)->OnClickClaimReward();
    EXPECT_EQ(BoosterEntity::BoosterCounter::GetCount(BoosterType::MULTISHOTS), multishots + 1);
    EXPECT_EQ(BoosterEntity::BoosterCounter::GetCount(BoosterType::EYE), eyes + 1);

    app().Step(0.5);
    // Five levels were claimed: two for stars and one for each of the other three tasks. The half
    // second before this lets the slider catch up.
    EXPECT_EQ(board._sliderSeasonProgress.Get()->_txtCounter.Get()->text(), "5/25");
    // The saved level equals the two star claims; the other tasks were claimed once.
    EXPECT_EQ(store.longs["TASK_GETTING_LVL1"], 2);
}

TEST_F(SeasonBoardTest, TheMainPrizeIsTakenOnceAndOnlyWhenEveryLevelIsClaimed)
{
    StartSeason(2); // the forest: its prize is an item
    Dialogs::SeasonTasksDialog& board = OpenBoard();
    // Asked for too early, the prize must be refused and its state left unset.
    board.GetMainPrizeOfSeason();
    EXPECT_FALSE(TasksUtils::GetStateMainPrize(2)) << "not before every level is claimed";
    for (auto& task : TasksUtils::GetTaskList())
        if (task.IsTaskActive())
            while (task.HasLevelToClaim())
                TasksUtils::CompleteTask(task.GetTaskType());
    // The levels were claimed past the board's rows, so the board is told to look at the prize
    // button again.
    board.RefreshPrizeButton();
    EXPECT_TRUE(board.prizeButtonScaler()->enabled()) << "the prize pulses";
    board.GetMainPrizeOfSeason();
    app().RunFrame();
    EXPECT_TRUE(TasksUtils::GetStateMainPrize(2));
    EXPECT_EQ(app().scenes().activeScene()->FindComponents<Dialogs::GetPrizeDialog>().size(), 1u);
    ASSERT_NE(Utils::EquipmentUtils::GetEquipmentItem(EQUIPMENT::NECKLACE_4), nullptr);
    // The prize dialog has been neither tapped nor claimed at this point, so the item has to be
    // unlocked without waiting for either.
    EXPECT_NE(Utils::EquipmentUtils::GetEquipmentItem(EQUIPMENT::NECKLACE_4)->State(), EquipmentItemState::LOCKED);
    EXPECT_EQ(Sent("season_2_end"), 1);
    EXPECT_FALSE(board.prizeButtonScaler()->enabled());
    // The first prize dialog is still open, so the count must stay at one: a second prize would
    // make it two.
    board.GetMainPrizeOfSeason();
    app().RunFrame();
    EXPECT_EQ(app().scenes().activeScene()->FindComponents<Dialogs::GetPrizeDialog>().size(), 1u) << "no second prize";
}

TEST_F(SeasonBoardTest, AnAsylumSeasonGivesTheCompensationAndSeasonFourSendsNoEnd)
{
    StartSeason(4);
    // A static call that needs no open board. The prize type names season 1 while season 4 runs,
    // and it is season 4 whose prize must then be marked as taken.
    Dialogs::SeasonTasksDialog::GetPrizeOrCompensation(Dialogs::PrizeType::SEASON_1_PRIZE);
    app().RunFrame();
    EXPECT_EQ(app().scenes().activeScene()->FindComponents<Dialogs::GetCompensationDialog>().size(), 1u);
    EXPECT_TRUE(TasksUtils::GetStateMainPrize(4));
    // Counts cannot be negative, so a sum of zero means that none of the three events was sent.
    EXPECT_EQ(Sent("season_1_end") + Sent("season_2_end") + Sent("season_3_end"), 0);
}

TEST_F(SeasonBoardTest, TheInformerShowsEachReachedLevelOnceAndRestartsMidShow)
{
    StartSeason(1);
    store.longs["NecessaryBuildingSeasons"] = 1;
    TaskNotificator* informer = TaskNotificator::instance.Get();
    ASSERT_NE(informer, nullptr);
    Engine::Transform& panel = informer->_objNotificator.Get()->transform();
    EXPECT_FLOAT_EQ(panel.localPosition().x, -600.0f) << "hidden off the left edge";
    // Nine stars reach the first level. The name is checked without a frame in between, so the
    // informer must set its text while the progress is being added.
    TasksUtils::AppendProgress(TASK_TYPE::COLLECT_STARS, 9.0);
    EXPECT_EQ(informer->_txtTaskName.Get()->text(), Engine::Localization::Translate("T_COLLECT_STARS"));
    app().Step(1.0);
    // The resting place is read from the informer and not written out here, so it may change with
    // the layout.
    const float shown = informer->_endXPosition;
    EXPECT_NEAR(panel.localPosition().x, shown, 1.0f) << "slid in";
    // Arrives one second into the first show. The text changes at once although the panel is
    // already out.
    TasksUtils::AppendProgress(TASK_TYPE::GAME_WITH_SOUND, 5.0);
    EXPECT_EQ(informer->_txtTaskName.Get()->text(), Engine::Localization::Translate("T_GAME_WITH_SOUND"));
    // Three seconds have passed since the first task and two since the second. The panel is gone
    // three seconds after the second, so without a restart it would already be away by now.
    app().Step(2.0);
    EXPECT_NEAR(panel.localPosition().x, shown, 1.0f) << "the stay started over";
    app().Step(1.0);
    EXPECT_NEAR(panel.localPosition().x, -600.0f, 1.0f);
    // Emptied by hand so that a new show would give itself away by writing a name. The tenth star
    // is still short of the second target, 21.
    informer->_txtTaskName.Get()->SetText("");
    TasksUtils::AppendProgress(TASK_TYPE::COLLECT_STARS, 1.0);
    EXPECT_EQ(informer->_txtTaskName.Get()->text(), "") << "once per task per run";
}

TEST_F(SeasonBoardTest, AMoneyRewardGainsTheMoneyPerksAndADreamsRewardDoesNot)
{
    // The worn necklace carries a 10 % money perk; nothing else raises money on a fresh game.
    ASSERT_NO_FATAL_FAILURE(GameTests::GiveWornNecklaceMoneyPerk(10.0));

    StartSeason(1);
    // One row gives both kinds of reward in turn, so the same perk is tested on money and then on
    // dreams.
    TasksUtils::AppendProgress(TASK_TYPE::COLLECT_STARS, 30.0); // 350 money, then 2 dreams
    Dialogs::SeasonTasksDialog& board = OpenBoard();
    auto* stars = Row(board, TASK_TYPE::COLLECT_STARS);
    ASSERT_NE(stars, nullptr);
    const double money = Utils::ResourcesUtils::GetMoney();
    const double dreams = Utils::ResourcesUtils::GetDreams();
    stars->OnClickClaimReward();
    // 350 and ten percent make 385. The dreams claim below must stay at 2 and not become 2.2.
    EXPECT_DOUBLE_EQ(Utils::ResourcesUtils::GetMoney(), money + 385.0);
    stars->OnClickClaimReward();
    EXPECT_DOUBLE_EQ(Utils::ResourcesUtils::GetDreams(), dreams + 2.0);
}

TEST_F(SeasonBoardTest, AHalfRewardCountShowsItsEvenNeighbour)
{
    StartSeason(1);
    // The two halves are both needed. Rounding halves up would show 2.5 as 3, and cutting off the
    // fraction would show 3.5 as 3; only rounding to the even neighbour gives 2 and 4.
    for (const auto& [count, shown] : {std::pair{2.5, "2"}, std::pair{3.5, "4"}})
    {
        // A reference into the shared list, so the assignment replaces the first task in place and
        // the next board is built from it. The task keeps its type, by which its row is found.
        Tasks::Task& task = TasksUtils::GetTaskList().front();
        task = Tasks::Task(task.GetTaskType(), 1, "T_COLLECT_STARS",
                           {Tasks::TaskReward(1, 9.0, Utils::ResourceType::DREAMS, count)}, 1, true);
        Dialogs::SeasonTasksDialog& board = OpenBoard();
        auto* row = Row(board, task.GetTaskType());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->_txtCountReward.Get()->text(), shown) << count;
        // The old board has to be gone before the second pass, or the search in OpenBoard could
        // return it with the first count still showing.
        Engine::Destroy(&board.gameObject());
        app().RunFrame();
    }
}
} // namespace
