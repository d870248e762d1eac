#pragma once
// The bottom menu of a scene. Until the menu exists no scene places one, so Instance is null; a placed menu's
// UpdateNotifiers only counts its calls (the notification dots come with the menu).
#include "Engine/Behaviour.h"

class Switcher : public Engine::Behaviour
{
public:
    /// The bottom menu of the current scene, null in scenes without it.
    static Switcher* Instance();

    /// Recomputes the notification dots of the menu's buttons.
    void UpdateNotifiers();
    int updateNotifiersCount() const { return _updateNotifiersCount; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    int _updateNotifiersCount = 0;
};
