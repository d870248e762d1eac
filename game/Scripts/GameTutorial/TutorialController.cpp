#include "Scripts/GameTutorial/TutorialController.h"

#include "ApplicationLibrary/Data/DataHelper.h"
#include "Scripts/Core/GameState.h"

namespace GameTutorial
{
namespace
{
Engine::Ref<TutorialController> g_instance;
} // namespace

bool TutorialController::IsDeclared(TutorialStepName step)
{
    switch (step)
    {
    case TutorialStepName::SUNRISE_WARNING:
    case TutorialStepName::UPGRADE_TAPS_1:
    case TutorialStepName::USE_SKILL:
    case TutorialStepName::EQUIP_NECKLACE_PART_1:
    case TutorialStepName::EQUIP_NECKLACE_PART_2:
    case TutorialStepName::EQUIP_NECKLACE_PART_3:
    case TutorialStepName::USE_UPGRADES_MAP_PART_1:
    case TutorialStepName::USE_UPGRADES_MAP_PART_2:
    case TutorialStepName::USE_UPGRADES_MAP_PART_3:
    case TutorialStepName::GET_PROFIT_FROM_HALL_PART_1:
    case TutorialStepName::GET_PROFIT_FROM_HALL_PART_2:
    case TutorialStepName::GET_PROFIT_FROM_HALL_PART_3:
    case TutorialStepName::NEUTRALIZE_GOOD_DREAM:
    case TutorialStepName::COLLECT_MONEY_IN_PREMSHOP_PART_1:
    case TutorialStepName::COLLECT_MONEY_IN_PREMSHOP_PART_2:
    case TutorialStepName::NEUTRALIZE_TOWERS:
    case TutorialStepName::SHOW_WHITE_MEMBERS:
    case TutorialStepName::USE_BOOSTER:
    case TutorialStepName::GET_BOOSTERS_PART_1:
    case TutorialStepName::GET_BOOSTERS_PART_2:
    case TutorialStepName::OPEN_TASK_BOARD_PART_1:
    case TutorialStepName::OPEN_TASK_BOARD_PART_2:
    case TutorialStepName::WHITE_SHAMANS:
    case TutorialStepName::PLAYER_BASE_BUILD_GENERATOR_PART_1:
    case TutorialStepName::PLAYER_BASE_BUILD_GENERATOR_PART_2:
    case TutorialStepName::GLOBAL_MAP_PRESS_CHANGE_SCENE_BUTTON:
    case TutorialStepName::KINGDOMS_PRESS_FIRST_CITY:
    case TutorialStepName::GET_PASSIVE_INCOME:
        return true;
    default:
        return false;
    }
}

std::string TutorialController::GetName(TutorialStepName step) { return Engine::EnumName(step); }

bool TutorialController::IsStepCompleted(TutorialStepName step)
{
    if (!g_instance.Get() || !IsDeclared(step))
        return true;
    return Core::State().data.GetLong(NamePrefix + GetName(step)) > 0;
}

TutorialController::State& TutorialController::Statics() { return Core::State().tutorial; }

void TutorialController::ForceComplete(TutorialStepName stepName, bool onlyIfTriggered)
{
    (void)onlyIfTriggered;
    if (!g_instance.Get() || !IsDeclared(stepName))
        return;
    Core::State().data.SetLong(NamePrefix + GetName(stepName), 1);
}

TutorialController* TutorialController::Instance() { return g_instance.Get(); }

void TutorialController::DestroyAllPointersAndHelper() {}

void TutorialController::ForceCompleteAllCurrentSteps() {}

void TutorialController::ResetForTests() { g_instance = {}; }

void TutorialController::OnCreate() { g_instance = Engine::Ref<TutorialController>(this); }

void TutorialController::OnDestroy()
{
    if (g_instance.Get() == this)
        g_instance = {};
}
void TutorialController::SkipGetProfitFromHallTutorial()
{
    if (!g_instance.Get())
        return;
    for (TutorialStepName step :
         {TutorialStepName::GET_PROFIT_FROM_HALL_PART_1, TutorialStepName::GET_PROFIT_FROM_HALL_PART_2,
          TutorialStepName::GET_PROFIT_FROM_HALL_PART_3})
        ForceComplete(step, false);
}
} // namespace GameTutorial
