#include "Scripts/GameTutorial/TutorialController.h"

#include <gtest/gtest.h>

#include "GameAppTest.h"
#include "MemoryDataService.h"
#include "TestGameState.h"

namespace
{
using GameTutorial::TutorialController;
using GameTutorial::TutorialStepName;

class TutorialControllerTest : public GameTests::GameAppTest
{
protected:
    void TearDown() override
    {
        TutorialController::ResetForTests();
        GameAppTest::TearDown();
    }
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
};

TEST_F(TutorialControllerTest, WithoutAControllerEveryStepCountsAsCompleted)
{
    for (auto step : Engine::EnumValues<TutorialStepName>())
        EXPECT_TRUE(TutorialController::IsStepCompleted(step)) << Engine::EnumName(step);
}

TEST_F(TutorialControllerTest, AControllerAnswersFalseOnlyForDeclaredOpenSteps)
{
    LoadTestScene([](Engine::Scene& s) { s.CreateObject("Tutorial").AddComponent<TutorialController>(); });
    app().RunFrame(); // the controller declares its steps when it starts
    store.longs["tutor_step_USE_SKILL"] = 1;
    EXPECT_TRUE(TutorialController::IsStepCompleted(TutorialStepName::USE_SKILL));
    EXPECT_FALSE(TutorialController::IsStepCompleted(TutorialStepName::GET_PROFIT_FROM_HALL_PART_3));
    EXPECT_TRUE(TutorialController::IsStepCompleted(TutorialStepName::UPGRADE_SKILL_PART_3)) << "not declared";
    EXPECT_TRUE(TutorialController::IsStepCompleted(TutorialStepName::LEASING_IN_PREMSHOP_PART_2));
}
} // namespace
