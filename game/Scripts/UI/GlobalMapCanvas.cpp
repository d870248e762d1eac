/*
 * Drives the cinema button and guards the switch between the map's variants. Clicks, scene events
 * and broadcast messages reach it through listeners that are added in OnEnable and removed in
 * OnDisable. CanSwitchSceneVariant lives in the shared game state and works as a lock: OnCreate or
 * OnBegin opens it, ChangeSceneType closes it, and the callback given to the scene opens it again.
 */
#include "Scripts/UI/GlobalMapCanvas.h"

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "ApplicationLibrary/Data/IDataService.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Boosters/BoostersManager.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Dialogs/CinemaDialog.h"
#include "Scripts/GameTutorial/TutorialController.h"
#include "Scripts/GlobalMap/GlobalMapScene.h"
#include "Scripts/GlobalMap/GlobalMapServices.h"
#include "Scripts/PlayerMainLocation/FogWar.h"
#include "Scripts/UI/UIBtnScale.h"
#include "Scripts/Utils/CitiesUtils.h"

using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

GlobalMapCanvas::State& GlobalMapCanvas::Statics() { return Core::State().globalMapCanvas; }

void GlobalMapCanvas::ResetForTests()
{
    // The flag is part of Core::State(), so it is reset only when a state exists. The instance
    // reference is a static of this class and is cleared either way.
    if (Core::HasState())
        Statics() = State{};
    _instance = {};
}

bool GlobalMapCanvas::IsCinemaAvailable() { return Core::State().data.GetLong("NecessaryBuildingBoosters") > 0; }

void GlobalMapCanvas::SetScene(GlobalMap::GlobalMapScene* scene) { _globalMapScene = scene; }

void GlobalMapCanvas::SetSwitchIcon(Engine::Ui::Image* icon) { _switchIcon = icon; }

void GlobalMapCanvas::OnEnable()
{
    GlobalMap::GlobalMapScene::CurrentSceneVariantChanged().Add(
        Engine::Delegate<void(GlobalMap::SceneVariant)>(this, &GlobalMapCanvas::OnSceneVariantChanged));
    if (auto* button = _cinemaButton.Get())
        button->onClick.AddListener(Engine::Delegate<void()>(this, &GlobalMapCanvas::ShowCinemaDialog));
    // Availability may have changed while this canvas was disabled, so the button is brought up to
    // date at each enabling.
    UpdateCinemaButton();
    Messenger::AddListener(MessengerKeys::ON_UPGRADES_MAP_OPENED,
                           Messenger::BroadcastHandler(this, &GlobalMapCanvas::HideAdsButtons));
    Messenger::AddListener(MessengerKeys::ON_UPGRADES_MAP_CLOSED,
                           Messenger::BroadcastHandler(this, &GlobalMapCanvas::ShowAdsButtons));
    Messenger::AddListener(MessengerKeys::ON_CINEMA_BONUSES_STATE_CHANGED,
                           Messenger::BroadcastHandler(this, &GlobalMapCanvas::UpdateCinemaNotifier));
}

void GlobalMapCanvas::OnDisable()
{
    // Each delegate is built from the same object and method as in OnEnable, and the two lists
    // must stay in step: a listener added there but not removed here would still be called while
    // the canvas is disabled.
    GlobalMap::GlobalMapScene::CurrentSceneVariantChanged().Remove(
        Engine::Delegate<void(GlobalMap::SceneVariant)>(this, &GlobalMapCanvas::OnSceneVariantChanged));
    if (auto* button = _cinemaButton.Get())
        button->onClick.RemoveListener(Engine::Delegate<void()>(this, &GlobalMapCanvas::ShowCinemaDialog));
    Messenger::RemoveListener(MessengerKeys::ON_UPGRADES_MAP_OPENED,
                              Messenger::BroadcastHandler(this, &GlobalMapCanvas::HideAdsButtons));
    Messenger::RemoveListener(MessengerKeys::ON_UPGRADES_MAP_CLOSED,
                              Messenger::BroadcastHandler(this, &GlobalMapCanvas::ShowAdsButtons));
    Messenger::RemoveListener(MessengerKeys::ON_CINEMA_BONUSES_STATE_CHANGED,
                              Messenger::BroadcastHandler(this, &GlobalMapCanvas::UpdateCinemaNotifier));
}

void GlobalMapCanvas::OnBegin()
{
    // A home base without its fog of war has no generator to build and no step that would open the way.
    if (!Statics().CanSwitchSceneVariant &&
        !gameObject().scene()->FindComponent<PlayerMainLocation::Buildings::FogWar>())
        Statics().CanSwitchSceneVariant = true;
    Utils::CitiesUtils::InitializeTimeDestroyingCity();
    if (BoostersManager::IsCinemaButtonPressed())
    {
        // The request is cleared before the dialog opens, so one press opens it once and not again
        // at the next start.
        BoostersManager::SetIsCinemaButtonPressed(false);
        ShowCinemaDialog();
    }
}

void GlobalMapCanvas::UpdateCinemaButton()
{
    auto* button = _cinemaButton.Get();
    if (!button)
        return;
    // With "NecessaryBuildingBoosters" at 0 the button is hidden and the method ends at the next
    // check. At 1 it is shown, and the broadcast follows unless GET_BOOSTERS_PART_1 is completed.
    const bool available = IsCinemaAvailable();
    button->gameObject().SetActive(available);
    if (!available ||
        GameTutorial::TutorialController::IsStepCompleted(GameTutorial::TutorialStepName::GET_BOOSTERS_PART_1))
        return;
    Bundle bundle;
    bundle.Set(BundleKeys::CINEMA_BUTTON_GAMEOBJECT, Engine::Ref<Engine::GameObject>(&button->gameObject()));
    // A button without a parent still gets its broadcast, only without SET_PARENT_POINTER in the
    // bundle.
    if (Engine::GameObject* parent = button->gameObject().parent())
        bundle.Set(BundleKeys::SET_PARENT_POINTER, Engine::Ref<Engine::GameObject>(parent));
    Messenger::Broadcast(MessengerKeys::ON_CINEMA_AVAILABLE, bundle);
}

void GlobalMapCanvas::UpdateCinemaNotifier()
{
    if (auto* notifier = _cinemaNotifier.Get())
        notifier->SetEnabled(Dialogs::CinemaDialog::IsAnyBonusesAvailable());
}

void GlobalMapCanvas::ShowCinemaDialog()
{
    GlobalMap::GlobalMapServices::PlaySound(transform(), SoundType::TAP_SIMPLE);
    if (auto* dialogs = GlobalMap::GlobalMapServices::Dialogs())
        dialogs->ShowCinemaDialog(nullptr);
}

void GlobalMapCanvas::HideAdsButtons()
{
    // The parent is hidden and not the button, because UpdateCinemaButton switches the button
    // itself and could otherwise bring it back while the upgrades map is open.
    if (auto* button = _cinemaButton.Get())
        if (Engine::GameObject* parent = button->gameObject().parent())
            parent->SetActive(false);
}

void GlobalMapCanvas::ShowAdsButtons()
{
    if (auto* button = _cinemaButton.Get())
        if (Engine::GameObject* parent = button->gameObject().parent())
            parent->SetActive(true);
    // Showing the parent leaves the button's own active flag as it was, so availability is checked
    // anew. This can also send ON_CINEMA_AVAILABLE again.
    UpdateCinemaButton();
}

void GlobalMapCanvas::OnSceneVariantChanged(GlobalMap::SceneVariant variant)
{
    if (auto* icon = _switchIcon.Get())
        icon->SetSprite(variant == GlobalMap::SceneVariant::PlayerBase ? "map_switch_to_map" : "map_switch_to_base");
}

void GlobalMapCanvas::OnCreate()
{
    _instance = this;
    UpdateCinemaNotifier();
    // A circle level above 0 opens the switch at creation. At 0 the flag keeps its value, and
    // OnBegin can still open it when the scene has no FogWar.
    if (PlayerMainLocation::Buildings::FogWar::GetCircleLevel() > 0)
        Statics().CanSwitchSceneVariant = true;
}

void GlobalMapCanvas::OnDestroy()
{
    // The reference is cleared only if it still points here, since another canvas may have
    // registered itself before this one is destroyed.
    if (_instance.Get() == this)
        _instance = {};
}

void GlobalMapCanvas::ChangeSceneType()
{
    if (!Statics().CanSwitchSceneVariant)
        return;
    // A scene given through SetScene comes first, and the global instance is the fallback. With
    // neither, the method ends before it touches the flag, so switching stays allowed.
    GlobalMap::GlobalMapScene* scene =
        _globalMapScene.Get() ? _globalMapScene.Get() : GlobalMap::GlobalMapScene::Instance();
    if (!scene)
        return;
    GlobalMap::GlobalMapServices::PlaySound(transform(), SoundType::START);
    // The flag is closed before the call: a second tap during the switch then returns at the top,
    // and a callback that runs at once inside SwitchSceneVariant still leaves the flag open.
    Statics().CanSwitchSceneVariant = false;
    bool isKingdomScene = false;
    // The callback captures nothing and goes through Statics(), so it does not need this canvas to
    // be alive when the switch ends.
    scene->SwitchSceneVariant([] { Statics().CanSwitchSceneVariant = true; }, isKingdomScene);
}
