#pragma once
// A dream location scene as the game builds it, on an in-memory store, in the asylum season unless a test picks
// another; the claimed task levels are the test's to set.
#include <stdexcept>
#include <string>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Scene.h"
#include "MemoryDataService.h"
#include "Scenes/DreamLocationScene.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/LocationUpgrades/CanvasUpgradeLocation.h"
#include "Scripts/LocationUpgrades/LocationUpgradesController.h"
#include "Scripts/Tasks/TasksUtils.h"
#include "TestGameState.h"
#include "TestSupport.h"

namespace GameTests
{
class DreamLocationFixture : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        Reset();
    }
    void TearDown() override
    {
        Reset();
        HeadlessAppTest::TearDown();
    }
    static void Reset()
    {
        AnalyticsHelper::ResetForTests();
        CodeBase::ApplicationLibrary::Common::Messenger::ResetForTests();
        CanvasUpgradeLocation::ResetForTests();
    }
    /// Season 1 is the asylum's, 2 the forest's, 3 the vampire castle's.
    void SetSeason(int64_t season) { Tasks::TasksUtils::Own().season_count = season; }
    /// The running season's table with that many levels claimed (in table order; nothing stored).
    void SetFinishedTasks(int64_t count)
    {
        using Tasks::TasksUtils;
        switch (TasksUtils::GetSeasonType())
        {
        case SEASON_TYPE::FOREST:
            TasksUtils::SetupTasksSeason2();
            break;
        case SEASON_TYPE::VAMPIRE:
            TasksUtils::SetupTasksSeason3();
            break;
        default:
            TasksUtils::SetupTasksSeason1();
            break;
        }
        for (auto& task : TasksUtils::GetTaskList())
            while (count > 0 && task.IsTaskActive() && task.HasLevelToClaim())
            {
                task.AppendLVL();
                --count;
            }
    }

    Engine::Scene& OpenLocation(SCENES_TYPE location)
    {
        const char* name = location == SCENES_TYPE::FOREST    ? "Forest"
                           : location == SCENES_TYPE::VAMPIRE ? "Vampire"
                                                              : "Asylum";
        LoadTestScene([location](Engine::Scene& scene) { Scenes::BuildDreamLocationScene(scene, location); }, name);
        app().RunFrame();
        return *app().scenes().activeScene();
    }
    LocationUpgradesController& Controller()
    {
        auto* controller = app().scenes().activeScene()->FindComponent<LocationUpgradesController>();
        if (!controller)
            throw std::runtime_error("the location has no decoration controller");
        return *controller;
    }

    MemoryDataService store;
    TestGameState state{store};
};
} // namespace GameTests
