/*
 * Drives a shaman from its rise to its removal by named timers. Initialize starts the rise, whose
 * timer switches the collider on and starts the repeating throws. Lost HP, sunrise and the end of
 * the level all lead into SetDieAnimation, which stops those timers and schedules Die. The
 * collider state and the dying flag together decide whether the shaman can be hurt. A thrown sun
 * runs on its own tween and does not depend on the shaman once it is in flight.
 */
#include "Scripts/Entities/ShamanController.h"

#include <cmath>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Physics2D.h"
#include "Engine/Scene.h"
#include "Engine/SkeletonView.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Engine/WorldText.h"
#include "Scripts/Character/TouchWave.h"
#include "Scripts/City/CityLayers.h"
#include "Scripts/City/DMG_PLACE.h"
#include "Scripts/City/HealthBar.h"
#include "Scripts/City/HealthBarParts.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/GameBalance.h"
#include "Scripts/LevelProgressScrollbar.h"
#include "Scripts/ObjectPools/PoolsManager.h"
#include "Scripts/PooledObjects/PooledObject.h"
#include "Scripts/Utils/StatsUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace Entities
{
namespace
{
constexpr float DieTimeScale = 0.75f;
constexpr float DieShrinkDuration = 0.35f;
// The base of the drawing order: the body takes 120, the health bar parts are given 150 and the
// flying sun 160.
constexpr int ShamanOrder = 120;

/// The world point under a transform: a canvas element's point on screen seen through the main camera, or a
/// world object's position.
Engine::Vector3 WorldPointOf(const Engine::GameObject& target)
{
    if (const auto* rect = target.GetComponent<Engine::Ui::RectTransform>())
        if (const Engine::Camera* camera = Engine::Camera::main())
        {
            // The empty point is the element's local origin, so the sun aims at that and not at a
            // corner.
            const Engine::Vector2 screen = Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*rect, {});
            Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
            // Flattened to the plane z = 0, because the camera's conversion may return another
            // depth.
            world.z = 0.0f;
            return world;
        }
    // Also the fallback for a canvas element when there is no main camera.
    return target.transform().position();
}

/// The sun a shaman throws: a pooled glow that the throw scales and moves.
class ShamanSunProjectile : public PooledObject
{
};
} // namespace

// The pointers from the template go into Refs and may be null, so the methods check each one
// before use.
ShamanController::ShamanController(const Def& def)
    : _initialHP(def.initialHP), _speedUpDuration(def.speedUpDuration), _speedUpMultiplier(def.speedUpMultiplier),
      _skeletonAnimation(def.skeletonAnimation), _collider2D(def.collider), _healthBar(def.healthBar),
      _projectileSpawnPoint(def.projectileSpawnPoint), _projectileDuration(def.projectileDuration),
      _projectileScaleTimePercent(def.projectileScaleTimePercent)
{
}

void ShamanController::OnEnable()
{
    // The flag keeps the pair of listeners registered once, however often enabling is reported; a
    // double registration would need a double removal.
    if (_listening)
        return;
    Messenger::AddListener(MessengerKeys::ON_SUNRISE,
                           Messenger::BroadcastHandler(this, &ShamanController::SetDieAnimation));
    Messenger::AddListener(MessengerKeys::ON_LEVEL_COMPLETE,
                           Messenger::BroadcastHandler(this, &ShamanController::SetDieAnimation));
    _listening = true;
}

void ShamanController::OnDisable()
{
    if (_listening)
    {
        Messenger::RemoveListener(MessengerKeys::ON_SUNRISE,
                                  Messenger::BroadcastHandler(this, &ShamanController::SetDieAnimation));
        Messenger::RemoveListener(MessengerKeys::ON_LEVEL_COMPLETE,
                                  Messenger::BroadcastHandler(this, &ShamanController::SetDieAnimation));
        _listening = false;
    }
    // Raised outside the check above, so subscribers hear of each disabling, whether or not
    // listeners were registered.
    OnDestroyEvent.Invoke();
}

void ShamanController::Initialize(Engine::Vector3 position, LevelProgressScrollbar* levelProgressScrollbar)
{
    _maxHP = _currentHP = GameBalance::GetShamanMaxHp(_initialHP);
    _levelProgressScrollbar = levelProgressScrollbar;
    // Without a bar or its icon the target stays null, and Attack then lets the sun grow and
    // shrink where it starts.
    Engine::Transform* sun = levelProgressScrollbar ? levelProgressScrollbar->SunIcon() : nullptr;
    _targetSun = sun ? &sun->gameObject() : nullptr;
    transform().SetPosition(position);
    // Tap waves pass through a rising shaman; SetAttackAnimation switches the collider on again.
    SetColliderEnabled(false);
    SetHealthBarVisible(false);
    // The bar's right is the world's right, also on the mirrored left shaman.
    if (HealthBar* bar = _healthBar.Get())
    {
        Engine::Transform& barTransform = bar->transform();
        Engine::Vector3 scale = barTransform.localScale();
        // Tests the scale as seen in the world, parents included. With a root at -0.6 and the bar
        // at 1 the product is -0.6, so the bar becomes -1 and the product 0.6. A second call finds
        // it positive and changes nothing.
        if (barTransform.lossyScale().x < 0.0f)
            scale.x = -scale.x;
        barTransform.SetLocalScale(scale);
    }
    SetSpawnAnimation();
}

void ShamanController::SetSpawnAnimation()
{
    Engine::SkeletonView* skeleton = _skeletonAnimation.Get();
    if (!skeleton)
        return;
    skeleton->SetTimeScale(1.0f);
    skeleton->SetAnimation(0, SPAWN, false);
    skeleton->Advance(0.0f);
    // A named timer, so that a death during the rise can cancel the step to the attack stage.
    Schedule(SetAttackAnimationTimer, skeleton->AnimationDuration(SPAWN), [this] { SetAttackAnimation(); });
}

void ShamanController::SetAttackAnimation()
{
    // From here on waves can hit the shaman and IsAttacking returns true.
    SetColliderEnabled(true);
    if (Engine::SkeletonView* skeleton = _skeletonAnimation.Get())
    {
        skeleton->SetAnimation(0, ATTACK, true);
        skeleton->Advance(0.0f);
    }
    Cancel(AttackTimer);
    // The first throw also waits a full interval. At 6 seconds the throws come 6, 12 and 18
    // seconds after the chant begins, and each asks for a speed-up of 6 seconds, as long as the
    // gap to the next.
    ScheduleRepeating(AttackTimer, _speedUpDuration, _speedUpDuration, [this] { Attack(); });
}

bool ShamanController::IsAttacking() const
{
    const Engine::Collider2D* collider = _collider2D.Get();
    // There is no separate attack state: the enabled collider stands for it, and the dying flag
    // rules out the end.
    return !_isDying && collider && collider->enabled();
}

void ShamanController::Attack()
{
    // The speed-up starts with the throw, not when the sun arrives, and it happens even if the
    // pool gives no projectile.
    if (LevelProgressScrollbar* bar = _levelProgressScrollbar.Get())
        bar->SpeedUp(_speedUpDuration, _speedUpMultiplier);

    Engine::GameObject* spawnPoint = _projectileSpawnPoint.Get();
    const Engine::Vector3 start = spawnPoint ? spawnPoint->transform().position() : transform().position();
    PooledObject* projectile = PoolsManager::GetPooledObject(PooledObjectType::SHAMAN_SUN_PROJECTILE, start);
    if (!projectile)
        return;
    Engine::Transform& flying = projectile->transform();
    // Remembered before it is set to zero, as both the size to grow to and the size to give back
    // to the pooled object.
    const Engine::Vector3 scale = flying.localScale();
    flying.SetLocalScale({0.0f, 0.0f, 0.0f});
    const Engine::GameObject* sun = _targetSun.Get();
    // The target point is taken once, at the throw; the sun does not follow an icon that moves
    // later.
    const Engine::Vector3 end = sun ? WorldPointOf(*sun) : start;
    // Up towards the sun icon: the z angle of the direction, less the quarter turn from x to y.
    const Engine::Vector3 direction = end - start;
    // 57.29578 turns radians into degrees. Straight up, (0, 1), gives 90 - 90 = 0, and up to the
    // left, (-1, 1), gives 135 - 90 = 45. With no distance to cover there is no direction, and the
    // rotation is left alone.
    if (direction.x != 0.0f || direction.y != 0.0f)
        flying.SetRotationZ(std::atan2(direction.y, direction.x) * 57.29578f - 90.0f);

    const float d = _projectileDuration;
    // With a flight of 1 second and a share of 0.2, the sun grows from 0 to 0.2 s and shrinks from
    // 0.8 to 1 s, moving all the while. A share above 0.5 would make the two scalings overlap.
    const float grow = d * _projectileScaleTimePercent;
    Engine::Ref<PooledObject> pooled(projectile);
    Engine::Tweens::NewSequence()
        .Insert(0.0f, Engine::Tweens::Scale(flying, scale, grow))
        .Insert(0.0f, Engine::Tweens::Move(flying, end, d))
        .Insert(d - grow, Engine::Tweens::Scale(flying, Engine::Vector3{0.0f, 0.0f, 0.0f}, grow))
        .OnComplete([pooled, scale] {
            // Checked through the Ref because the projectile may be destroyed before the flight
            // ends.
            if (PooledObject* object = pooled.Get())
            {
                object->ReturnToPool();
                // The shrink ended at zero; without this the next throw would read zero as the
                // full size and the sun would stay invisible.
                object->transform().SetLocalScale(scale);
            }
        });
}

void ShamanController::OnTriggerEnter(Engine::Collider2D& other)
{
    // Other colliders that enter the trigger are ignored.
    if (_isDying || !other.gameObject().GetComponent<TouchWave>())
        return;
    MakeHitDamage(GameBalance::GetTouchDamage());
}

void ShamanController::MakeHitDamage(double damage)
{
    if (_isDying)
        return;
    _currentHP -= damage;
    SetHealthBarVisible(true);
    // A hit of 10 on 40 HP shows 0.75. The check on the maximum avoids a division by zero, and a
    // killing blow may give a negative share, but the bar is hidden a few lines below.
    if (HealthBar* bar = _healthBar.Get())
        bar->SetPercentValue(static_cast<float>(_maxHP > 0.0 ? _currentHP / _maxHP : 0.0), false);
    if (SceneController* scene = SceneController::instance.Get())
        scene->SpawnTXTDmg(damage, transform().position(), DMG_PLACE::FIREBALL);
    if (_currentHP <= 0.0)
    {
        SetHealthBarVisible(false);
        SetDieAnimation();
    }
}

void ShamanController::SetDieAnimation()
{
    // Sunrise and the city's fall reach a shaman already dying; it dies and is counted once.
    if (_isDying)
        return;
    // Set before anything else, so later hits and broadcasts return at once.
    _isDying = true;
    SetColliderEnabled(false);
    Cancel(AttackTimer);
    // Needed when death comes during the rise: the timer would otherwise switch the collider back
    // on and start the throws.
    Cancel(SetAttackAnimationTimer);
    float length = 0.0f;
    if (Engine::SkeletonView* skeleton = _skeletonAnimation.Get())
    {
        skeleton->SetTimeScale(DieTimeScale);
        skeleton->SetAnimation(0, SPAWN, false);
        // Without a skeleton the length stays 0 and Die is scheduled with no delay.
        length = skeleton->AnimationDuration(SPAWN);
    }
    Schedule(DieTimer, length * 0.5f, [this] { Die(); });
    // Counts shamans ended by sunrise or by the level's completion too, not just those brought
    // down by taps.
    Utils::StatsUtils::AppendPriestsCount();
}

void ShamanController::Die()
{
    // Clears tweens still running on this transform, so that none competes with the shrinking.
    Engine::Tweens::Kill(transform());
    // Held as a Ref because the object may already be gone when the shrinking ends, for instance
    // with its scene.
    Engine::Ref<Engine::GameObject> self(&gameObject());
    Engine::Tweens::Scale(transform(), Engine::Vector3{0.0f, 0.0f, 0.0f}, DieShrinkDuration).OnComplete([self] {
        if (Engine::GameObject* object = self.Get())
            Engine::Destroy(object);
    });
}

void ShamanController::SetColliderEnabled(bool value)
{
    if (Engine::Collider2D* collider = _collider2D.Get())
        collider->SetEnabled(value);
}

void ShamanController::SetHealthBarVisible(bool value)
{
    if (HealthBar* bar = _healthBar.Get())
        bar->gameObject().SetActive(value);
}

// ---- Templates ----

Engine::Template ShamanController::MakeTemplate()
{
    // The function fills in a bare root object. The parts come first and the controller last,
    // because its Def takes pointers to them.
    return Engine::Template{"Shaman", [](Engine::GameObject& root) {
                                root.SetLayer(City::CityLayers::HouseDamage);
                                root.transform().SetLocalScale({0.6f, 0.6f, 1.0f});
                                auto& skeleton = root.AddComponent<Engine::SkeletonView>();
                                skeleton.SetSkeleton("shaman");
                                skeleton.SetSortingOrder(ShamanOrder);
                                // The box is centred 0.6 up and 1.3 high, so it covers local y
                                // from -0.05 to 1.25; the health bar at 1.45 sits above it.
                                auto& collider = root.AddComponent<Engine::BoxCollider2D>(Engine::BoxCollider2DDef{
                                    .offset = {0.0f, 0.6f}, .isTrigger = true, .size = {0.9f, 1.3f}});

                                auto& bar = Engine::CreateObject("HealthBar", &root);
                                bar.transform().SetLocalPosition({0.0f, 1.45f, 0.0f});
                                const City::HealthBarParts::Sliders sliders =
                                    City::HealthBarParts::Add(bar, {0.98f, 0.62f, 0.16f, 1.0f}, ShamanOrder + 30);
                                auto& healthBar = bar.AddComponent<HealthBar>();
                                healthBar.SetParts(sliders.upper, sliders.lower, nullptr);

                                auto& spawnPoint = Engine::CreateObject("ProjectileSpawnPoint", &root);
                                // Local to the root, so on a mirrored shaman the suns start from
                                // the opposite side.
                                spawnPoint.transform().SetLocalPosition({0.35f, 1.2f, 0.0f});

                                root.AddComponent<ShamanController>(Def{.initialHP = 40.0,
                                                                        .speedUpDuration = 6.0f,
                                                                        .speedUpMultiplier = 2.0f,
                                                                        .skeletonAnimation = &skeleton,
                                                                        .collider = &collider,
                                                                        .healthBar = &healthBar,
                                                                        .projectileSpawnPoint = &spawnPoint,
                                                                        .projectileDuration = 1.0f,
                                                                        .projectileScaleTimePercent = 0.2f});
                            }};
}

Engine::Template ShamanController::MakeProjectileTemplate()
{
    return Engine::Template{"ShamanSunProjectile", [](Engine::GameObject& root) {
                                root.SetLayer(Engine::Layers::IgnoreRaycast);
                                // This is the size that Attack reads, grows the sun to and
                                // restores afterwards.
                                root.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
                                auto& sprite = root.AddComponent<Engine::SpriteRenderer>();
                                sprite.SetSprite("shaman_sun");
                                sprite.SetSortingOrder(ShamanOrder + 40);
                                root.AddComponent<ShamanSunProjectile>();
                            }};
}
} // namespace Entities
