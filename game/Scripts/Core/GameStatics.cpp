#include "Scripts/Core/GameStatics.h"

#include "ApplicationLibrary/Application/ApplicationUtils.h"
#include "ApplicationLibrary/Canvas/SquareResizer.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Scripts/Boosters/BoostersManager.h"
#include "Scripts/CameraPack/SceneScroller.h"
#include "Scripts/CameraPack/TransparentCamera.h"
#include "Scripts/Character/PlayerAttackVolleys.h"
#include "Scripts/Character/TouchesArea.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/AudioController.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Entities/TimesOfDayController.h"
#include "Scripts/GameTutorial/TutorialController.h"
#include "Scripts/GlobalMap/AirBalloonPath.h"
#include "Scripts/GlobalMap/GlobalMapScene.h"
#include "Scripts/GlobalMap/Nodes/GlobalMapNode.h"
#include "Scripts/LocationUpgrades/CanvasUpgradeLocation.h"
#include "Scripts/LocationUpgrades/UpgradeSpriteContainer.h"
#include "Scripts/ObjectPools/PoolsManager.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/UI/ExtensionUtils.h"
#include "Scripts/UI/GlobalMapCanvas.h"
#include "Scripts/UI/Switcher.h"

namespace Core
{
void ResetGameStatics()
{
    // The game state goes with the context that owns it; everything a player's progress touches is in it.
    Context::DropGameState();
    CodeBase::ApplicationLibrary::Common::Messenger::ResetForTests();

    // The only statics outside the game state: the context's own references and scene bookkeeping, the session
    // flag, the screen-fitting cache, the analytics stand-in's record, and the scene components' instance
    // references (dead with their scene, forgotten here so that no handle outlives its application).
    Context::ResetStatics();
    CodeBase::ApplicationLibrary::Application::ApplicationUtils::SetNotInitializedGameSession();
    CodeBase::ApplicationLibrary::ScreenFitting::SquareResizer::ResetForTests();
    AnalyticsHelper::ResetForTests();
    AudioController::ResetForTests();
    PoolsManager::ResetForTests();
    TimesOfDayController::ResetForTests();
    CanvasUpgradeLocation::ResetForTests();
    UpgradeSpriteContainer::ResetForTests();
    GameTutorial::TutorialController::ResetForTests();
    Dialogs::CanvasDialogsController::ResetForTests();
    UISpriteContainer::ResetForTests();
    SceneController::ResetForTests();
    ResourceCounter::ResetForTests();
    TouchesArea::ResetForTests();
    BoostersManager::ResetForTests();
    Character::PlayerAttackVolleys::ResetForTests();

    // The world map's scene references; its state is in the game state.
    GlobalMap::GlobalMapScene::ResetForTests();
    GlobalMap::AirBalloonPath::ResetForTests();
    TransparentCamera::ResetForTests();
    GlobalMapCanvas::ResetForTests();
    Switcher::ResetForTests();
    SceneScroller::ResetForTests();
}
} // namespace Core
