#include "Scripts/City/EnergyShieldController.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/Utils/CitiesUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Utils::CitiesUtils;

void EnergyShieldController::SetRenderers(Engine::SpriteRenderer* shield, Engine::SpriteRenderer* cells)
{
    _shieldRenderer = shield;
    _cellsSpriteRenderer = cells;
}

void EnergyShieldController::SetIsProtect(bool value)
{
    _isProtect = value;
    if (auto* shield = _shieldRenderer.Get())
        shield->SetEnabled(value);
    if (auto* cells = _cellsSpriteRenderer.Get())
        cells->SetEnabled(value);
}

void EnergyShieldController::OnEnable()
{
    if (_listening)
        return;
    Messenger::AddListener(MessengerKeys::HIT_MAIN_HOUSE,
                           Messenger::BroadcastHandler(this, &EnergyShieldController::OnHit));
    Messenger::AddListener(MessengerKeys::HOUSE_DESTROY,
                           Messenger::BroadcastHandler(this, &EnergyShieldController::OnHouseDestroy));
    _listening = true;
}

void EnergyShieldController::OnDisable()
{
    if (!_listening)
        return;
    Messenger::RemoveListener(MessengerKeys::HIT_MAIN_HOUSE,
                              Messenger::BroadcastHandler(this, &EnergyShieldController::OnHit));
    Messenger::RemoveListener(MessengerKeys::HOUSE_DESTROY,
                              Messenger::BroadcastHandler(this, &EnergyShieldController::OnHouseDestroy));
    _listening = false;
}

void EnergyShieldController::OnBegin()
{
    SetIsProtect(!CitiesUtils::IsActiveMainHouseForDMG());
    if (auto* cells = _cellsSpriteRenderer.Get())
    {
        auto color = cells->color();
        color.a = _cellsMinAlpha;
        cells->SetColor(color);
    }
}

void EnergyShieldController::OnHit()
{
    auto* cells = _cellsSpriteRenderer.Get();
    if (!cells)
        return;
    Engine::Tweens::Kill(*cells);
    const float half = _cellsDuration * 0.5f;
    const float minAlpha = _cellsMinAlpha;
    Engine::Tweens::Fade(*cells, _cellsMaxAlpha, half)
        .OnComplete([ref = Engine::Ref<Engine::SpriteRenderer>(cells), minAlpha, half] {
            if (auto* c = ref.Get())
                Engine::Tweens::Fade(*c, minAlpha, half);
        });
}

void EnergyShieldController::OnHouseDestroy()
{
    if (!CitiesUtils::IsActiveMainHouseForDMG() || CitiesUtils::IsMainHouseDestroyed())
        return;
    City::PlaySound(transform(), SoundType::SHIELD_BREAK, 0.8f, 1.0f);
    SetIsProtect(false);
}
