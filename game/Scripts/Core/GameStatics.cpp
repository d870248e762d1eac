#include "Scripts/Core/GameStatics.h"

#include "ApplicationLibrary/Application/ApplicationUtils.h"
#include "ApplicationLibrary/Canvas/SquareResizer.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Scripts/Ads/AdsHelper.h"
#include "Scripts/Boosters/BoostersManager.h"
#include "Scripts/CameraPack/SceneScroller.h"
#include "Scripts/CameraPack/TransparentCamera.h"
#include "Scripts/Character/PlayerAttackServices.h"
#include "Scripts/Character/PlayerAttackVolleys.h"
#include "Scripts/Character/PlayerController.h"
#include "Scripts/Character/TouchesArea.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/AudioController.h"
#include "Scripts/Core/Bootstrapper.h"
#include "Scripts/Core/Cheats/Cheats.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/SessionUtils.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Entities/TimesOfDayController.h"
#include "Scripts/GameBalance.h"
#include "Scripts/GameTutorial/TutorHelper.h"
#include "Scripts/GameTutorial/TutorialController.h"
#include "Scripts/GlobalMap/AirBalloonPath.h"
#include "Scripts/GlobalMap/GlobalMapScene.h"
#include "Scripts/GlobalMap/Nodes/GlobalMapNode.h"
#include "Scripts/Hall/CreatureFearsCollector.h"
#include "Scripts/LocationUpgrades/CanvasUpgradeLocation.h"
#include "Scripts/LocationUpgrades/UpgradeSpriteContainer.h"
#include "Scripts/ObjectPools/PoolsManager.h"
#include "Scripts/PlayerMainLocation/FogWar.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/Tasks/TasksUtils.h"
#include "Scripts/UI/CanvasLocationController.h"
#include "Scripts/UI/ExtensionUtils.h"
#include "Scripts/UI/GlobalMapCanvas.h"
#include "Scripts/UI/Switcher.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/CreaturesUtils.h"
#include "Scripts/Utils/EquipmentUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"
#include "Scripts/Utils/LocationUpgradesUtils.h"
#include "Scripts/Utils/PerkUtils.h"
#include "Scripts/Utils/PlayerUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/SettingsUtils.h"
#include "Scripts/Utils/SkillUtils.h"
#include "Scripts/Utils/StatsUtils.h"
#include "Scripts/btnQuickUpgradeController.h"

namespace Core
{
void ResetGameStatics()
{
    Context::ResetStatics();
    CodeBase::ApplicationLibrary::Common::Messenger::ResetForTests();
    CodeBase::ApplicationLibrary::ScreenFitting::SquareResizer::ResetForTests();
    CodeBase::ApplicationLibrary::Application::ApplicationUtils::SetNotInitializedGameSession();
    Core::Cheats::Cheats::IsEnabled = false;
    Assets::Scripts::Bootstrapper::ResetForTests();

    // Game state.
    Tasks::TasksUtils::ResetForTests();
    Utils::StatsUtils::ResetForTests();
    Utils::EquipmentUtils::ResetForTests();
    Utils::GlobalMapUtils::ResetForTests();
    Utils::CitiesUtils::ResetForTests();
    Utils::ResourcesUtils::ResetForTests();
    Utils::PlayerUtils::ResetForTests();
    Utils::CreaturesUtils::ResetForTests();
    Utils::SettingsUtils::ResetForTests();
    LocationUpgradesUtils::ResetForTests();
    Utils::PerkUtils::ResetForTests();
    Utils::SkillUtils::ResetForTests();
    SessionUtils::ResetForTests();
    GameBalance::ResetForTests();
    CreatureFearsCollector::ResetForTests();

    // Scene-wide instances and services.
    AnalyticsHelper::ResetForTests();
    AdsHelper::ResetForTests();
    ExtensionUtils::IsNeedToShowInterstitial = false;
    AudioController::ResetForTests();
    PoolsManager::ResetForTests();
    TimesOfDayController::ResetForTests();
    CanvasUpgradeLocation::ResetForTests();
    UpgradeSpriteContainer::ResetForTests();
    GameTutorial::TutorialController::ResetForTests();
    GameTutorial::TutorHelper::IsHelperActive = false;
    Dialogs::CanvasDialogsController::ResetForTests();
    UISpriteContainer::ResetForTests();
    SceneController::ResetForTests();
    HouseController::ResetForTests();
    CityController::ResetForTests();
    Character::PlayerController::ResetForTests();
    ResourceCounter::ResetForTests();
    btnQuickUpgradeController::ResetForTests();
    TouchesArea::ResetForTests();
    CanvasLocationController::ResetForTests();
    BoostersManager::ResetForTests();
    BoosterEntity::BoosterCounter::ResetForTests();
    Character::PlayerAttackVolleys::ResetForTests();
    Character::SetAttackSetupOverride(nullptr);

    // The world map.
    GlobalMap::GlobalMapScene::ResetForTests();
    GlobalMap::GlobalMapNode::SetDataService(nullptr);
    GlobalMap::AirBalloonPath::ResetForTests();
    TransparentCamera::ResetForTests();
    GlobalMapCanvas::ResetForTests();
    Switcher::ResetForTests();
    SceneScroller::ResetForTests();
    FogWar::SetDataService(nullptr);
}
} // namespace Core
