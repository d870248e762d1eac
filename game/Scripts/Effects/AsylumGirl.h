#pragma once
// A girl of the asylum who screams now and then: first after 4 s, then every 8 s.
#include <vector>

#include "Engine/Behaviour.h"
#include "Scripts/Setups/SoundType.h"

class AsylumGirl : public Engine::Behaviour
{
public:
    static constexpr const char* SoundTimer = "PlaySound";
    const std::vector<SoundType>& SoundTypes() const { return _soundTypes; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaySound();
    std::vector<SoundType> _soundTypes;
};
