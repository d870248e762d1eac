/*
 * Runs a navigation menu of five toggles: which are unlocked, which carry a notifier, how wide
 * each is, and which scene or dialog each opens. FullTransition animates the widths, records the
 * new type and then fires the toggle's OnActivate, to which BindActions has tied one of the Show
 * methods. The record is kept in Core::State() rather than in the menu, so another menu object,
 * for instance after a scene load, finds its current toggle there through InitializeToggles.
 * Core::State() therefore has to exist before OnBegin runs.
 */
#include "Scripts/UI/Switcher.h"

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "ApplicationLibrary/Data/IDataService.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/RectTransform.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/GameTutorial/TutorialController.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/GlobalMap/GlobalMapScene.h"
#include "Scripts/GlobalMap/GlobalMapServices.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Tasks/TasksUtils.h"
#include "Scripts/UI/GlobalMapCanvas.h"
#include "Scripts/UI/SwitcherElement.h"
#include "Scripts/UI/SwitcherElementMap.h"
#include "Scripts/Utils/CreaturesUtils.h"
#include "Scripts/Utils/EquipmentUtils.h"
#include "Scripts/Utils/LocationUpgradesUtils.h"
#include "Scripts/Utils/SkillUtils.h"

using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using GameTutorial::TutorialController;

namespace
{
Engine::Ref<Switcher> g_instance;
// The width calculation divides by this number whether or not all the toggles are present, so it
// has to match the list in Toggles().
constexpr int ToggleCount = 5;
} // namespace

Switcher::State& Switcher::Statics() { return Core::State().switcher; }

void Switcher::ResetForTests()
{
    // Statics() reads Core::State(), so the reset is skipped when there is no state yet.
    if (Core::HasState())
        Statics() = State{};
    _globalConfig = nullptr;
}

// Null while no menu is registered, so callers have to test the result.
Switcher* Switcher::Instance() { return g_instance.Get(); }

// Names the saved number that opens a toggle; UpdateSwitherElements treats a value above 0 as
// unlocked.
const char* Switcher::UnlockKey(SwitcherElementType type)
{
    switch (type)
    {
    case SwitcherElementType::PLAYER_CUSTOMS:
        return "NecessaryBuildingUpdateCharacter";
    case SwitcherElementType::UPGRADES_MAP:
        return "NecessaryBuildingSkillBranches";
    case SwitcherElementType::PRISON:
        return "NecessaryBuildingHallofFame";
    case SwitcherElementType::TASKS:
        return "NecessaryBuildingSeasons";
    default:
        return "";
    }
}

SwitcherElement* Switcher::RoadmapToggle() const { return _roadmapToggle.Get(); }

// The roadmap toggle is held under its own type and is wrapped again to fit the list. Entries may
// be empty references; InitializeToggles drops those.
std::vector<Engine::Ref<SwitcherElement>> Switcher::Toggles() const
{
    return {_playerCustomsToggle, _upgradesMapToggle, Engine::Ref<SwitcherElement>(_roadmapToggle.Get()), _prisonToggle,
            _tasksToggle};
}

void Switcher::OnCreate() { g_instance = Engine::Ref<Switcher>(this); }

void Switcher::OnDestroy()
{
    // Another menu may have registered itself before this one is destroyed; the test keeps its
    // registration from being wiped.
    if (g_instance.Get() == this)
        g_instance = {};
}

void Switcher::OnBegin() { UpdateSwitherElements(); }

void Switcher::OnEnable() { BindActions(true); }

void Switcher::OnDisable()
{
    BindActions(false);
    _sequence.Kill();
}

// Adds or removes one handler per toggle from a single table, so binding and unbinding cover the
// same pairs. Calls have to alternate, as OnEnable and OnDisable do; binding twice would run an
// action twice for one activation.
void Switcher::BindActions(bool bind)
{
    using Action = void (Switcher::*)();
    const std::pair<SwitcherElement*, Action> actions[] = {
        {_playerCustomsToggle.Get(), &Switcher::ShowPlayerCustoms},
        {_upgradesMapToggle.Get(), &Switcher::ShowUpgradesMap},
        {_roadmapToggle.Get(), &Switcher::ShowRoadmap},
        {_prisonToggle.Get(), &Switcher::ShowPrison},
        {_tasksToggle.Get(), &Switcher::ShowTasksLocation},
    };
    for (const auto& [toggle, action] : actions)
        if (toggle)
        {
            if (bind)
                toggle->OnActivate.Add(Engine::Delegate<void()>(this, action));
            else
                toggle->OnActivate.Remove(Engine::Delegate<void()>(this, action));
        }
}

// Works out every notifier from the current game data and keeps nothing between calls, so it can
// be called after any change that may matter, as SkillUpgradeEntry does after a purchase. Missing
// toggles are passed over.
void Switcher::UpdateNotifiers()
{
    if (auto* customs = _playerCustomsToggle.Get())
        customs->SetNotifierActive(Utils::SkillUtils::IsSkillUpgradeAvailable() ||
                                       Utils::EquipmentUtils::CanBuyAnyEquipment(EQUIPMENT_TYPE::NONE),
                                   true);
    if (auto* upgrades = _upgradesMapToggle.Get())
    {
        const GameUpgradesMap::UpgradesMapSetup* setup = Utils::SkillUtils::CurrentUpgradesMap();
        // Without a current upgrades map the notifier is switched off rather than left as it was.
        upgrades->SetNotifierActive(setup && setup->IsNextUpgradeCanBeAcquired(), true);
    }
    // The roadmap has no condition of its own; its notifier is cleared on each call.
    if (auto* roadmap = _roadmapToggle.Get())
        roadmap->SetNotifierActive(false, true);
    if (auto* prison = _prisonToggle.Get())
        prison->SetNotifierActive(Utils::CreaturesUtils::GetCurrentFearsSavings() > 0.0, true);
    if (auto* tasks = _tasksToggle.Get())
        tasks->SetNotifierActive(
            LocationUpgradesUtils::IsNeedToShowAppearingObject() || Tasks::TasksUtils::IsTaskForClaim(), true);
}

// Brings the whole menu in line with the saved data: unlock flags with their tutorial messages,
// then notifiers, then sizes, and a delayed message that the menu is ready.
void Switcher::UpdateSwitherElements()
{
    struct Announced
    {
        SwitcherElement* toggle;
        GameTutorial::TutorialStepName step;
        MessengerKeys message;
        BundleKeys key;
    };
    // The roadmap toggle is not listed, so this method neither sets its unlock flag nor announces
    // it. The messages go out in table order.
    const Announced order[] = {
        {_playerCustomsToggle.Get(), GameTutorial::TutorialStepName::UPGRADE_TAPS_1,
         MessengerKeys::TOGGLE_PLAYER_CUSTOMS_AVAILABLE, BundleKeys::PLAYER_CUSTOMS_TOGGLE_GAMEOBJECT},
        {_upgradesMapToggle.Get(), GameTutorial::TutorialStepName::USE_UPGRADES_MAP_PART_3,
         MessengerKeys::TOGGLE_SKILLS_TREE_AVAILABLE, BundleKeys::UPGRADES_MAP_TOGGLE_GAMEOBJECT},
        {_tasksToggle.Get(), GameTutorial::TutorialStepName::OPEN_TASK_BOARD_PART_2,
         MessengerKeys::TOGGLE_TASKS_AVAILABLE, BundleKeys::TASKS_TOGGLE_GAMEOBJECT},
        {_prisonToggle.Get(), GameTutorial::TutorialStepName::GET_PROFIT_FROM_HALL_PART_1,
         MessengerKeys::TOGGLE_PRISON_AVAILABLE, BundleKeys::PRISON_TOGGLE_GAMEOBJECT},
    };
    auto& data = Core::State().data;
    for (const auto& entry : order)
    {
        if (!entry.toggle)
            continue;
        const bool unlocked = data.GetLong(UnlockKey(entry.toggle->Type())) > 0;
        entry.toggle->SetIsUnlocked(unlocked);
        // An unlocked toggle is announced on each run until its tutorial step is completed; the
        // bundle carries the toggle's object and the menu's own object.
        if (unlocked && !TutorialController::IsStepCompleted(entry.step))
        {
            Bundle bundle;
            bundle.Set(entry.key, Engine::Ref<Engine::GameObject>(&entry.toggle->gameObject()));
            bundle.Set(BundleKeys::SET_PARENT_POINTER, Engine::Ref<Engine::GameObject>(&gameObject()));
            Messenger::Broadcast(entry.message, bundle);
        }
    }
    UpdateNotifiers();
    InitializeToggles();
    // Drops a send still waiting from an earlier call, so several updates within 0.25 s end in one
    // message, timed from the last of them.
    Cancel("BroadcastInitializeEvent");
    Schedule("BroadcastInitializeEvent", 0.25f, [this] {
        // A toggle the menu lacks goes into the bundle as an empty reference, so all five keys are
        // present and listeners have to test the objects.
        auto object = [](SwitcherElement* toggle) {
            return toggle ? Engine::Ref<Engine::GameObject>(&toggle->gameObject()) : Engine::Ref<Engine::GameObject>();
        };
        Bundle bundle;
        bundle.Set(BundleKeys::PLAYER_CUSTOMS_TOGGLE_GAMEOBJECT, object(_playerCustomsToggle.Get()));
        bundle.Set(BundleKeys::UPGRADES_MAP_TOGGLE_GAMEOBJECT, object(_upgradesMapToggle.Get()));
        bundle.Set(BundleKeys::PRISON_TOGGLE_GAMEOBJECT, object(_prisonToggle.Get()));
        bundle.Set(BundleKeys::ROADMAP_TOGGLE_GAMEOBJECT, object(_roadmapToggle.Get()));
        bundle.Set(BundleKeys::TASKS_TOGGLE_GAMEOBJECT, object(_tasksToggle.Get()));
        Messenger::Broadcast(MessengerKeys::ON_SWITCHER_INITIALIZED, bundle);
    });
}

// Changes the record and lays the menu out at once, without animation. FullTransition uses it when
// its tween is over.
void Switcher::SetActiveToggle(SwitcherElementType type)
{
    Statics().CurrentActiveToggle = type;
    InitializeToggles();
}

// Rebuilds the toggle list, the target sizes and the current toggle from scratch, then applies
// them. It can be repeated at any time and takes the current toggle from the recorded type.
void Switcher::InitializeToggles()
{
    _rtByToggles.clear();
    for (const auto& toggle : Toggles())
        if (auto* t = toggle.Get())
            _rtByToggles.emplace_back(toggle, Engine::Ref<Engine::Ui::RectTransform>(
                                                  t->gameObject().GetComponent<Engine::Ui::RectTransform>()));

    // Used when there is no canvas or the canvas has no scaler; otherwise the width comes from the
    // scaler's reference resolution.
    float width = 720.0f;
    if (auto* canvas = _canvas.Get())
        if (auto* scaler = canvas->gameObject().GetComponent<Engine::Ui::CanvasScaler>())
            width = scaler->referenceResolution().x;
    const float n = static_cast<float>(ToggleCount);
    _togglesData.SwitcherWidth = width;
    _togglesData.MaxToggleScale = {width * _maxToggleWidthPercent, _maxToggleHeight};
    // The large toggle takes its share and the other four split the rest. With a width of 720 and
    // a share of 0.4, the large one is 288 and each small one (720 - 288) / 4 = 108.
    const float small = (width - width * _maxToggleWidthPercent) / (n - 1.0f);
    _togglesData.DefaultSmallToggleScale = {small, _defaultSmallToggleHeight};
    // For the layout with two wide toggles and three small ones: in the same example (720 - 3 *
    // 108) / 2 = 198 for each wide one.
    _togglesData.ToggleMiddleScale = {(width + small * -3.0f) * 0.5f, _toggleMiddleHeight};

    _togglesData.CurrentToggle = {};
    for (const auto& [toggle, rect] : _rtByToggles)
        if (toggle.Get() && toggle->Type() == Statics().CurrentActiveToggle)
        {
            _togglesData.CurrentToggle = {toggle, toggle->Type()};
            break;
        }
    // A current type this menu lacks falls back to the roadmap toggle.
    if (!_togglesData.CurrentToggle.first.Get() && _roadmapToggle.Get())
        _togglesData.CurrentToggle = {Engine::Ref<SwitcherElement>(_roadmapToggle.Get()),
                                      SwitcherElementType::GLOBALMAP};
    SetupTogglesSize();
}

// Sets the sizes directly in one of two layouts. Normally the current toggle is large and the
// others are narrow; in the parallel layout the current toggle and the roadmap both take the
// middle size.
void Switcher::SetupTogglesSize()
{
    SwitcherElement* current = _togglesData.CurrentToggle.first.Get();
    SwitcherElement* roadmap = _roadmapToggle.Get();
    // The roadmap toggle is left out and keeps the background it has.
    if (current && current != roadmap)
        current->SetBackground(_activeIconsBackground);
    // A config set on the menu takes precedence over the one from the context; with neither, the
    // ordinary layout is used.
    const Setups::GlobalConfig* config = _globalConfig ? _globalConfig : Core::Context::GlobalConfig();
    const bool parallel = roadmap && config && config->isSwitcherParallelTransition;
    const float n = static_cast<float>(ToggleCount);
    const Engine::Vector2 middle = _togglesData.ToggleMiddleScale;
    // In the parallel layout the three remaining toggles share what the two wide ones leave: (720
    // - 2 * 198) / 3 = 108 in the example above.
    const float narrow =
        parallel ? (_togglesData.SwitcherWidth - 2.0f * middle.x) / (n - 2.0f) : _togglesData.DefaultSmallToggleScale.x;
    for (const auto& [toggle, rectRef] : _rtByToggles)
    {
        auto* rect = rectRef.Get();
        if (!rect)
            continue;
        if (toggle.Get() == current)
            rect->SetSizeDelta(parallel ? middle : _togglesData.MaxToggleScale);
        else if (parallel && toggle.Get() == roadmap)
            rect->SetSizeDelta(middle);
        else
            rect->SetSizeDelta({narrow, _defaultSmallToggleHeight});
    }
}

// Animates the change to another toggle and activates it at the end, not at the start. Calls made
// while a change is running are ignored, so a quick second tap cannot start a competing tween.
void Switcher::FullTransition(SwitcherElement& newToggle)
{
    if (_isAnimate)
        return;
    SwitcherElement* current = _togglesData.CurrentToggle.first.Get();
    // Choosing the current toggle again does nothing, except for the roadmap, which is activated
    // once more so that ShowRoadmap can close dialogs or switch the map's view.
    if (current && newToggle.Type() == current->Type())
    {
        if (newToggle.Type() == SwitcherElementType::GLOBALMAP)
            if (auto* roadmap = _roadmapToggle.Get())
            {
                roadmap->InvokeOnActivate();
                roadmap->PlayClickAnimation();
            }
        return;
    }
    _isAnimate = true;
    if (current && Statics().CurrentActiveToggle != SwitcherElementType::GLOBALMAP)
        current->SetBackground(_deactiveIconsBackground);
    _sequence.Kill();
    _sequence = Engine::Tweens::NewSequence();
    auto* newRect = newToggle.gameObject().GetComponent<Engine::Ui::RectTransform>();
    auto* currentRect = current ? current->gameObject().GetComponent<Engine::Ui::RectTransform>() : nullptr;
    // Both tweens are joined with the same duration and linear easing, so one toggle gains width
    // as the other gives it up. Going between 288 and 108, both are 198 wide halfway and the row's
    // total stays the same.
    if (currentRect)
        _sequence.Join(
            Engine::Tweens::SizeDelta(*currentRect, _togglesData.DefaultSmallToggleScale, _transitionDuration)
                .SetEase(Engine::Ease::Linear));
    if (newRect)
        _sequence.Join(Engine::Tweens::SizeDelta(*newRect, _togglesData.MaxToggleScale, _transitionDuration)
                           .SetEase(Engine::Ease::Linear));
    // The callback holds references instead of raw pointers and tests them, since the menu or the
    // toggle may be gone when the tween ends.
    Engine::Ref<Switcher> self(this);
    Engine::Ref<SwitcherElement> target(&newToggle);
    _sequence.OnComplete([self, target] {
        Switcher* menu = self.Get();
        SwitcherElement* toggle = target.Get();
        if (!menu || !toggle)
            return;
        const SwitcherElementType type = toggle->Type();
        // On the global map the menu stays in use for these types and is laid out again for the
        // new toggle. In the other cases only the record and the road map state are set, and this
        // menu is not laid out again.
        if (Core::Context::SceneManager::CurrentScene() == SCENES_TYPE::GLOBAL_MAP &&
            type != SwitcherElementType::PRISON && type != SwitcherElementType::TASKS)
            menu->SetActiveToggle(type);
        else
        {
            Statics().CurrentActiveToggle = type;
            GlobalMap::GlobalMapScene::SetRoadMapState(type);
        }
        // The flag is cleared and the type recorded before activation, because the handler may
        // load another scene, whose menu reads the record.
        menu->_isAnimate = false;
        toggle->InvokeOnActivate();
    });
}

// From another scene this only loads the global map; the dialog is not opened by the same call. On
// the global map other dialogs are hidden first, so the customization dialog does not open on top
// of them.
void Switcher::ShowPlayerCustoms()
{
    if (Core::Context::SceneManager::CurrentScene() != SCENES_TYPE::GLOBAL_MAP)
    {
        Core::Context::SceneManager::LoadScene(SCENES_TYPE::GLOBAL_MAP);
        return;
    }
    if (auto* dialogs = GlobalMap::GlobalMapServices::Dialogs())
    {
        dialogs->HideAllDialogs();
        dialogs->ShowPlayerCustomizationDialog();
    }
}

void Switcher::ShowUpgradesMap() { Core::Context::SceneManager::LoadScene(SCENES_TYPE::UPGRADES_MAP); }

// Does one thing per call, in this order: return to the global map, close the open dialogs, or
// change the map's scene type. With a dialog open, a first activation closes it and only the next
// one reaches the canvas.
void Switcher::ShowRoadmap()
{
    if (Core::Context::SceneManager::CurrentScene() != SCENES_TYPE::GLOBAL_MAP)
    {
        Core::Context::SceneManager::LoadScene(SCENES_TYPE::GLOBAL_MAP);
        return;
    }
    if (auto* dialogs = GlobalMap::GlobalMapServices::Dialogs(); dialogs && dialogs->HasActiveDialogs())
    {
        dialogs->HideAllDialogs();
        return;
    }
    if (auto* canvas = GlobalMapCanvas::Instance())
        canvas->ChangeSceneType();
}

void Switcher::ShowPrison() { Core::Context::SceneManager::LoadScene(SCENES_TYPE::HALL); }

// The scene depends on the current location, so it is looked up at each activation. With no
// location the player stays in the present scene and a warning is logged.
void Switcher::ShowTasksLocation()
{
    const SCENES_TYPE location = LocationUpgradesUtils::GetCurrentLocation();
    if (location == SCENES_TYPE::NONE)
    {
        Engine::Log::Warning("[Switcher] no dream location in the current season: nothing to load");
        return;
    }
    Core::Context::SceneManager::LoadScene(location);
}
