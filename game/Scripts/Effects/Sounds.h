#pragma once
// A developer's sound check, placed in no scene: when it starts, its audio source plays a fixed list of the
// game's screams, vehicle, skill, tutorial, star and ghost sounds once each.
#include <cstddef>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/Setups/SoundType.h"

namespace Engine
{
class AudioSource;
}

class Sounds : public Engine::Behaviour
{
public:
    static const std::vector<SoundType>& TestList();
    void SetAudioSource(Engine::AudioSource* source);
    /// How many of the list had a clip to play.
    int Played() const { return _played; }

protected:
    void OnBegin() override;
    void OnUpdate() override;

private:
    Engine::Ref<Engine::AudioSource> _audioSource;
    int _played = 0;
    size_t _next = 0;
    float _wait = 0.0F;

    void PlayNext();
};
