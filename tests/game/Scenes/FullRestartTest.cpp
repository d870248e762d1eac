// A clear of all progress followed by the full restart: the game answers every question about its state as a
// fresh install does, whatever the player had done.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Format.h"
#include "GameAppTest.h"
#include "Scenes/GameScenes.h"
#include "Scripts/Boosters/BoostersManager.h"
#include "Scripts/Core/Bootstrapper.h"
#include "Scripts/Core/Cheats/Cheats.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Crowd/CrowController.h"
#include "Scripts/Entities/SKILLS.h"
#include "Scripts/GameBalance.h"
#include "Scripts/GameTutorial/TutorHelper.h"
#include "Scripts/Hall/CreatureFearsCollector.h"
#include "Scripts/Setups/TapsUpgradeSetup.h"
#include "Scripts/Tasks/TasksUtils.h"
#include "Scripts/UI/ExtensionUtils.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/CreaturesUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"
#include "Scripts/Utils/PlayerUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/SettingsUtils.h"
#include "Scripts/Utils/SkillUtils.h"
#include "Scripts/Utils/StatsUtils.h"

namespace
{
using namespace Utils;

// The invariant culture keeps the decimal sign the same on every machine, so two sets of answers
// can be compared as plain text.
std::string Text(double value) { return Engine::Format::ToString(value, Engine::Culture::Invariant()); }

/// Every question about the game state that a screen or a rule asks, by name.
const std::vector<std::pair<const char*, std::function<std::string()>>>& Queries()
{
    // The list is built on the first call and handed out by reference afterwards, so its order
    // stays fixed for the whole run. That order links the answers to their names: answer i belongs
    // to Queries()[i], both in the failure messages and where the test skips one entry. The
    // lambdas capture nothing and look the state up when called, so the same list serves before
    // and after the state has been dropped.
    static const std::vector<std::pair<const char*, std::function<std::string()>>> queries = {
        {"money", [] { return Text(ResourcesUtils::GetMoney()); }},
        {"premium money", [] { return Text(ResourcesUtils::GetPremMoney()); }},
        {"stars", [] { return Text(ResourcesUtils::GetStars()); }},
        {"dreams", [] { return Text(ResourcesUtils::GetDreams()); }},
        {"attack money", [] { return Text(ResourcesUtils::GetCashedMoney()); }},
        {"priests", [] { return std::to_string(StatsUtils::GetPriestsCount()); }},
        {"damage dealt", [] { return Text(StatsUtils::GetDmg()); }},
        {"waves", [] { return Text(StatsUtils::GetTouches()); }},
        {"fireballs", [] { return Text(StatsUtils::GetFireballs()); }},
        {"tap level", [] { return std::to_string(PlayerUtils::GetTouchLVL()); }},
        {"fireball level", [] { return std::to_string(PlayerUtils::GetFireballLVL()); }},
        {"attack level", [] { return std::to_string(PlayerUtils::GetAttackLevel()); }},
        {"tap upgrade level", [] { return std::to_string(Setups::TapsUpgradeSetup::CurrentLevel()); }},
        {"destroyed cities", [] { return std::to_string(CitiesUtils::GetCountDestroyedCity()); }},
        {"white vehicles", [] { return std::to_string(CitiesUtils::GetCountWhiteVehicles()); }},
        {"attack seconds", [] { return std::to_string(CitiesUtils::GetTimeDestroyCurrentCity()); }},
        {"opening scene done", [] { return std::to_string(CitiesUtils::GetStateTutorFirstScene()); }},
        {"global level", [] { return std::to_string(GlobalMapUtils::CurrentLevelGlobalId()); }},
        {"sound", [] { return std::to_string(SettingsUtils::SoundIsOn()); }},
        {"consent", [] { return std::to_string(SettingsUtils::GDPRIsOn()); }},
        {"caught creatures", [] { return std::to_string(CreaturesUtils::GetCountCreaturesPrisoners()); }},
        {"fog level", [] { return std::to_string(SkillUtils::GetSkillLevel(SKILLS::FOG)); }},
        {"double damage since", [] { return std::to_string(GameBalance::GetX2DamageActivationTime()); }},
        {"cinema pressed", [] { return std::to_string(BoostersManager::IsCinemaButtonPressed()); }},
        {"helper text", [] { return std::to_string(GameTutorial::TutorHelper::Own().IsHelperActive); }},
        {"cheats", [] { return std::to_string(Core::Cheats::Cheats::Own().IsEnabled); }},
        {"hand task", [] { return Text(Tasks::TasksUtils::GetTaskProgress(Tasks::TASK_TYPE::USE_SKILL_HAND)); }},
        {"loaded", [] { return std::to_string(Assets::Scripts::Bootstrapper::isLoaded()); }},
        {"interstitial asked", [] { return std::to_string(ExtensionUtils::IsNeedToShowInterstitial()); }},
        {"crowd invulnerable", [] { return std::to_string(CrowController::MembersInvulnerable()); }},
    };
    return queries;
}

// Takes a snapshot by running each query in list order. The results are text copies that hold no
// reference to the game state, so the fresh answers can still be compared after the clear has
// thrown that state away.
std::vector<std::string> Answers()
{
    std::vector<std::string> answers;
    for (const auto& [name, query] : Queries())
        answers.push_back(query());
    return answers;
}

/// What a player does in a while: earns and spends, upgrades, wins cities, changes settings.
void Play()
{
    // Each step here moves at least one query away from its fresh answer, which the test checks
    // query by query. A query added to the list therefore needs a matching step in this function,
    // and its new value must differ from what a fresh install answers.
    ResourcesUtils::SetMoney(5000.0);
    ResourcesUtils::AddPremMoney(30.0, AnalyticParams::claim, "test");
    ResourcesUtils::SetStars(7.0);
    ResourcesUtils::SetDreams(12.0);
    ResourcesUtils::AppendCashedMoney(40.0);
    StatsUtils::AppendPriestsCount();
    StatsUtils::AppendDmg(900.0);
    StatsUtils::AppendTouches(20.0);
    StatsUtils::AppendFireballs(3.0);
    PlayerUtils::SetTouchLVL(5);
    PlayerUtils::SetFireballLVL(3);
    PlayerUtils::IncreaseAttackLevel(2);
    Setups::TapsUpgradeSetup::Upgrade();
    Setups::TapsUpgradeSetup::Upgrade();
    CitiesUtils::IncreaseCountDestroyedCity();
    CitiesUtils::IncreaseCountWhiteVehicles();
    CitiesUtils::SetTimeDestroyCurrentCity(77);
    CitiesUtils::SetStateTutorFirstScene(true);
    GlobalMapUtils::IncreaseCurrentLevelGlobalId();
    // Sound and consent are switched off rather than on: the test demands a changed answer, so
    // this works only because a fresh install has both on.
    SettingsUtils::SetSoundIsOn(false);
    SettingsUtils::SetGDPRIsOn(false);
    CreaturesUtils::CatchCreature(CREATURES::DRAGON);
    SkillUtils::UpgradeSkill(SKILLS::FOG, 1.0);
    GameBalance::ActivateX2Damage();
    BoostersManager::SetIsCinemaButtonPressed(true);
    // This flag and some of those below sit in objects in memory that outlive a scene, so a
    // restart has to reset them as well as the saved values.
    GameTutorial::TutorHelper::Own().IsHelperActive = true;
    Core::Cheats::Cheats::Own().IsEnabled = true;
    ExtensionUtils::SetIsNeedToShowInterstitial(true);
    CrowController::CrowdState().MembersInvulnerable = true;
    // The season is picked before the progress is added, so that the progress goes to a season in
    // which the queried task exists.
    Tasks::TasksUtils::Own().season_count = 1; // the asylum season has the hand task
    Tasks::TasksUtils::AppendProgress(Tasks::TASK_TYPE::USE_SKILL_HAND, 4.0);
}

// Holds the boot sequence that the first start and the restart share. Both snapshots are thus
// taken at the same point, one frame into the opening scene, and a difference between them comes
// from leftover state and not from timing.
class FullRestartTest : public GameTests::GameAppTest
{
protected:
    /// Runs the boot (already requested) until the loader has brought every state into memory and a fresh
    /// install's opening scene is on screen, which then runs its first frame.
    void BootUntilLoaded()
    {
        // A single frame is enough to carry out the scene load that the caller has requested, so
        // the boot scene must be the active one right after it.
        app().RunFrame();
        ASSERT_EQ(ActiveSceneName(), Scenes::BOOT_SCENE);
        // The result of the wait is not used here; the assertion after it decides whether the boot
        // really reached the opening scene.
        RunUntilScene("FirstScene", 60.0);
        ASSERT_EQ(ActiveSceneName(), "FirstScene");
        app().RunFrame();
        ASSERT_TRUE(Core::HasState());
    }
};

// Compares three snapshots: fresh, played and again. The middle one gives the last comparison its
// worth, since a query that play cannot change would match after the restart even if nothing had
// been cleared. For example, play sets the attack seconds to 77; if that value survived the clear,
// the third snapshot would repeat the played answer and differ from the fresh one.
TEST_F(FullRestartTest, AfterAClearOfAllProgressTheRestartAnswersAsAFreshInstall)
{
    app().scenes().LoadScene(0);
    BootUntilLoaded();
    const std::vector<std::string> fresh = Answers();

    Play();
    const std::vector<std::string> played = Answers();
    for (size_t i = 0; i < fresh.size(); ++i)
    {
        // The loader flag is left out because play happens in a game that is already loaded and
        // has no step that changes it. It is still compared after the restart. The name is a C
        // string, so it is wrapped in std::string to compare the text and not the pointers.
        if (std::string(Queries()[i].first) == "loaded")
            continue;
        // A failure here points at Play() or at the query, not at the restart: the step for this
        // query is missing or sets the value that a fresh install already has.
        EXPECT_NE(played[i], fresh[i]) << Queries()[i].first << ": the play must change every answer";
    }

    // The clear also requests the restart, which is why no LoadScene call follows and the boot
    // helper can run straight away. The state is gone as soon as the call returns, before another
    // frame runs, so the queries are not asked again until the boot has finished.
    Core::Context::DataHelper()->AllClear();
    EXPECT_FALSE(Core::HasState()) << "the restart drops the game state";
    BootUntilLoaded();
    const std::vector<std::string> again = Answers();
    for (size_t i = 0; i < fresh.size(); ++i)
        EXPECT_EQ(again[i], fresh[i]) << Queries()[i].first;
}
} // namespace
