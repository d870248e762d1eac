#pragma once
// The vampire castle's dressing: the chandelier swings faster once the big bat is bought, and the window light
// comes on when both windows are.
#include "ApplicationLibrary/Common/Bundle.h"
#include "Engine/FrameAnimator.h"
#include "Engine/Object.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/LocationUpgrades/UpgradeLocationController.h"

class VampireCastleLocationController : public UpgradeLocationController
{
public:
    static constexpr float FreeChandelierSpeed = 0.55f;
    static constexpr float WindowLightFadingDuration = 1.0f;

    void Initialize() override;
    void RefreshChandelierSpeed(bool restartAnimation);
    void ActivateWindowLightIfNeed(bool animated);
    void SetActiveWindowLight(bool isActive, bool animated);
    /// The purchase message: a record of the big bat or a window refreshes its part; none changes nothing.
    void OnLocationUpgradePurchased(CodeBase::ApplicationLibrary::Common::Bundle bundle);

    // Scene data.
    Engine::Ref<Engine::FrameAnimator> _chandelier;
    Engine::Ref<Engine::SpriteRenderer> _windowsLight;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
