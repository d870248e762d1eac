#pragma once
// The bottom menu of a scene. Until the menu exists no scene places one, so Instance is null; a placed menu's
// UpdateNotifiers only counts its calls (the notification dots come with the menu).
#include "Engine/Behaviour.h"
#include "Scripts/UI/SwitcherElementType.h"

class Switcher : public Engine::Behaviour
{
public:
    /// The bottom menu of the current scene, null in scenes without it.
    static Switcher* Instance();

    /// State that outlives the scene.
    struct State
    {
        /// The wide tab of the menu; kept across scene loads.
        SwitcherElementType CurrentActiveToggle = SwitcherElementType::GLOBALMAP;
    };
    static State& Statics();
    static SwitcherElementType CurrentActiveToggle() { return Statics().CurrentActiveToggle; }
    static void SetCurrentActiveToggle(SwitcherElementType value) { Statics().CurrentActiveToggle = value; }
    static void ResetForTests() { Statics() = State{}; }

    /// Re-reads the unlocked tabs (the tabs come with the menu).
    void UpdateSwitherElements() {}
    /// Recomputes the notification dots of the menu's buttons.
    void UpdateNotifiers();
    int updateNotifiersCount() const { return _updateNotifiersCount; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    int _updateNotifiersCount = 0;
};
