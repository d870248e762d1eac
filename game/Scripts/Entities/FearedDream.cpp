/*
 * Runs a tappable dream whose pictures alternate between two frames: the front shows the current
 * stage while the back already holds the next. A tap fades the front out and the back in; when the
 * back has fully appeared, SwapFrames exchanges their roles and loads the following picture into
 * the hidden one. The number of background sprites is the tap limit, and the tap that reaches it
 * goes to Fear instead. SetParts has to come before OnCreate, which reads the frames and sprites,
 * and SetHealEffect after it, since the aura is given the tap limit.
 */
#include "Scripts/Entities/FearedDream.h"

#include <algorithm>

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/Effects/HealAura.h"
#include "Scripts/Entities/FearedDreamFrame.h"
#include "Scripts/Setups/GlobalConfig.h"

using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

void FearedDream::SetParts(Parts parts)
{
    _frontFrame = parts.frontFrame;
    _backFrame = parts.backFrame;
    _backgroundSprites = std::move(parts.backgroundSprites);
    _foregroundSprites = std::move(parts.foregroundSprites);
    _healAuraOriginal = std::move(parts.healAura);
}

Effects::HealAura* FearedDream::GetHealAura() const { return _healAura.Get(); }
FearedDreamFrame* FearedDream::FrontFrame() const { return _frontFrame.Get(); }
FearedDreamFrame* FearedDream::BackFrame() const { return _backFrame.Get(); }

void FearedDream::OnCreate()
{
    Fear::OnCreate();
    // The background list alone sets the limit: four sprites allow three picture changes, and the
    // fourth tap is handed to Fear. With one sprite or none, the first tap already is.
    _maxTouchesCount = static_cast<int>(_backgroundSprites.size());
    auto show = [this](FearedDreamFrame* frame, size_t index) {
        if (!frame)
            return;
        if (index < _backgroundSprites.size())
            frame->SetBackgroundSprite(_backgroundSprites[index]);
        if (index < _foregroundSprites.size())
            frame->SetForegroundSprite(_foregroundSprites[index]);
    };
    show(_frontFrame.Get(), 0);
    show(_backFrame.Get(), 1);
}

void FearedDream::OnEnable()
{
    // Keeps a repeated enable from registering OnEndGame twice.
    if (_listening)
        return;
    Messenger::AddListener(MessengerKeys::ON_LEVEL_COMPLETE,
                           Messenger::BroadcastHandler(this, &FearedDream::OnEndGame));
    _listening = true;
}

void FearedDream::OnDisable()
{
    if (!_listening)
        return;
    Messenger::RemoveListener(MessengerKeys::ON_LEVEL_COMPLETE,
                              Messenger::BroadcastHandler(this, &FearedDream::OnEndGame));
    _listening = false;
}

void FearedDream::OnEndGame() { Engine::Destroy(&gameObject()); }

void FearedDream::PlayAnimation(AnimationType animationType, float animationTimeScale, bool selfDestroy,
                                float lifetimeConstraint)
{
    RecordAnimation(animationType, animationTimeScale, selfDestroy, lifetimeConstraint);
    _selfDestroy = selfDestroy;
    // Without self-destruction no timer starts and _lifetime stays as it was; taps then have no
    // countdown to restart.
    if (!selfDestroy)
        return;
    _lifetime = lifetimeConstraint;
    Schedule(SelfDestroyTimer, _lifetime, [this] { SelfDestroy(); });
}

FearedDream* FearedDream::SetHealEffect()
{
    City::PlaySound(transform(), SoundType::DREAM_GREEN_01);
    if (!_healAuraOriginal)
        return this;
    auto& auraObject = Engine::Instantiate(_healAuraOriginal, &gameObject());
    if (auto* aura = auraObject.GetComponent<Effects::HealAura>())
    {
        const auto& config = City::GlobalConfigOrDefaults();
        _healAura =
            &aura->Create(1.0f, config.healRadius, _maxTouchesCount, config.healRate, config.healValueMultiplier);
    }
    return this;
}

void FearedDream::OnPointerDown(Engine::PointerEventData& eventData)
{
    ++_touchesCount;
    if (_touchesCount >= _maxTouchesCount)
    {
        Fear::OnPointerDown(eventData);
        return;
    }
    auto* front = _frontFrame.Get();
    auto* back = _backFrame.Get();
    if (front)
        front->StartFading();
    if (back)
    {
        back->StartEmergence();
        // The swap waits for the end of the emergence because it puts a new sprite on the old
        // front frame, which must have faded out by then.
        back->OnEmergenceCompleted += Engine::Delegate<void()>(this, &FearedDream::SwapFrames);
    }
    if (_selfDestroy)
    {
        // A tap before the last gives the full lifetime again: with 5 s, a tap at second 3 moves
        // the end to second 8.
        Cancel(SelfDestroyTimer);
        Schedule(SelfDestroyTimer, _lifetime, [this] { SelfDestroy(); });
    }
    Bundle bundle;
    bundle.Set(BundleKeys::GAME_OBJECT, Engine::Ref<Engine::GameObject>(&gameObject()));
    Messenger::Broadcast(MessengerKeys::ON_TAP_TO_DREAM, std::move(bundle));
    if (auto* aura = _healAura.Get())
        aura->Decrease();
}

void FearedDream::SwapFrames()
{
    auto* front = _frontFrame.Get();
    auto* back = _backFrame.Get();
    if (!front || !back)
        return;
    FearedDreamFrame::SwapSortingOrders(*front, *back);
    back->OnEmergenceCompleted -= Engine::Delegate<void()>(this, &FearedDream::SwapFrames);
    std::swap(_frontFrame, _backFrame);
    const int count = static_cast<int>(_backgroundSprites.size());
    // The +1 skips the picture now in front. With four sprites, after the first tap the front
    // shows sprite 1 and the back gets 2; after the third, 4 is clamped to 3, the last index.
    const auto index = static_cast<size_t>(std::clamp(_touchesCount + 1, 0, std::max(0, count - 1)));
    if (auto* newBack = _backFrame.Get())
    {
        if (index < _backgroundSprites.size())
            newBack->SetBackgroundSprite(_backgroundSprites[index]);
        if (index < _foregroundSprites.size())
            newBack->SetForegroundSprite(_foregroundSprites[index]);
    }
}
