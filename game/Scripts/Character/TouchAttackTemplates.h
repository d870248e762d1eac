#pragma once
// Scene data of the tap attack: the tap area object, the pooled wave, the circle under a tap and the warm
// projectile, and the pool entries the attack scene needs for them.
#include <vector>

#include "Engine/Scene.h"
#include "Scripts/ObjectPools/PoolsManager.h"

namespace Engine
{
class Camera;
class GameObject;
} // namespace Engine
class TouchesArea;

namespace Character::TouchAttackTemplates
{
/// Sorting order of waves and tap circles (above the houses and their bars).
inline constexpr int EffectsOrder = 300;
/// Local radius of the wave's ring and trigger at scale 1; the wave grows by its radius (50 by default) to an
/// ellipse of about 2.6 x 1.5 world units.
inline constexpr float WaveBaseRadius = 0.03f;

Engine::Template TouchWaveTemplate();
Engine::Template TouchCircleTemplate();
Engine::Template TouchWarmTemplate();
/// The pools the tap attack takes from: TOUCH_WAVE (waveCount copies up front) and SPOOKY_WAVE.
std::vector<PoolsManager::ObjectPoolEntity> PoolEntries(int waveCount = 24);

/// The scene object "touches_area": a full-screen pointer collider over the camera's view, sorted behind every
/// house, with its TouchesArea and templates.
TouchesArea& MakeTouchesArea(Engine::Scene& scene, Engine::Camera& camera);
} // namespace Character::TouchAttackTemplates
