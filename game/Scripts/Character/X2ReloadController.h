#pragma once
// The HUD's x2 button: each press throws one extra volley and spends one share of a gauge that refills over
// time. An empty gauge switches the button off until it is full again.
#include <cstdint>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Button;
class Image;
} // namespace Engine::Ui

class X2ReloadController : public Engine::Behaviour
{
public:
    void Touch();
    /// Tweens the gauge back to full over (1 - fill) x _reloadingTime s, linear; activates the button when done.
    void RefreshFilling();
    void ActivateBtn();
    void DeactivateBtn();
    void InitializeReload();

    // Scene data.
    void SetParts(Engine::Ui::Image* slider, Engine::Ui::Button* button);
    void SetReloadingTime(float seconds) { _reloadingTime = seconds; }
    void SetCountTouches(float count) { _countTouches = count; }
    void SetLastTicksActivation(int64_t ticks) { _lastTicksActivation = ticks; }

    float oneTapCost = 0.125f;
    float Fill() const;

protected:
    void OnBegin() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Ui::Image> _slider;
    Engine::Ref<Engine::Ui::Button> _btnClick;
    float _reloadingTime = 8.0f;
    float _countTouches = 8.0f;
    int64_t _lastTicksActivation = 0;
    bool _subscribed = false;
};
