#pragma once
// A lamp of the vampire's castle that creaks when its animation asks, while its light (its first child) shows.
#include <vector>

#include "Engine/Behaviour.h"
#include "Scripts/Setups/SoundType.h"

class VampireLamp : public Engine::Behaviour
{
public:
    /// For animation events.
    void PlaySound();
    const std::vector<SoundType>& SoundTypes() const { return _soundTypes; }

protected:
    void OnCreate() override;

private:
    std::vector<SoundType> _soundTypes;
};
