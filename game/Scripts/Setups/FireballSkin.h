#pragma once
// The look of a fireball: its sprite and the colour ranges of its particles and accompanying effects.
#include "Engine/ConfigLoader.h"
#include "Engine/ParticleSystem.h"

namespace Setups
{
struct FireballSkin
{
    Engine::SpriteRef MainSprite;
    Engine::MinMaxColor ParticlesColor;
    Engine::MinMaxColor AccompanyingEffectsColor;

    void Read(Engine::ConfigReader& reader);
};
} // namespace Setups
