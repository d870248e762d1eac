/*
 * Stops play when an attack is lost and leads the player out of the scene. Creation pauses the
 * game and ends the tutorial's current steps, and each enable sends two messages and wires the
 * buttons. Both exits are static, so they also work without an open dialog.
 */
#include "Scripts/Dialogs/DefeatDialog.h"

#include "ApplicationLibrary/Canvas/GamePauseController.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Entities/TimesOfDayController.h"
#include "Scripts/GameTutorial/TutorialController.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace Dialogs
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

void DefeatDialog::OnCreate()
{
    Dialog::OnCreate();
    GamePauseController::Pause();
    // The tutorial's pointers and helper go first, then its current steps are completed, so none
    // of them stays open under the dialog.
    GameTutorial::TutorialController::DestroyAllPointersAndHelper();
    GameTutorial::TutorialController::ForceCompleteAllCurrentSteps();
}

void DefeatDialog::OnEnable()
{
    Messenger::Broadcast(MessengerKeys::ON_TAP_TO_DREAM);
    Messenger::Broadcast(MessengerKeys::ON_SKILL_USED);
    if (Engine::Ui::Button* restart = _restartButton.Get())
        restart->onClick.AddListener({this, &DefeatDialog::OnRestartClick});
    if (Engine::Ui::Button* toMap = _toMapButton.Get())
        toMap->onClick.AddListener({this, &DefeatDialog::OnToMapClick});
}

void DefeatDialog::OnDisable()
{
    if (Engine::Ui::Button* restart = _restartButton.Get())
        restart->onClick.RemoveListener({this, &DefeatDialog::OnRestartClick});
    if (Engine::Ui::Button* toMap = _toMapButton.Get())
        toMap->onClick.RemoveListener({this, &DefeatDialog::OnToMapClick});
}

void DefeatDialog::RestartLevel() { Utils::CitiesUtils::RestartCityAndReopenScene(); }

void DefeatDialog::GoToMap()
{
    // The resets and the money save come before the scene load, so the map opens on data already
    // written.
    Utils::CitiesUtils::SetTimeDestroyCurrentCity(0);
    Utils::CitiesUtils::ClearBuildingsStates();
    // The clock may be absent; the rest of the exit goes on without it.
    if (TimesOfDayController* clock = TimesOfDayController::Instance())
        clock->Clear();
    Utils::ResourcesUtils::SaveMoneyData();
    Core::Context::SceneManager::LoadScene(SCENES_TYPE::GLOBAL_MAP);
}
} // namespace Dialogs
