/*
 * Builds the cheats panel when the configuration's debug flag is on and fills it with commands for
 * resources, progress, houses and skills. OnBegin checks the flag and calls Initialize, which
 * records this controller as the instance, initializes Cheats and adds the sections; Show opens
 * the panel only while that instance exists. The monitor command captures a Ref to the controller,
 * while the others call static helpers or look up components in the active scene.
 */
#include "Scripts/Core/Cheats/DebugWindowController.h"

#include <string>

#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Boosters/BoosterEntity.h"
#include "Scripts/Character/Skills/UISkillsController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/Core/Cheats/Cheats.h"
#include "Scripts/Core/Cheats/CheatsSection.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Utils/GlobalMapUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace Core::Cheats
{
DebugWindowController::State& DebugWindowController::Own() { return Core::State().debugWindow; }

DebugWindowController::DebugWindowController(const DebugWindowControllerDef& def)
    : _debugButton(def.debugButton), _monitorOriginal(def.monitorOriginal), _currentLevel(def.currentLevel)
{
}

void DebugWindowController::OnBegin()
{
    if (Setups::GlobalConfig::Current().IsDebugActive)
        Initialize();
}

void DebugWindowController::OnEnable()
{
    // The stored _showHandler serves for both adding and removing, so OnDisable takes off the same
    // delegate and enabling again does not stack up listeners.
    if (auto* button = _debugButton.Get())
        button->onClick.AddListener(_showHandler);
}

void DebugWindowController::OnDisable()
{
    if (auto* button = _debugButton.Get())
        button->onClick.RemoveListener(_showHandler);
}

void DebugWindowController::OnDestroy()
{
    // Own() lives in the game state, which may be dropped before this object is destroyed.
    if (!Core::HasState())
        return;
    if (Own()._instance == this)
        Own()._instance.Reset();
    Cheats::DeInitialize();
}

void DebugWindowController::Show()
{
    if (Core::HasState() && Own()._instance)
        Cheats::Show();
}

void DebugWindowController::Initialize()
{
    Own()._instance = this;
    if (auto* label = _currentLevel.Get())
        label->SetText("Current LVL: " + std::to_string(::Utils::GlobalMapUtils::CurrentLevelGlobalId()));
    Cheats::Initialize(transform(), true);
    // Without an initialized panel there are no sections to fill, so the GetSection calls below
    // are not reached.
    if (!Cheats::IsInitialized())
        return;

    // The button may outlive the controller, so it holds a Ref and does nothing once the
    // controller is gone.
    Engine::Ref<DebugWindowController> self(this);
    Cheats::GetSection("Stats monitor", TabName)->CreateButton(MonitorCaption, [self] {
        if (auto* controller = self.Get())
            controller->SwitchMonitor();
    });
    Cheats::GetSection("Progress", TabName)->CreateButton("Clear progress", [] {
        if (auto* store = Core::Context::DataHelper())
            store->AllClear();
    });

    CheatsSection* resources = Cheats::GetSection("Resources change value", TabName);
    resources->CreateButtonFloat("Money", [](float value) { ::Utils::ResourcesUtils::SetMoney(value); });
    resources->AddLineBreaker();
    resources->CreateButtonFloat("Stars", [](float value) { ::Utils::ResourcesUtils::SetStars(value); });
    resources->AddLineBreaker();
    resources->CreateButtonFloat("Dreams", [](float value) { ::Utils::ResourcesUtils::SetDreams(value); });
    resources->AddLineBreaker();
    resources->CreateButton("Add +1 every booster", [] {
        BoosterEntity::BoosterCounter::Add(BoosterType::RAVEN, 1);
        BoosterEntity::BoosterCounter::Add(BoosterType::MULTISHOTS, 1);
        BoosterEntity::BoosterCounter::Add(BoosterType::EYE, 1);
    });

    CheatsSection* level = Cheats::GetSection("Current level", TabName);
    level->CreateButton("Spawn white members to EVERY house", &DebugWindowController::SpawnWhiteMembers);
    level->CreateButton("Destroy all houses", &DebugWindowController::DestroyAllHouses);

    Cheats::GetSection("Skills", TabName)
        ->CreateButton("Reset skills cooldown", &DebugWindowController::ResetSkillsCooldown);
}

void DebugWindowController::SwitchMonitor()
{
    // A monitor destroyed elsewhere, or already on its way out, counts as closed, so the press
    // opens a new one instead of destroying the old one twice.
    if (auto* existing = _monitor.Get(); existing && !existing->IsDestroying())
    {
        Engine::Destroy(existing);
        _monitor.Reset();
        return;
    }
    if (!_monitorOriginal)
    {
        Engine::Log::Warning("[DebugWindowController] No monitor template: nothing to open");
        return;
    }
    _monitor = &Engine::Instantiate(_monitorOriginal);
}

namespace
{
// Gives an empty list when no scene is active, so the commands built on it then do nothing.
template <class T> std::vector<T*> SceneComponents()
{
    auto* scene = Engine::Scenes().activeScene();
    return scene ? scene->FindComponents<T>() : std::vector<T*>{};
}
} // namespace

void DebugWindowController::SpawnWhiteMembers()
{
    // Looked up at each call: a house may fall or the scene change between two presses.
    for (auto* house : SceneComponents<HouseController>())
        house->TestInviteWhiteHuman();
}

void DebugWindowController::DestroyAllHouses()
{
    // The hit equals the house's maximum health, so it is enough whatever health the house has
    // left up to that maximum.
    for (auto* house : SceneComponents<HouseController>())
        house->MakeHitDamage(house->GetMaxHP(), DMG_PLACE::FIREBALL);
}

void DebugWindowController::ResetSkillsCooldown()
{
    for (auto* skill : SceneComponents<UISkillsController>())
        skill->ResetSkill();
}
} // namespace Core::Cheats
