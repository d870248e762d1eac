#pragma once
// The heads-up canvas of the attack scene and the hall: binds its buttons, shows or hides the panels that belong
// to its scene, makes the money counter reappear on every hit, and keeps the world points of the money and
// premium-money counters (the end of money pick-ups).
#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Scripts/Core/SCENES_TYPE.h"

namespace Engine::Ui
{
class Button;
}
class ResourceCounter;

/// What a scene builder hands the canvas (the editor fields). Every reference may be left empty.
struct CanvasLocationControllerDef
{
    SCENES_TYPE scene = SCENES_TYPE::HOME;
    Engine::GameObject* playerSkillsPanel = nullptr;
    Engine::GameObject* boosterPanel = nullptr;
    Engine::GameObject* topPanel = nullptr;
    Engine::Ui::Button* btnRebirth = nullptr;
    Engine::Ui::Button* btnPremShop = nullptr;
    ResourceCounter* moneyCounter = nullptr;
    Engine::Ui::Button* btnDebug = nullptr;
    Engine::GameObject* boostersRightPanel = nullptr;
    Engine::Ui::Button* settingsButton = nullptr;
    Engine::Ui::Button* playerCustomizationButton = nullptr;
    Engine::GameObject* blackOutDialogsWithoutCounters = nullptr;
};

class CanvasLocationController : public Engine::Behaviour
{
public:
    /// World positions of the money and premium-money counter icons, written by the counters themselves.
    static constexpr const char* DelayedOnBossLevelLoadedTimer = "DelayedOnBossLevelLoaded";
    /// Seconds of game time between the canvas's start and the boss-level announcement.
    static constexpr float BossLevelLoadedDelay = 0.25f;

    explicit CanvasLocationController(const CanvasLocationControllerDef& def = {});

    /// Clears the city's saved house states, replays the city change and lays the canvas out again.
    void Rebirth();
    /// Moves the skills panel to the left edge when no real dream catcher is worn, then DeactivateScenePanels().
    void ReinitializeCanvas();
    /// Shows and hides the panels that belong to this canvas's scene.
    void DeactivateScenePanels();
    /// Shows the boosters and skills panels, hides the premium-shop button.
    void CheckMainTutorCompleted();
    void OpenShop();
    /// Back to the attack scene.
    void CloseScene();
    /// The debug dialog of the container tagged "DialogsContainer"; nothing without the debug switch.
    void OpenDebugWindows();
    /// The debug dialog of the dialogs canvas's container; nothing without the debug switch.
    void ShowDebugDialog();
    void TurnOnWindowBlackOut() { SetWindowBlackOut(true); }
    void TurnOffWindowBlackOut() { SetWindowBlackOut(false); }
    void SetWindowBlackOut(bool state);
    /// Announces ON_BOSS_LEVEL_LOADED with the player-customisation button's object.
    void DelayedOnBossLevelLoaded();

    SCENES_TYPE scene() const { return _scene; }
    Engine::Ui::Button* btnDebug() const { return _btnDebug.Get(); }
    ResourceCounter* moneyCounter() const { return _moneyCounter.Get(); }

    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        Engine::Vector3 MoneyCounter{};
        Engine::Vector3 PremMoneyCounter{};
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();

protected:
    void OnEnable() override;
    void OnBegin() override;
    void OnDisable() override;

private:
    void OnHitHouse();
    void PlayTapSound();

    SCENES_TYPE _scene;
    Engine::Ref<Engine::GameObject> _playerSkillsPanel;
    Engine::Ref<Engine::GameObject> _boosterPanel;
    Engine::Ref<Engine::GameObject> _topPanel;
    Engine::Ref<Engine::Ui::Button> _btnRebirth;
    Engine::Ref<Engine::Ui::Button> _btnPremShop;
    Engine::Ref<ResourceCounter> _moneyCounter;
    Engine::Ref<Engine::Ui::Button> _btnDebug;
    Engine::Ref<Engine::GameObject> _boostersRightPanel;
    Engine::Ref<Engine::Ui::Button> _settingsButton;
    Engine::Ref<Engine::Ui::Button> _playerCustomizationButton;
    Engine::Ref<Engine::GameObject> _blackOutDialogsWithoutCounters;
    bool _listening = false;
};
