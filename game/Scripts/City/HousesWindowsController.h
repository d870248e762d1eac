#pragma once
// The window lights of a house (or tower): they go dark in steps as it loses HP, and blink when it is hit. The
// lights are existing objects switched on and off; a blink runs at most once at a time and is rate-limited.
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Object.h"
#include "Engine/Tweens.h"

namespace Engine
{
class GameObject;
class SpriteRenderer;
} // namespace Engine
namespace Setups
{
class BuildingWindowsConfig;
}
class Lantern;

class HousesWindowsController : public Engine::Behaviour
{
public:
    using TweenCallback = std::function<void()>;
    /// Seconds of the dark phase of one blink.
    static constexpr float BlinkDuration = 0.1f;

    /// Scene data: the blinking and step settings (a house needs them; a tower may go without), the lights (lit =
    /// active) and the dark blocks shown when no light is left.
    void SetConfig(std::shared_ptr<const Setups::BuildingWindowsConfig> config);
    void SetWindows(std::vector<Engine::GameObject*> windows, Engine::GameObject* windowsBlocks);

    /// Darkens the windows for a dark share in [0, 1] (outside counts as 1): with a config one step at most per
    /// call, a heal never lowers the step. Ignored while a blink runs.
    void UpdateWindowsLight(float hidingWindowsPercent, bool withBlocks, bool onStart);
    /// Switches off the first `hidingWindowsCount` windows (shuffled first when the config says so); each lit one
    /// raises OnTurnOffWindowLight unless onStart. The blocks show when no light is left.
    void UpdateWindowsArray(int hidingWindowsCount, bool onStart);
    /// A blink sequence, then onComplete. Dropped (onComplete never runs) while a blink runs; during the cooldown,
    /// on a failed chance or without a config, onComplete runs at once.
    void BlinkIfPossible(TweenCallback onComplete);
    void TurnOffAllWindows(bool setBlocks);
    void TurnOnAllWindows();
    void TurnOnAllWindows(bool removeBlocks);
    void SetWindowBlockState(bool isBlockActive);
    /// Orders the windows by a whole random key in [0, window count) each.
    void ShuffleWindowsArray();
    void CooldownExpired() { _cooldownExpired = true; }
    /// Windows, blocks and lantern above the house sprite (addend 5).
    void FixLayerOrders(Engine::SpriteRenderer& house, Lantern* lanterns);

    /// Raised for every lit window that goes dark outside the start-up.
    Engine::Event<> OnTurnOffWindowLight;

    int WindowsCount() const { return static_cast<int>(_windows.size()); }
    int LitWindowsCount() const;
    bool IsBlinking() const { return _isBlinking; }
    bool IsCooldownExpired() const { return _cooldownExpired; }
    int CurrentStep() const { return _currentStep; }
    bool BlocksShown() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ComputeWindowsInStep();
    void BlinkOff();
    void BlinkOn();
    void OnBlinkCompleted(const TweenCallback& onComplete);

    std::shared_ptr<const Setups::BuildingWindowsConfig> _config;
    std::vector<Engine::Ref<Engine::GameObject>> _windows;
    Engine::Ref<Engine::GameObject> _windowsBlocks;
    int _windowsInStep = 0;
    int _currentStep = 1;
    Engine::Sequence _blinkSequence;
    bool _cooldownExpired = true;
    std::vector<Engine::Ref<Engine::GameObject>> _blinkingWindows;
    bool _isBlinking = false;
};
