/*
 * Runs the world-map scene, which shows either the kingdoms map or the player base and takes the
 * camera between them. Setup supplies the roots, OnCreate activates one, and OnBegin then prepares
 * the camera and reaches SetSceneVariantView, which queues the camera jump and the zoom. What must
 * outlast the scene object, such as the current variant and the last picked city's position, sits
 * in Statics(). A city tap goes through OnLevelClick to LoadLevel, which stores the position that
 * InitKingdoms can aim at when the map is next loaded.
 */
#include "Scripts/GlobalMap/GlobalMapScene.h"

#include <memory>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Data/IDataService.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Scripts/Ads/AdsHelper.h"
#include "Scripts/CameraPack/Commands/VectorTranslateTransparentCommand.h"
#include "Scripts/CameraPack/Commands/ZoomTransparentCommand.h"
#include "Scripts/CameraPack/TransparentCamera.h"
#include "Scripts/CameraPack/TransparentCameraProvider.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Dialogs/VideoPlace.h"
#include "Scripts/GameTutorial/TutorialController.h"
#include "Scripts/GlobalMap/CityLevelView.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/GlobalMap/GlobalMapServices.h"
#include "Scripts/GlobalMap/KingdomView.h"
#include "Scripts/GlobalMap/KingdomsController.h"
#include "Scripts/GlobalMap/Nodes/CityNode.h"
#include "Scripts/GlobalMap/Nodes/KingdomNode.h"
#include "Scripts/Setups/GlobalMapSceneConfig.h"
#include "Scripts/UI/ExtensionUtils.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"
#include "Scripts/Utils/PlayerUtils.h"
#include "Scripts/Utils/StatsUtils.h"

namespace GlobalMap
{
namespace
{
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using GameTutorial::TutorialController;
using GameTutorial::TutorialStepName;
using namespace CameraPack::Commands;

const Setups::GlobalMapSceneConfig& Config() { return GlobalMapServices::SceneConfig(); }

// Can be null, so callers test it before use.
TransparentCamera* MapCamera() { return Core::Context::TransparentCameraProvider().CameraHandler.Camera(); }

// Squared length saves a root. Compared with 1e-10, it treats a vector shorter than 0.00001 as
// zero, which here means that no position was given.
float SqrLength(Engine::Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
} // namespace

// Kept in the core state and not in the object, so the values are still there after another scene
// has been loaded.
GlobalMapScene::State& GlobalMapScene::Statics() { return Core::State().globalMapScene; }

void GlobalMapScene::ResetForTests()
{
    // Statics() reads the core state, so it may be touched only while that state exists.
    if (Core::HasState())
        Statics() = State{};
    _instance = {};
}

Engine::Event<GlobalMapScene::SceneVariant>& GlobalMapScene::CurrentSceneVariantChanged()
{
    // Created on first use and shared by all scene objects, so a subscription is not tied to one
    // load of the map.
    static Engine::Event<SceneVariant> event;
    return event;
}

void GlobalMapScene::Setup(Parts parts)
{
    _upgradesMapOriginal = std::move(parts.upgradesMapOriginal);
    _kingdomsController = parts.kingdomsController;
    _kingdomsMapParent = parts.kingdomsMapParent;
    _playerBaseParent = parts.playerBaseParent;
    _kingdomsMapCentralizedCamTarget = parts.kingdomsMapCentralizedCamTarget;
    _playerBaseCentralizedCamTarget = parts.playerBaseCentralizedCamTarget;
    // The parents are remembered now because SetSceneVariantView hangs a root under the camera for
    // a while and must know where to return it.
    _kingdomsRootParent = parts.kingdomsMapParent ? parts.kingdomsMapParent->parent() : nullptr;
    _playerBaseRootParent = parts.playerBaseParent ? parts.playerBaseParent->parent() : nullptr;
}

void GlobalMapScene::OnCreate()
{
    // Stays false until the last line of OnBegin, so code that checks it does not take a
    // half-built map for a ready one.
    Statics().Initialized = false;
    _instance = this;
    if (auto* kingdoms = _kingdomsMapParent.Get())
        kingdoms->SetActive(false);
    if (auto* base = _playerBaseParent.Get())
        base->SetActive(false);
    Engine::GameObject* shown =
        TutorialController::IsStepCompleted(TutorialStepName::GLOBAL_MAP_PRESS_CHANGE_SCENE_BUTTON)
            ? _kingdomsMapParent.Get()
            : _playerBaseParent.Get();
    if (shown)
        shown->SetActive(true);
}

void GlobalMapScene::OnDestroy()
{
    // Cleared only if it still points here; a newer scene object may have registered itself
    // already.
    if (_instance.Get() == this)
        _instance = {};
}

void GlobalMapScene::OnBegin()
{
    Utils::GlobalMapUtils::Update();
    // Must exist before UpdateSceneView, because SetSceneVariantView carries the root with it and
    // skips that step when it is missing.
    _temporarySceneVariantParent = &gameObject().scene()->CreateObject("TemporarySceneVariantParent", &gameObject());
    // With no variant chosen yet the camera starts with the kingdoms' settings, while the stored
    // variant remains None for now.
    if (TransparentCamera* camera = MapCamera())
        camera->Init(Statics().CurrentSceneVariant == SceneVariant::None ? SceneVariant::Kingdoms
                                                                         : Statics().CurrentSceneVariant);
    UpdateSceneView();
    if (ExtensionUtils::IsNeedToShowInterstitial())
    {
        if (auto* ads = Core::Context::AdsHelper())
            ads->ShowInterstitialOrNoAdsOffer(VideoPlace::map);
        // Cleared even when there is no ads helper, so one request leads to one attempt at most.
        ExtensionUtils::SetIsNeedToShowInterstitial(false);
    }
    HideUpgradesMapIfNeed();
    if (Statics()._roadMapState == SwitcherElementType::UPGRADES_MAP)
        ShowUpgradesMap();
    else if (Statics()._roadMapState == SwitcherElementType::PLAYER_CUSTOMS)
        if (auto* dialogs = GlobalMapServices::Dialogs())
            dialogs->ShowPlayerCustomizationDialog();
    // The road-map state is a request for this load only; once handled it returns to the plain
    // map.
    Statics()._roadMapState = SwitcherElementType::GLOBALMAP;
    AnalyticsHelper::SendEvent(AnalyticEvents::screen_map_shown);
    Utils::StatsUtils::AppendFireballs(0);
    Statics().Initialized = true;
}

void GlobalMapScene::UpdateSceneView()
{
    // Until this tutorial step is done only the base is shown, and the kingdoms stay uninitialized
    // until they are first switched to.
    if (TutorialController::IsStepCompleted(TutorialStepName::GLOBAL_MAP_PRESS_CHANGE_SCENE_BUTTON))
        InitKingdoms();
    else
        SetSceneVariantView(SceneVariant::PlayerBase, {}, 0.0f, 0.5f, false, {});
}

// Zero arguments ask for defaults: a zero position means the centre point of the variant, a zero
// zoom its default zoom, and a zero duration the configured one unless instant is set. A duration
// other than zero is used even with instant.
void GlobalMapScene::SetSceneVariantView(SceneVariant sceneVariant, Engine::Vector3 customPos, float customZoom,
                                         float customZoomDuration, bool instant, std::function<void()> callBack)
{
    // Stored before the two notifications, so listeners that read the current variant already see
    // the new one.
    Statics().CurrentSceneVariant = sceneVariant;
    CurrentSceneVariantChanged().Invoke(sceneVariant);
    Messenger::Broadcast(MessengerKeys::GLOBAL_MAP_SCENE_VARIANT_CHANGED);

    const auto& config = Config();
    Engine::GameObject* target = nullptr;
    Engine::GameObject* other = nullptr;
    Engine::Vector3 defaultPosition{};
    float defaultZoom = 0.0f;
    if (sceneVariant == SceneVariant::PlayerBase)
    {
        target = _playerBaseParent.Get();
        other = _kingdomsMapParent.Get();
        if (auto* point = _playerBaseCentralizedCamTarget.Get())
            defaultPosition = point->transform().position();
        // The base starts halfway between its two settings: 10 and 6 would give 8.
        defaultZoom = (config._playerBaseMaxCameraZoom + config._playerBaseDefaultCameraZoom) / 2.0f;
    }
    else if (sceneVariant == SceneVariant::Kingdoms)
    {
        target = _kingdomsMapParent.Get();
        other = _playerBaseParent.Get();
        if (auto* point = _kingdomsMapCentralizedCamTarget.Get())
            defaultPosition = point->transform().position();
        defaultZoom = config._kingdomsMapMaxZoom;
    }
    float duration = customZoomDuration;
    if (duration == 0.0f && !instant)
        duration = config._sceneVariantsTransitionDuration;
    const Engine::Vector3 position = SqrLength(customPos) < 1e-10f ? defaultPosition : customPos;

    TransparentCamera* camera = MapCamera();
    Engine::GameObject* temporary = _temporarySceneVariantParent.Get();
    Engine::Ref<Engine::GameObject> rememberedParent;
    if (target && temporary && camera)
    {
        // The target root rides with the camera for the jump, so it shows where the camera looks now; its world
        // placement is kept both ways.
        temporary->SetParent(&gameObject(), false);
        // The pivot has to be at the target position before the root is attached, because
        // attaching keeps the root where it is in the world.
        temporary->transform().SetPosition(position);
        // Taken from Setup rather than from the root's present parent, which can still be the
        // pivot if an earlier switch has not finished.
        rememberedParent = target == _kingdomsMapParent.Get() ? _kingdomsRootParent : _playerBaseRootParent;
        target->SetParent(temporary, true);
        const Engine::Vector3 cameraPosition = camera->transform().position();
        // Brings the wanted point under the camera. With position (10, 4, 0) and the camera at (2,
        // 1), the pivot goes to (2, 1, 0) and shifts the root by (-8, -3); the camera's jump to
        // (10, 4) then carries the root back to its old place.
        temporary->transform().SetPosition({cameraPosition.x, cameraPosition.y, position.z});
        temporary->SetParent(&camera->gameObject(), true);
    }

    auto sequence = std::make_shared<TransparentCommandsSequence>();
    auto move = std::make_shared<VectorTranslateTransparentCommand>();
    move->TargetPosition = position;
    // Zero makes the move a jump; the visible transition is the zoom that follows.
    move->Duration = 0.0f;
    // The commands may finish after these objects are gone, so the callback holds Refs and tests
    // them.
    Engine::Ref<Engine::GameObject> targetRef(target);
    Engine::Ref<Engine::GameObject> otherRef(other);
    const bool reparented = target && temporary && camera;
    move->CompleteCallback = [targetRef, otherRef, rememberedParent, reparented] {
        if (auto* root = targetRef.Get())
        {
            // Detached from the camera right after the jump, before the zoom, so the root stays
            // fixed in the world from then on.
            if (reparented)
                root->SetParent(rememberedParent.Get(), true);
            root->SetActive(true);
        }
        if (auto* root = otherRef.Get())
            root->SetActive(false);
    };
    auto zoom = std::make_shared<ZoomTransparentCommand>();
    zoom->TargetZoom = customZoom == 0.0f ? defaultZoom : customZoom;
    zoom->Duration = duration;
    zoom->Ease = Engine::Ease::OutQuad;
    zoom->CompleteCallback = [callBack] {
        Messenger::Broadcast(MessengerKeys::GLOBAL_MAP_SCENE_VARIANT_CAMERA_TRANSITION_COMPLETE);
        if (callBack)
            callBack();
    };
    // The order matters: the move's callback swaps the visible roots, and the zoom then plays on
    // the new one.
    sequence->Commands = {move, zoom};
    Core::Context::TransparentCameraProvider().AppendCommandSequence(sequence);

    // The kingdoms shown for the first time in this load (after a start that skipped them) are set up now.
    if (sceneVariant == SceneVariant::Kingdoms && !_kingdomsInitialized)
        InitKingdomNodes();
}

// Toggles between the two maps. isKingdomScene reports the variant before the switch, and None
// counts as not being the kingdoms, so it leads to them.
void GlobalMapScene::SwitchSceneVariant(std::function<void()> callBack, bool& isKingdomScene)
{
    isKingdomScene = Statics().CurrentSceneVariant == SceneVariant::Kingdoms;
    if (Utils::CitiesUtils::GetCountDestroyedCity() == 1)
    {
        if (Statics().CurrentSceneVariant == SceneVariant::PlayerBase &&
            !TutorialController::IsStepCompleted(TutorialStepName::KINGDOMS_PRESS_FIRST_CITY))
        {
            // None makes InitKingdoms pick the kingdoms and aim at the last completed city; with
            // PlayerBase left in place it would show the base again.
            Statics().CurrentSceneVariant = SceneVariant::None;
            InitKingdoms();
            return;
        }
        TutorialController::ForceComplete(TutorialStepName::KINGDOMS_PRESS_FIRST_CITY, false);
    }
    SetSceneVariantView(isKingdomScene ? SceneVariant::PlayerBase : SceneVariant::Kingdoms, {}, 0.0f, 0.0f, false,
                        std::move(callBack));
}

void GlobalMapScene::InitKingdoms()
{
    // Set before SetSceneVariantView is called below, which would otherwise run InitKingdomNodes
    // and set the kingdoms up twice.
    _kingdomsInitialized = true;
    Engine::Vector3 target{};
    float zoom = 0.0f;
    float duration = 0.0f;
    KingdomsController* controller = _kingdomsController.Get();
    if (controller && controller->SetLastCompletedCity())
    {
        const auto& last = Utils::GlobalMapUtils::LastCompletedCity();
        if (last && last->IsBossLevel())
        {
            KingdomNode* kingdom = controller->GetKingdomNode(last->ParentKingdomId());
            // A missing kingdom counts as not completed, while one without cities counts as
            // completed.
            bool allCompleted = kingdom != nullptr;
            if (kingdom)
                for (const auto& city : kingdom->CitiesNodes())
                    if (city.Get() && city->GetSavedState() != NodeState::COMPLETED)
                        allCompleted = false;
            if (allCompleted)
            {
                // A boss win that finishes its kingdom shows the whole kingdom from the farthest
                // configured zoom over 0.5 s. If other cities remain, the target stays zero and
                // the default view is used.
                if (auto* view = kingdom->KingdomViewBehaviour())
                    target = view->transform().position();
                zoom = Config()._kingdomsMapMaxZoom;
                duration = 0.5f;
            }
        }
        else if (last)
            target = Statics()._lastPickedCityPos;
    }
    SetSceneVariantView(Statics().CurrentSceneVariant == SceneVariant::None ? SceneVariant::Kingdoms
                                                                            : Statics().CurrentSceneVariant,
                        target, zoom, duration, false, {});
    // Cleared once it has been used, because OnLevelClick ignores taps for as long as a position
    // is stored.
    Statics()._lastPickedCityPos = {};
    if (controller)
        controller->InitGlobalMapKingdoms();
}

// The part of InitKingdoms without the camera work, for use when SetSceneVariantView has already
// queued its own move.
void GlobalMapScene::InitKingdomNodes()
{
    _kingdomsInitialized = true;
    if (KingdomsController* controller = _kingdomsController.Get())
    {
        controller->SetLastCompletedCity();
        Statics()._lastPickedCityPos = {};
        controller->InitGlobalMapKingdoms();
    }
}

void GlobalMapScene::ShowUpgradesMap()
{
    if (!_upgradesMapOriginal)
    {
        Engine::Log::Warning("[GlobalMapScene] the upgrades map has no template in this scene; nothing is shown");
        return;
    }
    _upgradesMap = &Engine::Instantiate(_upgradesMapOriginal, &gameObject());
}

void GlobalMapScene::HideUpgradesMapIfNeed()
{
    if (auto* map = _upgradesMap.Get())
        Engine::Destroy(map);
    // Dropped at once, so nothing here can reach the map that is being destroyed.
    _upgradesMap = {};
}

void GlobalMapScene::OnLevelClick(CityLevelView& levelView)
{
    // A stored position means LoadLevel has already started a load, so further taps are ignored,
    // without even a sound.
    if (SqrLength(Statics()._lastPickedCityPos) >= 1e-10f)
        return;
    GlobalMapServices::PlaySound(transform(), SoundType::KNOCK_1);
    CityNode* node = levelView.GetCityNode();
    if (!node)
        return;
    switch (node->CurrentState())
    {
    // A locked city gives the knock sound and nothing more.
    case NodeState::LOCKED:
        break;
    case NodeState::COMPLETED:
        if (auto* dialogs = GlobalMapServices::Dialogs())
        {
            // The player may answer the dialog after the node is gone, so the callback holds a Ref
            // and then does nothing.
            Engine::Ref<CityNode> nodeRef(node);
            dialogs->ShowConfirmDialog(
                [nodeRef] {
                    if (CityNode* city = nodeRef.Get())
                        LoadLevel(*city);
                },
                GlobalMapServices::Translate(LevelCompletedTerm), GlobalMapServices::Translate(RetryTerm),
                GlobalMapServices::Translate(GoTerm));
        }
        break;
    case NodeState::OPENED:
        Utils::CitiesUtils::SetTimeDestroyCurrentCity(0);
        Utils::CitiesUtils::ClearBuildingsStates();
        LoadLevel(*node);
        break;
    }
}

// Needs no scene object, which lets the dialog's callback call it while holding nothing but the
// node.
void GlobalMapScene::LoadLevel(CityNode& cityNode)
{
    // Chosen before the Initialize calls and the broadcast, so whatever reads the current city in
    // them gets the new one.
    Utils::CitiesUtils::SetCurrentCity(cityNode.RelatedCity);
    Utils::CitiesUtils::Initialize();
    Utils::PlayerUtils::Initialize();
    Messenger::Broadcast(MessengerKeys::ON_CITY_LOADED);
    // Stored before the scene changes: it blocks further taps now and gives the camera its target
    // after the city has been completed.
    Statics()._lastPickedCityPos = cityNode.transform().position();
    Core::Context::SceneManager::LoadScene(SCENES_TYPE::HOME);
}
} // namespace GlobalMap
