#pragma once
// A pooled damage-over-time effect (fire, golden fire or poison) that burns one house in ticks, then fades and
// goes back to its pool.
#include "Engine/Object.h"
#include "Engine/ParticleSystem.h"
#include "Scripts/City/DMG_PLACE.h"
#include "Scripts/Effects/DebuffType.h"
#include "Scripts/PooledObjects/PooledObject.h"

class HouseController;

namespace Effects
{
class Debuff : public PooledObject
{
public:
    /// Seconds between the end of the ticks and the return to the pool (the particles die out meanwhile).
    static constexpr float FadeDuration = 4.0f;

    /// Editor data of one debuff template.
    struct Def
    {
        /// Damage of one tick before any append.
        float damagePerTick = 1.0f;
        /// Seconds between ticks.
        float tickRate = 1.0f;
        float ticksCount = 3.0f;
        DebuffType type = DebuffType::BASIC_FIRE;
    };
    void Setup(const Def& def);
    void SetParticleSystem(Engine::ParticleSystem* particles) { _particleSystem = particles; }

    /// Starts burning the house: the per-tick damage goes back to the template's, the first tick comes after
    /// half a tick period and then one every period; the debuff ends after its ticks. Returns this debuff.
    Debuff* SetDebuff(HouseController* target);
    /// Spreads `damagePerDuration` over the ticks of this use. Returns this debuff.
    Debuff* AppendDamagePerDuration(float damagePerDuration);
    /// One tick (the repeating invocation "DamageHouse"); ends the debuff at once when the house dies.
    void DamageHouse();
    /// Stops ticking and the particles; back to the pool after FadeDuration.
    void DestroyDebuff();

    float DamagePerTick() const { return _damagePerTick; }
    float TickRate() const { return _tickRate; }
    float TicksCount() const { return _ticksCount; }
    DebuffType Type() const { return _type; }
    DMG_PLACE DmgPlace() const { return _dmgPlace; }
    HouseController* TargetHouse() const { return _targetHouse.Get(); }
    /// Between SetDebuff and the end of the ticks.
    bool IsTicking() const { return _ticking; }

    static DMG_PLACE PlaceOf(DebuffType type);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Engine::ParticleSystem* Particles() const;

    float _damagePerTick = 1.0f;
    /// The template's per-tick damage: appends of one use never carry over to the next.
    float _templateDamagePerTick = 1.0f;
    float _tickRate = 1.0f;
    float _ticksCount = 3.0f;
    DebuffType _type = DebuffType::BASIC_FIRE;
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    float _spawnDuration = 0.5f;
    DMG_PLACE _dmgPlace = DMG_PLACE::FIRE;
    Engine::Ref<HouseController> _targetHouse;
    bool _ticking = false;
};
} // namespace Effects
