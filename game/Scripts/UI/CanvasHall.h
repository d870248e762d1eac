#pragma once
// The hall's scene canvas: the home button back to the attack, and on start the hall's interstitial request
// and screen event.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Button;
}

class CanvasHall : public Engine::Behaviour
{
public:
    // Scene data.
    Engine::Ref<Engine::Ui::Button> _homeButton;

    /// The home button: loads the attack scene.
    void GoHome();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBegin() override;
};
