#pragma once
// The game's state in one object: every state holder's fields, by value, and the one data store they read and
// write. The context makes it when the game starts (InitializeGame) and drops it when it goes, so a full restart
// after a clear of all progress starts from a fresh one; a test makes one on an in-memory store in one line.
//
// Only one exists at a time: Core::State() reaches it, and throws outside a game session (before the context
// made it, after it was dropped), which the loop logs as it logs any escaping error.
//
// Not in here, because it dies with its scene or belongs to the engine: the scene components' instance
// references (Engine::Ref), the engine's singletons (application, scenes, preferences, localisation), the bus's
// listeners and the screen-fitting cache. Core::ResetGameStatics lists them.
#include "ApplicationLibrary/L10n/TextHelper.h"
#include "Scripts/Ads/AdsHelper.h"
#include "Scripts/Boosters/BoosterEntity.h"
#include "Scripts/Boosters/BoostersManager.h"
#include "Scripts/CameraPack/TransparentCamera.h"
#include "Scripts/Character/PlayerAttackServices.h"
#include "Scripts/Character/PlayerController.h"
#include "Scripts/Character/TouchWave.h"
#include "Scripts/Character/TouchesArea.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/Bootstrapper.h"
#include "Scripts/Core/Cheats/Cheats.h"
#include "Scripts/Core/Cheats/DebugWindowController.h"
#include "Scripts/Crowd/CrowController.h"
#include "Scripts/Effects/ShakesController.h"
#include "Scripts/Entities/Garland.h"
#include "Scripts/Entities/VehicleController.h"
#include "Scripts/FirstScene/FirstSceneEnvironment.h"
#include "Scripts/GameBalance.h"
#include "Scripts/GameTutorial/TutorHelper.h"
#include "Scripts/GameTutorial/TutorialController.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/GlobalMap/AirBalloonPath.h"
#include "Scripts/GlobalMap/GlobalMapScene.h"
#include "Scripts/Hall/CreatureFearsCollector.h"
#include "Scripts/PlayerMainLocation/Building.h"
#include "Scripts/Setups/TapsUpgradeSetup.h"
#include "Scripts/Shop/PremShopBalloon.h"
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
#include "UserConsentManager/ATTDialog.h"
#include "UserConsentManager/UserConsentManager.h"

namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}

namespace Core
{
class GameState
{
public:
    /// Becomes the session's state; a second one while one exists throws Engine::InvalidOperationError.
    explicit GameState(CodeBase::ApplicationLibrary::Data::IDataService& store);
    /// Ends the session: Core::State() throws again.
    ~GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    /// The data store, the only way the game state reaches it.
    CodeBase::ApplicationLibrary::Data::IDataService& data;

    ::Utils::ResourcesUtils::State resources;
    ::Utils::StatsUtils::State stats;
    ::Utils::PlayerUtils::State player;
    ::Utils::CitiesUtils::State cities;
    ::Utils::GlobalMapUtils::State globalMap;
    ::Utils::CreaturesUtils::State creatures;
    ::Utils::SkillUtils::State skills;
    ::Utils::EquipmentUtils::State equipment;
    ::Utils::PerkUtils::State perks;
    ::Utils::SettingsUtils::State settings;
    LocationUpgradesUtils::State locationUpgrades;
    Tasks::TasksUtils::State tasks;
    CreatureFearsCollector::State fearsCollector;
    Shop::PremShopBalloon::State shopBalloon;
    Setups::TapsUpgradeSetup::State taps;
    GameBalance::State balance;
    BoostersManager::State boosters;
    BoosterEntity::BoosterCounter::State boosterCounter;
    AdsHelper::State ads;
    Assets::Scripts::Bootstrapper::State bootstrapper;
    Cheats::Cheats::State cheats;
    Cheats::DebugWindowController::State debugWindow;
    GameTutorial::TutorHelper::State tutorHelper;
    GameTutorial::TutorialController::State tutorial;
    Character::AttackServicesState attackServices;
    SceneController::State attackScene;
    CityController::State city;
    HouseController::State houses;
    Character::PlayerController::State spirit;
    TouchesArea::State touchesArea;
    TouchWave::State touchWave;
    CanvasLocationController::State canvasLocation;
    PlayerMainLocation::Buildings::Building::State homeBuildings;
    VehicleController::State vehicles;
    Garland::State garlands;
    Effects::ShakesController::State shakes;
    ExtensionUtils::State extension;
    CrowController::State crowd;
    GlobalMap::GlobalMapScene::State globalMapScene;
    GlobalMap::AirBalloonPath::State airBalloonPath;
    TransparentCamera::State transparentCamera;
    GlobalMapCanvas::State globalMapCanvas;
    Switcher::State switcher;
    GameUpgradesMap::UpgradesMapSetup::State upgradesMap;
    CodeBase::ApplicationLibrary::L10n::TextHelper::State textTables;
    FirstScene::FirstSceneEnvironment::State firstScene;
    UserConsentManager::UserConsentManager::State consent;
    UserConsentManager::ATTDialog::State att;
};

/// The running session's game state; outside a session throws Engine::InvalidOperationError.
GameState& State();
/// Whether a session's game state exists.
bool HasState();
} // namespace Core
