/*
 * Sets the castle's chandelier speed and window light from the purchased upgrades, once at
 * creation without animation and again whenever a purchase message arrives. Both paths go through
 * the same refresh methods, which read the purchase state afresh instead of trusting the message,
 * so the message only decides which part to refresh. The flag passed along separates the quiet
 * first setup from the animated reaction. The listener is held only between enable and disable.
 */
#include "Scripts/LocationUpgrades/VampireCastleLocationController.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Scripts/Entities/LocationUpgrade.h"
#include "Scripts/Utils/LocationUpgradesUtils.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

bool Bought(LocationUpgradeType type) { return LocationUpgradesUtils::IsPurchased(type, SCENES_TYPE::VAMPIRE); }
} // namespace

void VampireCastleLocationController::OnCreate() { Initialize(); }

void VampireCastleLocationController::Initialize()
{
    RefreshChandelierSpeed(false);
    ActivateWindowLightIfNeed(false);
}

void VampireCastleLocationController::OnEnable()
{
    // OnDisable builds its handler from the same object and method, so the two calls must be
    // changed together or the removal no longer matches.
    Messenger::AddListener(
        MessengerKeys::ON_LOCATION_UPGRADED,
        Messenger::BroadcastBundleHandler(this, &VampireCastleLocationController::OnLocationUpgradePurchased));
}

void VampireCastleLocationController::OnDisable()
{
    Messenger::RemoveListenerSafe(
        MessengerKeys::ON_LOCATION_UPGRADED,
        Messenger::BroadcastBundleHandler(this, &VampireCastleLocationController::OnLocationUpgradePurchased));
}

void VampireCastleLocationController::RefreshChandelierSpeed(bool restartAnimation)
{
    Engine::FrameAnimator* chandelier = _chandelier.Get();
    if (!chandelier)
        return;
    // Replaying the current state from 0 makes the purchase visible at once; the first setup skips
    // this and only sets the speed.
    if (restartAnimation)
    {
        const std::string state = chandelier->currentState();
        chandelier->Play(state, 0.0f);
    }
    chandelier->SetSpeed(Bought(LocationUpgradeType::BIG_BAT) ? 1.0f : FreeChandelierSpeed);
}

void VampireCastleLocationController::ActivateWindowLightIfNeed(bool animated)
{
    // With just one of the two windows bought this passes false, so the light stays off until the
    // second purchase.
    SetActiveWindowLight(Bought(LocationUpgradeType::WINDOW_1) && Bought(LocationUpgradeType::WINDOW_2), animated);
}

void VampireCastleLocationController::SetActiveWindowLight(bool isActive, bool animated)
{
    Engine::SpriteRenderer* light = _windowsLight.Get();
    if (!light)
        return;
    // Alpha drops to 0 before the object is activated, so the light never shows at full strength
    // before the fade. Switching off has no fade, even when animated is true.
    if (animated && isActive)
    {
        Engine::Color color = light->color();
        color.a = 0.0f;
        light->SetColor(color);
        light->gameObject().SetActive(true);
        Engine::Tweens::Fade(*light, 1.0f, WindowLightFadingDuration);
        return;
    }
    light->gameObject().SetActive(isActive);
}

void VampireCastleLocationController::OnLocationUpgradePurchased(Bundle bundle)
{
    const LocationUpgrade* upgrade = bundle.Get<const LocationUpgrade*>(BundleKeys::PURCHASED_UPGRADE);
    if (!upgrade)
        return;
    switch (upgrade->Type())
    {
    case LocationUpgradeType::BIG_BAT:
        RefreshChandelierSpeed(true);
        break;
    case LocationUpgradeType::WINDOW_1:
    case LocationUpgradeType::WINDOW_2:
        ActivateWindowLightIfNeed(true);
        break;
    default:
        break;
    }
}
