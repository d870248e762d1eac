/*
 * Moves a projectile in its own rotated frame: a constant forward speed plus a sideways speed that
 * an endless tween swings through _directionMultiplier. Setup has to run before OnCreate, which
 * derives the velocity, scale and trail width from its values. OnBegin starts the swing and, for a
 * lifetime of 0 or more, the fades and the delayed destruction; with a negative lifetime OnUpdate
 * ends the object once it is far off screen. Both trigger callbacks deal their damage through Hit.
 */
#include "Scripts/Effects/TouchWarm.h"

#include <cmath>

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Physics2D.h"
#include "Engine/Random.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Time.h"
#include "Engine/TrailRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Scripts/City/DMG_PLACE.h"
#include "Scripts/City/HouseController.h"

namespace Entities
{
namespace
{
constexpr float DegToRad = 0.017453292519943295f;
}

void TouchWarm::Setup(const Def& def)
{
    _speed = def.speed;
    _lifetime = def.lifetime;
    _swingWidth = def.swingWidth;
    _waveCompletionDuration = def.waveCompletionDuration;
    _cooldownForDamage = def.cooldownForDamage;
    _damagePerCooldown = def.damagePerCooldown;
    _width = def.width;
    _rotationRange = def.rotationRange;
    _fadingEase = def.fadingEase;
    _headRenderer = Engine::Ref<Engine::SpriteRenderer>(def.headRenderer);
    _trailRenderer = Engine::Ref<Engine::TrailRenderer>(def.trailRenderer);
}

float TouchWarm::GetRandomRotationAngle() const
{
    if (_rotationRange.empty())
        return Range::DefaultRotation;
    const int index = Engine::Random::Range(0, static_cast<int>(_rotationRange.size()));
    const Range& range = _rotationRange[static_cast<size_t>(index)];
    const float from = range._min + Range::DefaultRotation;
    const float to = range._max + Range::DefaultRotation;
    // Catches a range of no width or a reversed one: with _min and _max both 30 the angle is 120.
    // The default range of 0 to 360 passes and gives [90, 450).
    if (!(to > from))
        return from;
    // [from, to): the drawn value never reaches the upper end.
    const float angle = Engine::Random::Range(from, to);
    return angle >= to ? from : angle;
}

// The fades and the timed end use the value OnBegin finds, so a new lifetime has to be set before
// that.
TouchWarm* TouchWarm::SetLifetime(float lifetime)
{
    _lifetime = lifetime;
    return this;
}

TouchWarm* TouchWarm::SetDestroyOnTrigger(bool destroyOnTrigger)
{
    _destroyOnTrigger = destroyOnTrigger;
    return this;
}

void TouchWarm::OnCreate()
{
    _velocity = {1.0f, _speed};
    _directionMultiplier = 0.0f;
    transform().SetLocalScale({_width, _width, 1.0f});
    if (auto* trail = _trailRenderer.Get())
    {
        trail->SetStartWidth(_width * DefaultTrailWidth);
        trail->SetEndWidth(_width * DefaultTrailWidth);
    }
}

void TouchWarm::OnBegin()
{
    // An even draw of 0 or 1 decides which side the warm swings to first.
    const float swing = Engine::Random::Range(0, 2) == 1 ? _swingWidth : -_swingWidth;
    // The tween callbacks hold a Ref, not a bare pointer, so a step that runs after the warm is
    // gone reads 0 and writes nothing.
    Engine::Ref<TouchWarm> self(this);
    auto getter = [self] {
        auto* warm = self.Get();
        return warm ? warm->GetDirectionMultiplier() : 0.0f;
    };
    auto setter = [self](float value) {
        if (auto* warm = self.Get())
            warm->SetDirectionMultiplier(value);
    };
    _xDirectionSequence = Engine::Tweens::NewSequence();
    // With a swing of 2 and a duration of 1 s the multiplier goes from 0 to -2, then to 2, and the
    // yoyo loop runs the same way back.
    _xDirectionSequence.Append(Engine::Tweens::To(getter, setter, -swing, _waveCompletionDuration))
        .Append(Engine::Tweens::To(getter, setter, swing, _waveCompletionDuration));
    _xDirectionSequence.SetEase(Engine::Ease::InOutSine)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetTarget(Engine::TweenTarget::Of(transform()));

    if (_lifetime < 0.0f)
        return;
    if (auto* head = _headRenderer.Get())
        Engine::Tweens::Fade(*head, 0.0f, _lifetime).SetEase(_fadingEase);
    if (auto* trail = _trailRenderer.Get())
        Engine::Tweens::MaterialFade(trail->material(), TrailTintParam, 0.0f, _lifetime).SetEase(_fadingEase);
    // The extra tenth lets the fades finish first: a lifetime of 1.5 s destroys the object after
    // 1.65 s.
    Engine::Destroy(&gameObject(), _lifetime * 1.1f);
}

void TouchWarm::OnUpdate()
{
    const float dt = Engine::Time::deltaTime();
    const float x = _directionMultiplier * dt;
    const float y = _velocity.y * dt;
    // The step is turned by the start angle here: at 0 degrees forward is +y, at 90 degrees it is
    // -x and the swing runs along y.
    const float angle = transform().rotationZ() * DegToRad;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    _cachedTranslation = {x * c - y * s, x * s + y * c, 0.0f};
    transform().Translate(_cachedTranslation);
    // An unlimited warm that left the screen for good would fly on for the rest of the scene.
    if (_lifetime < 0.0f && IsFarOffScreen())
        Engine::Destroy(&gameObject());
}

bool TouchWarm::IsFarOffScreen() const
{
    const auto* camera = Engine::Camera::main();
    if (!camera)
        return false;
    const auto low = camera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
    const auto high = camera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
    // The screen height sets the margin on all four sides: a view 10 units high allows 10 units
    // beyond each edge.
    const float margin = OffScreenMargin * std::fabs(high.y - low.y);
    const auto p = transform().position();
    return p.x < low.x - margin || p.x > high.x + margin || p.y < low.y - margin || p.y > high.y + margin;
}

// The swing loops without end, so it has to be stopped by hand.
void TouchWarm::OnDestroy() { _xDirectionSequence.Kill(); }

void TouchWarm::Hit(Engine::Collider2D& other, bool entering)
{
    HouseController* house = HouseController::FindHouse(other);
    if (!house || house->IsDead())
        return;
    // The damage may remove the house, so it is looked up again before each later use.
    Engine::Ref<HouseController> target(house);
    house->MakeHitDamage(_damagePerCooldown, DMG_PLACE::FIREBALL);
    if (auto* hit = target.Get())
        hit->SpawnHitEffect();
    // Only a first contact that leaves the house alive uses up the warm; after a killing hit it
    // flies on.
    if (entering && _destroyOnTrigger)
        if (auto* hit = target.Get(); hit && !hit->IsDead())
            Engine::Destroy(&gameObject());
}

void TouchWarm::OnTriggerEnter(Engine::Collider2D& other) { Hit(other, true); }

void TouchWarm::OnTriggerStay(Engine::Collider2D& other)
{
    if (!HouseController::FindHouse(other))
        return;
    // The time is added after the check: with a cooldown of 0.15 s and frames of 0.1 s the third
    // call hits. The timer belongs to the warm, so time gathered on one house counts for the next.
    if (_onTriggerStayTime >= _cooldownForDamage)
    {
        Hit(other, false);
        _onTriggerStayTime = 0.0f;
    }
    _onTriggerStayTime += Engine::Time::deltaTime();
}
} // namespace Entities
