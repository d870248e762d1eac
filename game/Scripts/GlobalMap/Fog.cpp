/*
 * Lifts a fog cover off the map: it rises and fades for 2 s while its particle plays, then its
 * object is switched off and the stored callback runs once. HideAnimatedDelayed stores that
 * callback and schedules HideAnimated, which can also be called directly. The busy flag tells
 * GlobalFogMover to keep its hands off the position.
 */
#include "Scripts/GlobalMap/Fog.h"

#include "Engine/GameObject.h"
#include "Engine/ParticleSystem.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"

namespace GlobalMap
{
// A sprite that starts with alpha 0 counts as already lifted, so the drift skips it; without a
// renderer the fog starts out free to drift.
void Fog::OnCreate() { _isBusy = _fogSpriteRenderer && _fogSpriteRenderer->color().a == 0.0f; }

void Fog::HideAnimated()
{
    // Set before the tweens start, otherwise the drift would keep pulling the fog back towards its
    // resting place as it rises.
    _isBusy = true;
    Engine::ParticleSystem* particle = _fogDissappearParticle.Get();
    Engine::Vector3 particleScale{1.0f, 1.0f, 1.0f};
    if (particle)
    {
        // The particle outlives the fog's deactivation.
        particle->gameObject().SetParent(gameObject().parent(), true);
        // The real scale is saved before it is zeroed, so the tween below can grow the particle
        // from nothing to its full size in 0.2 s.
        particleScale = particle->transform().localScale();
        particle->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
        particle->Play();
    }
    _sequence.Kill();
    _sequence = Engine::Tweens::NewSequence();
    _sequence.Join(Engine::Tweens::MoveY(transform(), transform().position().y + 3.0f, 2.0f));
    if (auto* sprite = _fogSpriteRenderer.Get())
        _sequence.Join(Engine::Tweens::Fade(*sprite, 0.0f, 2.0f));
    Engine::Ref<Fog> self(this);
    Engine::Ref<Engine::ParticleSystem> particleRef(particle);
    if (particle)
    {
        _sequence.Join(Engine::Tweens::Scale(particle->transform(), particleScale, 0.2f));
        _sequence.Join(Engine::Tweens::MoveY(particle->transform(), particle->transform().position().y + 2.0f, 2.0f)
                           .OnComplete([self, particleRef] {
                               if (auto* p = particleRef.Get())
                                   p->Stop(true, false);
                               // The fog may be gone by now, hence the Ref instead of a captured
                               // this.
                               if (Fog* fog = self.Get())
                               {
                                   fog->gameObject().SetActive(false);
                                   // Moved into a local and cleared before the call, so it runs at
                                   // most once and may itself store a new callback on the fog.
                                   auto callback = std::move(fog->_callBack);
                                   fog->_callBack = nullptr;
                                   if (callback)
                                       callback();
                               }
                           }));
    }
    else
        _sequence.OnComplete([self] {
            if (Fog* fog = self.Get())
            {
                fog->gameObject().SetActive(false);
                auto callback = std::move(fog->_callBack);
                fog->_callBack = nullptr;
                if (callback)
                    callback();
            }
        });
}

void Fog::HideAnimatedDelayed(std::function<void()> callback)
{
    _callBack = std::move(callback);
    Schedule("HideAnimated", 1.0f, [this] { HideAnimated(); });
}
} // namespace GlobalMap
