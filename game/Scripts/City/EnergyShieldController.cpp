/*
 * Keeps the flag that makes a house refuse hits and drives the visuals that go with it.
 * HouseController reads the flag through IsProtect and broadcasts HIT_MAIN_HOUSE for a refused
 * hit, which flashes the cells here; each HOUSE_DESTROY makes the controller test whether the
 * protection ends. The nested render module owns the looping and one-shot tweens on the shield's
 * material. SetRenderers has to run before OnCreate, because the module is built there from the
 * shield renderer.
 */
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

// The flag changes even when a renderer is absent, so protection does not depend on the visuals.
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
    // The flag keeps a repeated enable from registering the handlers twice, which would run each
    // of them twice per broadcast.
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
    // Protection starts from the state of the city, so a scene entered with only the main house
    // left begins without a shield.
    SetIsProtect(!CitiesUtils::IsActiveMainHouseForDMG());
    if (auto* cells = _cellsSpriteRenderer.Get())
    {
        auto color = cells->color();
        // The cells start at the resting alpha to which every flash returns.
        color.a = _cellsMinAlpha;
        cells->SetColor(color);
    }
}

void EnergyShieldController::OnHit()
{
    auto* cells = _cellsSpriteRenderer.Get();
    if (!cells)
        return;
    // A hit during a flash drops the old sequence, so two fades never compete for the same alpha.
    _cellsSequence.Kill();
    // The flash splits evenly: a duration of 0.3 s gives 0.15 s up to the maximum alpha and 0.15 s
    // back.
    const float half = _cellsDuration * 0.5f;
    _cellsSequence = Engine::Tweens::NewSequence();
    _cellsSequence.Append(Engine::Tweens::Fade(*cells, _cellsMaxAlpha, half).SetEase(Engine::Ease::Linear));
    _cellsSequence.Append(Engine::Tweens::Fade(*cells, _cellsMinAlpha, half).SetEase(Engine::Ease::Linear));
    // Both fades are linear so that this ease alone shapes the flash as a whole.
    _cellsSequence.SetEase(_cellsEase);
    _cellsSequence.SetTarget(Engine::TweenTarget::Of(*cells));
}

void EnergyShieldController::OnHouseDestroy()
{
    // Two cases leave the shield alone: other houses still stand, so the main one cannot be
    // damaged yet, or the house that just fell was the main one itself.
    if (!CitiesUtils::IsActiveMainHouseForDMG() || CitiesUtils::IsMainHouseDestroyed())
        return;
    City::PlaySound(transform(), SoundType::SHIELD_BREAK, 0.8f, 1.0f);
    if (_energyShieldRenderModule)
        _energyShieldRenderModule->Break();
    SetIsProtect(false);
}

void EnergyShieldController::OnCreate()
{
    // Without a shield renderer there is no module, which is why Sway, Glitch and OnHouseDestroy
    // test the pointer first.
    if (auto* shield = _shieldRenderer.Get())
        _energyShieldRenderModule =
            std::make_unique<EnergyShieldRenderModule>(shield->material(), *shield, _moduleSettings);
}

void EnergyShieldController::OnDestroy()
{
    _cellsSequence.Kill();
    _energyShieldRenderModule.reset();
}

void EnergyShieldController::Sway()
{
    if (_energyShieldRenderModule)
        _energyShieldRenderModule->Sway();
}

void EnergyShieldController::Glitch()
{
    if (_energyShieldRenderModule)
        _energyShieldRenderModule->Glitch();
}

using RenderModule = EnergyShieldController::EnergyShieldRenderModule;

// The settings are copied, so later changes to them do not reach a built module. The glitch time
// is halved once here: 2 s becomes 1 s in and 1 s out.
RenderModule::EnergyShieldRenderModule(Engine::Material& material, const Engine::Object& owner,
                                       const Settings& settings)
    : _material(&material), _owner(Engine::Ref<Engine::Object>(const_cast<Engine::Object*>(&owner))),
      _shineDuration(settings.shineDuration), _shineCooldown(settings.shineCooldown), _shineEase(settings.shineEase),
      _maxGlitchAmount(settings.maxGlitchAmount), _glitchHalfDuration(settings.glitchDuration * 0.5f),
      _glitchEnterEase(settings.glitchEnterEase), _glitchExitEase(settings.glitchExitEase)
{
    // ShineOn sweeps this value down to 0, so 1 is the start of the sweep.
    _material->SetFloat(ShineLocation, 1.0f);
}

RenderModule::~EnergyShieldRenderModule()
{
    _blinkingSequence.Kill();
    _swaySequence.Kill();
    _glitchSequence.Kill();
    _glowSequence.Kill();
    _shineSequence.Kill();
    // The material is a bare pointer, so the tweens keyed by it are looked up only while its owner
    // still exists.
    if (_owner.Get())
        Engine::Tweens::Kill(static_cast<const void*>(_material));
}

// Every material tween of the module is made here, so each one gets the material and its owner as
// target and the destructor can find it by the material.
Engine::Tween RenderModule::Float(const char* property, float end, float duration)
{
    auto tween = Engine::Tweens::MaterialFloat(*_material, property, end, duration);
    if (auto* owner = _owner.Get())
        tween.SetTarget(Engine::TweenTarget::Of(_material, *owner));
    return tween;
}

void RenderModule::ShineOn()
{
    _shineSequence.Kill();
    _shineSequence = Engine::Tweens::NewSequence();
    // The wait comes first in each cycle: with the defaults, 5 s of rest and a 2 s sweep repeat
    // every 7 s.
    _shineSequence.AppendInterval(_shineCooldown);
    _shineSequence.Append(Float(ShineLocation, 0.0f, _shineDuration).SetEase(_shineEase));
    _shineSequence.SetLoops(-1, Engine::LoopType::Restart);
    _blinkingSequence.Kill();
    _blinkingSequence = Engine::Tweens::NewSequence();
    _blinkingSequence.Append(
        Float(GhostColorBoost, MaxGhostColorBoost, GhostColorBoostDuration).SetEase(Engine::Ease::Linear));
    // Yoyo runs the boost back the way it came, 3.5 s in each direction, so the ghost colour
    // pulses without a jump.
    _blinkingSequence.SetLoops(-1, Engine::LoopType::Yoyo);
}

void RenderModule::ShineOff() { _shineSequence.Kill(); }

void RenderModule::Sway()
{
    // Restarting replaces a running sway. The wave rises to 10 in 1 s and falls to 0 in another,
    // and IsSwaying reports this sequence.
    _swaySequence.Kill();
    _swaySequence = Engine::Tweens::NewSequence();
    _swaySequence.Append(Float(WaveStrength, MaxWaveStrength, SwayStep));
    _swaySequence.Append(Float(WaveStrength, 0.0f, SwayStep));
}

void RenderModule::Glitch()
{
    _glitchSequence.Kill();
    _glitchSequence = Engine::Tweens::NewSequence();
    _glitchSequence.Append(Float(GlitchAmount, _maxGlitchAmount, _glitchHalfDuration).SetEase(_glitchEnterEase));
    _glitchSequence.Append(Float(GlitchAmount, MinGlitchAmount, _glitchHalfDuration).SetEase(_glitchExitEase));
}

void RenderModule::GlowBlink()
{
    _glowSequence.Kill();
    _glowSequence = Engine::Tweens::NewSequence();
    _glowSequence.Append(Float(Glow, _maxGlowAmount, _glowDuration));
    _glowSequence.Append(Float(Glow, 0.0f, _glowDuration));
}

void RenderModule::Break()
{
    if (!_swaySequence.IsActive())
        return;
    _swaySequence.Kill();
    _glitchSequence.Kill();
}
