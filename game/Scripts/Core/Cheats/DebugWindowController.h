#pragma once
// The game's debug menu: fills the cheats panel's "General" tab with the developer commands. Built only when
// the global configuration's debug flag is set; otherwise nothing of it appears.
#include "Engine/Behaviour.h"
#include "Engine/Delegate.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

namespace Engine::Ui
{
class Button;
class Text;
} // namespace Engine::Ui

namespace Core::Cheats
{
struct DebugWindowControllerDef
{
    /// The scene's button that opens the panel.
    Engine::Ui::Button* debugButton = nullptr;
    /// The on-screen performance monitor to create; none: its button does nothing.
    Engine::Template monitorOriginal;
    /// Shows the current level.
    Engine::Ui::Text* currentLevel = nullptr;
};

class DebugWindowController : public Engine::Behaviour
{
public:
    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        /// The controller that built the panel, or none.
        Engine::Ref<DebugWindowController> _instance;
    };
    static State& Own();

    static constexpr const char* TabName = "General";
    static constexpr const char* MonitorCaption = "Open/close frame-rate monitor";

    explicit DebugWindowController(const DebugWindowControllerDef& def = {});

    /// Opens the panel when a controller built it; otherwise does nothing.
    static void Show();
    void Initialize();

    /// The monitor made from the template, or null.
    Engine::GameObject* monitor() const { return _monitor.Get(); }
    Engine::Ui::Text* currentLevel() const { return _currentLevel.Get(); }

protected:
    void OnBegin() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SwitchMonitor();
    static void SpawnWhiteMembers();
    static void DestroyAllHouses();
    static void ResetSkillsCooldown();

    Engine::Ref<Engine::Ui::Button> _debugButton;
    Engine::Template _monitorOriginal;
    Engine::Ref<Engine::Ui::Text> _currentLevel;
    Engine::Ref<Engine::GameObject> _monitor;
    Engine::Delegate<void()> _showHandler{&DebugWindowController::Show};
};
} // namespace Core::Cheats
