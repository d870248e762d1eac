#pragma once
// The forest's spider: its animation shakes its head with a sound and switches its walking sound.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine
{
class AudioSource;
}

class ForestSpider : public Engine::Behaviour
{
public:
    /// For animation events.
    void PlayHeadSound();
    /// Stops the walking sound when it plays, starts it otherwise.
    void SetWalking();

    void SetWalkingSoundSource(Engine::AudioSource* source);

private:
    Engine::Ref<Engine::AudioSource> _walkingSoundSource;
};
