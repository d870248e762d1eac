#pragma once
// A one-shot puff of particles that removes itself: 0.3 s long, all its particles at once, gone after 1.2 s. It
// ignores pointer rays, so it never blocks a tap on what lies below it.
#include <string>

#include "Engine/Math.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Scene.h"

namespace Templates
{
/// What tells one burst from another.
struct BurstLook
{
    int count = 0;
    Engine::MinMax speed;
    Engine::MinMax size;
    Engine::MinMax lifetime;
    Engine::Color color;
    int sortingOrder = 0;
};

Engine::Template BurstTemplate(std::string name, BurstLook look);
} // namespace Templates
