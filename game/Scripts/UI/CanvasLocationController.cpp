/*
 * Runs the heads-up canvas: binds its buttons, sets which panels its scene shows, and reacts to
 * house hits and to the switch from the tutorial city. OnBegin binds the clicks and then lays the
 * canvas out through ReinitializeCanvas, which ends in DeactivateScenePanels; Rebirth goes through
 * the same layout again. Panels and buttons are held as references that may be empty, and SetShown
 * ignores the empty ones. Message listeners follow OnEnable and OnDisable, while button clicks are
 * bound once.
 */
#include "Scripts/UI/CanvasLocationController.h"

#include <type_traits>

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/AudioController.h"
#include "Scripts/Core/Cheats/DebugWindowController.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Core/MasterSoundsManager.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Tags.h"
#include "Scripts/UI/ExtensionUtils.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/CreaturesUtils.h"
#include "Scripts/Utils/EquipmentUtils.h"

using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace
{
// Takes either a game object or a component; for a component the whole game object it sits on is
// switched, so a button disappears together with its label. An empty reference is ignored.
template <class T> void SetShown(const Engine::Ref<T>& target, bool shown)
{
    if (T* object = target.Get())
    {
        if constexpr (std::is_same_v<T, Engine::GameObject>)
            object->SetActive(shown);
        else
            object->gameObject().SetActive(shown);
    }
}

/// The debug controls exist only with the debug switch; without it their handlers do nothing.
bool DebugActive() { return Setups::GlobalConfig::Current().IsDebugActive; }
} // namespace

CanvasLocationController::State& CanvasLocationController::Own() { return Core::State().canvasLocation; }

CanvasLocationController::CanvasLocationController(const CanvasLocationControllerDef& def)
    : _scene(def.scene), _playerSkillsPanel(def.playerSkillsPanel), _boosterPanel(def.boosterPanel),
      _topPanel(def.topPanel), _btnRebirth(def.btnRebirth), _btnPremShop(def.btnPremShop),
      _moneyCounter(def.moneyCounter), _btnDebug(def.btnDebug), _boostersRightPanel(def.boostersRightPanel),
      _settingsButton(def.settingsButton), _playerCustomizationButton(def.playerCustomizationButton),
      _blackOutDialogsWithoutCounters(def.blackOutDialogsWithoutCounters)
{
}

void CanvasLocationController::OnEnable()
{
    // Keeps a repeated OnEnable from registering the handlers twice, which would run them twice
    // per message. OnDisable clears the flag, so the next enable registers again.
    if (_listening)
        return;
    Messenger::AddListener(MessengerKeys::HIT_HOUSE,
                           Messenger::BroadcastHandler(this, &CanvasLocationController::OnHitHouse));
    Messenger::AddListener(MessengerKeys::SWITCH_FROM_TUTORIAL_CITY,
                           Messenger::BroadcastHandler(this, &CanvasLocationController::CheckMainTutorCompleted));
    _listening = true;
}

void CanvasLocationController::OnDisable()
{
    // Without a registration there is nothing to remove; the flag makes the two methods strict
    // pairs in any order of calls.
    if (!_listening)
        return;
    Messenger::RemoveListener(MessengerKeys::HIT_HOUSE,
                              Messenger::BroadcastHandler(this, &CanvasLocationController::OnHitHouse));
    Messenger::RemoveListener(MessengerKeys::SWITCH_FROM_TUTORIAL_CITY,
                              Messenger::BroadcastHandler(this, &CanvasLocationController::CheckMainTutorCompleted));
    _listening = false;
}

void CanvasLocationController::OnBegin()
{
    // Only hides, never shows: DeactivateScenePanels hides the same button again in the HOME and
    // HALL scenes, whatever the inventory says.
    if (!ExtensionUtils::IsAvailableInventory())
        SetShown(_playerCustomizationButton, false);

    if (auto* button = _btnRebirth.Get())
        button->onClick.AddListener(Engine::Delegate<void()>(this, &CanvasLocationController::Rebirth));
    if (auto* button = _btnPremShop.Get())
        button->onClick.AddListener(Engine::Delegate<void()>(this, &CanvasLocationController::OpenShop));
    if (auto* button = _btnDebug.Get())
        button->onClick.AddListener([] {
            // Tested at the click and not at binding, so the button goes dead if the switch is
            // turned off after the canvas was built.
            if (DebugActive())
                Core::Cheats::DebugWindowController::Show();
        });
    // The dialog container is the one of this moment: the listeners keep it, not the getter.
    auto* dialogs =
        Dialogs::CanvasDialogsController::Instance() ? Dialogs::CanvasDialogsController::DialogsContainer() : nullptr;
    // Captured by value in the two handlers below, so each holds its own reference after OnBegin
    // returns.
    Engine::Ref<DialogsContainer> container(dialogs);
    if (auto* button = _playerCustomizationButton.Get())
        button->onClick.AddListener([container] { container->ShowPlayerCustomizationDialog(); });
    if (auto* button = _settingsButton.Get())
        button->onClick.AddListener([container] { container->ShowSettingsDialog(); });

    ReinitializeCanvas();
    (void)ExtensionUtils::GetAccentHallBtn();

    const auto& city = Utils::CitiesUtils::CurrentCity();
    // The current city may be absent, hence the test before IsBossLevel. The announcement is put
    // off by BossLevelLoadedDelay, 0.25 seconds, and is not scheduled for other cities.
    if (city && city->IsBossLevel())
        Schedule(DelayedOnBossLevelLoadedTimer, BossLevelLoadedDelay, [this] { DelayedOnBossLevelLoaded(); });
}

void CanvasLocationController::OnHitHouse()
{
    if (auto* counter = _moneyCounter.Get())
        counter->Show();
}

void CanvasLocationController::ReinitializeCanvas()
{
    // Only x changes: a panel built at (120, 120) goes to (0, 120). The value is absolute, not an
    // offset, so the repeated call from Rebirth does not push the panel further. With a catcher
    // equipped the panel stays where it is.
    if (!Utils::EquipmentUtils::IsCatherEquipped())
        if (auto* panel = _playerSkillsPanel.Get())
            if (auto* rect = panel->GetComponent<Engine::Ui::RectTransform>())
                rect->SetAnchoredPosition({0.0f, rect->anchoredPosition().y});
    DeactivateScenePanels();
}

void CanvasLocationController::DeactivateScenePanels()
{
    // Scenes other than HOME and HALL keep the visibility their builder gave them.
    switch (_scene)
    {
    case SCENES_TYPE::HOME:
        SetShown(_playerCustomizationButton, false);
        // Shows the booster and skills panels and hides the shop button, so that button ends up
        // hidden in HOME as well as in HALL.
        CheckMainTutorCompleted();
        if (auto* counter = _moneyCounter.Get())
            counter->QuickFade(true);
        // Both must hold: the current city's creature has its state set and the main house is
        // destroyed. Otherwise the top panel is left as it was, which after building means hidden.
        if (Utils::CreaturesUtils::GetCreatureState(Utils::CitiesUtils::GetCurrentCityCreature()) &&
            Utils::CitiesUtils::IsMainHouseDestroyed())
            SetShown(_topPanel, true);
        break;
    case SCENES_TYPE::HALL:
        SetShown(_boostersRightPanel, false);
        SetShown(_playerSkillsPanel, false);
        SetShown(_btnPremShop, false);
        SetShown(_boosterPanel, false);
        SetShown(_playerCustomizationButton, false);
        // Shown without the creature and main house test that HOME makes.
        SetShown(_topPanel, true);
        break;
    default:
        break;
    }
}

void CanvasLocationController::CheckMainTutorCompleted()
{
    // Despite the name nothing is tested here. The same four settings apply on each call, whether
    // it comes from the HOME layout or from the SWITCH_FROM_TUTORIAL_CITY message, and _scene is
    // not consulted.
    SetShown(_boostersRightPanel, true);
    SetShown(_boosterPanel, true);
    SetShown(_playerSkillsPanel, true);
    SetShown(_btnPremShop, false);
}

void CanvasLocationController::PlayTapSound()
{
    // Without an audio controller or a sounds manager the tap is simply silent, so callers need no
    // test of their own.
    if (auto* audio = AudioController::instance())
        if (auto* sounds = audio->MasterSoundsManager())
            sounds->SetupAudioSource(transform(), SoundType::TAP_SIMPLE);
}

void CanvasLocationController::Rebirth()
{
    PlayTapSound();
    // Cleared first, so that the city change and the layout after it start from the cleared house
    // states; ReinitializeCanvas asks again whether the main house is destroyed.
    Utils::CitiesUtils::ClearBuildingsStates();
    if (auto* controller = SceneController::instance.Get())
        controller->ShowAnimationChangingCity();
    ReinitializeCanvas();
}

void CanvasLocationController::OpenShop() { PlayTapSound(); }

void CanvasLocationController::CloseScene()
{
    PlayTapSound();
    Core::Context::SceneManager::LoadScene(SCENES_TYPE::HOME);
}

void CanvasLocationController::OpenDebugWindows()
{
    // Leaves before the tap sound, so without the switch a click has no effect at all.
    if (!DebugActive())
        return;
    PlayTapSound();
    // Looks for the container in this canvas's own scene at each click, unlike the settings
    // button, which keeps the one found in OnBegin. With no scene, no tagged object or no
    // container on it, only the tap sound remains.
    Engine::GameObject* tagged =
        gameObject().scene() ? gameObject().scene()->FindWithTag(Assets::Scripts::Tags::DialogsContainer) : nullptr;
    if (auto* container = tagged ? tagged->GetComponent<DialogsContainer>() : nullptr)
        container->ShowDebugDialog();
}

void CanvasLocationController::ShowDebugDialog()
{
    if (!DebugActive())
        return;
    Dialogs::CanvasDialogsController::DialogsContainer()->ShowDebugDialog();
}

void CanvasLocationController::SetWindowBlackOut(bool state) { SetShown(_blackOutDialogsWithoutCounters, state); }

void CanvasLocationController::DelayedOnBossLevelLoaded()
{
    Bundle bundle;
    Engine::Ref<Engine::GameObject> object;
    if (auto* button = _playerCustomizationButton.Get())
        object = Engine::Ref<Engine::GameObject>(&button->gameObject());
    // Set even when there is no customisation button; receivers then get an empty reference under
    // GAME_OBJECT and have to test it. With a button, its object may be inactive, since the HOME
    // layout hides it.
    bundle.Set(BundleKeys::GAME_OBJECT, object);
    // The bundle is moved into the broadcast, so it must not be read after this call.
    Messenger::Broadcast(MessengerKeys::ON_BOSS_LEVEL_LOADED, std::move(bundle));
}
