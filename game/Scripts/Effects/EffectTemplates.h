#pragma once
// The templates of the attack scene's house-damaging effects and the pool entries the scene keeps of them.
#include <vector>

#include "Engine/Scene.h"
#include "Scripts/Effects/Debuff.h"
#include "Scripts/ObjectPools/PoolsManager.h"

namespace Effects
{
class EffectTemplates
{
public:
    /// Copies of each debuff made when the scene starts (the pools grow on demand beyond it).
    static constexpr int32_t DebuffCopies = 12;

    /// The tick settings of each kind of debuff.
    static Debuff::Def BasicFireDef();
    static Debuff::Def GoldenFireDef();
    static Debuff::Def PoisonDef();

    static Engine::Template BasicFire();
    static Engine::Template GoldenFire();
    static Engine::Template Poison();
    static Engine::Template GasWave();

    /// BASIC_FIRE_EFFECT, GOLDEN_FIRE_EFFECT and POISION_EFFECT, DebuffCopies each.
    static std::vector<PoolsManager::ObjectPoolEntity> DebuffPoolEntries();
};
} // namespace Effects
