#pragma once
// The bottom menu of the meta scenes: five toggles (inventory, upgrades map, world map, hall, dream location).
// The current screen's toggle is drawn wide; a tap on an unlocked toggle animates the widths, then runs its
// action; a locked one answers with a "closed" message. Each toggle may show a notification dot.
#include <utility>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/ConfigLoader.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Tweens.h"
#include "Scripts/UI/SwitcherElementType.h"

namespace Engine::Ui
{
class RectTransform;
}
class SwitcherElement;
class SwitcherElementMap;
namespace Setups
{
struct GlobalConfig;
}

class Switcher : public Engine::Behaviour
{
public:
    /// The bottom menu of the current scene, null in scenes without it.
    static Switcher* Instance();

    /// State that outlives the scene.
    struct State
    {
        /// The wide toggle of the menu; kept across scene loads.
        SwitcherElementType CurrentActiveToggle = SwitcherElementType::GLOBALMAP;
    };
    static State& Statics();
    static SwitcherElementType CurrentActiveToggle() { return Statics().CurrentActiveToggle; }
    static void SetCurrentActiveToggle(SwitcherElementType value) { Statics().CurrentActiveToggle = value; }
    /// Back to the class defaults (the state only when a session's game state exists; a new one has them).
    static void ResetForTests();
    /// The configuration that picks the parallel layout: the context's unless one is set (tests, tools).
    static void SetGlobalConfig(const Setups::GlobalConfig* config) { _globalConfig = config; }

    /// The data-store key whose positive value unlocks the toggle; empty for the always open roadmap toggle.
    static const char* UnlockKey(SwitcherElementType type);

    struct TogglesData
    {
        std::pair<Engine::Ref<SwitcherElement>, SwitcherElementType> CurrentToggle{};
        float SwitcherWidth = 0.0f;
        Engine::Vector2 MaxToggleScale{};
        Engine::Vector2 ToggleMiddleScale{};
        Engine::Vector2 DefaultSmallToggleScale{};
    };

    // Scene data.
    Engine::Ref<Engine::Ui::RectTransform> _canvas;
    float _transitionDuration = 0.25f;
    float _maxToggleWidthPercent = 0.32f;
    float _maxToggleHeight = 150.0f;
    float _toggleMiddleHeight = 150.0f;
    float _defaultSmallToggleHeight = 130.0f;
    Engine::Ref<SwitcherElement> _playerCustomsToggle;
    Engine::Ref<SwitcherElement> _upgradesMapToggle;
    Engine::Ref<SwitcherElementMap> _roadmapToggle;
    Engine::Ref<SwitcherElement> _prisonToggle;
    Engine::Ref<SwitcherElement> _tasksToggle;
    Engine::SpriteRef _activeIconsBackground;
    Engine::SpriteRef _deactiveIconsBackground;

    Engine::Ui::RectTransform* Canvas() const { return _canvas.Get(); }
    SwitcherElement* CurrentToggle() const { return _togglesData.CurrentToggle.first.Get(); }
    SwitcherElement* RoadmapToggle() const;
    const TogglesData& togglesData() const { return _togglesData; }
    bool isAnimating() const { return _isAnimate; }

    /// Recomputes the notification dots (shown only on unlocked toggles).
    void UpdateNotifiers();
    /// Re-reads the unlock keys, announces newly open toggles to the tutorial, refreshes and lays out.
    void UpdateSwitherElements();
    void SetActiveToggle(SwitcherElementType type);
    /// The animated switch to the toggle; ignored while a switch runs.
    void FullTransition(SwitcherElement& newToggle);
    void InitializeToggles();
    void ReturnAnimateState() { _isAnimate = false; }

    // The toggles' actions.
    void ShowPlayerCustoms();
    void ShowUpgradesMap();
    void ShowRoadmap();
    void ShowPrison();
    void ShowTasksLocation();

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Ref<SwitcherElement>> Toggles() const;
    void SetupTogglesSize();
    void BindActions(bool bind);

    std::vector<std::pair<Engine::Ref<SwitcherElement>, Engine::Ref<Engine::Ui::RectTransform>>> _rtByToggles;
    Engine::Sequence _sequence;
    bool _isAnimate = false;
    TogglesData _togglesData;
    static inline const Setups::GlobalConfig* _globalConfig = nullptr;
};
